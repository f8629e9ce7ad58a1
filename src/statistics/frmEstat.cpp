#include "statistics/frmEstat.h"

#include "core/Dialogs.h"
#include "core/Navigation.h"
#include "core/Notice.h"
#include "core/data/DbConnection.h"
#include "core/data/Steps.h"
#include "core/WaitCursor.h"
#include "core/grid/GridFunctions.h"
#include "statistics/CalendarChart.h"
#include "statistics/ChartFunctions.h"
#include "statistics/RatesChart.h"
#include "statistics/SharesChart.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Read when shown, after the translation is in place.
QString Caption()
{
    return QCoreApplication::translate("frmEstat", "Estatísticas");
}

QLabel* caption(const QString& name, const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

// A read-only field: a label dressed as a sunken text box, whose text can still be marked and
// copied with the mouse.
QLabel* valueBox(const QString& name, QWidget* parent)
{
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setAutoFillBackground(true);
    l->setBackgroundRole(QPalette::Base);
    l->setMinimumWidth(GridFunctions::Twips(2400));
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

} // namespace

frmEstat::frmEstat(QWidget* parent)
    : MdiChild(parent)
    , m_frame1(new QWidget(this))
    , m_tmClick(new QTimer(m_frame1))
    , m_graTaxas(new RatesChart(this))
    , m_graEtapas(new SharesChart(QStringLiteral("graEtapas"), tr("ETAPAS"), this))
    , m_graInsucesso(new SharesChart(QStringLiteral("GraInsucesso"), tr("INSUCESSO"), this))
    , m_graCalendar(new CalendarChart(this))
{
    setObjectName(QStringLiteral("frmEstat"));
    setWindowTitle(Caption());
    m_charts = {m_graTaxas, m_graEtapas, m_graInsucesso, m_graCalendar};
    // Stages by meaning: infertile grey, deaths warm, success green.
    m_graEtapas->setDesignedColors({QColor(0x9e, 0x9e, 0x9e), QColor(0xf3, 0x9c, 0x12), QColor(0xe7, 0x4c, 0x3c),
                                    QColor(0x8e, 0x44, 0xad), QColor(0x27, 0xae, 0x60)});
    m_graInsucesso->setDesignedColors({QColor(0x27, 0xae, 0x60), QColor(0x9e, 0x9e, 0x9e), QColor(0xf3, 0x9c, 0x12),
                                       QColor(0xe7, 0x4c, 0x3c), QColor(0x8e, 0x44, 0xad), QColor(0x29, 0x80, 0xb9),
                                       QColor(0x16, 0xa0, 0x85), QColor(0xd3, 0x54, 0x00), QColor(0x34, 0x49, 0x5e),
                                       QColor(0xf1, 0xc4, 0x0f)});
    for (StatChart* c : {static_cast<StatChart*>(m_graTaxas), static_cast<StatChart*>(m_graEtapas),
                         static_cast<StatChart*>(m_graInsucesso)})
        c->setMinimumSize(230, 240);
    m_graCalendar->setMinimumHeight(200);
    buildHeader();

    m_tmClick->setObjectName(QStringLiteral("tmClick"));
    m_tmClick->setInterval(1000);
    connect(m_tmClick, &QTimer::timeout, this, &frmEstat::selectionTimedOut);

    // The three summaries side by side, the months across the lower half.
    auto* top = new QHBoxLayout;
    top->setSpacing(4);
    for (StatChart* c : {static_cast<StatChart*>(m_graTaxas), static_cast<StatChart*>(m_graEtapas),
                         static_cast<StatChart*>(m_graInsucesso)})
        top->addWidget(c, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 0, 4, GridFunctions::Twips(200));
    layout->setSpacing(4);
    layout->addWidget(m_frame1);
    layout->addLayout(top, 1);
    layout->addWidget(m_graCalendar, 1);

    connect(m_graEtapas, &StatChart::seriesSelected, this, &frmEstat::stageSeriesSelected);
    connect(m_graInsucesso, &StatChart::seriesSelected, this, &frmEstat::failureSeriesSelected);
    connect(m_graCalendar, &StatChart::seriesActivated, this, &frmEstat::calendarSeriesActivated);
    connect(m_graCalendar, &StatChart::pointSelected, this, &frmEstat::calendarPointSelected);
    showCharts(false);
    resize(sizeHint());
}

void frmEstat::buildHeader()
{
    m_frame1->setObjectName(QStringLiteral("Frame1"));
    m_frame1->setFixedHeight(GridFunctions::Twips(900));
    m_lblAno = valueBox(QStringLiteral("lblAno"), m_frame1);
    m_lblEspecie = valueBox(QStringLiteral("lblEspecie"), m_frame1);
    m_lblMacho = valueBox(QStringLiteral("lblMacho"), m_frame1);
    m_lblFemea = valueBox(QStringLiteral("lblFemea"), m_frame1);
    m_cmdGuardarImagem = new QPushButton(tr("Guardar imagem…"), m_frame1);
    m_cmdGuardarImagem->setObjectName(QStringLiteral("cmdGuardarImagem"));
    m_cmdGuardarImagem->setToolTip(tr("Guardar os gráficos numa imagem PNG"));
    m_cmdImprimir = new QPushButton(tr("Imprimir…"), m_frame1);
    m_cmdImprimir->setObjectName(QStringLiteral("cmdImprimir"));
    m_cmdImprimir->setToolTip(tr("Imprimir os gráficos"));
    connect(m_cmdGuardarImagem, &QPushButton::clicked, this, &frmEstat::saveImage);
    connect(m_cmdImprimir, &QPushButton::clicked, this, &frmEstat::printCharts);

    auto* grid = new QGridLayout(m_frame1);
    grid->setContentsMargins(8, 4, 8, 4);
    grid->setVerticalSpacing(2);
    grid->addWidget(caption(QStringLiteral("Label1_1"), tr("Ano"), m_frame1), 0, 0);
    grid->addWidget(m_lblAno, 0, 1);
    grid->addWidget(caption(QStringLiteral("Label1_0"), tr("Espécie"), m_frame1), 1, 0);
    grid->addWidget(m_lblEspecie, 1, 1);
    grid->addItem(new QSpacerItem(GridFunctions::Twips(300), 0), 0, 2);
    grid->addWidget(caption(QStringLiteral("Label1_3"), tr("Macho"), m_frame1), 0, 3);
    grid->addWidget(m_lblMacho, 0, 4);
    grid->addWidget(caption(QStringLiteral("Label1_4"), tr("Fêmea"), m_frame1), 1, 3);
    grid->addWidget(m_lblFemea, 1, 4);
    grid->setColumnStretch(5, 1);
    grid->addWidget(m_cmdGuardarImagem, 0, 6);
    grid->addWidget(m_cmdImprimir, 1, 6);
}

frmEstat* frmEstat::show(const BreedingSelection& selection)
{
    auto* w = qobject_cast<frmEstat*>(Navigation::send(OpenScreen{QStringLiteral("frmEstat")}));
    if (w)
        w->Compute(selection);
    return w;
}

// The buttons follow the charts, so that a picture or print cannot be started from them while no
// figures are drawn.
void frmEstat::showCharts(bool visible)
{
    for (StatChart* c : m_charts)
        c->setVisible(visible);
    m_cmdGuardarImagem->setEnabled(visible);
    m_cmdImprimir->setEnabled(visible);
}

void frmEstat::saveColors()
{
    for (StatChart* c : m_charts)
        Steps::run([c] { ChartFunctions::SaveChartColors(c); });
}

void frmEstat::Compute(const BreedingSelection& selection)
{
    // The colours the user chose for the previous figures outlive them.
    saveColors();
    WaitCursor wait;
    m_selection = selection;
    m_lblEspecie->setText(selection.species);
    m_lblAno->setText(selection.year);
    m_lblMacho->setText(selection.male);
    m_lblFemea->setText(selection.female);
    m_tmClick->stop();
    for (StatChart* c : m_charts)
        c->clear();

    m_figures = {};
    Steps::run([this] {
        m_figures = BreedingStatistics::compute(DbConnection::get(), m_selection);
    });
    if (m_figures.EggTotal == 0) {
        showCharts(false);
        wait.restore();
        Dialogs::message(this, QMessageBox::Information, tr("Aviso!"),
                         tr("Não existem registos para análise gráfica"));
        return;
    }
    showCharts(true);
    m_graTaxas->DrawRates(m_figures.rates);
    m_graInsucesso->Draw(m_figures.states);
    m_graEtapas->Draw(m_figures.stages);
    // The two pies keep the same room for their legends, so that they line up.
    const int lines = std::max(m_graEtapas->seriesCount(), m_graInsucesso->seriesCount());
    m_graEtapas->setLegendLines(lines);
    m_graInsucesso->setLegendLines(lines);
    m_graCalendar->DrawCalendar(m_figures.months, m_figures.monthsAsBars);
    // The rates keep their own colours: the user cannot change them.
    for (StatChart* c : {static_cast<StatChart*>(m_graEtapas), static_cast<StatChart*>(m_graInsucesso),
                         static_cast<StatChart*>(m_graCalendar)})
        Steps::run([c] { ChartFunctions::LoadChartColors(c); });
}

// Compute() saves the colours of figures that are being replaced; this covers the last ones, which
// nothing replaces.
void frmEstat::Unload()
{
    saveColors();
}

// The first call starts the timer and answers false; a call while it runs answers true and leaves
// it running. Selections at 0, 400 and 1100 ms therefore answer false, true and, as the timer ran
// out at 1000 ms, false again. The timer is shared by both pies and the monthly chart.
bool frmEstat::secondSelection()
{
    if (!m_tmClick->isActive()) {
        m_tmClick->start();
        return false;
    }
    return true;
}

void frmEstat::selectionTimedOut()
{
    m_tmClick->stop();
}

void frmEstat::stageSeriesSelected(int series)
{
    if (secondSelection())
        ChartFunctions::ChangeSeriesColor(m_graEtapas, series);
}

void frmEstat::failureSeriesSelected(int series)
{
    if (secondSelection())
        ChartFunctions::ChangeSeriesColor(m_graInsucesso, series);
}

void frmEstat::calendarSeriesActivated(int series)
{
    ChartFunctions::ChangeSeriesColor(m_graCalendar, series);
}

void frmEstat::calendarPointSelected(int series, int point)
{
    if (secondSelection())
        m_graCalendar->ShowPointTip(series, point);
}

// The selection on one line above the charts: summaries in the upper half,
// the months in the lower, as in the window.
void frmEstat::RenderCharts(QPainter& painter, const QRectF& target) const
{
    painter.save();
    painter.fillRect(target, Qt::white);
    QFont font = painter.font();
    font.setPointSizeF(11);
    painter.setFont(font);
    const qreal header = painter.fontMetrics().height() * 2;
    const QString text = tr("%1 — Espécie: %2   Ano: %3   Macho: %4   Fêmea: %5")
                             .arg(Caption(), m_selection.species, m_selection.year, m_selection.male, m_selection.female);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(target.left(), target.top(), target.width(), header), Qt::AlignVCenter | Qt::AlignLeft,
                     text);
    const qreal top = target.top() + header;
    const qreal half = (target.height() - header) / 2;
    const qreal third = target.width() / 3;
    StatChart* const upper[] = {m_graTaxas, m_graEtapas, m_graInsucesso};
    for (int i = 0; i < 3; ++i)
        upper[i]->render(&painter, QRectF(target.left() + i * third, top, third, half),
                                                 upper[i]->viewport()->rect());
    m_graCalendar->render(&painter, QRectF(target.left(), top + half, target.width(), half),
                          m_graCalendar->viewport()->rect());
    painter.restore();
}

// The size is fixed at 1800 by 1200 whatever the window measures; margins of 20 at the sides and
// 10 above and below leave 1760 by 1180 for the charts. False means that the file could not be
// written.
bool frmEstat::SaveChartsImage(const QString& file) const
{
    QImage image(1800, 1200, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    RenderCharts(painter, QRectF(20, 10, image.width() - 40, image.height() - 20));
    // The painter has to let go of the image before it is saved.
    painter.end();
    return image.save(file, "PNG");
}

bool frmEstat::PrintCharts(QPrinter& printer) const
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    painter.setRenderHint(QPainter::Antialiasing);
    // Only the size of the printable area is taken, in the printer's own pixels: the painter's
    // origin already lies at that area's corner, so adding its offset would shift the page twice.
    RenderCharts(painter, QRectF(QPointF(0, 0), printer.pageLayout().paintRectPixels(printer.resolution()).size()));
    return painter.end();
}

QString frmEstat::suggestedFileName() const
{
    QString name = tr("Estatísticas %1 %2").arg(m_selection.species.trimmed(), m_selection.year.trimmed()).trimmed();
    for (const QChar bad : {QLatin1Char('/'), QLatin1Char('\\'), QLatin1Char(':')})
        name.replace(bad, QLatin1Char('-'));
    return QDir::home().filePath(name + QStringLiteral(".png"));
}

void frmEstat::saveImage()
{
    QString file = Dialogs::saveFileName(this, tr("Guardar imagem"), suggestedFileName(),
                                         tr("Imagens PNG (*.png)"));
    if (file.isEmpty())
        return;
    if (!file.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive))
        file += QStringLiteral(".png");
    if (!SaveChartsImage(file))
        Dialogs::critical(this, tr("Não foi possível gravar a imagem em %1.").arg(file), Caption());
    else
        Notice::written(file);
}

void frmEstat::printCharts()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setDocName(Caption());
    if (!Dialogs::print(this, printer))
        return;
    if (!PrintCharts(printer))
        Dialogs::critical(this, tr("Não foi possível imprimir os gráficos."), Caption());
    else
        Notice::printed(printer);
}
