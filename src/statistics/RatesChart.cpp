#include "statistics/RatesChart.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QFontMetricsF>
#include <QValueAxis>

RatesChart::RatesChart(QWidget* parent)
    : StatChart(QStringLiteral("GraTaxas"), tr("TAXAS"), parent)
    , m_series(new QBarSeries)
    , m_categories(new QBarCategoryAxis)
    , m_values(new QValueAxis)
{
    m_chart->addSeries(m_series);
    m_chart->addAxis(m_categories, Qt::AlignBottom);
    m_chart->addAxis(m_values, Qt::AlignLeft);
    m_series->attachAxis(m_categories);
    m_series->attachAxis(m_values);
    m_categories->setTruncateLabels(false);
    m_values->setRange(0, 100);
    m_values->setLabelFormat(QStringLiteral("%d"));
    m_series->setLabelsVisible(true);
    m_series->setLabelsPosition(QAbstractBarSeries::LabelsInsideEnd);
    m_series->setLabelsFormat(QStringLiteral("@value"));
    m_series->setLabelsPrecision(4);
    // One series whose three bars are named below them: a legend would only repeat the title.
    m_chart->legend()->hide();
}

void RatesChart::DrawRates(const QList<BreedingStatistics::Item>& rates)
{
    clear();
    m_set = new QBarSet(tr("Taxas"));
    QStringList labels;
    for (const auto& r : rates) {
        m_set->append(r.value);
        labels << r.label;
    }
    m_set->setColor(QColor(0x29, 0x80, 0xb9));
    m_set->setBorderColor(QColor(0x29, 0x80, 0xb9));
    m_set->setLabelColor(Qt::white);
    m_series->append(m_set);
    m_categories->setCategories(labels);
}

int RatesChart::seriesCount() const
{
    return m_set ? 1 : 0;
}

QString RatesChart::seriesLegend(int) const
{
    return m_set ? m_set->label() : QString();
}

QColor RatesChart::seriesColor(int) const
{
    return m_set ? m_set->color() : QColor();
}

void RatesChart::setSeriesColor(int, const QColor& color)
{
    if (m_set)
        m_set->setColor(color);
}

void RatesChart::clear()
{
    m_series->clear();
    m_set = nullptr;
    m_categories->clear();
}

// In a narrow chart the rates' names slant rather than go missing.
void RatesChart::resizeEvent(QResizeEvent* event)
{
    StatChart::resizeEvent(event);
    const QFontMetricsF fm(m_categories->labelsFont());
    qreal widest = 0;
    for (const QString& label : BreedingStatistics::rateLabels())
        widest = std::max(widest, fm.horizontalAdvance(label));
    const qreal room = m_chart->plotArea().width() / BreedingStatistics::rateLabels().size();
    m_categories->setLabelsAngle(room < widest + 8 ? -90 : 0);
}
