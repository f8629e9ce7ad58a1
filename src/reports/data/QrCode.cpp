#include "reports/data/QrCode.h"

#include "reports/data/ReportError.h"

#include <qrencode.h>

#include <QCoreApplication>

#include <algorithm>
#include <memory>

namespace report {

namespace {
constexpr int kQuietZone = 4;
// The ECI designator of UTF-8.
constexpr unsigned kEciUtf8 = 26;
// How much of a text too long for a code its message quotes.
constexpr qsizetype kQuoted = 40;
}

QrItem makeQr(const QString& text, const QRectF& square, const QString& templateName)
{
    QrItem item;
    item.rect = square;
    if (text.isEmpty())
        return item;
    const QByteArray utf8 = text.toUtf8();
    // Level M: a card that is scratched or smudged in a bird room still reads.
    std::unique_ptr<QRinput, decltype(&QRinput_free)> input(QRinput_new2(0, QR_ECLEVEL_M), &QRinput_free);
    if (!input)
        throw templateError(templateName, QCoreApplication::translate("QrCode", "sem memória para o código QR"), TemplateInvalid);
    // Readers take bytes without a character set for Latin-1 (or guess):
    // text beyond ASCII says it is UTF-8 (ECI 26), so that it reads back as written.
    const bool ascii = std::all_of(utf8.cbegin(), utf8.cend(), [](char c) { return uchar(c) < 0x80; });
    if (!ascii)
        QRinput_appendECIheader(input.get(), kEciUtf8);
    std::unique_ptr<QRcode, decltype(&QRcode_free)> code(nullptr, &QRcode_free);
    if (QRinput_append(input.get(), QR_MODE_8, int(utf8.size()), reinterpret_cast<const unsigned char*>(utf8.constData()))
        == 0)
        code.reset(QRcode_encodeInput(input.get()));
    if (!code) {
        // Named by its start, never quoted whole: it may be thousands of characters.
        const QString start = text.left(kQuoted).replace(QLatin1Char('\n'), QLatin1Char(' '));
        throw templateError(templateName,
                            QCoreApplication::translate("report", "o texto do código QR \"%1%2\" não cabe num código QR "
                                                                  "(%3 bytes; no máximo cerca de 2300)")
                                .arg(start, text.size() > kQuoted ? QStringLiteral("…") : QString())
                                .arg(utf8.size()),
                            TemplateInvalid);
    }
    const int width = code->width;
    item.modules = width + 2 * kQuietZone;
    item.dark = QByteArray(qsizetype(item.modules) * item.modules, '\0');
    for (int y = 0; y < width; ++y)
        for (int x = 0; x < width; ++x)
            if (code->data[y * width + x] & 1)
                item.dark[qsizetype(y + kQuietZone) * item.modules + x + kQuietZone] = 1;
    return item;
}

} // namespace report
