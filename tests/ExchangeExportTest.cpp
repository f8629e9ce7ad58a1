// Export to spreadsheets: "Exportar…" on the lists (what the grid shows, in
// the three formats) and nidoteca-admin export, with the file guard.
#include "ScreenDriver.h"
#include "GridHost.h"
#include "ModalAnswer.h"
#include "ReportFixture.h"
#include "TestSupport.h"

#include "core/data/DbConnection.h"
#include "core/data/Money.h"
#include "app/frmMDI.h"
#include "core/grid/DataGrid.h"
#include "exchange/data/SheetReader.h"
#include "stock/frmContactos.h"

#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QStatusBar>
#include <QtTest>

#include <unistd.h>
#include <unzip.h>

using namespace TestSupport;

namespace {

// A part of a workbook, as its XML text.
QString workbookPart(const QString& path, const char* part)
{
    // An .xlsx file is a zip archive, so its parts can be read by name. The result is empty if the
    // archive can't be opened or the part is not found or can't be read.
    unzFile zip = unzOpen64(QFile::encodeName(path).constData());
    if (!zip)
        return {};
    QByteArray out;
    if (unzLocateFile(zip, part, 1) == UNZ_OK && unzOpenCurrentFile(zip) == UNZ_OK) {
        char buffer[8192];
        int n = 0;
        // A positive count is data, 0 is the end of the part and a negative number an error; the
        // last two both end the loop.
        while ((n = unzReadCurrentFile(zip, buffer, sizeof buffer)) > 0)
            out.append(buffer, n);
        unzCloseCurrentFile(zip);
    }
    unzClose(zip);
    // Decoded once at the end, because a character of several bytes, such as €, could be split
    // between two reads of the buffer.
    return QString::fromUtf8(out);
}

// Triggers the menu item and takes the window that is active afterwards, so the item must leave
// its own window active. The result is null if that window holds another type than W.
template <class W>
W* openFromMenu(frmMDI& mdi, const char* item)
{
    mdi.findChild<QAction*>(QString::fromUtf8(item))->trigger();
    return qobject_cast<W*>(mdi.mdiArea()->activeSubWindow()->widget());
}

// Setting the index from code changes the combo box but doesn't send textActivated, which Qt keeps
// for a choice by the user, so the signal is sent by hand.
void chooseSpecies(QWidget* window, const QString& species)
{
    auto* combo = window->findChild<QComboBox*>(QStringLiteral("cmbSpecies"));
    combo->setCurrentIndex(combo->findText(species));
    Q_EMIT combo->textActivated(combo->currentText());
}

// Takes the column found 5 pixels from the left edge, so hidden or moved columns don't matter, and
// presses in the middle of its cell.
void rightClickRow(DataGrid* grid, int row)
{
    QTableView* v = grid->view();
    const int column = v->horizontalHeader()->logicalIndexAt(5);
    QTest::mousePress(v->viewport(), Qt::RightButton, {}, v->visualRect(v->model()->index(row, column)).center());
}

// Gives null both when the menu doesn't exist and when it exists but isn't showing, so a test can
// check that the click really opened it.
QMenu* visibleMenu(QWidget* owner, const QString& name)
{
    auto* menu = owner->findChild<QMenu*>(name);
    return menu && menu->isVisible() ? menu : nullptr;
}

// Drops a byte order mark and the empty piece after the final line break: "a\r\nb\r\n" splits into
// three pieces and gives two lines. Quotes are not interpreted, so this suits files without line
// breaks inside a field.
QStringList csvLines(const QByteArray& bytes)
{
    QString text = QString::fromUtf8(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    QStringList lines = text.split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

class ExchangeExportTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs before each test function and each data row, ahead of the fixture, and pins the current
    // date. The expected ages, such as "2 Anos 0 Meses", hold only for that day.
    void init() { qputenv("NIDOTECA_TODAY", ReportFixture::kToday); }
    // Removes the variable again, so the pinned date doesn't outlast the test.
    void cleanup() { qunsetenv("NIDOTECA_TODAY"); }

    void stockListExportsWhatItShows();
    void everyListOffersIt();
    void workbookHasDatesAmountsAndAFrozenBoldHeading();
    void adminTablesAndNames_data();
    void adminTablesAndNames();
    void neverOverTheDatabase_data();
    void neverOverTheDatabase();
};

// The stock list of one species, sorted by ring: its visible columns in their
// order, names for codes, that species only, that order; CSV for Excel.
void ExchangeExportTest::stockListExportsWhatItShows()
{
    AppFixture app;
    MessageRecorder messages;
    ReportFixture::fill(app.db());
    // A ring that needs quoting, and an order by ring that is not the one by identification.
    app.db()->execute(QStringLiteral("UPDATE Passaros SET Anilha = 'Z \"9\"; x' WHERE Identificação = 'CAN-1'"));
    QTemporaryDir out;
    frmMDI mdi;
    mdi.show();
    auto* list = openFromMenu<QWidget>(mdi, "mnuAvPlantel");
    chooseSpecies(list, QStringLiteral("Canário"));
    auto* grid = list->findChild<DataGrid*>(QStringLiteral("Grid"));
    QHeaderView* h = grid->view()->horizontalHeader();
    const int ring = grid->column(QStringLiteral("Anilha")).index();
    QTest::mousePress(h->viewport(), Qt::RightButton, {}, QPoint(h->sectionViewportPosition(ring) + 5, h->height() / 2));
    QMenu* sort = visibleMenu(list, QStringLiteral("mnuOrdenar"));
    QVERIFY(sort);
    QVERIFY(sort->findChild<QAction*>(QStringLiteral("mnuExportar"))); // the heading's menu offers it too
    sort->close();
    sort->findChild<QAction*>(QStringLiteral("mnuOrdenar"))->trigger();

    // Rows without a selection: the grid's own menu.
    rightClickRow(grid, 0);
    QMenu* menu = visibleMenu(grid, QStringLiteral("mnuGrid"));
    QVERIFY(menu);
    const QString path = out.filePath(QStringLiteral("plantel.csv"));
    answerExport(QStringLiteral("optCsvExcel"), path);
    menu->close();
    menu->findChild<QAction*>(QStringLiteral("mnuExportar"))->trigger();

    const QByteArray bytes = readFile(path);
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
    const QStringList lines = csvLines(bytes);
    QCOMPARE(lines.value(0), QStringLiteral("Identificação;Anilha;Estado;Sexo;IDADE;Valor Estimado"));
    QCOMPARE(lines.mid(1), (QStringList{
                               QStringLiteral("CAN-2;R-2;Reprodutor;Fêmea;2 Anos 0 Meses;100,00"),
                               QStringLiteral("CAN-3;R-3;Z;Macho; Anos  Meses;"),
                               QStringLiteral("CAN-CHICK;R-CH;Normal;Fêmea;0 Anos 0 Meses;"),
                               QStringLiteral("CAN-1;\"Z \"\"9\"\"; x\";Normal;Macho;1 Anos 1 Meses;1234,50"),
                           }));
    // Said in passing in the status bar, not in a box to dismiss.
    QCOMPARE(mdi.statusBar()->currentMessage(), QStringLiteral("Exportadas 4 linhas para plantel.csv"));
    QVERIFY2(messages.messages.isEmpty(), qPrintable(messages.lastText()));

    // With birds selected the rows' menu is the move to the archive, with the export beside it.
    ScreenDriver::selectRows(grid, {0});
    rightClickRow(grid, 0);
    QMenu* move = visibleMenu(list, QStringLiteral("mnuArqAdd"));
    QVERIFY(move);
    QVERIFY(move->findChild<QAction*>(QStringLiteral("mnuExportar")));
    move->close();
}

// Each kind of list reaches the export: a reference table by its right-click
// menu, the breeding lists and the register by their tool-bar buttons, the
// contacts by theirs; each file holds that list.
void ExchangeExportTest::everyListOffersIt()
{
    AppFixture app;
    MessageRecorder messages;
    ReportFixture::fill(app.db());
    // Two contacts, so that an export of the whole book can be told from one of the single contact
    // on show.
    app.db()->execute(QStringLiteral("INSERT INTO Contactos ([Cod Contacto], Nome) VALUES ('1', 'Ana'), ('2', 'Rui')"));
    QTemporaryDir out;
    frmMDI mdi;
    mdi.show();

    auto* cages = openFromMenu<QWidget>(mdi, "mnuTabGaiolas");
    auto* cageGrid = cages->findChild<DataGrid*>(QStringLiteral("Grid"));
    rightClickRow(cageGrid, 0);
    QMenu* menu = visibleMenu(cageGrid, QStringLiteral("mnuGrid"));
    QVERIFY(menu);
    // The name is given without an extension; the export must add it, as the file is then read as
    // gaiolas.csv.
    answerExport(QStringLiteral("optCsv"), out.filePath(QStringLiteral("gaiolas")));
    menu->close();
    menu->findChild<QAction*>(QStringLiteral("mnuExportar"))->trigger();
    QStringList lines = csvLines(readFile(out.filePath(QStringLiteral("gaiolas.csv"))));
    // The plain CSV format separates with commas, unlike the semicolons of the Excel one.
    QCOMPARE(lines.value(0), QStringLiteral("CodGaiola,Identificação,Comprimento,Largura,Altura,Volume"));
    QCOMPARE(lines.value(1), QStringLiteral("G01,Gaiola de criação 60,60,30,45,3"));
    // One heading line and four cages.
    QCOMPARE(lines.size(), 5);

    auto* eggs = openFromMenu<QWidget>(mdi, "mnuAvCriOvPostos");
    answerExport(QStringLiteral("optCsv"), out.filePath(QStringLiteral("ovos.csv")));
    eggs->findChild<QToolButton*>(QStringLiteral("cmdExportar"))->click();
    lines = csvLines(readFile(out.filePath(QStringLiteral("ovos.csv"))));
    // The whole file is compared, so an extra egg would fail the test. Egg 1 of CAN_2023_0001,
    // which the admin export gives as Eclodido, is not in this list.
    QCOMPARE(lines, (QStringList{QStringLiteral("Fêmea,Macho,Ninhada,Ovo,Data de Postura,Nascimento Previsto"),
                                 QStringLiteral("CAN-2,CAN-1,CAN_2023_0001,2,2023/04/11,2023/04/24"),
                                 QStringLiteral("CAN-2,CAN-1,CAN_2024_0001,3,2024/06/01,2024/06/14"),
                                 QStringLiteral("CAN-2,CAN-1,CAN_2024_0001,4,2024/06/02,2024/06/20")}));

    // From here on the windows are checked for their export button alone; the button's work is
    // tested on the eggs above and the contacts below.
    auto* chicks = openFromMenu<QWidget>(mdi, "mnuAvCriCrias");
    QVERIFY(chicks->findChild<QToolButton*>(QStringLiteral("cmdExportar")));
    auto* archive = openFromMenu<QWidget>(mdi, "mnuAvArq");
    QVERIFY(archive->findChild<QToolButton*>(QStringLiteral("cmdExportar")));
    auto* personal = openFromMenu<QWidget>(mdi, "mnuInfPessoal");
    QVERIFY(personal->findChild<QToolButton*>(QStringLiteral("cmdExportar")));
    auto* reg = openFromMenu<QWidget>(mdi, "mnuAvCri");
    QVERIFY(reg->findChild<QToolButton*>(QStringLiteral("cmdExportar")));
    // These screens are checked for a DataGrid named Grid, the class whose own right-click menu
    // carried the export for the cages. The menu item is passed as the message, to tell which
    // screen failed.
    for (const char* item : {"mnuTabEspecies", "mnuRaças", "mnuTabAvEstado", "mnuAvCriECri"}) {
        auto* screen = openFromMenu<QWidget>(mdi, item);
        QVERIFY2(screen->findChild<DataGrid*>(QStringLiteral("Grid")), item);
    }

    // The address book shows one contact at a time; its button exports them all.
    frmContactos contacts;
    contacts.show();
    answerExport(QStringLiteral("optXlsx"), out.filePath(QStringLiteral("contactos.xlsx")));
    contacts.findChild<QToolButton*>(QStringLiteral("cmdExportar"))->click();
    // The workbook is read back through the program's own reader, and the second row shows that
    // the contact not on display was exported too.
    const exchange::Sheet book = exchange::readXlsx(out.filePath(QStringLiteral("contactos.xlsx")));
    QCOMPARE(book.headings.value(1), QStringLiteral("Nome"));
    QCOMPARE(book.rows.size(), size_t(2));
    QCOMPARE(book.rows[1].value(1).toString(), QStringLiteral("Rui"));
}

// Dates are dates, amounts numbers in euros, the heading bold and frozen.
void ExchangeExportTest::workbookHasDatesAmountsAndAFrozenBoldHeading()
{
    AppFixture app;
    ReportFixture::fill(app.db());
    QTemporaryDir out;
    const QString path = out.filePath(QStringLiteral("plantel.xlsx"));
    // The format follows from the extension of the path given after -o; no other option chooses
    // it.
    const AdminRun run = runAdmin({QStringLiteral("export"), app.databasePath(), QStringLiteral("plantel"),
                                   QStringLiteral("-o"), path});
    QCOMPARE(run.exitCode, 0);
    const exchange::Sheet sheet = exchange::readXlsx(path);
    QCOMPARE(sheet.headings.value(0), QStringLiteral("Identificação"));
    // Columns are looked up by heading, so the checks don't depend on their positions.
    const int birth = int(sheet.headings.indexOf(QStringLiteral("Nascimento")));
    const int value = int(sheet.headings.indexOf(QStringLiteral("Valor Estimado")));
    const int sex = int(sheet.headings.indexOf(QStringLiteral("Sexo")));
    // Five birds, where the list limited to Canário gave four: this export is not restricted to
    // one species.
    QCOMPARE(sheet.rows.size(), size_t(5));
    const exchange::SheetRow& first = sheet.rows.front(); // CAN-1
    QCOMPARE(first.value(0).toString(), QStringLiteral("CAN-1"));
    QCOMPARE(first.value(birth), QVariant(QDate(2023, 5, 12)));
    QCOMPARE(first.value(value).typeId(), QMetaType::Double);
    QCOMPARE(first.value(value).toDouble(), 1234.5);
    QCOMPARE(first.value(sex).toString(), QStringLiteral("Macho"));

    // The frozen pane and the styles are looked for in the workbook's XML itself, where ySplit="1"
    // means that one row stays in place while the rest scrolls.
    const QString sheetXml = workbookPart(path, "xl/worksheets/sheet1.xml");
    QVERIFY2(sheetXml.contains(QStringLiteral("ySplit=\"1\"")) && sheetXml.contains(QStringLiteral("state=\"frozen\"")),
             qPrintable(sheetXml.left(600)));
    const QString styles = workbookPart(path, "xl/styles.xml");
    QVERIFY(styles.contains(QStringLiteral("<b/>")));
    QVERIFY(styles.contains(QStringLiteral("€")));
    // The heading cells take the bold style: the first cell's style is not the default one.
    QVERIFY(QRegularExpression(QStringLiteral("<c r=\"A1\" s=\"[1-9]")).match(sheetXml).hasMatch());
}

// The heading and first row are compared as beginnings of the lines, so a case may stop before the
// last columns.
void ExchangeExportTest::adminTablesAndNames_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("firstRow");
    QTest::newRow("archive") << "arquivo" << "Identificação,Anilha,Espécie,Raça,Sexo,Estado,Nascimento,Morte"
                             << "CAN-OLD,R-5,Canário,Cria,Macho,Morto,2020/01/01,2021/02/04";
    QTest::newRow("clutches") << "ninhadas" << "Ninhada,Espécie,Ano,Fêmea,Macho,Data,Gaiola,Status,Observações"
                              << "CAN_2023_0001,Canário,2023,CAN-2,CAN-1,2023/04/10,,,";
    QTest::newRow("eggs") << "ovos" << "Ninhada,Ovo,Data de Postura,Nascimento Previsto,Estado"
                          << "CAN_2023_0001,1,2023/04/10,2023/04/23,Eclodido";
    // The table is Ovo_Estado, typed here in lower case. Its flags come out as Sim and Não, not as
    // 1 and 0.
    QTest::newRow("a reference table, by a name typed any way") << "ovo_estado"
                                                                << "CodEstado,Estado,Presente,Infértil"
                                                                << "1,Eclodido,Sim,Não";
}

void ExchangeExportTest::adminTablesAndNames()
{
    QFETCH(QString, what);
    QFETCH(QString, heading);
    QFETCH(QString, firstRow);
    AppFixture app;
    ReportFixture::fill(app.db());
    QTemporaryDir out;
    const QString path = out.filePath(QStringLiteral("t.csv"));
    const AdminRun run = runAdmin({QStringLiteral("export"), app.databasePath(), what, QStringLiteral("-o"), path});
    QCOMPARE(run.exitCode, 0);
    const QStringList lines = csvLines(readFile(path));
    QVERIFY2(lines.value(0).startsWith(heading), qPrintable(lines.value(0)));
    QVERIFY2(lines.value(1).startsWith(firstRow), qPrintable(lines.value(1)));
}

// Targets in capitals are markers that the test turns into real paths; the others are names inside
// the temporary folder. Exit code 2 goes with an unsuitable extension or an unknown list, 1 with a
// target that has a right extension but can't be written to. The database's own .db name is
// already refused for its extension, so the links carry .csv and .xlsx names to reach the check of
// the file behind them.
void ExchangeExportTest::neverOverTheDatabase_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    QTest::newRow("the database itself") << "DB" << 2 << ".csv ou .xlsx";
    QTest::newRow("a link to the database") << "SYMLINK" << 1 << "é a base de dados";
    QTest::newRow("a hard link to it") << "HARDLINK" << 1 << "é a base de dados";
    QTest::newRow("a folder") << "folder.csv" << 1 << "é uma pasta";
    QTest::newRow("no such folder") << "none/x.csv" << 1 << "não existe";
    QTest::newRow("not a spreadsheet") << "x.pdf" << 2 << ".csv ou .xlsx";
    QTest::newRow("nothing of that name") << "WHAT" << 2 << "escolha um de: plantel, arquivo";
}

void ExchangeExportTest::neverOverTheDatabase()
{
    QFETCH(QString, target);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    AppFixture app;
    ReportFixture::fill(app.db());
    QTemporaryDir out;
    // A folder whose name ends in .csv passes the check of the extension, so the refusal must come
    // from its being a folder.
    QDir(out.path()).mkdir(QStringLiteral("folder.csv"));
    // The database beside the exports, where links to it can be made.
    const QString database = out.filePath(QStringLiteral("aves.db"));
    // A copy in the same folder, since a hard link can't cross file systems. The command then runs
    // on this copy and not on the fixture's database.
    QVERIFY(QFile::copy(app.databasePath(), database));
    // The bytes are kept to compare after the command, as a refusal must leave the database
    // exactly as it was.
    const QByteArray before = readFile(database);
    QString what = QStringLiteral("plantel");
    QString path = out.filePath(target);
    // In the link cases path is assigned inside the call, so the link is made and the same name is
    // then passed to the command as its target.
    if (target == QLatin1String("DB"))
        path = database;
    else if (target == QLatin1String("SYMLINK"))
        QFile::link(database, path = out.filePath(QStringLiteral("ligacao.csv")));
    else if (target == QLatin1String("HARDLINK"))
        ::link(QFile::encodeName(database).constData(), QFile::encodeName(path = out.filePath(QStringLiteral("livro.xlsx"))).constData());
    else if (target == QLatin1String("WHAT"))
        what = QStringLiteral("galinhas"), path = out.filePath(QStringLiteral("x.csv"));
    const AdminRun run = runAdmin({QStringLiteral("export"), database, what, QStringLiteral("-o"), path});
    QCOMPARE(run.exitCode, exitCode);
    // The error text is matched in part, and shown whole if it doesn't match.
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
    QCOMPARE(readFile(database), before);
    // Nothing half-written is left behind.
    for (const QString& name : QDir(out.path()).entryList(QDir::Files))
        QVERIFY2(!name.contains(QStringLiteral(".parcial-")), qPrintable(name));
}

QTEST_MAIN(ExchangeExportTest)
#include "ExchangeExportTest.moc"
