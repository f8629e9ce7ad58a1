#include "statistics/frmEpocas.h"

#include "core/Dialogs.h"
#include "core/Notice.h"
#include "core/Navigation.h"
#include "core/WaitCursor.h"
#include "core/data/DbConnection.h"
#include "core/data/RegionalFormats.h"
#include "core/data/Steps.h"
#include "core/grid/ViewExport.h"
#include "statistics/FiguresTable.h"

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

#include <cmath>
#include <QValueAxis>

using namespace SeasonFigures;

namespace {

const QColor RateColors[] = {QColor(0x29, 0x80, 0xb9), QColor(0xe6, 0x7e, 0x22), QColor(0x27, 0xae, 0x60)};

// The figures a ranking can be ordered by, as the boxes offer them.
const Figure RankFigures[] = {Figure::Raising,       Figure::Hatching,         Figure::Fertility,
                              Figure::RaisedPerClutch, Figure::HatchedPerClutch, Figure::LaidPerClutch,
                              Figure::Raised,        Figure::Hatched,          Figure::Laid,
                              Figure::Clutches};

QTableView* figuresView(const QString& name, FiguresTable* model, QWidget* parent)
{
    auto* v = new QTableView(parent);
    v->setObjectName(name);
    v->setModel(model);
    v->setSelectionBehavior(QAbstractItemView::SelectRows);
    v->setSelectionMode(QAbstractItemView::SingleSelection);
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->setAlternatingRowColors(true);
    v->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    v->verticalHeader()->setDefaultSectionSize(v->fontMetrics().height() + 6);
    return v;
}

// The export writes numbers as numbers from this column on; the columns
// before name the row.
std::map<int, db::ValueKind> numbersFrom(int first)
{
    std::map<int, db::ValueKind> kinds;
    for (int c = first; c < 6 + int(SeasonFigures::allFigures().size()) + 3; ++c)
        kinds[c] = db::ValueKind::Real;
    return kinds;
}

} // namespace

frmEpocas::frmEpocas(QWidget* parent)
    : MdiChild(parent)
    , m_seasons(new FiguresTable(this))
    , m_ranking(new FiguresTable(this))
    , m_benchmarks(Benchmarks::fromSettings())
{
    setObjectName(QStringLiteral("frmEpocas"));
    setWindowTitle(tr("Épocas comparadas"));

    m_grdEpocas = figuresView(QStringLiteral("grdEpocas"), m_seasons, this);
    m_chart = new QChart;
    m_chart->setTitle(tr("TAXAS POR ÉPOCA"));
    m_chart->legend()->setAlignment(Qt::AlignBottom);
    m_chart->setMargins(QMargins(4, 4, 4, 4));
    m_graEpocas = new QChartView(m_chart, this);
    m_graEpocas->setObjectName(QStringLiteral("GraEpocas"));
    m_graEpocas->setRenderHint(QPainter::Antialiasing);
    m_graEpocas->setMinimumSize(360, 260);

    auto* upper = new QSplitter(Qt::Horizontal, this);
    upper->addWidget(m_grdEpocas);
    upper->addWidget(m_graEpocas);
    upper->setStretchFactor(0, 1);
    upper->setStretchFactor(1, 1);
    upper->setSizes({620, 520});
    auto* split = new QSplitter(Qt::Vertical, this);
    split->addWidget(upper);
    split->addWidget(buildRanking());

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(buildTop());
    layout->addWidget(split, 1);

    ViewExport::offer(m_grdEpocas, {[this] { return tr("Épocas %1").arg(shownSpecies()).trimmed(); },
                                    FiguresTable::ValueRole, numbersFrom(1)});
    ViewExport::offer(m_grdRanking, {[this] { return tr("%1 %2").arg(m_cmbListar->currentText(), shownSpecies()).trimmed(); },
                                     FiguresTable::ValueRole, numbersFrom(3)});
    connect(m_cmdExportar, &QPushButton::clicked, this, [this] { ViewExport::exportView(m_grdEpocas); });
    connect(m_cmdExportarRanking, &QPushButton::clicked, this, [this] { ViewExport::exportView(m_grdRanking); });
    connect(m_grdRanking, &QTableView::doubleClicked, this, &frmEpocas::rankingActivated);

    Steps::run([this] { m_cmbSpecies->addItems(SeasonFigures::species(DbConnection::get())); });
    connect(m_cmbSpecies, &QComboBox::currentIndexChanged, this, &frmEpocas::speciesChosen);
    speciesChosen();
    resize(sizeHint());
}

QWidget* frmEpocas::buildTop()
{
    auto* frame = new QWidget(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* species = new QLabel(tr("Espécie"), frame);
    species->setObjectName(QStringLiteral("lblTituloEspecie"));
    m_cmbSpecies = new QComboBox(frame);
    m_cmbSpecies->setObjectName(QStringLiteral("cmbSpecies"));
    m_cmbSpecies->addItem(tr("(todas)"));
    m_cmbSpecies->setMinimumContentsLength(18);
    species->setBuddy(m_cmbSpecies);
    m_lblAviso = new QLabel(frame);
    m_lblAviso->setObjectName(QStringLiteral("lblAviso"));
    m_lblAviso->setStyleSheet(QStringLiteral("color: #c0392b;"));
    m_lblAviso->setWordWrap(true);
    m_cmdExportar = new QPushButton(tr("Exportar…"), frame);
    m_cmdExportar->setObjectName(QStringLiteral("cmdExportar"));
    m_cmdExportar->setToolTip(tr("Exportar a tabela das épocas para uma folha de cálculo"));
    m_cmdGuardarImagem = new QPushButton(tr("Guardar imagem…"), frame);
    m_cmdGuardarImagem->setObjectName(QStringLiteral("cmdGuardarImagem"));
    m_cmdGuardarImagem->setToolTip(tr("Guardar o gráfico e a tabela das épocas numa imagem PNG"));
    m_cmdImprimir = new QPushButton(tr("Imprimir…"), frame);
    m_cmdImprimir->setObjectName(QStringLiteral("cmdImprimir"));
    m_cmdImprimir->setToolTip(tr("Imprimir o gráfico e a tabela das épocas"));
    connect(m_cmdGuardarImagem, &QPushButton::clicked, this, &frmEpocas::saveImage);
    connect(m_cmdImprimir, &QPushButton::clicked, this, &frmEpocas::printCharts);

    auto* row = new QHBoxLayout(frame);
    row->setContentsMargins(4, 0, 4, 0);
    row->addWidget(species);
    row->addWidget(m_cmbSpecies);
    row->addSpacing(12);
    row->addWidget(m_lblAviso, 1);
    row->addWidget(m_cmdExportar);
    row->addWidget(m_cmdGuardarImagem);
    row->addWidget(m_cmdImprimir);
    return frame;
}

QWidget* frmEpocas::buildRanking()
{
    auto* box = new QGroupBox(tr("Classificação"), this);
    box->setObjectName(QStringLiteral("fraClassificacao"));
    m_cmbListar = new QComboBox(box);
    m_cmbListar->setObjectName(QStringLiteral("cmbListar"));
    m_cmbListar->addItems({tr("Casais"), tr("Aves")});
    m_cmbOrdenar = new QComboBox(box);
    m_cmbOrdenar->setObjectName(QStringLiteral("cmbOrdenar"));
    for (Figure f : RankFigures)
        m_cmbOrdenar->addItem(heading(f), int(f));
    m_spnMinOvos = new QSpinBox(box);
    m_spnMinOvos->setObjectName(QStringLiteral("spnMinOvos"));
    m_spnMinOvos->setRange(0, 100000);
    m_spnMinOvos->setValue(10);
    m_spnMinOvos->setToolTip(tr("Só entram na classificação os casais ou as aves com pelo menos estes ovos postos"));
    m_cmdExportarRanking = new QPushButton(tr("Exportar…"), box);
    m_cmdExportarRanking->setObjectName(QStringLiteral("cmdExportarRanking"));
    m_cmdExportarRanking->setToolTip(tr("Exportar a classificação para uma folha de cálculo"));
    m_grdRanking = figuresView(QStringLiteral("grdRanking"), m_ranking, box);
    m_grdRanking->setToolTip(tr("Duplo clique: abrir o casal no Registo de Criações"));

    auto labelFor = [box](const QString& name, const QString& text, QWidget* buddy) {
        auto* l = new QLabel(text, box);
        l->setObjectName(name);
        l->setBuddy(buddy);
        return l;
    };
    auto* controls = new QHBoxLayout;
    controls->addWidget(labelFor(QStringLiteral("lblListar"), tr("Listar"), m_cmbListar));
    controls->addWidget(m_cmbListar);
    controls->addSpacing(12);
    controls->addWidget(labelFor(QStringLiteral("lblOrdenar"), tr("Ordenar por"), m_cmbOrdenar));
    controls->addWidget(m_cmbOrdenar);
    controls->addSpacing(12);
    controls->addWidget(labelFor(QStringLiteral("lblMinOvos"), tr("Mínimo de ovos"), m_spnMinOvos));
    controls->addWidget(m_spnMinOvos);
    controls->addStretch(1);
    controls->addWidget(m_cmdExportarRanking);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(controls);
    layout->addWidget(m_grdRanking, 1);

    connect(m_cmbListar, &QComboBox::currentIndexChanged, this, &frmEpocas::fillRanking);
    connect(m_cmbOrdenar, &QComboBox::currentIndexChanged, this, &frmEpocas::fillRanking);
    connect(m_spnMinOvos, &QSpinBox::valueChanged, this, &frmEpocas::fillRanking);
    return box;
}

QString frmEpocas::shownSpecies() const
{
    // The first entry stands for every species.
    return m_cmbSpecies->currentIndex() > 0 ? m_cmbSpecies->currentText() : QString();
}

void frmEpocas::speciesChosen()
{
    WaitCursor wait;
    const QString species = shownSpecies();
    m_pairings.clear();
    // As in the statistics, a read the database refuses leaves the tables empty (logged).
    Steps::run([&] { m_pairings = SeasonFigures::read(DbConnection::get(), species); });
    m_seasonRows = SeasonFigures::seasons(m_pairings);
    // Gathered once per species: the ranking's boxes only order them.
    m_couples = couples(m_pairings);
    m_birds = birds(m_pairings);
    std::vector<FiguresTable::Row> rows;
    for (const Season& s : m_seasonRows)
        rows.push_back({{s.year}, s.counts, {s.fertilityChange, s.hatchingChange, s.raisingChange}});
    m_seasons->setRows({tr("Época")}, std::move(rows), true);
    m_lblAviso->setText(unknownNotice(unknownLines(m_pairings)));
    drawChart();
    fillRanking();
}

void frmEpocas::drawChart()
{
    m_chart->removeAllSeries();
    // A removed axis is the caller's again: the chart no longer deletes it.
    for (QAbstractAxis* axis : m_chart->axes()) {
        m_chart->removeAxis(axis);
        delete axis;
    }

    auto* x = new QCategoryAxis;
    x->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    x->setTitleText(tr("ÉPOCAS"));
    auto* y = new QValueAxis;
    y->setLabelFormat(QStringLiteral("%d"));
    y->setTitleText(tr("%"));
    m_chart->addAxis(x, Qt::AlignBottom);
    m_chart->addAxis(y, Qt::AlignLeft);

    const int n = int(m_seasonRows.size());
    for (int i = 0; i < n; ++i)
        x->append(m_seasonRows[size_t(i)].year, i);
    x->setRange(-0.5, std::max(0.5, n - 0.5));

    const struct {
        QString name;
        std::optional<double> (Counts::*rate)() const;
        double benchmark;
    } rates[] = {{heading(Figure::Fertility), &Counts::fertility, m_benchmarks.fertility},
                 {heading(Figure::Hatching), &Counts::hatching, m_benchmarks.hatching},
                 {heading(Figure::Raising), &Counts::raising, m_benchmarks.raising}};
    // The value axis starts a little below the lowest rate or benchmark, so
    // that the usual rates near the top do not crowd together.
    double lowest = 100;
    for (int r = 0; r < 3; ++r) {
        lowest = std::min(lowest, rates[r].benchmark);
        for (const Season& s : m_seasonRows)
            if (const std::optional<double> v = (s.counts.*rates[r].rate)())
                lowest = std::min(lowest, *v);
    }
    y->setRange(std::max(0.0, std::floor((lowest - 5) / 10) * 10), 100);
    y->setTickCount(int((100 - y->min()) / 10) + 1);
    for (int r = 0; r < 3; ++r) {
        auto* line = new QLineSeries;
        line->setName(rates[r].name);
        line->setPen(QPen(RateColors[r], 2.5));
        line->setPointsVisible(true);
        // A season without a base has no point: the line passes it by.
        for (int i = 0; i < n; ++i) {
            if (const std::optional<double> v = (m_seasonRows[size_t(i)].counts.*rates[r].rate)())
                line->append(i, *v);
        }
        auto* mark = new QLineSeries;
        mark->setName(tr("Referência %1 %2 %").arg(rates[r].name.toLower(), Regional::number(rates[r].benchmark, 0)));
        mark->setPen(QPen(RateColors[r], 1.2, Qt::DashLine));
        mark->append(-0.5, rates[r].benchmark);
        mark->append(std::max(0.5, n - 0.5), rates[r].benchmark);
        for (QLineSeries* s : {line, mark}) {
            m_chart->addSeries(s);
            s->attachAxis(x);
            s->attachAxis(y);
        }
        // The dashed line in the rate's colour says enough: the legend names the three rates only.
        for (QLegendMarker* m : m_chart->legend()->markers(mark))
            m->setVisible(false);
        for (QLegendMarker* m : m_chart->legend()->markers(line))
            m->setLabel(tr("%1 (referência %2 %)").arg(rates[r].name, Regional::number(rates[r].benchmark, 0)));
    }
    const bool any = n > 0;
    m_cmdGuardarImagem->setEnabled(any);
    m_cmdImprimir->setEnabled(any);
}

void frmEpocas::fillRanking()
{
    const Figure figure = Figure(m_cmbOrdenar->currentData().toInt());
    const qint64 minimum = m_spnMinOvos->value();
    std::vector<FiguresTable::Row> rows;
    m_rankedCouples.clear();
    m_rankedBirds.clear();
    if (m_cmbListar->currentIndex() == 0) {
        m_rankedCouples = ranked(m_couples, figure, minimum);
        for (const Couple& c : m_rankedCouples)
            rows.push_back({{c.species, c.male, c.female, QString::number(c.seasons), c.lastYear}, c.counts, {}});
        m_ranking->setRows({tr("Espécie"), tr("Macho"), tr("Fêmea"), tr("Épocas"), tr("Última época")},
                           std::move(rows), false);
    } else {
        m_rankedBirds = ranked(m_birds, figure, minimum);
        for (const Bird& b : m_rankedBirds)
            rows.push_back({{b.species, b.identification, b.role, QString::number(b.partners),
                             QString::number(b.seasons), b.lastYear},
                            b.counts,
                            {}});
        m_ranking->setRows({tr("Espécie"), tr("Ave"), tr("Sexo"), tr("Parceiros"), tr("Épocas"), tr("Última época")},
                           std::move(rows), false);
    }
}

void frmEpocas::rankingActivated(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    const size_t row = size_t(index.row());
    BreedingSelection selection;
    if (row < m_rankedCouples.size()) {
        const Couple& c = m_rankedCouples[row];
        selection = {c.species, c.lastYear, c.male, c.female, {}};
    } else if (row < m_rankedBirds.size()) {
        const Bird& b = m_rankedBirds[row];
        selection = {b.species, b.lastYear, b.role == QLatin1String("F") ? QString() : b.identification,
                     b.role == QLatin1String("F") ? b.identification : QString(), {}};
    } else {
        return;
    }
    Navigation::send(ShowRegister{selection});
}

// The title above, the chart in the upper half, the seasons' rows below.
void frmEpocas::RenderPage(QPainter& painter, const QRectF& target) const
{
    painter.save();
    painter.fillRect(target, Qt::white);
    // Letters in proportion to the page, whatever the device's resolution.
    QFont font = painter.font();
    font.setPixelSize(std::max(8, int(target.height() / 40)));
    painter.setFont(font);
    painter.setPen(Qt::black);
    const qreal line = painter.fontMetrics().height() * 1.4;
    const QString species = shownSpecies().isEmpty() ? tr("todas as espécies") : shownSpecies();
    painter.drawText(QRectF(target.left(), target.top(), target.width(), line * 1.5), Qt::AlignVCenter | Qt::AlignLeft,
                     tr("%1 — %2").arg(windowTitle(), species));
    qreal top = target.top() + line * 1.5;
    const qreal chartHeight = (target.height() - line * 1.5) * 0.55;
    // The chart keeps the proportions it has on screen, in the middle of the page.
    const QRect source = m_graEpocas->viewport()->rect();
    const QSizeF fitted = QSizeF(source.size()).scaled(QSizeF(target.width(), chartHeight), Qt::KeepAspectRatio);
    m_graEpocas->render(&painter,
                        QRectF(target.left() + (target.width() - fitted.width()) / 2, top, fitted.width(), fitted.height()),
                        source);
    top += chartHeight + line * 0.5;

    // As many columns as fit, the season first.
    const int columns = m_seasons->columnCount();
    const qreal width = target.width() / columns;
    font.setPixelSize(std::max(6, int(target.height() / 75)));
    painter.setFont(font);
    const qreal rowHeight = painter.fontMetrics().height() * 1.3;
    auto cell = [&](int column, qreal y, const QString& text, bool bold) {
        QFont f = painter.font();
        f.setBold(bold);
        painter.setFont(f);
        painter.drawText(QRectF(target.left() + column * width, y, width - 4, rowHeight * (bold ? 2 : 1)),
                         (column == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter | Qt::TextWordWrap, text);
    };
    for (int c = 0; c < columns; ++c)
        cell(c, top, m_seasons->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString(), true);
    top += rowHeight * 2;
    for (int r = 0; r < m_seasons->rowCount() && top + rowHeight <= target.bottom(); ++r, top += rowHeight) {
        for (int c = 0; c < columns; ++c)
            cell(c, top, m_seasons->index(r, c).data().toString(), false);
    }
    painter.restore();
}

void frmEpocas::saveImage()
{
    QString name = tr("Épocas %1").arg(shownSpecies()).trimmed();
    for (const QChar bad : {QLatin1Char('/'), QLatin1Char('\\'), QLatin1Char(':')})
        name.replace(bad, QLatin1Char('-'));
    QString file = Dialogs::saveFileName(this, tr("Guardar imagem"), QDir::home().filePath(name + QStringLiteral(".png")),
                                         tr("Imagens PNG (*.png)"));
    if (file.isEmpty())
        return;
    if (!file.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive))
        file += QStringLiteral(".png");
    QImage image(1800, 1200, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    RenderPage(painter, QRectF(20, 10, image.width() - 40, image.height() - 20));
    painter.end();
    if (!image.save(file, "PNG"))
        Dialogs::critical(this, tr("Não foi possível gravar a imagem em %1.").arg(file), windowTitle());
    else
        Notice::written(file);
}

void frmEpocas::printCharts()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setDocName(windowTitle());
    if (!Dialogs::print(this, printer))
        return;
    QPainter painter;
    bool ok = painter.begin(&printer);
    if (ok) {
        painter.setRenderHint(QPainter::Antialiasing);
        RenderPage(painter, QRectF(QPointF(0, 0), printer.pageLayout().paintRectPixels(printer.resolution()).size()));
        ok = painter.end();
    }
    if (!ok)
        Dialogs::critical(this, tr("Não foi possível imprimir as épocas."), windowTitle());
    else
        Notice::printed(printer);
}
