#include "reports/data/CardLayout.h"

#include "core/data/RegionalFormats.h"
#include "reports/data/BoxDrawing.h"
#include "reports/data/FieldFormat.h"
#include "reports/data/PageFrame.h"
#include "reports/data/ReportError.h"
#include "reports/data/ReportStyle.h"
#include "reports/data/TemplateParser.h"

#include <QCoreApplication>

namespace report {

namespace {

constexpr double kSheetMargin = 8; // mm: what printers leave white at the edge of a sheet

struct SheetShape {
    QPageLayout::Orientation orientation;
    int columns, rows;
};

// Cards as near to the proportions of a card as the sheet allows.
SheetShape shapeOf(int cards)
{
    switch (cards) {
    case 4: return {QPageLayout::Landscape, 2, 2};
    case 6: return {QPageLayout::Portrait, 2, 3};
    default: return {QPageLayout::Portrait, 2, 4};
    }
}

} // namespace

CardLayout::CardLayout(const Template& tpl, const ResultSet& data, CardSheet sheet, const QDate& printDate,
                       Typesetter& type, Document& doc)
    : m_tpl(tpl), m_data(data), m_sheet(sheet), m_printDate(printDate), m_type(type), m_doc(doc)
{
}

void CardLayout::checkPlaces() const
{
    const QSizeF card = m_tpl.card;
    const double slack = 0.01;
    const auto inside = [&](const QPointF& mm) {
        return mm.x() >= 0 && mm.y() >= 0 && mm.x() <= card.width() + slack && mm.y() <= card.height() + slack;
    };
    const QString room = QCoreApplication::translate("CardLayout", "(o cartão tem %1 x %2 mm)").arg(card.width()).arg(card.height());
    const auto refuse = [&](int line, const QString& what) {
        throw templateError(m_tpl.name, QCoreApplication::translate("CardLayout", "linha %1: %2 não cabe no cartão %3").arg(line).arg(what, room),
                            TemplateInvalid);
    };
    for (const Box& b : m_tpl.boxes)
        if (!inside(b.pos) || !inside(b.pos + QPointF(b.size.width(), b.size.height())))
            refuse(b.line, QCoreApplication::translate("CardLayout", "a caixa"));
    for (const Rule& r : m_tpl.rules)
        if (!inside(r.from) || !inside(r.to))
            refuse(r.line, QCoreApplication::translate("CardLayout", "a linha"));
    for (const QrCode& q : m_tpl.codes)
        if (!inside(q.pos) || !inside(q.pos + QPointF(q.size, q.size)))
            refuse(q.line, QCoreApplication::translate("CardLayout", "o código QR"));
}

void CardLayout::run()
{
    checkPlaces();
    std::vector<QRectF> places;
    if (m_sheet.cards == 1) {
        m_doc.pageSize = QPageSize(m_tpl.card, QPageSize::Millimeter, QStringLiteral("Cartão"), QPageSize::ExactMatch);
        m_doc.orientation = QPageLayout::Portrait;
        m_doc.size = QSizeF(fromMm(m_tpl.card.width()), fromMm(m_tpl.card.height()));
        places.emplace_back(QPointF(0, 0), m_doc.size);
    } else {
        const SheetShape shape = shapeOf(m_sheet.cards);
        m_doc.pageSize = QPageSize(QPageSize::A4);
        m_doc.orientation = shape.orientation;
        QSizeF paper(fromMm(210), fromMm(297));
        if (shape.orientation == QPageLayout::Landscape)
            paper.transpose();
        m_doc.size = paper;
        const double margin = fromMm(kSheetMargin);
        const double w = (paper.width() - 2 * margin) / shape.columns;
        const double h = (paper.height() - 2 * margin) / shape.rows;
        for (int r = 0; r < shape.rows; ++r)
            for (int c = 0; c < shape.columns; ++c)
                places.emplace_back(margin + c * w, margin + r * h, w, h);
    }
    if (m_data.rows.empty()) {
        Page& page = m_doc.pages.emplace_back();
        const int font = m_type.font(m_tpl.fontFamily, m_tpl.fontSize, false, true);
        const QRectF first = places.front().adjusted(fromMm(4), fromMm(4), -fromMm(4), -fromMm(4));
        for (const QString& line : m_type.wrap(font, m_tpl.noData, first.width()))
            page.texts.push_back(TextItem{QPointF(first.left(), first.top() + m_type.ascent(font)), line, font, style::Muted});
        return;
    }
    for (int row = 0; row < int(m_data.rows.size()); ++row) {
        const size_t slot = size_t(row) % places.size();
        if (slot == 0)
            m_doc.pages.emplace_back();
        drawCard(m_doc.pages.back(), places[slot], row);
    }
}

void CardLayout::drawCard(Page& page, const QRectF& place, int row)
{
    // The outline to cut along; a card of its own page is cut already.
    if (m_sheet.cards != 1)
        page.rects.push_back(RectItem{place, 0u, qRgba(160, 160, 160, 255), style::hairline(), 0});
    const double sx = place.width() / fromMm(m_tpl.card.width());
    const double sy = place.height() / fromMm(m_tpl.card.height());
    const double scale = std::min(sx, sy);
    const auto at = [&](const QPointF& mm) { return place.topLeft() + QPointF(fromMm(mm.x()) * sx, fromMm(mm.y()) * sy); };
    const FieldText field = [&](const QString& f) { return fieldText(row, f); };
    for (const Rule& r : m_tpl.rules)
        page.lines.push_back(LineItem{QLineF(at(r.from), at(r.to)), fromMm(r.width) * scale, r.color.rgba()});
    for (const Box& b : m_tpl.boxes) {
        const QRectF rect(at(b.pos), QSizeF(fromMm(b.size.width()) * sx, fromMm(b.size.height()) * sy));
        drawBox(page, b, rect, scale, field, m_type, m_tpl);
    }
    for (const QrCode& q : m_tpl.codes) {
        // Square whatever the stretch: as large as the narrower side allows, in the middle of its place.
        const QRectF stretched(at(q.pos), QSizeF(fromMm(q.size) * sx, fromMm(q.size) * sy));
        const double side = fromMm(q.size) * scale;
        const QRectF square(stretched.center() - QPointF(side / 2, side / 2), QSizeF(side, side));
        drawQr(page, q, square, field, m_tpl);
    }
}

QString CardLayout::fieldText(int row, const QString& field) const
{
    const QString word = normalizedWord(field);
    if (word == QLatin1String("titulo"))
        return m_tpl.title;
    if (word == QLatin1String("dataimpressao"))
        return Regional::date(m_printDate);
    const int index = m_data.indexOf(field);
    return index < 0 ? QString() : formatValue(m_data.rows[size_t(row)].at(index), Format::Auto);
}

} // namespace report
