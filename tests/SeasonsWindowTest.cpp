// "Épocas comparadas" opened from the menu: the seasons' table beside the
// statistics window for the same species and year, empty rates and unknown
// states, the chart with its benchmark lines, the ranking of couples and
// birds, the double click into the register, export, picture and print.
#include "SeasonRows.h"
#include "TestSupport.h"
#include "ModalAnswer.h"
#include "ScreenDriver.h"
#include "app/frmMDI.h"
#include "breeding/SelectionBox.h"
#include "breeding/frmCriacoes.h"
#include "breeding/BreedingRequests.h"
#include "core/Navigation.h"
#include "core/data/DbConnection.h"
#include "core/data/SettingsStore.h"
#include "statistics/FiguresTable.h"
#include "statistics/data/BreedingStatistics.h"
#include "statistics/RatesChart.h"
#include "statistics/frmEpocas.h"
#include "statistics/frmEstat.h"

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QLabel>
#include <QLineSeries>
#include <QMenuBar>
#include <QPrinter>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QStatusBar>
#include <QTableView>
#include <QtTest>

using ScreenDriver::showActive;
using TestSupport::AppFixture;
using TestSupport::MessageRecorder;

using SeasonRows::addClutch;
using SeasonRows::addEggs;

namespace {

// States: 1 Eclodido, 2 Infértil, 3 Morte no ovo, 4 Morte em crescimento; 99 in no table.
void aviary()
{
    addClutch("N1", "2023", "M1", "F1");
    addEggs("N1", {"1", "1", "2", "3", "1", "1", "1", "1", "1", "1", "1", "1"}); // 12 eggs
    addClutch("N2", "2024", "M1", "F2");
    addEggs("N2", {"1", "4", "1", "99"});
    addClutch("N3", "2024", "M2", "F3");
    addEggs("N3", {"1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "4"}); // 12 eggs, one died growing
    addClutch("N4", "2025", "M2", "F3"); // nothing laid yet
    addClutch("P1", "2024", "MP", "FP", QStringLiteral("Periquito"));
    addEggs("P1", {"2", "2"});
}

QStringList csvLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).remove(QChar(0xFEFF)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

void keepPicture(QWidget* w, const QString& name)
{
    const QString folder = qEnvironmentVariable("NIDOTECA_SCREENSHOTS");
    QCoreApplication::processEvents();
    if (!folder.isEmpty())
        w->grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

struct Window {
    frmMDI mdi;
    frmEpocas* window = nullptr;

    Window()
    {
        mdi.resize(1366, 768);
        showActive(&mdi);
        QAction* item = mdi.menuBar()->findChild<QAction*>(QStringLiteral("mnuAvCriEpocas"));
        if (item)
            item->trigger();
        window = qobject_cast<frmEpocas*>(mdi.FindChild(QStringLiteral("frmEpocas")));
    }
    template <class T = QWidget>
    T* get(const char* name)
    {
        return window->findChild<T*>(QString::fromLatin1(name));
    }
    void choose(const char* box, const QString& text)
    {
        auto* b = get<QComboBox>(box);
        const int at = b->findText(text);
        QVERIFY2(at >= 0, qPrintable(text + QStringLiteral(" is not in ") + QString::fromLatin1(box)));
        b->setCurrentIndex(at);
    }
    QTableView* table(const char* name) { return get<QTableView>(name); }
    // The cell under a heading, in the row whose first cell is `first`.
    QModelIndex cell(const char* grid, const QString& first, const QString& heading)
    {
        QAbstractItemModel* m = table(grid)->model();
        for (int c = 0; c < m->columnCount(); ++c) {
            if (m->headerData(c, Qt::Horizontal).toString() != heading)
                continue;
            for (int r = 0; r < m->rowCount(); ++r)
                if (m->index(r, 0).data().toString() == first)
                    return m->index(r, c);
        }
        return {};
    }
    QString text(const char* grid, const QString& first, const QString& heading)
    {
        return cell(grid, first, heading).data().toString();
    }
    QStringList column(const char* grid, int column)
    {
        QAbstractItemModel* m = table(grid)->model();
        QStringList out;
        for (int r = 0; r < m->rowCount(); ++r)
            out << m->index(r, column).data().toString();
        return out;
    }
    QLineSeries* series(const QString& name)
    {
        for (QAbstractSeries* s : get<QChartView>("GraEpocas")->chart()->series())
            if (s->name() == name)
                return qobject_cast<QLineSeries*>(s);
        return nullptr;
    }
    void doubleClick(const char* grid, int row)
    {
        QTableView* v = table(grid);
        const QPoint at = v->visualRect(v->model()->index(row, 1)).center();
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(v->viewport(), Qt::LeftButton, {}, at);
    }
};

} // namespace

class SeasonsWindowTest : public QObject {
    Q_OBJECT

private slots:
    void seasonIsTheStatistics();
    void emptyRatesAndUnknownStates();
    void chartWithBenchmarks();
    void rankingAndRegister();
    void exportPictureAndPrint();
};

// The statistics window's rates for Canário 2024, as the register asks for them, and the row of 2024 here.
void SeasonsWindowTest::seasonIsTheStatistics()
{
    AppFixture app;
    aviary();
    Window w;
    QVERIFY(w.window);
    QCOMPARE(w.window->windowTitle(), QStringLiteral("Épocas comparadas"));
    w.choose("cmbSpecies", QStringLiteral("Canário"));
    QCOMPARE(w.column("grdEpocas", 0), (QStringList{"2023", "2024", "2025"}));
    keepPicture(&w.mdi, QStringLiteral("epocas-canario"));

    Navigation::send(ShowStatistics{{QStringLiteral("Canário"), QStringLiteral("2024"), {}, {}, {}}});
    auto* stats = qobject_cast<frmEstat*>(w.mdi.FindChild(QStringLiteral("frmEstat")));
    QVERIFY(stats);
    auto* series = qobject_cast<QBarSeries*>(stats->findChild<RatesChart*>(QStringLiteral("GraTaxas"))->chart()->series().value(0));
    QBarSet* bars = series ? series->barSets().value(0) : nullptr;
    QVERIFY(bars);
    const char* const headings[] = {"Fertilidade", "Eclosão", "Criação"};
    for (int i = 0; i < 3; ++i) {
        const QModelIndex c = w.cell("grdEpocas", QStringLiteral("2024"), QString::fromUtf8(headings[i]));
        QCOMPARE(c.data(FiguresTable::ValueRole).toDouble(), bars->at(i));
    }
    // The eggs of the year, as the statistics window counts them for its charts.
    const BreedingStatistics::Figures figures = BreedingStatistics::compute(
        DbConnection::get(), {QStringLiteral("Canário"), QStringLiteral("2024"), {}, {}, {}});
    QCOMPARE(w.text("grdEpocas", "2024", "Ovos"), QString::number(figures.EggTotal));
    QCOMPARE(w.text("grdEpocas", "2024", "Criação"), QStringLiteral("86.67 %"));
    QCOMPARE(w.text("grdEpocas", "2024", "Var. fertilidade"), QStringLiteral("+8.33"));
    QCOMPARE(w.text("grdEpocas", "2024", "Var. eclosão"), QStringLiteral("+9.09"));
}

void SeasonsWindowTest::emptyRatesAndUnknownStates()
{
    AppFixture app;
    aviary();
    Window w;
    w.choose("cmbSpecies", QStringLiteral("Canário"));
    for (const char* h : {"Fertilidade", "Eclosão", "Criação", "Var. fertilidade"})
        QCOMPARE(w.text("grdEpocas", "2025", QString::fromUtf8(h)), QString());
    QCOMPARE(w.text("grdEpocas", "2025", "Ninhadas"), QStringLiteral("1"));
    QCOMPARE(w.text("grdEpocas", "2025", "Ovos"), QStringLiteral("0"));
    QCOMPARE(w.text("grdEpocas", "2024", "Desconhecidos"), QStringLiteral("1"));
    QVERIFY2(w.get<QLabel>("lblAviso")->text().startsWith(QStringLiteral("1 linha de ovos com um estado")),
             qPrintable(w.get<QLabel>("lblAviso")->text()));
    // Periquito: every egg infertile, hatching without a base; no unknown states there.
    w.choose("cmbSpecies", QStringLiteral("Periquito"));
    QCOMPARE(w.text("grdEpocas", "2024", "Fertilidade"), QStringLiteral("0.00 %"));
    QCOMPARE(w.text("grdEpocas", "2024", "Eclosão"), QString());
    QCOMPARE(w.get<QLabel>("lblAviso")->text(), QString());
    // Every species together.
    w.choose("cmbSpecies", QStringLiteral("(todas)"));
    QCOMPARE(w.text("grdEpocas", "2024", "Ovos"), QStringLiteral("17"));
    for (int r = 0; r < w.table("grdEpocas")->model()->rowCount(); ++r)
        for (int c = 0; c < w.table("grdEpocas")->model()->columnCount(); ++c)
            QVERIFY(!w.table("grdEpocas")->model()->index(r, c).data().toString().contains(QLatin1String("nan"),
                                                                                          Qt::CaseInsensitive));
}

void SeasonsWindowTest::chartWithBenchmarks()
{
    AppFixture app;
    aviary();
    {
        QSettings s(SettingsStore::configFile(), QSettings::IniFormat);
        s.setValue(QStringLiteral("Epocas/Fertilidade"), QStringLiteral("90"));
        s.setValue(QStringLiteral("Epocas/Criacao"), QStringLiteral("muito")); // unusable: the default stays
    }
    Window w;
    w.choose("cmbSpecies", QStringLiteral("Canário"));
    QLineSeries* fertility = w.series(QStringLiteral("Fertilidade"));
    QVERIFY(fertility);
    // 2025 laid nothing: two points, 2023 and 2024.
    QCOMPARE(fertility->count(), 2);
    QCOMPARE(fertility->at(0).y(), 11.0 * 100 / 12);
    for (const auto& [name, level] : std::vector<std::pair<QString, double>>{
             {QStringLiteral("Referência fertilidade 90 %"), 90.0},
             {QStringLiteral("Referência eclosão 85 %"), 85.0},
             {QStringLiteral("Referência criação 98 %"), 98.0}}) {
        QLineSeries* mark = w.series(name);
        QVERIFY2(mark, qPrintable(name));
        QCOMPARE(mark->at(0).y(), level);
        QCOMPARE(mark->at(1).y(), level);
    }
}

void SeasonsWindowTest::rankingAndRegister()
{
    AppFixture app;
    aviary();
    Window w;
    w.choose("cmbSpecies", QStringLiteral("Canário"));
    w.choose("cmbOrdenar", QStringLiteral("Criação"));
    // At least 10 eggs: M1 x F2 laid 3 known eggs and is not ranked.
    QCOMPARE(w.column("grdRanking", 1), (QStringList{"M1", "M2"}));
    QCOMPARE(w.column("grdRanking", 2), (QStringList{"F1", "F3"}));
    auto* minimum = w.get<QSpinBox>("spnMinOvos");
    minimum->setFocus();
    minimum->selectAll();
    QTest::keyClicks(minimum, "0");
    QTest::keyClick(minimum, Qt::Key_Return);
    QCOMPARE(minimum->value(), 0);
    // Raised of hatched: M1 x F1 100 %, M2 x F3 11 of 12, M1 x F2 2 of 3; M2 x F3 keeps one row for both seasons.
    QCOMPARE(w.column("grdRanking", 2), (QStringList{"F1", "F3", "F2"}));
    w.choose("cmbOrdenar", QStringLiteral("Ovos"));
    QCOMPARE(w.column("grdRanking", 2), (QStringList{"F1", "F3", "F2"}));
    QCOMPARE(w.column("grdRanking", 3), (QStringList{"1", "2", "1"}));

    // Birds, still by eggs laid: M1 across both females first.
    w.choose("cmbListar", QStringLiteral("Aves"));
    QCOMPARE(w.column("grdRanking", 1), (QStringList{"M1", "F1", "F3", "M2", "F2"}));
    QCOMPARE(w.text("grdRanking", "Canário", "Parceiros"), QStringLiteral("2"));
    keepPicture(&w.mdi, QStringLiteral("epocas-aves"));

    // A double click on a female opens the register on her latest season.
    w.doubleClick("grdRanking", 4);
    auto* reg = qobject_cast<frmCriacoes*>(w.mdi.FindChild(QStringLiteral("frmCriacoes")));
    QVERIFY(reg);
    auto box = [reg](const char* name) { return reg->findChild<SelectionBox*>(QString::fromLatin1(name))->text(); };
    QCOMPARE(box("cmbSpecies"), QStringLiteral("Canário"));
    QCOMPARE(box("cmbAno"), QStringLiteral("2024"));
    QCOMPARE(box("cmbFemea"), QStringLiteral("F2"));
    // She had one male: the register fills him in itself.
    QCOMPARE(box("cmbMacho"), QStringLiteral("M1"));

    // And on a couple, on the couple of its latest season.
    w.choose("cmbListar", QStringLiteral("Casais"));
    w.doubleClick("grdRanking", 1);
    QCOMPARE(box("cmbAno"), QStringLiteral("2025"));
    QCOMPARE(box("cmbFemea"), QStringLiteral("F3"));
    QCOMPARE(box("cmbMacho"), QStringLiteral("M2"));
    keepPicture(&w.mdi, QStringLiteral("epocas-registo"));
}

void SeasonsWindowTest::exportPictureAndPrint()
{
    AppFixture app;
    aviary();
    MessageRecorder messages;
    Window w;
    w.choose("cmbSpecies", QStringLiteral("Canário"));

    const QString csv = app.folder() + QStringLiteral("/epocas.csv");
    TestSupport::answerExport(QStringLiteral("optCsv"), csv);
    QTest::mouseClick(w.get<QPushButton>("cmdExportar"), Qt::LeftButton);
    QStringList lines = csvLines(csv);
    QCOMPARE(lines.size(), 4);
    QVERIFY2(lines.first().startsWith(QStringLiteral("Época,Ninhadas,Ovos,Férteis,Eclodidos,Criados,Desconhecidos,"
                                                     "Fertilidade,Eclosão,Criação")),
             qPrintable(lines.first()));
    QVERIFY2(lines.at(1).startsWith(QStringLiteral("2023,1,12,11,10,10,0,91.66")), qPrintable(lines.at(1)));
    QVERIFY2(lines.at(3).startsWith(QStringLiteral("2025,1,0,0,0,0,0,,,")), qPrintable(lines.at(3)));

    const QString ranking = app.folder() + QStringLiteral("/casais.csv");
    TestSupport::answerExport(QStringLiteral("optCsv"), ranking);
    QTest::mouseClick(w.get<QPushButton>("cmdExportarRanking"), Qt::LeftButton);
    lines = csvLines(ranking);
    QCOMPARE(lines.size(), 3);
    QVERIFY2(lines.at(1).startsWith(QStringLiteral("Canário,M1,F1,1,2023,1,12")), qPrintable(lines.at(1)));

    const QString png = app.folder() + QStringLiteral("/epocas.png");
    QString suggested;
    Dialogs::setSaveResponder([&](const QString& s) {
        suggested = s;
        return png.chopped(4);
    });
    QTest::mouseClick(w.get<QPushButton>("cmdGuardarImagem"), Qt::LeftButton);
    Dialogs::setSaveResponder({});
    QVERIFY2(suggested.endsWith(QStringLiteral("Épocas Canário.png")), qPrintable(suggested));
    QImage image(png);
    keepPicture(w.window, QStringLiteral("epocas-window"));
    if (!qEnvironmentVariable("NIDOTECA_SCREENSHOTS").isEmpty())
        image.save(QDir(qEnvironmentVariable("NIDOTECA_SCREENSHOTS")).filePath(QStringLiteral("epocas-saved.png")));
    QCOMPARE(image.size(), QSize(1800, 1200));
    // Lines of the chart drawn in the upper half, table text in the lower: neither is a white page.
    auto inked = [&](int top, int bottom) {
        int n = 0;
        for (int y = top; y < bottom; y += 3)
            for (int x = 0; x < image.width(); x += 3)
                n += image.pixelColor(x, y) != Qt::white;
        return n;
    };
    QVERIFY(inked(100, 600) > 1000);
    QVERIFY(inked(750, 1000) > 200);

    const QString pdf = app.folder() + QStringLiteral("/epocas.pdf");
    Dialogs::setPrintResponder([&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    });
    QTest::mouseClick(w.get<QPushButton>("cmdImprimir"), Qt::LeftButton);
    Dialogs::setPrintResponder({});
    QVERIFY(QFileInfo(pdf).size() > 1000);
    QCOMPARE(w.mdi.statusBar()->currentMessage(), QStringLiteral("Impresso no ficheiro epocas.pdf"));
    QVERIFY2(messages.messages.isEmpty(), qPrintable(messages.lastText()));
}

QTEST_MAIN(SeasonsWindowTest)
#include "SeasonsWindowTest.moc"
