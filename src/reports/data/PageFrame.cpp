#include "reports/data/PageFrame.h"

#include "core/data/RegionalFormats.h"
#include "reports/data/ReportStyle.h"
#include "reports/data/TemplateParser.h"

#include <QCoreApplication>

namespace report {

namespace {
constexpr double kBreederShare = 0.42; // of the line, for the breeder's block at the right
}

PageFrame::PageFrame(const Template& tpl, const Breeder& breeder, const QDate& printDate, Typesetter& type,
                     Document& doc)
    : m_tpl(tpl), m_breeder(breeder), m_printDate(printDate), m_type(type), m_doc(doc), m_footer(tpl.footer)
{
    const QSizeF inches = QPageSize(tpl.paper).size(QPageSize::Inch);
    QSizeF paper(inches.width() * kUnitsPerInch, inches.height() * kUnitsPerInch);
    if (tpl.orientation == QPageLayout::Landscape)
        paper.transpose();
    m_doc.size = paper;
    m_doc.pageSize = QPageSize(tpl.paper);
    m_doc.orientation = tpl.orientation;
    const QMarginsF& m = tpl.margins;
    m_content = QRectF(fromMm(m.left()), fromMm(m.top()), paper.width() - fromMm(m.left() + m.right()),
                       paper.height() - fromMm(m.top() + m.bottom()));

    m_titleFont = m_type.font(tpl.fontFamily, style::TitlePoints, true);
    m_subtitleFont = m_type.font(tpl.fontFamily, tpl.fontSize + 0.5);
    m_smallFont = m_type.font(tpl.fontFamily, style::SmallPoints);
    m_nameFont = m_type.font(tpl.fontFamily, tpl.fontSize, true);
    measureHeader();
}

void PageFrame::measureHeader()
{
    const double leftWidth = m_content.width() * (m_tpl.breeder ? 1.0 - kBreederShare - 0.03 : 1.0);
    m_titleLines = m_type.wrap(m_titleFont, m_tpl.title, leftWidth);
    double left = m_titleLines.size() * m_type.lineHeight(m_titleFont);
    if (!m_tpl.subtitle.isEmpty())
        left += m_type.lineHeight(m_subtitleFont);
    if (m_tpl.printDate)
        left += m_type.lineHeight(m_smallFont);
    // The breeder's block keeps its room even when some lines are empty, so
    // the body starts at the same place whatever the breeder has filled in.
    const double right = m_tpl.breeder ? m_type.lineHeight(m_nameFont) + 3 * m_type.lineHeight(m_smallFont) : 0;
    m_headerBottom = m_content.top() + std::max(left, right) + fromMm(1.5);
    m_footerTop = m_content.bottom() - m_type.lineHeight(m_smallFont) - fromMm(1.5);
    const double bodyTop = m_headerBottom + fromMm(3);
    m_body = QRectF(m_content.left(), bodyTop, m_content.width(), m_footerTop - fromMm(2.5) - bodyTop);
}

Page& PageFrame::newPage()
{
    m_doc.pages.emplace_back();
    Page& page = m_doc.pages.back();
    drawHeader(page);
    return page;
}

void PageFrame::drawHeader(Page& page) const
{
    double y = m_content.top();
    const auto line = [&](int font, const QString& text, QRgb color, double x) {
        page.texts.push_back(TextItem{QPointF(x, y + m_type.ascent(font)), text, font, color});
        y += m_type.lineHeight(font);
    };
    for (const QString& t : m_titleLines)
        line(m_titleFont, t, style::Accent, m_content.left());
    if (!m_tpl.subtitle.isEmpty())
        line(m_subtitleFont, m_tpl.subtitle, style::Ink, m_content.left());
    if (m_tpl.printDate)
        line(m_smallFont, QCoreApplication::translate("PageFrame", "Impresso em ") + Regional::date(m_printDate), style::Muted, m_content.left());

    if (m_tpl.breeder && !m_breeder.isEmpty()) {
        const double width = m_content.width() * kBreederShare;
        y = m_content.top();
        const auto right = [&](int font, const QString& text, QRgb color) {
            const QString shown = m_type.elide(font, text, width);
            line(font, shown, color, m_content.right() - m_type.width(font, shown));
        };
        if (!m_breeder.name.isEmpty())
            right(m_nameFont, m_breeder.name, style::Ink);
        for (const QString& contact : m_breeder.contactLines())
            right(m_smallFont, contact, style::Muted);
    }
    page.lines.push_back(LineItem{QLineF(m_content.left(), m_headerBottom, m_content.right(), m_headerBottom),
                                  style::rule(), style::Accent});
}

void PageFrame::finish()
{
    const double baseline = m_footerTop + fromMm(1.5) + m_type.ascent(m_smallFont);
    for (int i = 0; i < int(m_doc.pages.size()); ++i) {
        Page& page = m_doc.pages[size_t(i)];
        page.lines.push_back(LineItem{QLineF(m_content.left(), m_footerTop, m_content.right(), m_footerTop),
                                      style::hairline(), style::Hairline});
        const QString left = m_type.elide(m_smallFont, m_tpl.title, m_content.width() * 0.6);
        page.texts.push_back(TextItem{QPointF(m_content.left(), baseline), left, m_smallFont, style::Muted});
        const QString right = m_footer.expand([&](const QString& f) { return special(f, i); });
        if (!right.isEmpty())
            page.texts.push_back(TextItem{QPointF(m_content.right() - m_type.width(m_smallFont, right), baseline), right,
                                          m_smallFont, style::Ink});
    }
}

bool PageFrame::isSpecial(const QString& field)
{
    const QString f = normalizedWord(field);
    return f == QLatin1String("titulo") || f == QLatin1String("dataimpressao") || f == QLatin1String("pagina")
        || f == QLatin1String("paginas");
}

QString PageFrame::special(const QString& field, int page) const
{
    const QString f = normalizedWord(field);
    if (f == QLatin1String("titulo"))
        return m_tpl.title;
    if (f == QLatin1String("dataimpressao"))
        return Regional::date(m_printDate);
    if (f == QLatin1String("pagina"))
        return page < 0 ? QString() : QString::number(page + 1);
    if (f == QLatin1String("paginas"))
        return QString::number(m_doc.pages.size());
    return {};
}

} // namespace report
