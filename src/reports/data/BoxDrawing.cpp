#include "reports/data/BoxDrawing.h"

#include "core/data/PhoneSettings.h"
#include "reports/data/QrCode.h"
#include "reports/data/ReportStyle.h"
#include "reports/data/TextPattern.h"

#include <QUrl>

namespace report {

namespace {
constexpr double kSmallest = 5;        // points: a box's text is never made smaller than this
constexpr double kCaptionPoints = 6.5;
}

QStringList expandLines(const QString& text, const FieldText& field)
{
    QStringList out;
    if (text.isEmpty())
        return out;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        bool allEmpty = false;
        const QString s = TextPattern(line).expand(field, &allEmpty);
        if (!allEmpty)
            out << s;
    }
    return out;
}

void drawBox(Page& page, const Box& box, const QRectF& rect, double scale, const FieldText& field, Typesetter& type,
             const Template& tpl)
{
    if (box.frame || box.fill.isValid())
        page.rects.push_back(RectItem{rect, box.fill.isValid() ? box.fill.rgba() : 0u,
                                      box.frame ? style::Accent : 0u, style::hairline() * 1.5, fromMm(1.5) * scale});
    const double pad = fromMm(box.frame ? 1.5 : 0.5) * scale;
    QRectF inner = rect.adjusted(pad, pad * 0.7, -pad, -pad * 0.7);
    if (!box.caption.isEmpty()) {
        const int captionFont = type.font(tpl.fontFamily, std::max(kSmallest, kCaptionPoints * scale));
        const QString caption = type.elide(captionFont, box.caption, inner.width());
        page.texts.push_back(
            TextItem{QPointF(inner.left(), inner.top() + type.ascent(captionFont)), caption, captionFont, style::Muted});
        inner.setTop(inner.top() + type.lineHeight(captionFont));
    }

    QStringList main = expandLines(box.text, field);
    QStringList detail = expandLines(box.detail, field);
    bool placeholder = false;
    if (main.isEmpty() && detail.isEmpty() && !box.ifEmpty.isEmpty()) {
        main << box.ifEmpty;
        placeholder = true;
    }
    if (main.isEmpty() && detail.isEmpty())
        return;

    // Shrink until every line fits; wrap lines that are too wide.
    const double base = (box.fontSize > 0 ? box.fontSize : tpl.fontSize) * scale;
    for (double size = std::max(kSmallest, base);; size = std::max(kSmallest, size * 0.9)) {
        const int mainFont = type.font(tpl.fontFamily, size, box.bold && !placeholder, placeholder);
        const int detailFont = type.font(tpl.fontFamily, size * 0.85);
        std::vector<std::pair<QString, int>> lines;
        for (const QString& l : main)
            for (const QString& w : type.wrap(mainFont, l, inner.width()))
                lines.emplace_back(w, mainFont);
        for (const QString& l : detail)
            for (const QString& w : type.wrap(detailFont, l, inner.width()))
                lines.emplace_back(w, detailFont);
        double height = 0;
        for (const auto& [text, font] : lines)
            height += type.lineHeight(font);
        if (height > inner.height() && size > kSmallest)
            continue;
        double y = inner.top() + std::max(0.0, (inner.height() - height) / 2);
        for (const auto& [text, font] : lines) {
            if (y + type.lineHeight(font) > inner.bottom() + 0.5)
                break; // only at the smallest size: what does not fit is left out, not drawn over the frame
            const double free = inner.width() - type.width(font, text);
            const double x = inner.left() + (box.align == Align::Left ? 0 : box.align == Align::Right ? free : free / 2);
            page.texts.push_back(TextItem{QPointF(x, y + type.ascent(font)), text, font,
                                          placeholder ? style::Muted : box.color.rgba()});
            y += type.lineHeight(font);
        }
        return;
    }
}

namespace {

// The page's address: what the pattern says up to its first field as it is,
// the rest percent-encoded whole (an identification may hold a "/").
QString pageAddress(const QString& base, const QString& pattern, const FieldText& field)
{
    const qsizetype open = pattern.indexOf(QLatin1Char('{'));
    const QString fixed = open < 0 ? pattern : pattern.left(open);
    const QString rest = open < 0 ? QString() : TextPattern(pattern.mid(open)).expand(field, nullptr);
    if (open >= 0 && rest.trimmed().isEmpty())
        return {};
    return base + fixed + QString::fromLatin1(QUrl::toPercentEncoding(rest));
}

} // namespace

void drawQr(Page& page, const QrCode& code, const QRectF& square, const FieldText& field, const Template& tpl)
{
    QString text;
    if (!code.page.isEmpty() && PhoneSettings::cardsHoldAddress()) {
        const QString base = PhoneSettings::cardsBaseUrl();
        if (!base.isEmpty())
            text = pageAddress(base, code.page, field);
    }
    if (text.isEmpty())
        text = expandLines(code.text, field).join(QLatin1Char('\n'));
    QrItem item = makeQr(text, square, tpl.name);
    if (item.modules > 0)
        page.codes.push_back(std::move(item));
}

} // namespace report
