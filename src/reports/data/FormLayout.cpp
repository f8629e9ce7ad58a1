#include "reports/data/FormLayout.h"

#include "reports/data/FieldFormat.h"
#include "reports/data/ReportError.h"
#include "reports/data/ReportStyle.h"
#include "reports/data/TextPattern.h"

namespace report {

namespace {
constexpr double kSmallest = 5; // points: a box's text is never made smaller than this
}

FormLayout::FormLayout(const Template& tpl, const ResultSet& data, PageFrame& frame, Typesetter& type, Document& doc)
    : m_tpl(tpl), m_data(data), m_frame(frame), m_type(type), m_doc(doc)
{
    m_captionFont = type.font(tpl.fontFamily, 6.5);
}

void FormLayout::checkPlaces() const
{
    const QRectF body(QPointF(0, 0), m_frame.body().size());
    const double slack = fromMm(0.01);
    const auto inside = [&](const QPointF& mm) {
        return mm.x() >= 0 && mm.y() >= 0 && fromMm(mm.x()) <= body.width() + slack
            && fromMm(mm.y()) <= body.height() + slack;
    };
    const QString room = QStringLiteral("(o corpo da página tem %1 x %2 mm)")
                             .arg(body.width() * 25.4 / kUnitsPerInch, 0, 'f', 1)
                             .arg(body.height() * 25.4 / kUnitsPerInch, 0, 'f', 1);
    for (const Box& b : m_tpl.boxes)
        if (!inside(b.pos) || !inside(b.pos + QPointF(b.size.width(), b.size.height())))
            throw templateError(m_tpl.name, QStringLiteral("linha %1: a caixa não cabe na página %2").arg(b.line).arg(room),
                                TemplateInvalid);
    for (const Rule& r : m_tpl.rules)
        if (!inside(r.from) || !inside(r.to))
            throw templateError(m_tpl.name, QStringLiteral("linha %1: a linha não cabe na página %2").arg(r.line).arg(room),
                                TemplateInvalid);
}

void FormLayout::run()
{
    checkPlaces();
    if (m_data.rows.empty()) {
        Page& page = m_frame.newPage();
        const int font = m_type.font(m_tpl.fontFamily, m_tpl.fontSize, false, true);
        const QRectF body = m_frame.body();
        page.texts.push_back(TextItem{QPointF(body.left(), body.top() + m_type.ascent(font)), m_tpl.noData, font, style::Muted});
        return;
    }
    for (int row = 0; row < int(m_data.rows.size()); ++row)
        drawPage(row);
}

void FormLayout::drawPage(int row)
{
    Page& page = m_frame.newPage();
    const QPointF origin = m_frame.body().topLeft();
    const auto at = [&](const QPointF& mm) { return origin + QPointF(fromMm(mm.x()), fromMm(mm.y())); };
    for (const Rule& r : m_tpl.rules)
        page.lines.push_back(LineItem{QLineF(at(r.from), at(r.to)), fromMm(r.width), r.color.rgba()});
    for (const Box& b : m_tpl.boxes)
        drawBox(page, b, row);
}

QString FormLayout::fieldText(int row, const QString& field) const
{
    if (PageFrame::isSpecial(field))
        return m_frame.special(field, int(m_doc.pages.size()) - 1);
    const int index = m_data.indexOf(field);
    return index < 0 ? QString() : formatValue(m_data.rows[size_t(row)].at(index), Format::Auto);
}

// Each line of a box's text, with a line whose fields all came out empty left out.
QStringList FormLayout::expandLines(const QString& text, int row) const
{
    QStringList out;
    if (text.isEmpty())
        return out;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        bool allEmpty = false;
        const QString s = TextPattern(line).expand([&](const QString& f) { return fieldText(row, f); }, &allEmpty);
        if (!allEmpty)
            out << s;
    }
    return out;
}

void FormLayout::drawBox(Page& page, const Box& box, int row)
{
    const QPointF origin = m_frame.body().topLeft();
    const QRectF rect(origin + QPointF(fromMm(box.pos.x()), fromMm(box.pos.y())),
                      QSizeF(fromMm(box.size.width()), fromMm(box.size.height())));
    if (box.frame || box.fill.isValid())
        page.rects.push_back(RectItem{rect, box.fill.isValid() ? box.fill.rgba() : 0u,
                                      box.frame ? style::Accent : 0u, style::hairline() * 1.5, fromMm(1.5)});
    const double pad = fromMm(box.frame ? 1.5 : 0.5);
    QRectF inner = rect.adjusted(pad, pad * 0.7, -pad, -pad * 0.7);
    if (!box.caption.isEmpty()) {
        const QString caption = m_type.elide(m_captionFont, box.caption, inner.width());
        page.texts.push_back(TextItem{QPointF(inner.left(), inner.top() + m_type.ascent(m_captionFont)), caption,
                                      m_captionFont, style::Muted});
        inner.setTop(inner.top() + m_type.lineHeight(m_captionFont));
    }

    QStringList main = expandLines(box.text, row);
    QStringList detail = expandLines(box.detail, row);
    bool placeholder = false;
    if (main.isEmpty() && detail.isEmpty() && !box.ifEmpty.isEmpty()) {
        main << box.ifEmpty;
        placeholder = true;
    }
    if (main.isEmpty() && detail.isEmpty())
        return;

    // Shrink until every line fits; wrap lines that are too wide.
    const double base = box.fontSize > 0 ? box.fontSize : m_tpl.fontSize;
    for (double size = base;; size = std::max(kSmallest, size * 0.9)) {
        const int mainFont = m_type.font(m_tpl.fontFamily, size, box.bold && !placeholder, placeholder);
        const int detailFont = m_type.font(m_tpl.fontFamily, size * 0.85);
        std::vector<std::pair<QString, int>> lines;
        for (const QString& l : main)
            for (const QString& w : m_type.wrap(mainFont, l, inner.width()))
                lines.emplace_back(w, mainFont);
        for (const QString& l : detail)
            for (const QString& w : m_type.wrap(detailFont, l, inner.width()))
                lines.emplace_back(w, detailFont);
        double height = 0;
        for (const auto& [text, font] : lines)
            height += m_type.lineHeight(font);
        if (height > inner.height() && size > kSmallest)
            continue;
        double y = inner.top() + std::max(0.0, (inner.height() - height) / 2);
        for (const auto& [text, font] : lines) {
            if (y + m_type.lineHeight(font) > inner.bottom() + 0.5)
                break; // only at the smallest size: what does not fit is left out, not drawn over the frame
            const double free = inner.width() - m_type.width(font, text);
            const double x = inner.left() + (box.align == Align::Left ? 0 : box.align == Align::Right ? free : free / 2);
            page.texts.push_back(TextItem{QPointF(x, y + m_type.ascent(font)), text, font,
                                          placeholder ? style::Muted : box.color.rgba()});
            y += m_type.lineHeight(font);
        }
        return;
    }
}

} // namespace report
