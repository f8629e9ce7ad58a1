#include "reports/data/FormLayout.h"

#include "reports/data/BoxDrawing.h"
#include "reports/data/FieldFormat.h"
#include "reports/data/ReportError.h"
#include "reports/data/ReportStyle.h"
#include "reports/data/TextPattern.h"

#include <QCoreApplication>

namespace report {

FormLayout::FormLayout(const Template& tpl, const ResultSet& data, PageFrame& frame, Typesetter& type, Document& doc)
    : m_tpl(tpl), m_data(data), m_frame(frame), m_type(type), m_doc(doc)
{
}

void FormLayout::checkPlaces() const
{
    const QRectF body(QPointF(0, 0), m_frame.body().size());
    const double slack = fromMm(0.01);
    const auto inside = [&](const QPointF& mm) {
        return mm.x() >= 0 && mm.y() >= 0 && fromMm(mm.x()) <= body.width() + slack
            && fromMm(mm.y()) <= body.height() + slack;
    };
    const QString room = QCoreApplication::translate("FormLayout", "(o corpo da página tem %1 x %2 mm)")
                             .arg(body.width() * 25.4 / kUnitsPerInch, 0, 'f', 1)
                             .arg(body.height() * 25.4 / kUnitsPerInch, 0, 'f', 1);
    for (const Box& b : m_tpl.boxes)
        if (!inside(b.pos) || !inside(b.pos + QPointF(b.size.width(), b.size.height())))
            throw templateError(m_tpl.name, QCoreApplication::translate("FormLayout", "linha %1: a caixa não cabe na página %2").arg(b.line).arg(room),
                                TemplateInvalid);
    for (const Rule& r : m_tpl.rules)
        if (!inside(r.from) || !inside(r.to))
            throw templateError(m_tpl.name, QCoreApplication::translate("FormLayout", "linha %1: a linha não cabe na página %2").arg(r.line).arg(room),
                                TemplateInvalid);
    for (const QrCode& q : m_tpl.codes)
        if (!inside(q.pos) || !inside(q.pos + QPointF(q.size, q.size)))
            throw templateError(m_tpl.name, QCoreApplication::translate("FormLayout", "linha %1: o código QR não cabe na página %2").arg(q.line).arg(room),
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
    const FieldText field = [&](const QString& f) { return fieldText(row, f); };
    for (const Box& b : m_tpl.boxes) {
        const QRectF rect(at(b.pos), QSizeF(fromMm(b.size.width()), fromMm(b.size.height())));
        drawBox(page, b, rect, 1.0, field, m_type, m_tpl);
    }
    for (const QrCode& q : m_tpl.codes)
        drawQr(page, q, QRectF(at(q.pos), QSizeF(fromMm(q.size), fromMm(q.size))), field, m_tpl);
}

QString FormLayout::fieldText(int row, const QString& field) const
{
    if (PageFrame::isSpecial(field))
        return m_frame.special(field, int(m_doc.pages.size()) - 1);
    const int index = m_data.indexOf(field);
    return index < 0 ? QString() : formatValue(m_data.rows[size_t(row)].at(index), Format::Auto);
}

} // namespace report
