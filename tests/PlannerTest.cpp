// The pair planner driven as a breeder drives it: opened from the menu, a
// species and a couple chosen (from the lists or typed), the chicks' F in the
// colour of the thresholds, the common ancestors marked alike in both
// pedigrees, a depth limit, the ranking of couples with its breed filter, a
// double click that studies a couple, the CSV export and the page on paper.
#include "ModalAnswer.h"
#include "ScreenDriver.h"
#include "TestSupport.h"

#include "core/data/SettingsStore.h"
#include "app/frmMDI.h"
#include "genetics/frmPlaneador.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTreeWidget>
#include <QScopeGuard>
#include <QRegularExpression>
#include <QStatusBar>
#include <QtTest>

#include <cmath>

using namespace ScreenDriver;
using TestSupport::AppFixture;
using TestSupport::MessageRecorder;

namespace {

const QString Can = QStringLiteral("Canário");

void addBird(const QString& id, const QString& sex, const QString& breed)
{
    DbConnection::get()->execute(
        QStringLiteral("INSERT INTO Passaros (Espécie, Identificação, Sexo, Raça) VALUES (?, ?, ?, ?)"),
        {Can, id, sex, breed});
}

void addChick(const QString& id, const QString& sex, const QString& father, const QString& mother)
{
    const QString clutch = QStringLiteral("CAN_2024_") + id;
    auto c = DbConnection::get();
    c->execute(QStringLiteral("INSERT INTO Criações (Ninhada, Espécie, Ano, Macho, Fêmea) VALUES (?, ?, '2024', ?, ?)"),
               {clutch, Can, father, mother});
    c->execute(QStringLiteral("INSERT INTO Criações_Lin (Ninhada, Ovo, Identificação, Loc) VALUES (?, 1, ?, 'P')"),
               {clutch, id});
    addBird(id, sex, QStringLiteral("Cria"));
}

// Four generations of brother x sister mating from two Gloster founders, and
// an unrelated Gloster couple: A4 x B4 gives chicks of F 0.59375 over all
// generations, 0.375 within three.
void aviary()
{
    addBird(QStringLiteral("A0"), QStringLiteral("M"), QStringLiteral("Gloster"));
    addBird(QStringLiteral("B0"), QStringLiteral("F"), QStringLiteral("Gloster"));
    for (int t = 1; t <= 4; ++t) {
        addChick(QStringLiteral("A%1").arg(t), QStringLiteral("M"), QStringLiteral("A%1").arg(t - 1),
                 QStringLiteral("B%1").arg(t - 1));
        addChick(QStringLiteral("B%1").arg(t), QStringLiteral("F"), QStringLiteral("A%1").arg(t - 1),
                 QStringLiteral("B%1").arg(t - 1));
    }
    addBird(QStringLiteral("GM"), QStringLiteral("M"), QStringLiteral("Gloster"));
    addBird(QStringLiteral("GF"), QStringLiteral("F"), QStringLiteral("gloster"));
    DbConnection::get()->execute(QStringLiteral("INSERT INTO Especies (Nome) VALUES ('Pintassilgo')"));
}

void keepPicture(QWidget* w, const QString& name)
{
    const QString folder = qEnvironmentVariable("NIDOTECA_SCREENSHOTS");
    QCoreApplication::processEvents();
    if (!folder.isEmpty())
        w->grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

QStringList csvLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).remove(QChar(0xFEFF)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

// A right-click on the table and "Exportar…" in the menu that pops up.
bool exportFromMenu(QTableView* table)
{
    QTest::mousePress(table->viewport(), Qt::RightButton, {}, table->visualRect(table->model()->index(0, 0)).center());
    auto* menu = table->findChild<QMenu*>(QStringLiteral("mnuTabela"));
    if (!menu || !menu->isVisible())
        return false;
    QAction* item = menu->findChild<QAction*>(QStringLiteral("mnuExportar"));
    menu->close();
    item->trigger();
    return true;
}

struct Planner {
    frmMDI mdi;
    frmPlaneador* window = nullptr;

    Planner()
    {
        mdi.resize(1200, 860);
        showActive(&mdi);
        open();
    }
    // Opens the window from the menu (again, after closing it).
    void open()
    {
        if (window)
            window->parentWidget()->close();
        QCoreApplication::processEvents();
        QAction* item = mdi.menuBar()->findChild<QAction*>(QStringLiteral("mnuAvCriPlaneador"));
        if (!item)
            return;
        item->trigger();
        window = qobject_cast<frmPlaneador*>(mdi.FindChild(QStringLiteral("frmPlaneador")));
    }

    template <class T = QWidget>
    T* get(const char* name)
    {
        return window->findChild<T*>(QString::fromLatin1(name));
    }
    // The user picks an entry from the list.
    void choose(const char* box, const QString& text)
    {
        auto* b = get<QComboBox>(box);
        const int at = b->findText(text);
        QVERIFY2(at >= 0, qPrintable(text + QStringLiteral(" is not in ") + QString::fromLatin1(box)));
        b->setCurrentIndex(at);
        Q_EMIT b->activated(at);
        Q_EMIT b->textActivated(text);
    }
    // The user types into the box and presses Enter.
    void type(const char* box, const QString& text)
    {
        QLineEdit* line = get<QComboBox>(box)->lineEdit();
        line->setFocus();
        line->selectAll();
        typeText(line, text);
        QTest::keyClick(line, Qt::Key_Return);
    }
    QString f() { return get<QLabel>("lblF")->text(); }
    QString fColor() { return get<QLabel>("lblF")->styleSheet(); }
    QStringList column(const char* grid, int column)
    {
        auto* v = get<QTableView>(grid);
        QStringList out;
        for (int r = 0; r < v->model()->rowCount(); ++r)
            out << v->model()->index(r, column).data().toString();
        return out;
    }
    void showTab(int index)
    {
        QTabBar* bar = get<QTabWidget>("tabPlaneador")->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    }
    void click(const char* button) { QTest::mouseClick(get<QPushButton>(button), Qt::LeftButton); }
};

// Every item of a pedigree tree: "text|background colour".
QStringList treeItems(QTreeWidget* tree)
{
    QStringList out;
    std::function<void(QTreeWidgetItem*)> walk = [&](QTreeWidgetItem* item) {
        out << item->text(0) + QLatin1Char('|') + item->background(0).color().name();
        for (int i = 0; i < item->childCount(); ++i)
            walk(item->child(i));
    };
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        walk(tree->topLevelItem(i));
    return out;
}

QString colorOf(const QStringList& items, const QString& text)
{
    for (const QString& i : items)
        if (i.section(QLatin1Char('|'), 0, 0) == text)
            return i.section(QLatin1Char('|'), 1);
    return {};
}

} // namespace

class PlannerTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void studyACouple();
    void rankCouples();
    void pastResults();
    void pageOnPaper();
    void thresholdsFromTheSettings();
    void demoAviary();
    void damagedRegister();
    void tooManyCouples();
};

void PlannerTest::studyACouple()
{
    AppFixture app;
    MessageRecorder messages;
    aviary();
    Planner p;
    QVERIFY(p.window);
    QCOMPARE(p.f(), QStringLiteral("—"));

    p.choose("cmbSpecies", Can);
    QCOMPARE(p.get<QComboBox>("cmbMacho")->count(), 6);   // A0..A4, GM
    // A male typed in another case is found; an unknown one is refused with a message.
    p.type("cmbMacho", QStringLiteral("NINGUEM"));
    QCOMPARE(messages.messages.size(), 1);
    QVERIFY2(messages.lastText().contains(QStringLiteral("\"NINGUEM\" não é um macho de Canário")), qPrintable(messages.lastText()));
    QCOMPARE(p.f(), QStringLiteral("—"));
    p.type("cmbMacho", QStringLiteral("a4"));
    QCOMPARE(p.get<QComboBox>("cmbMacho")->currentText(), QStringLiteral("A4"));
    // A female is no male.
    p.type("cmbMacho", QStringLiteral("B4"));
    QCOMPARE(messages.messages.size(), 2);
    QCOMPARE(p.get<QComboBox>("cmbMacho")->currentText(), QStringLiteral("A4"));
    p.choose("cmbFemea", QStringLiteral("B4"));

    QCOMPARE(p.f(), QStringLiteral("59.375 %"));
    QVERIFY2(p.fColor().contains(QStringLiteral("#c0392b")), qPrintable(p.fColor()));   // red
    // The parents are the largest contributions: (1/2)^3 (1 + F), F = 0.375 each.
    QCOMPARE(p.column("grdAntepassados", 0).mid(0, 2), (QStringList{"A3", "B3"}));
    QCOMPARE(p.column("grdAntepassados", 3).mid(0, 2), (QStringList{"17.188 %", "17.188 %"}));
    QCOMPARE(p.column("grdAntepassados", 1).mid(0, 2), (QStringList{"1", "1"}));
    // The F, its parts and its thresholds read in one format: the parts of
    // 59.375 % are not rounded more finely than the F itself.
    const QRegularExpression percent(QStringLiteral("^\\d+\\.\\d{3} %$"));
    const QStringList figures = p.column("grdAntepassados", 3) << p.f();
    for (const QString& figure : figures)
        QVERIFY2(percent.match(figure).hasMatch(), qPrintable(figure));
    const QString thresholds = p.get<QLabel>("lblF")->toolTip();
    QVERIFY2(thresholds.contains(QStringLiteral("3.125 %")) && thresholds.contains(QStringLiteral("6.250 %")),
             qPrintable(thresholds));

    const QStringList male = treeItems(p.get<QTreeWidget>("treMacho"));
    const QStringList female = treeItems(p.get<QTreeWidget>("treFemea"));
    QCOMPARE(male.first().section(QLatin1Char('|'), 0, 0), QStringLiteral("A4"));
    const QString a3 = colorOf(male, QStringLiteral("Pai: A3"));
    QVERIFY(!a3.isEmpty() && a3 != QStringLiteral("#000000"));
    QCOMPARE(colorOf(female, QStringLiteral("Pai: A3")), a3);
    QVERIFY(colorOf(female, QStringLiteral("Mãe: B3")) != a3);
    keepPicture(p.window, QStringLiteral("planner-couple"));

    // Within three generations of the chicks: A3 and B3 are full sibs of unknown parents.
    p.choose("cmbGeracoes", QStringLiteral("3"));
    QCOMPARE(p.f(), QStringLiteral("37.500 %"));
    QCOMPARE(treeItems(p.get<QTreeWidget>("treMacho")).size(), 7);   // the male, two generations above
    QCOMPARE(treeItems(p.get<QTreeWidget>("treMacho")).last().section(QLatin1Char('|'), 0, 0), QStringLiteral("Mãe: B2"));
    QVERIFY(!p.column("grdAntepassados", 0).contains(QStringLiteral("A1")));
    p.choose("cmbGeracoes", QStringLiteral("Todas"));
    QCOMPARE(p.f(), QStringLiteral("59.375 %"));

    // Unrelated founders: nothing in common, green.
    p.choose("cmbMacho", QStringLiteral("GM"));
    p.choose("cmbFemea", QStringLiteral("GF"));
    QCOMPARE(p.f(), QStringLiteral("0.000 %"));
    QVERIFY(p.fColor().contains(QStringLiteral("#1e8449")));
    QCOMPARE(p.column("grdAntepassados", 0), QStringList());

    // A species without birds says so, and clears the couple.
    p.choose("cmbSpecies", QStringLiteral("Pintassilgo"));
    QVERIFY(p.get<QLabel>("lblAviso")->isVisible());
    QVERIFY(p.get<QLabel>("lblAviso")->text().contains(QStringLiteral("Não há machos de Pintassilgo")));
    QCOMPARE(p.f(), QStringLiteral("—"));
    QCOMPARE(p.get<QComboBox>("cmbMacho")->count(), 0);
}

void PlannerTest::rankCouples()
{
    AppFixture app;
    MessageRecorder messages;
    aviary();
    Planner p;
    p.choose("cmbSpecies", Can);
    p.showTab(1);
    auto* grid = p.get<QTableView>("grdMelhores");
    QCOMPARE(grid->model()->rowCount(), 6 * 6);
    // Lowest first: unrelated couples at 0, the fourth-generation sibs last.
    QCOMPARE(p.column("grdMelhores", 4).first(), QStringLiteral("0.000 %"));
    QCOMPARE(p.column("grdMelhores", 4).last(), QStringLiteral("59.375 %"));
    QCOMPARE(p.column("grdMelhores", 4).filter(QRegularExpression(QStringLiteral("^\\d+\\.\\d{3} %$"))).size(), 36);
    QCOMPARE(p.column("grdMelhores", 0).last(), QStringLiteral("A4"));

    // Gloster birds only, whatever the case the breed was written in.
    p.choose("cmbRaca", QStringLiteral("Gloster"));
    QCOMPARE(p.column("grdMelhores", 0), (QStringList{"A0", "A0", "GM", "GM"}));
    p.choose("cmbRaca", QStringLiteral("(todas as raças)"));
    QCOMPARE(grid->model()->rowCount(), 36);
    // The best females for one male, and back to every male.
    p.choose("cmbMelhoresMacho", QStringLiteral("A4"));
    QCOMPARE(p.column("grdMelhores", 0), QStringList(6, QStringLiteral("A4")));
    QCOMPARE(p.column("grdMelhores", 2).first(), QStringLiteral("GF"));
    QCOMPARE(p.column("grdMelhores", 2).last(), QStringLiteral("B4"));
    QCOMPARE(p.column("grdMelhores", 4).last(), QStringLiteral("59.375 %"));
    p.choose("cmbMelhoresMacho", QStringLiteral("(todos os machos)"));
    QCOMPARE(grid->model()->rowCount(), 36);

    // A double click studies the couple.
    const int last = grid->model()->rowCount() - 1;
    QCoreApplication::processEvents();   // the view lays out its new rows
    grid->scrollTo(grid->model()->index(last, 0));
    const QPoint cell = grid->visualRect(grid->model()->index(last, 1)).center();
    QVERIFY(grid->viewport()->rect().contains(cell));
    // As the system delivers a double click: a click, then the second press.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell);
    QCOMPARE(p.get<QTabWidget>("tabPlaneador")->currentIndex(), 0);
    QCOMPARE(p.get<QComboBox>("cmbMacho")->currentText(), QStringLiteral("A4"));
    QCOMPARE(p.get<QComboBox>("cmbFemea")->currentText(), QStringLiteral("B4"));
    QCOMPARE(p.f(), QStringLiteral("59.375 %"));

    // The ranking through the shared export, from the button and from the table's right-click menu.
    p.showTab(1);
    keepPicture(p.window, QStringLiteral("planner-ranking"));
    const QString csv = app.folder() + QStringLiteral("/casais.csv");
    TestSupport::answerExport(QStringLiteral("optCsvExcel"), csv,
                              [](QWidget* dialog) { keepPicture(dialog, QStringLiteral("planner-export")); });
    p.click("cmdExportar");
    QStringList lines = csvLines(csv);
    QCOMPARE(lines.size(), 37);
    QCOMPARE(lines.first(), QStringLiteral("Macho;Raça do macho;Fêmea;Raça da fêmea;F das crias;Ovos do macho;"
                                           "Eclosão do macho;Criação do macho;Ovos da fêmea;Eclosão da fêmea;"
                                           "Criação da fêmea"));
    // No egg line of this register has an outcome: no bird has laid an egg that counts.
    QCOMPARE(lines.last(), QStringLiteral("A4;Cria;B4;Cria;0,59375;0;;;0;;"));
    const QString plain = app.folder() + QStringLiteral("/casais-menu.csv");
    TestSupport::answerExport(QStringLiteral("optCsv"), plain);
    QVERIFY(exportFromMenu(grid));
    lines = csvLines(plain);
    QCOMPARE(lines.size(), 37);
    QCOMPARE(lines.last(), QStringLiteral("A4,Cria,B4,Cria,0.59375,0,,,0,,"));
    // What the export wrote, said in passing in the status bar.
    QVERIFY2(messages.messages.isEmpty(), qPrintable(messages.lastText()));
    QCOMPARE(p.mdi.statusBar()->currentMessage(), QStringLiteral("Exportadas 36 linhas para casais-menu.csv"));
}

// Beside each couple's F, each bird's past results as a parent; a click on a
// heading ranks by it, best first, and a second click turns the order round.
void PlannerTest::pastResults()
{
    AppFixture app;
    aviary();
    auto c = DbConnection::get();
    // A0 x B0: one chick, one infertile egg. A1 x B1: one chick, one dead in the egg, one awaiting.
    c->execute(QStringLiteral("UPDATE Criações_Lin SET Estado = '1' WHERE Ninhada = 'CAN_2024_A1'"));
    c->execute(QStringLiteral("UPDATE Criações_Lin SET Estado = '2' WHERE Ninhada = 'CAN_2024_B1'"));
    c->execute(QStringLiteral("UPDATE Criações_Lin SET Estado = '1' WHERE Ninhada = 'CAN_2024_A2'"));
    c->execute(QStringLiteral("INSERT INTO Criações_Lin (Ninhada, Ovo, Estado) VALUES ('CAN_2024_A2', 2, '3')"));
    Planner p;
    p.choose("cmbSpecies", Can);
    p.showTab(1);
    auto* grid = p.get<QTableView>("grdMelhores");
    QCOMPARE(grid->model()->rowCount(), 36);
    auto row = [&](const QString& male, const QString& female) {
        for (int r = 0; r < grid->model()->rowCount(); ++r)
            if (grid->model()->index(r, 0).data() == male && grid->model()->index(r, 2).data() == female) {
                QStringList cells;
                for (int col = 5; col < 11; ++col)
                    cells << grid->model()->index(r, col).data().toString();
                return cells;
            }
        return QStringList();
    };
    QCOMPARE(row("A0", "B0"), (QStringList{"2", "100.00 %", "100.00 %", "2", "100.00 %", "100.00 %"}));
    QCOMPARE(row("A1", "GF"), (QStringList{"2", "50.00 %", "100.00 %", "0", "", ""}));
    QCOMPARE(grid->model()->headerData(6, Qt::Horizontal).toString(), QStringLiteral("Eclosão do macho"));

    QHeaderView* header = grid->horizontalHeader();
    const auto clickHeading = [&](int column) {
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                                 header->height() / 2));
    };
    clickHeading(6);
    keepPicture(p.window, QStringLiteral("planner-past-results"));
    QStringList males = p.column("grdMelhores", 0);
    QCOMPARE(males.mid(0, 6), QStringList(6, QStringLiteral("A0")));
    QCOMPARE(males.mid(6, 6), QStringList(6, QStringLiteral("A1")));
    clickHeading(6);
    QCOMPARE(p.column("grdMelhores", 0).last(), QStringLiteral("A0"));
    // The couple studied is the one clicked, whatever the order shown.
    const QModelIndex last = grid->model()->index(grid->model()->rowCount() - 1, 0);
    const QString female = last.sibling(last.row(), 2).data().toString();
    QCoreApplication::processEvents();
    grid->scrollTo(last);
    const QPoint cell = grid->visualRect(last.sibling(last.row(), 1)).center();
    QVERIFY(grid->viewport()->rect().contains(cell));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell);
    QCOMPARE(p.get<QComboBox>("cmbMacho")->currentText(), QStringLiteral("A0"));
    QCOMPARE(p.get<QComboBox>("cmbFemea")->currentText(), female);
}

void PlannerTest::pageOnPaper()
{
    AppFixture app;
    MessageRecorder messages;
    aviary();
    Planner p;
    QVERIFY(!p.get<QPushButton>("cmdPDF")->isEnabled());
    p.choose("cmbSpecies", Can);
    p.choose("cmbMacho", QStringLiteral("A4"));
    p.choose("cmbFemea", QStringLiteral("B4"));

    const QString pdf = app.folder() + QStringLiteral("/casal.pdf");
    Dialogs::setSaveResponder([&](const QString&) { return pdf; });
    p.click("cmdPDF");
    Dialogs::setSaveResponder({});
    QCOMPARE(p.mdi.statusBar()->currentMessage(), QStringLiteral("Gravado: casal.pdf"));
    const QString printed = app.folder() + QStringLiteral("/impresso.pdf");
    Dialogs::setPrintResponder([&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printed);
        return true;
    });
    p.click("cmdImprimir");
    Dialogs::setPrintResponder({});
    QCOMPARE(p.mdi.statusBar()->currentMessage(), QStringLiteral("Impresso no ficheiro impresso.pdf"));
    QVERIFY2(messages.messages.isEmpty(), qPrintable(messages.lastText()));
    for (const QString& file : {pdf, printed}) {
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
        QVERIFY(text.waitForFinished(30000));
        const QString page = QString::fromUtf8(text.readAllStandardOutput());
        for (const QString& expected : {QStringLiteral("Planeador de casais"), QStringLiteral("59.375 %"),
                                        QStringLiteral("Antepassados comuns"), QStringLiteral("Genealogia da fêmea"),
                                        QStringLiteral("Pai: A3")})
            QVERIFY2(page.contains(expected), qPrintable(file + QStringLiteral(": no ") + expected));
    }
}

void PlannerTest::thresholdsFromTheSettings()
{
    AppFixture app;
    MessageRecorder messages;
    aviary();
    {
        QSettings s(SettingsStore::configFile(), QSettings::IniFormat);
        s.setValue(QStringLiteral("Inbreeding/GreenBelow"), QStringLiteral("50"));
        s.setValue(QStringLiteral("Inbreeding/RedAbove"), QStringLiteral("59.4"));
    }
    Planner p;
    p.choose("cmbSpecies", Can);
    p.choose("cmbMacho", QStringLiteral("A2"));
    p.choose("cmbFemea", QStringLiteral("B2"));
    QCOMPARE(p.f(), QStringLiteral("37.500 %"));
    QVERIFY2(p.fColor().contains(QStringLiteral("#1e8449")), qPrintable(p.fColor()));   // green below 50 %
    // 59.375 %, within 59.4 %: amber, as the figure reads.
    p.choose("cmbMacho", QStringLiteral("A4"));
    p.choose("cmbFemea", QStringLiteral("B4"));
    QVERIFY(p.fColor().contains(QStringLiteral("#c27c0e")));

    // Values that make no sense fall back to 3.125 % and 6.25 %.
    QSettings(SettingsStore::configFile(), QSettings::IniFormat).setValue(QStringLiteral("Inbreeding/RedAbove"),
                                                                           QStringLiteral("muito"));
    p.open();
    p.choose("cmbSpecies", Can);
    p.choose("cmbMacho", QStringLiteral("A2"));
    p.choose("cmbFemea", QStringLiteral("B2"));
    QVERIFY(p.fColor().contains(QStringLiteral("#c0392b")));
    QVERIFY(messages.messages.isEmpty());
}

// On the demonstration aviary, whose lines breed among themselves: the most
// related couple of the ranking, studied, shows the ranking's figure, and its
// common ancestors add up to it.
void PlannerTest::demoAviary()
{
    qputenv("NIDOTECA_TODAY", "2026-06-15");
    const auto today = qScopeGuard([] { qunsetenv("NIDOTECA_TODAY"); });
    AppFixture app(AppFixture::Options{.demo = DemoData::Options{600, 5, 3}});
    MessageRecorder messages;
    Planner p;
    p.choose("cmbSpecies", Can);
    p.showTab(1);
    auto* grid = p.get<QTableView>("grdMelhores");
    QVERIFY(grid->model()->rowCount() > 100);
    const QString highest = p.column("grdMelhores", 4).last();
    QVERIFY2(highest != QStringLiteral("0.000 %"), "the demo's lines are somewhat inbred");
    keepPicture(p.window, QStringLiteral("planner-demo-ranking"));
    const int last = grid->model()->rowCount() - 1;
    QCoreApplication::processEvents();
    grid->scrollTo(grid->model()->index(last, 0));
    const QPoint cell = grid->visualRect(grid->model()->index(last, 0)).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell);
    QCOMPARE(p.f(), highest);
    double total = 0.0;
    for (const QString& c : p.column("grdAntepassados", 3))
        total += c.section(QLatin1Char(' '), 0, 0).toDouble();
    QVERIFY(std::abs(total - highest.section(QLatin1Char(' '), 0, 0).toDouble()) < 0.01 * p.column("grdAntepassados", 3).size() + 0.01);
    keepPicture(p.window, QStringLiteral("planner-demo-couple"));
    p.choose("cmbGeracoes", QStringLiteral("4"));
    keepPicture(p.window, QStringLiteral("planner-demo-couple-4"));
    QVERIFY(messages.messages.isEmpty());
}

// Faults of the register are told above the figures, not in a message box,
// and the figures leave the broken links out.
void PlannerTest::damagedRegister()
{
    AppFixture app;
    MessageRecorder messages;
    aviary();
    // L1, L2 and L3 recorded each as the father of the next, all of the hen
    // LF; and five birds each their own father: more faults than the line shows.
    addBird(QStringLiteral("LF"), QStringLiteral("F"), QStringLiteral("Gloster"));
    addChick(QStringLiteral("L1"), QStringLiteral("M"), QStringLiteral("L2"), QStringLiteral("LF"));
    addChick(QStringLiteral("L2"), QStringLiteral("M"), QStringLiteral("L3"), QStringLiteral("LF"));
    addChick(QStringLiteral("L3"), QStringLiteral("M"), QStringLiteral("L1"), QStringLiteral("LF"));
    for (int i = 1; i <= 5; ++i)
        addChick(QStringLiteral("S%1").arg(i), QStringLiteral("M"), QStringLiteral("S%1").arg(i), QStringLiteral("B0"));
    Planner p;
    p.choose("cmbSpecies", Can);
    auto* warning = p.get<QLabel>("lblAviso");
    QVERIFY(warning->isVisible());
    QCOMPARE(warning->toolTip().count(QLatin1Char('\n')), 5);   // six faults
    QVERIFY2(warning->toolTip().contains(QStringLiteral("\"L1\", \"L2\", \"L3\"")), qPrintable(warning->toolTip()));
    QVERIFY(warning->text().contains(QStringLiteral("… e mais 3")));
    // The loop's links are unknown; L2 keeps his mother: son x mother.
    p.choose("cmbMacho", QStringLiteral("L2"));
    p.choose("cmbFemea", QStringLiteral("LF"));
    QCOMPARE(p.f(), QStringLiteral("25.000 %"));
    QCOMPARE(treeItems(p.get<QTreeWidget>("treMacho")).mid(1, 2).join(QLatin1Char(',')).section(QLatin1Char('|'), 0, 0),
             QStringLiteral("Pai: desconhecido"));
    // The rest of the register is figured as before.
    p.choose("cmbMacho", QStringLiteral("A4"));
    p.choose("cmbFemea", QStringLiteral("B4"));
    QCOMPARE(p.f(), QStringLiteral("59.375 %"));
    QVERIFY(messages.messages.isEmpty());
}

// More couples than are ranked at once: the label says how to narrow them,
// and each way it names works, the breed, one male or one female.
void PlannerTest::tooManyCouples()
{
    AppFixture app;
    MessageRecorder messages;
    for (int i = 0; i < 600; ++i)
        addBird(QStringLiteral("M%1").arg(i, 3, 10, QLatin1Char('0')), QStringLiteral("M"), i < 10 ? "Lizard" : "Cria");
    for (int i = 0; i < 500; ++i)
        addBird(QStringLiteral("F%1").arg(i, 3, 10, QLatin1Char('0')), QStringLiteral("F"), i < 10 ? "Lizard" : "Cria");
    Planner p;
    p.choose("cmbSpecies", Can);
    p.showTab(1);
    const auto label = [&p] { return p.get<QLabel>("lblMelhores")->text(); };
    const auto rows = [&p] { return p.get<QTableView>("grdMelhores")->model()->rowCount(); };
    QCOMPARE(rows(), 0);
    QCOMPARE(label(), QStringLiteral("600 machos × 500 fêmeas são 300 000 casais, mais do que os 250 000 que se ordenam "
                                     "de uma vez: escolha uma raça, um macho ou uma fêmea."));
    QVERIFY(!p.get<QPushButton>("cmdExportar")->isEnabled());

    // The breed of most of the stock is still too many: no dead end asking for a breed again.
    p.choose("cmbRaca", QStringLiteral("Cria"));
    QCOMPARE(rows(), 0);
    QVERIFY2(label().endsWith(QStringLiteral("289 100 casais, mais do que os 250 000 que se ordenam de uma vez: "
                                             "escolha um macho ou uma fêmea.")),
             qPrintable(label()));
    // The best females for this male.
    QCOMPARE(p.get<QComboBox>("cmbMelhoresMacho")->count(), 1 + 590);
    p.choose("cmbMelhoresMacho", QStringLiteral("M100"));
    QCOMPARE(rows(), 490);
    QCOMPARE(p.column("grdMelhores", 0), QStringList(490, QStringLiteral("M100")));
    QCOMPARE(label(), QStringLiteral("490 casais, do menos ao mais consanguíneo (todas as gerações)"));
    QVERIFY(p.get<QPushButton>("cmdExportar")->isEnabled());
    // And one female with him: one couple.
    p.choose("cmbMelhoresFemea", QStringLiteral("F200"));
    QCOMPARE(rows(), 1);
    // The male is not a Lizard: the lists follow the breed and he is let go.
    p.choose("cmbMelhoresFemea", QStringLiteral("(todas as fêmeas)"));
    p.choose("cmbRaca", QStringLiteral("Lizard"));
    QCOMPARE(p.get<QComboBox>("cmbMelhoresMacho")->currentText(), QStringLiteral("(todos os machos)"));
    QCOMPARE(rows(), 100);
    QVERIFY(messages.messages.isEmpty());
}

QTEST_MAIN(PlannerTest)
#include "PlannerTest.moc"
