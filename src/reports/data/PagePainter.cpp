#include "reports/data/PagePainter.h"

#include "reports/data/ReportError.h"
#include "reports/data/Typesetter.h"

#include <QCoreApplication>
#include <QSaveFile>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>

namespace report {

namespace {

// The dark modules as one path of row runs: one fill, so that no seam shows
// between neighbouring modules at any scale.
void paintQr(QPainter& p, const QrItem& code)
{
    if (code.modules <= 0)
        return;
    const double module = code.rect.width() / code.modules;
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    for (int y = 0; y < code.modules; ++y) {
        const char* row = code.dark.constData() + qsizetype(y) * code.modules;
        for (int x = 0; x < code.modules;) {
            if (!row[x]) {
                ++x;
                continue;
            }
            int end = x;
            while (end < code.modules && row[end])
                ++end;
            path.addRect(QRectF(code.rect.left() + x * module, code.rect.top() + y * module, (end - x) * module, module));
            x = end;
        }
    }
    p.fillPath(path, Qt::black);
}

} // namespace

void paintPage(QPainter& p, const Document& d, int index)
{
    const Page& page = d.pages.at(size_t(index));
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    for (const RectItem& r : page.rects) {
        p.setPen(qAlpha(r.border) ? QPen(QColor::fromRgba(r.border), r.width) : QPen(Qt::NoPen));
        p.setBrush(qAlpha(r.fill) ? QBrush(QColor::fromRgba(r.fill)) : QBrush(Qt::NoBrush));
        if (r.radius > 0)
            p.drawRoundedRect(r.rect, r.radius, r.radius);
        else
            p.drawRect(r.rect);
    }
    p.setBrush(Qt::NoBrush);
    for (const LineItem& l : page.lines) {
        p.setPen(QPen(QColor::fromRgba(l.color), l.width, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(l.line);
    }
    for (const QrItem& code : page.codes)
        paintQr(p, code);
    std::vector<QFont> fonts;
    fonts.reserve(d.fonts.size());
    for (const FontSpec& spec : d.fonts)
        fonts.push_back(makeFont(spec));
    int font = -1;
    QRgb color = 0;
    for (const TextItem& t : page.texts) {
        if (t.font != font) {
            font = t.font;
            p.setFont(fonts[size_t(font)]);
        }
        if (t.color != color) {
            color = t.color;
            p.setPen(QColor::fromRgba(color));
        }
        p.drawText(t.pos, t.text);
    }
    p.restore();
}

bool paintPages(QPagedPaintDevice& device, const Document& d, int first, int last)
{
    QPainter p;
    if (!p.begin(&device))
        return false;
    const double scale = device.logicalDpiX() / kUnitsPerInch;
    for (int i = first; i <= last; ++i) {
        if (i > first)
            device.newPage();
        p.resetTransform();
        p.scale(scale, scale);
        paintPage(p, d, i);
    }
    return p.end();
}

void writePdf(const Document& d, const QString& path)
{
    // Written beside the target under another name and renamed over it only
    // when complete: a failed or interrupted print never leaves half a file.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw templateError(d.templateName,
                            QCoreApplication::translate("PagePainter", "não foi possível escrever o ficheiro \"%1\": %2").arg(path, file.errorString()),
                            OutputFailed);
    bool painted = false;
    {
        QPdfWriter writer(&file);
        writer.setResolution(int(kUnitsPerInch));
        writer.setPageLayout(d.pageLayout());
        writer.setTitle(d.title);
        writer.setCreator(QStringLiteral("Nidoteca"));
        painted = paintPages(writer, d, 0, int(d.pages.size()) - 1);
    }
    if (!painted || !file.commit()) {
        const QString cause = painted ? file.errorString() : QCoreApplication::translate("PagePainter", "o PDF não pôde ser composto");
        file.cancelWriting();
        throw templateError(d.templateName,
                            QCoreApplication::translate("PagePainter", "não foi possível escrever o ficheiro \"%1\": %2").arg(path, cause),
                            OutputFailed);
    }
}

} // namespace report
