#include "reports/data/ListLayout.h"

#include "core/data/Money.h"
#include "reports/data/ReportStyle.h"
#include "reports/data/TemplateParser.h"

#include <QCoreApplication>

namespace report {

namespace {

bool numericFormat(Format f)
{
    return f == Format::Money || f == Format::Number || f == Format::Integer;
}

int cellOf(const std::vector<int>& fields, int field)
{
    for (size_t i = 0; i < fields.size(); ++i)
        if (fields[i] == field)
            return int(i);
    return -1;
}

} // namespace

ListLayout::ListLayout(const Template& tpl, const ResultSet& data, PageFrame& frame, Typesetter& type, Document& doc)
    : m_tpl(tpl), m_data(data), m_frame(frame), m_type(type), m_doc(doc)
{
    const QString& family = tpl.fontFamily;
    m_detailFont = type.font(family, tpl.fontSize);
    m_headingFont = type.font(family, tpl.fontSize - 0.5, true);
    m_groupFont = type.font(family, tpl.fontSize + 1.5, true);
    m_subgroupFont = type.font(family, tpl.fontSize + 0.5, true);
    m_sumFont = type.font(family, tpl.fontSize, true);
    m_totalFont = type.font(family, tpl.fontSize + 1, true);
    m_noteFont = type.font(family, tpl.fontSize, false, true);
    setUpCells();
    setUpLevels();
}

Align ListLayout::defaultAlign(const Column& c, int field) const
{
    if (c.align)
        return *c.align;
    if (numericFormat(c.format))
        return Align::Right;
    if (c.format != Format::Auto)
        return Align::Left;
    // Automatic columns follow their values: numbers and money to the right.
    for (const QVariantList& row : m_data.rows) {
        const QVariant& v = row.at(field);
        if (v.isNull())
            continue;
        const int t = v.typeId();
        const bool number = v.metaType() == QMetaType::fromType<Money>() || t == QMetaType::Int
            || t == QMetaType::LongLong || t == QMetaType::Double;
        return number ? Align::Right : Align::Left;
    }
    return Align::Left;
}

void ListLayout::setUpCells()
{
    double total = 0;
    for (const Column& c : m_tpl.columns)
        total += c.width;
    const QRectF body = m_frame.body();
    double x = body.left();
    for (const Column& c : m_tpl.columns) {
        Cell cell;
        cell.field = m_data.indexOf(c.field);
        cell.x = x;
        cell.width = body.width() * c.width / total;
        cell.align = defaultAlign(c, cell.field);
        cell.format = c.format;
        cell.decimals = c.decimals;
        cell.heading = c.heading.isEmpty() ? c.field : c.heading;
        m_cells.push_back(cell);
        x += cell.width;
    }
}

void ListLayout::setUpLevels()
{
    std::vector<int> shown;
    for (const Cell& c : m_cells)
        shown.push_back(c.field);
    const auto sumsOf = [&](const QStringList& fields, std::vector<int>& cells, std::vector<Sum>& sums) {
        for (const QString& f : fields) {
            const int cell = cellOf(shown, m_data.indexOf(f));
            cells.push_back(cell);
            sums.emplace_back(m_cells[size_t(cell)].format);
        }
    };
    for (const Group& g : m_tpl.groups) {
        Level l;
        l.field = m_data.indexOf(g.field);
        l.header = TextPattern(g.header.isEmpty() ? QStringLiteral("{%1}").arg(g.field) : g.header);
        l.footer = TextPattern(g.footer);
        l.hasFooter = !g.footer.isEmpty() || !g.sums.isEmpty();
        sumsOf(g.sums, l.sumCells, l.sums);
        m_levels.push_back(std::move(l));
    }
    sumsOf(m_tpl.totals.sums, m_totalCells, m_totalSums);
}

QString ListLayout::fieldText(int row, const QString& field) const
{
    const int index = m_data.indexOf(field);
    if (index < 0)
        return {};
    for (const Cell& c : m_cells)
        if (c.field == index)
            return formatValue(m_data.rows[size_t(row)].at(index), c.format, c.decimals);
    return formatValue(m_data.rows[size_t(row)].at(index), Format::Auto);
}

QString ListLayout::key(int row, int level) const
{
    return formatValue(m_data.rows[size_t(row)].at(m_levels[size_t(level)].field), Format::Auto);
}

int ListLayout::groupEnd(int row, int level) const
{
    int end = row + 1;
    const int rows = int(m_data.rows.size());
    for (; end < rows; ++end) {
        bool same = true;
        for (int l = 0; l <= level && same; ++l)
            same = key(end, l) == key(row, l);
        if (!same)
            break;
    }
    return end;
}

QString ListLayout::expand(const TextPattern& p, int row, int count) const
{
    return p.expand([&](const QString& field) {
        if (normalizedWord(field) == QLatin1String("contagem"))
            return QString::number(count);
        if (PageFrame::isSpecial(field))
            return m_frame.special(field);
        return row < 0 ? QString() : fieldText(row, field);
    });
}

void ListLayout::text(const QString& s, int font, QRgb color, double x, double width, Align align, double top)
{
    double left = x;
    if (align != Align::Left) {
        const double free = width - m_type.width(font, s);
        left += align == Align::Right ? free : free / 2;
    }
    page().texts.push_back(TextItem{QPointF(left, top + m_type.ascent(font)), s, font, color});
}

void ListLayout::newPage()
{
    m_frame.newPage();
    m_y = m_frame.body().top();
    headings();
    // The groups that go on are named again at the top of the page.
    for (int l = 0; l < m_open; ++l)
        groupBand(l, m_levels[size_t(l)].text + QCoreApplication::translate("ListLayout", " (continuação)"));
    m_fresh = true;
    m_zebra = 0;
}

void ListLayout::headings()
{
    const double pad = style::cellPadX();
    std::vector<QStringList> lines;
    int most = 1;
    for (const Cell& c : m_cells) {
        lines.push_back(m_type.wrap(m_headingFont, c.heading, c.width - 2 * pad));
        most = std::max(most, int(lines.back().size()));
    }
    const double lh = m_type.lineHeight(m_headingFont);
    const double h = most * lh + 2 * style::cellPadY();
    const QRectF band(m_frame.body().left(), m_y, m_frame.body().width(), h);
    page().rects.push_back(RectItem{band, style::HeadingBand});
    page().lines.push_back(LineItem{QLineF(band.bottomLeft(), band.bottomRight()), style::hairline(), style::Accent});
    for (size_t i = 0; i < m_cells.size(); ++i) {
        const Cell& c = m_cells[i];
        for (int k = 0; k < lines[i].size(); ++k)
            text(lines[i][k], m_headingFont, style::Ink, c.x + pad, c.width - 2 * pad, c.align,
                 m_y + style::cellPadY() + k * lh);
    }
    m_y += h;
}

double ListLayout::bandHeight(int level) const
{
    const int font = level == 0 ? m_groupFont : m_subgroupFont;
    return m_type.lineHeight(font) + 2 * style::cellPadY() + (level == 0 ? fromMm(1.2) : fromMm(0.6));
}

void ListLayout::groupBand(int level, const QString& s)
{
    const int font = level == 0 ? m_groupFont : m_subgroupFont;
    const double gap = level == 0 ? fromMm(1.2) : fromMm(0.6);
    const double indent = fromMm(2.5) * level;
    const QRectF band(m_frame.body().left() + indent, m_y + gap, m_frame.body().width() - indent,
                      m_type.lineHeight(font) + 2 * style::cellPadY());
    page().rects.push_back(RectItem{band, level == 0 ? style::GroupBand : style::SubgroupBand});
    if (level == 0)
        page().lines.push_back(LineItem{QLineF(band.topLeft(), band.bottomLeft()), fromPoints(2.5), style::Accent});
    const double pad = style::cellPadX() + (level == 0 ? fromPoints(2.5) : 0);
    text(m_type.elide(font, s, band.width() - 2 * pad), font, style::Accent, band.left() + pad, band.width(),
         Align::Left, band.top() + style::cellPadY());
    m_y = band.bottom();
}

void ListLayout::openGroup(int level, int row)
{
    Level& l = m_levels[size_t(level)];
    l.key = key(row, level);
    l.first = row;
    l.count = groupEnd(row, level) - row;
    for (Sum& s : l.sums)
        s.clear();
    l.text = expand(l.header, row, l.count);

    double needed = detailHeight(row, nullptr);
    for (int k = level; k < int(m_levels.size()); ++k)
        needed += bandHeight(k);
    if ((m_tpl.groups[size_t(level)].newPage && !m_fresh) || !fits(needed))
        newPage();
    m_doc.outline.push_back(OutlineEntry{l.text, level, int(m_doc.pages.size()) - 1, m_y});
    groupBand(level, l.text);
    m_open = level + 1;
    m_zebra = 0;
    m_fresh = false;
}

void ListLayout::closeGroup(int level)
{
    const Level& l = m_levels[size_t(level)];
    if (l.hasFooter)
        sumLine(expand(l.footer, l.first, l.count), l.sumCells, l.sums, false);
    m_y += level == 0 ? fromMm(2) : fromMm(1);
    m_open = level;
}

double ListLayout::detailHeight(int row, std::vector<QStringList>* out) const
{
    const double pad = style::cellPadX();
    int most = 1;
    for (const Cell& c : m_cells) {
        const QString s = formatValue(m_data.rows[size_t(row)].at(c.field), c.format, c.decimals);
        QStringList lines = m_type.wrap(m_detailFont, s, c.width - 2 * pad);
        most = std::max(most, int(lines.size()));
        if (out)
            out->push_back(std::move(lines));
    }
    return most * m_type.lineHeight(m_detailFont) + 2 * style::cellPadY();
}

void ListLayout::detail(int row)
{
    std::vector<QStringList> lines;
    const double h = detailHeight(row, &lines);
    if (!fits(h))
        newPage();
    if (m_tpl.zebra && (m_zebra++ % 2) == 1)
        page().rects.push_back(RectItem{QRectF(m_frame.body().left(), m_y, m_frame.body().width(), h), style::ZebraBand});
    const double pad = style::cellPadX();
    const double lh = m_type.lineHeight(m_detailFont);
    for (size_t i = 0; i < m_cells.size(); ++i) {
        const Cell& c = m_cells[i];
        for (int k = 0; k < lines[i].size(); ++k)
            if (!lines[i][k].isEmpty())
                text(lines[i][k], m_detailFont, style::Ink, c.x + pad, c.width - 2 * pad, c.align,
                     m_y + style::cellPadY() + k * lh);
    }
    m_y += h;
    m_fresh = false;
    for (int l = 0; l < m_open; ++l)
        for (size_t s = 0; s < m_levels[size_t(l)].sums.size(); ++s)
            m_levels[size_t(l)].sums[s].add(m_data.rows[size_t(row)].at(m_cells[size_t(m_levels[size_t(l)].sumCells[s])].field));
    for (size_t s = 0; s < m_totalSums.size(); ++s)
        m_totalSums[s].add(m_data.rows[size_t(row)].at(m_cells[size_t(m_totalCells[s])].field));
}

void ListLayout::sumLine(const QString& label, const std::vector<int>& cells, const std::vector<Sum>& sums, bool total)
{
    const int font = total ? m_totalFont : m_sumFont;
    const double pad = style::cellPadX();
    const QRectF body = m_frame.body();
    double labelRight = body.right();
    for (int cell : cells)
        labelRight = std::min(labelRight, m_cells[size_t(cell)].x);
    // A label with no room beside the sums gets a line of its own.
    const bool ownLine = !cells.empty() && labelRight - body.left() < fromMm(30);
    const QStringList lines = m_type.wrap(font, label, (ownLine ? body.width() : labelRight - body.left()) - 2 * pad);
    const double lh = m_type.lineHeight(font);
    const int labelLines = label.isEmpty() ? 0 : int(lines.size());
    const int count = ownLine ? labelLines + 1 : std::max(1, labelLines);
    const double h = count * lh + 2 * style::cellPadY();
    if (!fits(h))
        newPage();
    const QRectF band(body.left(), m_y, body.width(), h);
    if (total) {
        page().lines.push_back(LineItem{QLineF(band.topLeft(), band.topRight()), style::hairline(), style::Accent});
        page().lines.push_back(LineItem{QLineF(band.left(), band.top() + fromPoints(2), band.right(), band.top() + fromPoints(2)),
                                        style::hairline(), style::Accent});
    } else {
        page().lines.push_back(LineItem{QLineF(band.topLeft(), band.topRight()), style::hairline(), style::Hairline});
    }
    const double top = band.top() + style::cellPadY() + (total ? fromPoints(2) : 0);
    for (int k = 0; k < labelLines; ++k)
        text(lines[k], font, style::Ink, body.left() + pad, 0, Align::Left, top + k * lh);
    const double sumTop = top + (ownLine ? labelLines * lh : 0);
    for (size_t i = 0; i < cells.size(); ++i) {
        const Cell& c = m_cells[size_t(cells[i])];
        const QString s = m_type.elide(font, formatValue(sums[i].value(), c.format, c.decimals), c.width - pad);
        text(s, font, style::Ink, c.x + pad, c.width - 2 * pad, c.align == Align::Left ? Align::Right : c.align, sumTop);
    }
    m_y += h + (total ? fromPoints(2) : 0);
    m_fresh = false;
}

void ListLayout::totals()
{
    if (!m_tpl.totals.present)
        return;
    m_y += fromMm(1.5);
    sumLine(expand(TextPattern(m_tpl.totals.text), -1, int(m_data.rows.size())), m_totalCells, m_totalSums, true);
}

void ListLayout::run()
{
    newPage();
    const int rows = int(m_data.rows.size());
    if (rows == 0) {
        m_y += fromMm(4);
        text(m_tpl.noData, m_noteFont, style::Muted, m_frame.body().left() + style::cellPadX(), 0, Align::Left, m_y);
        return;
    }
    const int levels = int(m_levels.size());
    for (int r = 0; r < rows; ++r) {
        int changed = 0;
        if (r > 0) {
            changed = levels;
            for (int l = 0; l < levels; ++l)
                if (key(r, l) != m_levels[size_t(l)].key) {
                    changed = l;
                    break;
                }
            for (int l = m_open - 1; l >= changed; --l)
                closeGroup(l);
        }
        for (int l = changed; l < levels; ++l)
            openGroup(l, r);
        detail(r);
    }
    for (int l = m_open - 1; l >= 0; --l)
        closeGroup(l);
    totals();
}

} // namespace report
