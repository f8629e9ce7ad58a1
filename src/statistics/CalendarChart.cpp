#include "statistics/CalendarChart.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCursor>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QToolTip>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

using BreedingStatistics::calendarSeries;

namespace {

constexpr int kSeries = 5;
constexpr int kFertility = 4; // the series drawn against the percent axis
const QColor Designed[kSeries] = {QColor(0x29, 0x80, 0xb9), QColor(0x27, 0xae, 0x60), QColor(0xf3, 0x9c, 0x12),
                                  QColor(0x8e, 0x44, 0xad), QColor(0xc0, 0x39, 0x2b)};

} // namespace

CalendarChart::CalendarChart(QWidget* parent)
    : StatChart(QStringLiteral("GraCalendar"), tr("CALENDÁRIO"), parent)
    , m_months(new QBarCategoryAxis)
    , m_eggs(new QValueAxis)
    , m_fertility(new QValueAxis)
{
    m_months->setTitleText(tr("MESES"));
    m_eggs->setTitleText(tr("OVOS"));
    m_eggs->setLabelFormat(QStringLiteral("%d"));
    m_fertility->setTitleText(tr("Fertilidade (%)"));
    m_fertility->setRange(0, 100);
    m_fertility->setLabelFormat(QStringLiteral("%d"));
    m_chart->addAxis(m_months, Qt::AlignBottom);
    m_chart->addAxis(m_eggs, Qt::AlignLeft);
    m_chart->addAxis(m_fertility, Qt::AlignRight);
    m_chart->legend()->setAlignment(Qt::AlignBottom);
}

double CalendarChart::value(int row, int series) const
{
    if (row < 0 || row >= m_rows.size())
        return 0;
    const auto& r = m_rows[row];
    switch (series) {
    case 0: return r.Adultos;
    case 1: return r.Nascimentos;
    case 2: return r.OvosFerteis;
    case 3: return r.OvosPostos;
    case 4: return r.Fertilidade;
    default: return 0;
    }
}

QString CalendarChart::rowLabel(int row) const
{
    return row >= 0 && row < m_rows.size() ? m_rows[row].label : QString();
}

void CalendarChart::DrawCalendar(const QList<BreedingStatistics::MonthRow>& months, bool asBars)
{
    clear();
    m_rows = months;
    m_asBars = asBars;
    QStringList labels;
    double most = 0;
    for (int r = 0; r < m_rows.size(); ++r) {
        labels << m_rows[r].label;
        for (int s = 0; s < kFertility; ++s)
            most = std::max(most, value(r, s));
    }
    m_months->setCategories(labels);
    m_eggs->setRange(0, most > 0 ? most : 1);
    m_eggs->applyNiceNumbers();
    if (m_asBars)
        drawBars();
    else
        drawLines();
}

void CalendarChart::drawLines()
{
    for (int s = 0; s < kSeries; ++s) {
        auto* line = new QLineSeries;
        line->setName(calendarSeries()[s]);
        line->setPointsVisible(true);
        for (int r = 0; r < m_rows.size(); ++r)
            line->append(r, value(r, s));
        m_chart->addSeries(line);
        line->attachAxis(m_months);
        line->attachAxis(s == kFertility ? m_fertility : m_eggs);
        QPen pen = line->pen();
        pen.setWidth(2);
        pen.setColor(Designed[s]);
        line->setPen(pen);
        connect(line, &QLineSeries::clicked, this, [this, s](const QPointF& p) {
            Q_EMIT pointSelected(s, std::clamp(int(std::lround(p.x())), 0, std::max(0, int(m_rows.size()) - 1)));
        });
        connect(line, &QLineSeries::doubleClicked, this, [this, s](const QPointF&) { Q_EMIT seriesActivated(s); });
        m_lines.append(line);
    }
}

// The counts and the fertility stand side by side in the month, each against
// its own axis: two bar series of five places each, where every series leaves
// empty the places the other one fills.
void CalendarChart::drawBars()
{
    auto* counts = new QBarSeries;
    auto* percent = new QBarSeries;
    for (int s = 0; s < kSeries; ++s) {
        auto* set = new QBarSet(calendarSeries()[s]);
        set->setColor(Designed[s]);
        set->setBorderColor(Designed[s]);
        for (int r = 0; r < m_rows.size(); ++r)
            set->append(value(r, s));
        auto* empty = new QBarSet(QString());
        for (int r = 0; r < m_rows.size(); ++r)
            empty->append(0);
        empty->setColor(Qt::transparent);
        empty->setBorderColor(Qt::transparent);
        (s == kFertility ? percent : counts)->append(set);
        (s == kFertility ? counts : percent)->append(empty);
        connect(set, &QBarSet::clicked, this, [this, s](int row) { Q_EMIT pointSelected(s, row); });
        connect(set, &QBarSet::doubleClicked, this, [this, s](int) { Q_EMIT seriesActivated(s); });
        m_sets.append(set);
    }
    // Order the places: the four counts first, the fertility last.
    for (QBarSeries* series : {counts, percent}) {
        m_chart->addSeries(series);
        series->attachAxis(m_months);
        series->attachAxis(series == percent ? m_fertility : m_eggs);
        m_barSeries.append(series);
    }
    for (QLegendMarker* marker : m_chart->legend()->markers())
        if (marker->label().isEmpty())
            marker->setVisible(false);
}

int CalendarChart::seriesCount() const
{
    return m_asBars ? int(m_sets.size()) : int(m_lines.size());
}

QLineSeries* CalendarChart::line(int series) const
{
    return !m_asBars && series >= 0 && series < m_lines.size() ? m_lines[series] : nullptr;
}

QBarSet* CalendarChart::barSet(int series) const
{
    return m_asBars && series >= 0 && series < m_sets.size() ? m_sets[series] : nullptr;
}

QString CalendarChart::seriesLegend(int series) const
{
    if (series < 0 || series >= seriesCount())
        return {};
    return calendarSeries()[series];
}

QColor CalendarChart::seriesColor(int series) const
{
    if (QLineSeries* l = line(series))
        return l->color();
    if (QBarSet* b = barSet(series))
        return b->color();
    return {};
}

void CalendarChart::setSeriesColor(int series, const QColor& color)
{
    if (QLineSeries* l = line(series))
        l->setColor(color);
    else if (QBarSet* b = barSet(series))
        b->setColor(color);
}

void CalendarChart::clear()
{
    m_chart->removeAllSeries();
    m_lines.clear();
    m_sets.clear();
    m_barSeries.clear();
    m_rows.clear();
    m_months->clear();
    setToolTip(QString());
}

QString CalendarChart::pointText(int series, int row) const
{
    return seriesLegend(series) + tr(" em ") + rowLabel(row) + QLatin1Char(' ')
        + QString::number(value(row, series), 'g', 15);
}

void CalendarChart::ShowPointTip(int series, int row)
{
    if (series < 0 || series >= seriesCount() || row < 0 || row >= rowCount())
        return;
    setToolTip(pointText(series, row));
    if (isVisible())
        QToolTip::showText(QCursor::pos(), toolTip(), this);
}

void CalendarChart::leaveEvent(QEvent* event)
{
    setToolTip(QString());
    QChartView::leaveEvent(event);
}
