// Import and export against files made to hurt: workbooks whose cells would
// take the machine's memory, texts a spreadsheet would run as formulas,
// numbers that read two ways, cages that look alike, invisible characters,
// texts an export would change, encodings that cannot be told.
#include "ReportFixture.h"
#include "TestSupport.h"

#include "app/frmMDI.h"
#include "core/data/Connection.h"
#include "core/data/Money.h"
#include "core/data/CellFormat.h"
#include "core/data/Field.h"
#include "exchange/data/ExportCatalogue.h"
#include "exchange/data/QuerySource.h"
#include "exchange/data/RowExport.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <unzip.h>
#include <zip.h>

using namespace TestSupport;

namespace {

// A workbook of the parts given (name, XML), with the workbook part and its relation to sheet1.
QString writeWorkbook(const QTemporaryDir& dir, const QString& name, const QList<std::pair<QByteArray, QByteArray>>& parts)
{
    // The two fixed parts are put ahead of the caller's, so the archive runs xl/workbook.xml, its
    // relations, then the given parts. The relation points at worksheets/sheet1.xml, so the caller
    // has to supply a part named xl/worksheets/sheet1.xml or the workbook names a sheet it does
    // not hold. Optional parts such as shared strings or styles are simply passed along in the
    // list.
    const QString path = dir.filePath(name);
    zipFile zip = zipOpen(QFile::encodeName(path).constData(), APPEND_STATUS_CREATE);
    QList<std::pair<QByteArray, QByteArray>> all = parts;
    all.prepend({"xl/_rels/workbook.xml.rels",
                 "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"><Relationship "
                 "Id=\"rId1\" Type=\"worksheet\" Target=\"worksheets/sheet1.xml\"/></Relationships>"});
    all.prepend({"xl/workbook.xml",
                 "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                 "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets><sheet "
                 "name=\"Aves\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"});
    // minizip takes one entry at a time: open, write, close, then the next. Level 9 compression
    // matters for the repetitive sheets: thirty megabytes of one letter shrink to a file of some
    // tens of kilobytes, so the size on disk says little about what reading it costs.
    for (const auto& [part, xml] : all) {
        zipOpenNewFileInZip(zip, part.constData(), nullptr, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, 9);
        zipWriteInFileInZip(zip, xml.constData(), unsigned(xml.size()));
        zipCloseFileInZip(zip);
    }
    // Closing writes the archive's central directory; without it the file on disk could not be
    // opened as a zip.
    zipClose(zip, nullptr);
    return path;
}

// The rows are pasted in as they are, without escaping or checking, which lets a test write row
// numbers and cells a spreadsheet program would not produce. The caller answers for the XML being
// well formed.
QByteArray sheetXml(const QByteArray& rows)
{
    return "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>" + rows
         + "</sheetData></worksheet>";
}

QByteArray inlineCell(const QByteArray& reference, const QByteArray& text)
{
    // An inline string carries its text in the cell itself, so the workbook needs no shared
    // strings part. xml:space keeps blanks at either end. Neither argument is escaped: a text with
    // an ampersand or an angle bracket would break the XML.
    return "<c r=\"" + reference + "\" t=\"inlineStr\"><is><t xml:space=\"preserve\">" + text + "</t></is></c>";
}

// The heading row of the birds' three required fields.
QByteArray headingRow(const QByteArray& extra = {})
{
    // The extra argument is finished cell XML placed after C1, so its reference has to name row 1
    // and a column past C.
    return "<row r=\"1\">" + inlineCell("A1", "Identificação") + inlineCell("B1", "Espécie") + inlineCell("C1", "Raça")
         + extra + "</row>";
}

QByteArray birdRow(int line, const QByteArray& id, const QByteArray& extra = {})
{
    const QByteArray n = QByteArray::number(line);
    return "<row r=\"" + n + "\">" + inlineCell("A" + n, id) + inlineCell("B" + n, "Canário") + inlineCell("C" + n, "Cria")
         + extra + "</row>";
}

// The tool with its heap bounded: a file that takes memory out of all
// proportion to its size fails here rather than on the machine.
AdminRun importBounded(const QString& database, const QString& file)
{
    // A named variable, not a temporary, so that it lives until the function returns, whichever of
    // the two ways below starts the tool.
    const ProgramLetsGo aside;
#if defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer reserves terabytes of address space at start: under a
    // bound the tool could not start at all. The ordinary build checks the memory.
    const QString prlimit;
#else
    // Empty when the machine has no prlimit.
    const QString prlimit = QStandardPaths::findExecutable(QStringLiteral("prlimit"));
#endif
    // Reached under AddressSanitizer and on machines without prlimit alike. The exit code and the
    // messages are still checked then, but memory is not.
    if (prlimit.isEmpty())
        return runAdmin({QStringLiteral("import-birds"), database, file});
    QProcess p;
    // The bound is 600 000 000 bytes of data segment, set for the child process alone. The double
    // dash ends prlimit's own options, so what follows is the command to run; prlimit replaces
    // itself with that command, and the exit code read below is therefore the tool's.
    p.start(prlimit, {QStringLiteral("--data=600000000"), QStringLiteral("--"), QStringLiteral(NIDOTECA_ADMIN),
                      QStringLiteral("import-birds"), database, file});
    p.waitForFinished(120000);
    AdminRun run;
    // A tool that crashes gets -1, a code no data row expects, so a crash cannot pass for a
    // refusal.
    run.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    run.out = QString::fromUtf8(p.readAllStandardOutput());
    run.err = QString::fromUtf8(p.readAllStandardError());
    return run;
}

// For queries that give one number. QVariant turns a null or a text that is no number into 0, so a
// comparison with 0 does not tell those cases apart.
int count(const db::ConnectionPtr& c, const QString& sql)
{
    return c->scalar(sql).toInt();
}

void exportStock(const AppFixture& app, const QString& path, exchange::Format format)
{
    ExportCatalogue::Entry entry;
    QVERIFY(ExportCatalogue::find(QStringLiteral("plantel"), entry));
    exchange::QuerySource source(app.db(), entry.sql);
    exchange::exportRows(source, path, format, entry.name, app.databasePath());
}

} // namespace

// QtTest runs the function ending in _data first and then the test once per row it added, with
// init and cleanup around each run. The tests that touch a database build their own AppFixture
// inside the function, so no row sees the birds another row left behind.
class ExchangeHostileInputTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Fixes the program's idea of today so that results do not hang on the day the tests run. It
    // is an environment variable because the import tool is a separate process and inherits it
    // from this one.
    void init() { qputenv("NIDOTECA_TODAY", ReportFixture::kToday); }
    // QtTest calls this after a failed row too, so the variable does not outlive the test that set
    // it.
    void cleanup() { qunsetenv("NIDOTECA_TODAY"); }

    void workbookLimits_data();
    void workbookLimits();
    void csvLimits_data();
    void csvLimits();
    void formulasWrittenAsText_data();
    void formulasWrittenAsText();
    void numbersOnImport_data();
    void numbersOnImport();
    void numbersInCardsAndGrids_data();
    void numbersInCardsAndGrids();
    void cagesMatchedExactly_data();
    void cagesMatchedExactly();
    void invisibleCharacters_data();
    void invisibleCharacters();
    void textsComeBackAsTheyWere_data();
    void textsComeBackAsTheyWere();
    void windowSaysTheEncoding();
    void windowChecksManyRowsAside();
};

// Three exit codes tell the outcomes apart: 0 for an import that went through, 1 for a file
// refused as a whole while it is read, 3 for a file that was read but has a row the check refuses.
// The row numbered -5 is one of the last kind: its refusal is what puts the counted line number
// into a message, and since the heading is row 1 the expected number is 2.
void ExchangeHostileInputTest::workbookLimits_data()
{
    QTest::addColumn<QByteArray>("sheet");
    QTest::addColumn<QByteArray>("strings"); // xl/sharedStrings.xml; empty: none
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("said");

    // 2 000 birds, each with a stray cell in the last column Excel has.
    QByteArray rows = headingRow();
    for (int line = 2; line <= 2001; ++line)
        rows += birdRow(line, "X-" + QByteArray::number(line), "<c r=\"XFD" + QByteArray::number(line) + "\"><v>1</v></c>");
    QTest::newRow("a cell in column XFD on every row") << sheetXml(rows) << QByteArray() << 0 << "Aves importadas: 2000";
    // The same far column, but now in the heading row, where it would make the table 16 384
    // columns wide. That is over the limit of 1024, so the whole file is refused.
    QTest::newRow("a heading in column XFD")
        << sheetXml(headingRow(inlineCell("XFD1", "Nota")) + birdRow(2, "X-1")) << QByteArray() << 1
        << "não pode ter mais de 1024 colunas";
    // Over the 32 767 characters a cell may have. Written inline, the text belongs to A2 and the
    // message can name that cell.
    const QByteArray huge(40000, 'A');
    QTest::newRow("a cell of 40 000 characters")
        << sheetXml(headingRow() + birdRow(2, huge)) << QByteArray() << 1 << "a célula A2 tem mais de 32767 caracteres";
    // The cell holds only the index 0 of the first shared text. The texts stand in a part of their
    // own, apart from the cells, and so the expected message names no cell.
    QTest::newRow("a shared text of 40 000 characters")
        << sheetXml(headingRow() + "<row r=\"2\"><c r=\"A2\" t=\"s\"><v>0</v></c></row>")
        << QByteArray("<sst><si><t>" + huge + "</t></si></sst>") << 1 << "um texto de mais de 32767 caracteres";
    // 30 << 20 is 31 457 280 bytes in one inline cell. The expected message is the general one
    // without a cell reference, unlike the 40 000 character cell above, which is reported as A2.
    QTest::newRow("a cell of 30 MB") << sheetXml(headingRow() + birdRow(2, QByteArray(30 << 20, 'B'))) << QByteArray() << 1
                                     << "um texto de mais de 32767 caracteres";
    // Below the cell's limit, above the field's: refused by the check, quoting only its start.
    // A row number the format does not allow is counted on from the row before it.
    QTest::newRow("a row numbered -5")
        << sheetXml(headingRow()
                    + "<row r=\"-5\"><c t=\"inlineStr\"><is><t>Y-1</t></is></c><c t=\"inlineStr\"><is><t>Canário</t>"
                      "</is></c><c t=\"inlineStr\"><is><t>Sem raça</t></is></c></row>")
        << QByteArray() << 3 << "Linha 2";
    // 20 000 characters pass the cell's limit of 32 767, so the file is read and the row check
    // refuses it: code 3, not 1. The message gives the length in place of the text.
    QTest::newRow("a long identification") << sheetXml(headingRow() + birdRow(2, QByteArray(20000, 'C'))) << QByteArray()
                                           << 3 << "a identificação tem 20000 caracteres";
}

// Memory follows the cells a workbook has; past the limits it is refused
// with the reason, and no message repeats a cell's whole text.
void ExchangeHostileInputTest::workbookLimits()
{
    QFETCH(QByteArray, sheet);
    QFETCH(QByteArray, strings);
    QFETCH(int, exitCode);
    QFETCH(QString, said);
    AppFixture app;
    QTemporaryDir dir;
    QList<std::pair<QByteArray, QByteArray>> parts{{"xl/worksheets/sheet1.xml", sheet}};
    // Most rows use inline texts alone, and their workbook is written with no shared strings part
    // at all, a case the reader has to accept.
    if (!strings.isEmpty())
        parts.append({"xl/sharedStrings.xml", strings});
    const QString file = writeWorkbook(dir, QStringLiteral("aves.xlsx"), parts);
    const AdminRun run = importBounded(app.databasePath(), file);
    // The code is compared inside QVERIFY2 so that a failure prints what the tool said, cut to 500
    // characters because the output may be long.
    QVERIFY2(run.exitCode == exitCode, qPrintable(run.err.left(500)));
    // Both streams are searched together: one column of expected texts serves the success count
    // and the refusals.
    QVERIFY2((run.out + run.err).contains(said), qPrintable((run.out + run.err).left(500)));
    // A message that quoted even the 20 000 character identification in full would break this
    // bound.
    QVERIFY2(run.err.size() < 1000, qPrintable(run.err.left(500)));
}

// These files are all refused while being read, so the test expects exit code 1 throughout and the
// rows carry only the bytes and the message.
void ExchangeHostileInputTest::csvLimits_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("said");
    const QByteArray heading = "Identificação;Espécie;Raça\n";
    // The long text is the third field of the line after the heading, hence C2 in the message: CSV
    // cells are named as a sheet's would be.
    QTest::newRow("a field of 40 000 characters") << heading + "X-1;Canário;" + QByteArray(40000, 'x') + "\n"
                                                  << "a célula C2 tem mais de 32767 caracteres";
    // Two semicolons between the names and 5000 after them make 5003 columns, nearly all without a
    // name. Counting only named columns would give four and miss the limit of 1024.
    QTest::newRow("a heading line of 5 000 columns") << "Identificação;Espécie;Raça" + QByteArray(5000, ';') + "Nota\n"
                                                     << "não pode ter mais de 1024 colunas";
    // 1 048 577 data lines are one more than the limit by themselves, so the file is over it
    // whether or not the heading counts. At two bytes a line, the space reserved below is exact
    // and the array does not grow again while it is filled.
    QByteArray many = heading;
    many.reserve(many.size() + 1048577 * 2);
    for (int i = 0; i < 1048577; ++i)
        many += "x\n";
    QTest::newRow("more rows than a sheet has") << many << "mais de 1048576 linhas";
}

void ExchangeHostileInputTest::csvLimits()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, said);
    AppFixture app;
    QTemporaryDir dir;
    const AdminRun run = importBounded(app.databasePath(), writeFile(dir, QStringLiteral("aves.csv"), bytes));
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains(said), qPrintable(run.err.left(500)));
    QVERIFY2(run.err.size() < 1000, qPrintable(run.err.left(500)));
}

// A text is guarded when its first character, after any apostrophes it already starts with, is =,
// +, -, @, a tab or a carriage return. Counting past the apostrophes keeps the way back
// unambiguous: '=x is written as ''=x and the import takes one off, while 'N-1 is written
// unchanged and must keep its own.
void ExchangeHostileInputTest::formulasWrittenAsText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("guarded");
    QTest::newRow("equals") << "=1+1" << true;
    QTest::newRow("plus") << "+A1" << true;
    QTest::newRow("minus") << "-2+3" << true;
    QTest::newRow("at") << "@SUM(A1:A9)" << true;
    QTest::newRow("a command") << "=cmd|' /C calc'!A0" << true;
    QTest::newRow("tab") << "\tT-1" << true;
    QTest::newRow("carriage return") << "\rR-1" << true;
    // Holds the separator of both formats, so the field is quoted in either file and the
    // apostrophe comes after the opening quote.
    QTest::newRow("with the separators") << "=A1;B1,C1" << true;
    QTest::newRow("an apostrophe already") << "'=x" << true;
    QTest::newRow("two apostrophes") << "''+y" << true;
    QTest::newRow("an apostrophe alone") << "'N-1" << false;
    QTest::newRow("a sign inside") << "N=1" << false;
}

// Both kinds of CSV: a text a spreadsheet would run starts with an
// apostrophe, amounts stay numbers, and the import gives back the text (in
// the identification too, unless it holds a control character, which an
// identification may not).
void ExchangeHostileInputTest::formulasWrittenAsText()
{
    QFETCH(QString, text);
    QFETCH(bool, guarded);
    AppFixture app;
    QTemporaryDir dir;
    // A tab or carriage return would get the identification refused on import, so those texts are
    // tried in Saude_Obs alone, under a plain identification.
    const bool control = text.contains(QLatin1Char('\t')) || text.contains(QLatin1Char('\r'));
    const QString id = control ? QStringLiteral("N-1") : text;
    // The amount is negative on purpose of the check below: -2,50 starts with a minus like the
    // guarded texts, yet it is a number and has to stay one.
    app.db()->execute(QStringLiteral("INSERT INTO Passaros (Identificação, Espécie, Raça, [Valor Estimado], Saude_Obs) "
                                     "VALUES (?, 'Canário', 'Cria', ?, ?)"),
                      {id, QVariant::fromValue(Money::fromCents(-250)), text});
    for (const exchange::Format format : {exchange::Format::Csv, exchange::Format::CsvExcel}) {
        const bool excel = format == exchange::Format::CsvExcel;
        const QString path = dir.filePath(excel ? QStringLiteral("excel.csv") : QStringLiteral("plain.csv"));
        exportStock(app, path, format);
        const QString written = QString::fromUtf8(readFile(path));
        // Drops the heading, which ends at the first CRLF. What is left is the single bird's line,
        // including whatever line breaks its texts hold.
        const QString line = written.mid(written.indexOf(QStringLiteral("\r\n")) + 2);
        QVERIFY2(line.contains(QLatin1Char('\'') + text) == guarded, qPrintable(line));
        if (!control) // the identification is the first cell
            QCOMPARE(line.startsWith(QLatin1Char('\'') + text) || line.startsWith(QStringLiteral("\"'") + text), guarded);
        // The separators on both sides show that the amount has neither apostrophe nor quotes. The
        // Excel kind uses semicolons and a decimal comma, the plain kind commas and a decimal
        // point.
        QVERIFY2(line.contains(excel ? QStringLiteral(";-2,50;") : QStringLiteral(",-2.50,")), qPrintable(line));

        // Emptied so that the import does not meet the same identification again. The second
        // format then exports the bird the first import stored, so the text has to survive two
        // round trips in a row.
        app.db()->execute(QStringLiteral("DELETE FROM Passaros"));
        const AdminRun run = runAdminWhileProgramLetsGo({QStringLiteral("import-birds"), app.databasePath(), path});
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        const auto rows = app.db()->rows(QStringLiteral("SELECT Identificação, Saude_Obs, [Valor Estimado] FROM Passaros"));
        QCOMPARE(rows.size(), size_t(1));
        QCOMPARE(rows[0].value(0).toString(), id);
        QCOMPARE(rows[0].value(1).toString(), text);
        QCOMPARE(rows[0].value(2).value<Money>().cents(), -250);
    }
}

// A single separator followed by exactly three digits may be a decimal mark or a grouping mark:
// 1,234 is either 1.234 or 1234, so it is refused. With both separators present the last one is
// the decimal: 1.234,50 and 1,234.50 both give 123 450 cents. The value column is used for CSV
// files only; for a workbook the first column holds the whole cell.
void ExchangeHostileInputTest::numbersOnImport_data()
{
    QTest::addColumn<QByteArray>("file");   // "csv" or a workbook's cell XML for column B
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QVariant>("stored");   // invalid: refused
    QTest::addColumn<QString>("reason");
    // A QVariant without a value is invalid, which the test takes to mean that the row must be
    // refused.
    const QVariant refused;
    const auto cents = [](qint64 c) { return QVariant::fromValue(Money::fromCents(c)); };
    QTest::newRow("comma and three digits") << QByteArray("csv") << QByteArray("1,234") << "Valor Estimado" << refused
                                            << "valor inválido em Valor Estimado: \"1,234\"";
    QTest::newRow("point and three digits") << QByteArray("csv") << QByteArray("1.234") << "Valor Estimado" << refused
                                            << "valor inválido em Valor Estimado: \"1.234\"";
    QTest::newRow("grouped with points") << QByteArray("csv") << QByteArray("1.234,50") << "Valor Estimado" << cents(123450)
                                         << "";
    QTest::newRow("grouped with commas") << QByteArray("csv") << QByteArray("1,234.50") << "Valor Estimado" << cents(123450)
                                         << "";
    // Also three digits after a comma, but a group cannot follow a lone nought, so this reads one
    // way only: 0.125, or 12.5 cents, rounded up to 13.
    QTest::newRow("a leading nought") << QByteArray("csv") << QByteArray("0,125") << "Valor Estimado" << cents(13) << "";
    QTest::newRow("Arabic-Indic digits") << QByteArray("csv") << QString::fromUtf8("١٢٣").toUtf8() << "Valor Estimado"
                                         << cents(12300) << "";
    QTest::newRow("full-width digits") << QByteArray("csv") << QString::fromUtf8("１２,５").toUtf8() << "Valor Estimado"
                                       << cents(1250) << "";
    // Common number parsers accept this word as a value, so the import has to turn it away itself.
    QTest::newRow("a text infinity") << QByteArray("csv") << QByteArray("inf") << "Valor Estimado" << refused
                                     << "valor inválido";
    QTest::newRow("an exponent") << QByteArray("csv") << QByteArray("1e20") << "Valor Estimado" << refused << "valor inválido";
    QTest::newRow("a weight of infinity") << QByteArray("csv") << QByteArray("-inf") << "Peso_1Ano" << refused
                                          << "número inválido em Peso_1Ano";
    QTest::newRow("a weight that reads two ways") << QByteArray("csv") << QByteArray("1,234") << "Peso_1Ano" << refused
                                                  << "número inválido em Peso_1Ano";
    QTest::newRow("a weight") << QByteArray("csv") << QByteArray("31,5") << "Peso_1Ano" << QVariant(31.5) << "";
    // In cents this would be 1e22, far past the 9.2e18 or so that a 64-bit integer holds;
    // converting it unchecked would store some other amount.
    QTest::newRow("workbook amount 1e20") << QByteArray("<c r=\"B2\"><v>1e20</v></c>") << QByteArray("1e20")
                                          << "Valor Estimado" << refused << "valor inválido em Valor Estimado";
    QTest::newRow("workbook amount inf") << QByteArray("<c r=\"B2\"><v>inf</v></c>") << QByteArray("inf") << "Valor Estimado"
                                         << refused << "valor inválido em Valor Estimado";
    QTest::newRow("workbook weight nan") << QByteArray("<c r=\"B2\"><v>nan</v></c>") << QByteArray("nan") << "Peso_1Ano"
                                         << refused << "número inválido em Peso_1Ano";
    // Numbers in a workbook's XML are written with a decimal point whatever the language, so none
    // of the doubts about separators arise: 1234.5 is 123 450 cents.
    QTest::newRow("workbook amount") << QByteArray("<c r=\"B2\"><v>1234.5</v></c>") << QByteArray() << "Valor Estimado"
                                     << cents(123450) << "";
    // The attribute s="1" picks the second cell format of the styles part the test writes, a date
    // format, so the number is read as a count of days. This one is finite but too large for an
    // integer day count.
    QTest::newRow("date serial 1e300") << QByteArray("<c r=\"B2\" s=\"1\"><v>1e300</v></c>") << QByteArray()
                                       << "Nascimento" << refused << "data inválida em Nascimento";
    QTest::newRow("date serial nan") << QByteArray("<c r=\"B2\" s=\"1\"><v>nan</v></c>") << QByteArray() << "Nascimento"
                                     << refused << "data inválida em Nascimento";
    QTest::newRow("date serial -1e6") << QByteArray("<c r=\"B2\" s=\"1\"><v>-1e6</v></c>") << QByteArray() << "Nascimento"
                                      << refused << "data inválida em Nascimento";
    // Day 0 falls on 30 December 1899 for dates of this age. Day 45 352 is 1 March 2024, so 45 356
    // is 5 March.
    QTest::newRow("date serial") << QByteArray("<c r=\"B2\" s=\"1\"><v>45356</v></c>") << QByteArray() << "Nascimento"
                                 << QVariant(QDate(2024, 3, 5)) << "";
}

// An amount, weight or date is read as it is meant or refused with its line
// and the reason; never stored as something else.
void ExchangeHostileInputTest::numbersOnImport()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, value);
    QFETCH(QString, field);
    QFETCH(QVariant, stored);
    QFETCH(QString, reason);
    AppFixture app;
    QTemporaryDir dir;
    QString path;
    // The value is quoted so that a comma or point inside it stays part of one field. The field's
    // own name serves as the heading, which sends the value to the right column.
    if (file == "csv") {
        path = writeFile(dir, QStringLiteral("aves.csv"),
                         "Identificação;" + field.toUtf8() + ";Espécie;Raça\nN-1;\"" + value + "\";Canário;Cria\n");
    } else {
        // Formats are picked by position: 0 is the general one and 1 is number format 14, a
        // built-in date. The date rows depend on this order through their s="1".
        const QByteArray styles = "<styleSheet><cellXfs count=\"2\"><xf numFmtId=\"0\"/><xf numFmtId=\"14\"/></cellXfs>"
                                  "</styleSheet>";
        const QByteArray rows = "<row r=\"1\">" + inlineCell("A1", "Identificação") + inlineCell("B1", field.toUtf8())
                              + inlineCell("C1", "Espécie") + inlineCell("D1", "Raça") + "</row><row r=\"2\">"
                              + inlineCell("A2", "N-1") + file + inlineCell("C2", "Canário") + inlineCell("D2", "Cria")
                              + "</row>";
        path = writeWorkbook(dir, QStringLiteral("aves.xlsx"), {{"xl/worksheets/sheet1.xml", sheetXml(rows)}, {"xl/styles.xml", styles}});
    }
    const AdminRun run = runAdminWhileProgramLetsGo({QStringLiteral("import-birds"), app.databasePath(), path});
    if (!stored.isValid()) {
        // The message has to give the line and the identification before the reason, and the empty
        // table shows that nothing of the refused file was stored.
        QCOMPARE(run.exitCode, 3);
        QVERIFY2(run.err.contains(QStringLiteral("Linha 2 (N-1): ") + reason), qPrintable(run.err));
        QCOMPARE(count(app.db(), QStringLiteral("SELECT COUNT(*) FROM Passaros")), 0);
    } else {
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        // The name stands in brackets because fields such as Valor Estimado contain a blank. One
        // bird was imported, so no condition is needed.
        QCOMPARE(app.db()->scalar(QStringLiteral("SELECT [%1] FROM Passaros").arg(field)), stored);
    }
}

// The kind travels as an int and is cast back in the test, so the column type needs no
// registration with Qt's meta-type system.
void ExchangeHostileInputTest::numbersInCardsAndGrids_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVariant>("value"); // invalid: refused
    const int money = int(db::ValueKind::Money), real = int(db::ValueKind::Real), integer = int(db::ValueKind::Integer);
    QTest::newRow("amount 1,234") << money << "1,234" << QVariant();
    QTest::newRow("amount 1.234") << money << "1.234" << QVariant();
    QTest::newRow("amount 1.234,50") << money << "1.234,50" << QVariant::fromValue(Money::fromCents(123450));
    QTest::newRow("amount in Arabic-Indic digits") << money << QString::fromUtf8("٥") << QVariant::fromValue(Money::fromCents(500));
    QTest::newRow("weight 1,234") << real << "1,234" << QVariant();
    QTest::newRow("weight inf") << real << "inf" << QVariant();
    QTest::newRow("weight nan") << real << "nan" << QVariant();
    QTest::newRow("weight 12,5") << real << "12,5" << QVariant(12.5);
    QTest::newRow("count in full-width digits") << integer << QString::fromUtf8("１２") << QVariant(12LL);
    // A count with a fraction is refused, not rounded or cut to 1.
    QTest::newRow("count 1.5") << integer << "1.5" << QVariant();
}

// The record card and the grids parse typed numbers by the same rules as the import.
void ExchangeHostileInputTest::numbersInCardsAndGrids()
{
    QFETCH(int, kind);
    QFETCH(QString, text);
    QFETCH(QVariant, value);
    // The parser is called directly, without a window or a database, on a field that has only a
    // name and a kind set.
    db::Field field;
    field.name = QStringLiteral("Campo");
    field.type.kind = db::ValueKind(kind);
    QVariant parsed;
    QString message;
    const bool ok = CellFormat::parse(text, field, parsed, message);
    // A value is expected exactly when parsing succeeds, and a refusal has to come with a message
    // for the user.
    QCOMPARE(ok, value.isValid());
    if (ok)
        QCOMPARE(parsed, value);
    else
        QVERIFY(!message.isEmpty());
}

// The test sets up A-1 and A1 side by side, so a match that ignored punctuation could put the bird
// in the wrong cage. B2 exists as well, yet "B 2" and "B2." must not find it. "FA" equals neither
// Fa nor fA as written and matches both when case is ignored, so the message names the two
// candidates.
void ExchangeHostileInputTest::cagesMatchedExactly_data()
{
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("cage"); // empty: refused
    QTest::addColumn<QString>("reason");
    QTest::newRow("with a hyphen") << "A-1" << "A-1" << "";
    QTest::newRow("without") << "A1" << "A1" << "";
    QTest::newRow("another case") << "a-1" << "A-1" << "";
    QTest::newRow("by its name") << "Voadeira grande" << "V9" << "";
    QTest::newRow("with a blank") << "B 2" << "" << "Gaiola desconhecido: \"B 2\"";
    QTest::newRow("with a point") << "B2." << "" << "Gaiola desconhecido: \"B2.\"";
    QTest::newRow("two by case") << "FA" << "" << "Gaiola ambíguo: \"FA\" pode ser Fa ou fA";
}

// A cage is the one written, or the one written in another case; nothing looser.
void ExchangeHostileInputTest::cagesMatchedExactly()
{
    QFETCH(QString, written);
    QFETCH(QString, cage);
    QFETCH(QString, reason);
    AppFixture app;
    for (const char* code : {"A-1", "A1", "B2", "Fa", "fA"})
        app.db()->execute(QStringLiteral("INSERT INTO Gaiolas (CodGaiola) VALUES (?)"), {QString::fromUtf8(code)});
    app.db()->execute(QStringLiteral("INSERT INTO Gaiolas (CodGaiola, Identificação) VALUES ('V9', 'Voadeira grande')"));
    QTemporaryDir dir;
    const QString file = writeFile(dir, QStringLiteral("aves.csv"),
                                   "Identificação;Espécie;Raça;Gaiola\nN-1;Canário;Cria;" + written.toUtf8() + "\n");
    const AdminRun run = runAdminWhileProgramLetsGo({QStringLiteral("import-birds"), app.databasePath(), file});
    if (cage.isEmpty()) {
        QCOMPARE(run.exitCode, 3);
        QVERIFY2(run.err.contains(QStringLiteral("Linha 2 (N-1): ") + reason), qPrintable(run.err));
    } else {
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        // What is stored is the cage's own code, not the text in the file: a-1 becomes A-1, and
        // the name Voadeira grande becomes V9.
        QCOMPARE(app.db()->scalar(QStringLiteral("SELECT Gaiola FROM Passaros")).toString(), cage);
    }
}

void ExchangeHostileInputTest::invisibleCharacters_data()
{
    QTest::addColumn<QString>("identification");
    QTest::addColumn<QString>("ring");
    QTest::addColumn<QString>("sex");
    QTest::addColumn<QString>("stored"); // empty: refused
    QTest::addColumn<QString>("reason");
    const QChar bom(0xFEFF);
    QTest::newRow("a mark at the start") << bom + QStringLiteral("N-1") << "R1" << "M" << "N-1" << "";
    // The mark must be gone before identifications are compared. Otherwise this bird would count
    // as new beside CAN-1, and the two would look the same on screen.
    QTest::newRow("a mark at the start of a bird there is") << bom + QStringLiteral("CAN-1") << "R1" << "M" << ""
                                                            << "já existe uma ave com esta identificação no Plantel";
    QTest::newRow("a zero-width space") << QString::fromUtf8("N\u200B1") << "R1" << "M" << ""
                                        << "a identificação tem um carácter invisível ou de controlo (U+200B)";
    QTest::newRow("a bell") << QString::fromUtf8("N\a1") << "R1" << "M" << ""
                            << "a identificação tem um carácter invisível ou de controlo (U+0007)";
    // The same character that is dropped at the start of a text is refused within it.
    QTest::newRow("a mark inside") << QStringLiteral("N-") + bom + QStringLiteral("1") << "R1" << "M" << ""
                                   << "(U+FEFF)";
    QTest::newRow("in the ring") << "N-1" << QString::fromUtf8("R\u200D1") << "M" << ""
                                 << "Anilha tem um carácter invisível ou de controlo (U+200D)";
    QTest::newRow("in a code") << "N-1" << "R1" << QString::fromUtf8("M\u200E") << ""
                               << "Sexo tem um carácter invisível ou de controlo (U+200E)";
}

// A byte-order mark is left out; other characters nobody sees are refused with the line.
void ExchangeHostileInputTest::invisibleCharacters()
{
    QFETCH(QString, identification);
    QFETCH(QString, ring);
    QFETCH(QString, sex);
    QFETCH(QString, stored);
    QFETCH(QString, reason);
    AppFixture app;
    // Supplies the bird CAN-1 that the duplicate row runs into. The table is therefore not empty,
    // which is why the count is taken before the import and compared afterwards.
    ReportFixture::fill(app.db());
    const int before = count(app.db(), QStringLiteral("SELECT COUNT(*) FROM Passaros"));
    QTemporaryDir dir;
    const QString file = writeFile(dir, QStringLiteral("aves.csv"),
                                   ("Identificação;Anilha;Sexo;Espécie;Raça\nOK-1;R0;F;Canário;Cria\n" + identification
                                    + QLatin1Char(';') + ring + QLatin1Char(';') + sex + ";Canário;Cria\n")
                                       .toUtf8());
    const AdminRun run = runAdminWhileProgramLetsGo({QStringLiteral("import-birds"), app.databasePath(), file});
    if (stored.isEmpty()) {
        QCOMPARE(run.exitCode, 3);
        QVERIFY2(run.err.contains(QStringLiteral("Linha 3")) && run.err.contains(reason), qPrintable(run.err));
        QCOMPARE(count(app.db(), QStringLiteral("SELECT COUNT(*) FROM Passaros")), before);
    } else {
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        // Looked up by ring, since a search by identification would miss the bird if a mark were
        // still in it. The bytes are compared because a leftover mark does not show in printed
        // text.
        const QString id = app.db()->scalar(QStringLiteral("SELECT Identificação FROM Passaros WHERE Anilha = 'R1'")).toString();
        QCOMPARE(id.toUtf8(), stored.toUtf8());
    }
}

void ExchangeHostileInputTest::textsComeBackAsTheyWere_data()
{
    QTest::addColumn<QString>("extension");
    QTest::newRow("CSV") << "csv";
    QTest::newRow("Excel") << "xlsx";
}

// Blanks around a text, a carriage return, and texts that look like the
// workbook's own escapes come back from an export exactly.
void ExchangeHostileInputTest::textsComeBackAsTheyWere()
{
    QFETCH(QString, extension);
    AppFixture app;
    // A workbook writes some characters as _xHHHH_ with their code in hexadecimal. Left unescaped
    // on export, the literal text _x000D_ would come back as a carriage return and x_x0041_y as
    // xAy, while a real carriage return would be turned into a line feed by XML's own rules.
    const QStringList texts{QStringLiteral(" 007 "), QStringLiteral("a\rb"), QStringLiteral("_x000D_"),
                            QStringLiteral("x_x0041_y"), QStringLiteral("_x005F_"), QStringLiteral("linha\r\noutra  ")};
    int n = 0;
    for (const QString& text : texts)
        app.db()->execute(QStringLiteral("INSERT INTO Passaros (Identificação, Espécie, Raça, Saude_Obs) "
                                         "VALUES (?, 'Canário', 'Cria', ?)"),
                          {QStringLiteral("T-%1").arg(++n), text});
    // The same blanks in an identification: trimming would give 007, and reading it as a number 7.
    app.db()->execute(QStringLiteral("INSERT INTO Passaros (Identificação, Espécie, Raça) VALUES (' 007 ', 'Canário', 'Cria')"));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("plantel.") + extension);
    // Here the export goes through the command line tool. Nothing but the file's extension differs
    // between the two data rows, so that is what selects the format.
    QCOMPARE(runAdmin({QStringLiteral("export"), app.databasePath(), QStringLiteral("plantel"), QStringLiteral("-o"), path})
                 .exitCode,
             0);
    app.db()->execute(QStringLiteral("DELETE FROM Passaros"));
    const AdminRun run = runAdminWhileProgramLetsGo({QStringLiteral("import-birds"), app.databasePath(), path});
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    // Counting starts again so that T-1, T-2 and so on meet the same texts as when they were
    // inserted.
    n = 0;
    for (const QString& text : texts)
        QCOMPARE(app.db()
                     ->scalar(QStringLiteral("SELECT Saude_Obs FROM Passaros WHERE Identificação = ?"), {QStringLiteral("T-%1").arg(++n)})
                     .toString(),
                 text);
    QCOMPARE(count(app.db(), QStringLiteral("SELECT COUNT(*) FROM Passaros WHERE Identificação = ' 007 '")), 1);
}

// The window's summary of a check names the encoding the file was read in.
void ExchangeHostileInputTest::windowSaysTheEncoding()
{
    AppFixture app;
    MessageRecorder messages;
    QTemporaryDir dir;
    // In UTF-8 the byte E7 has to be followed by continuation bytes, and E3 is not one, so the
    // file cannot be UTF-8. Two literals are split after the escape because a hexadecimal escape
    // takes in all the hex digits that follow: joined up, \xE9cie would swallow the c.
    const QString file = writeFile(dir, QStringLiteral("aves.csv"),
                                   "Identifica\xE7\xE3o;Esp\xE9" "cie;Ra\xE7" "a\nA\xC7\xC3O-1;Can\xE1rio;Cria\n");
    frmMDI mdi;
    mdi.show();
    // The window is driven by object names alone. Renaming an action or widget in the interface
    // makes findChild return null here, without an error when compiling.
    mdi.findChild<QAction*>(QStringLiteral("mnuAvImportar"))->trigger();
    QWidget* w = mdi.mdiArea()->activeSubWindow()->widget();
    w->findChild<QLineEdit*>(QStringLiteral("txtFicheiro"))->setText(file);
    // Reading comes before checking, and the summary is looked at straight after the second click.
    w->findChild<QPushButton*>(QStringLiteral("cmdLer"))->click();
    w->findChild<QPushButton*>(QStringLiteral("cmdVerificar"))->click();
    const QString summary = w->findChild<QLabel*>(QStringLiteral("lblResumo"))->text();
    QVERIFY2(summary.contains(QStringLiteral("Windows-1252")), qPrintable(summary));
}

// 300 000 refused rows: the check runs aside with its progress and can be
// cancelled; its result is listed a thousand rows at a time.
void ExchangeHostileInputTest::windowChecksManyRowsAside()
{
    AppFixture app;
    MessageRecorder messages;
    QTemporaryDir dir;
    // Pombo is a species the check refuses, so all 300 000 rows have a result to list. Bird number
    // i stands on line i + 2, after the heading.
    QByteArray bytes = "Identificação;Espécie;Raça\n";
    for (int i = 0; i < 300000; ++i)
        bytes += "X-" + QByteArray::number(i) + ";Pombo;Cria\n";
    const QString file = writeFile(dir, QStringLiteral("aves.csv"), bytes);
    frmMDI mdi;
    mdi.show();
    mdi.findChild<QAction*>(QStringLiteral("mnuAvImportar"))->trigger();
    QWidget* w = mdi.mdiArea()->activeSubWindow()->widget();
    w->findChild<QLineEdit*>(QStringLiteral("txtFicheiro"))->setText(file);
    w->findChild<QPushButton*>(QStringLiteral("cmdLer"))->click();
    auto* preview = w->findChild<QTableWidget*>(QStringLiteral("grdPrevia"));
    auto* summary = w->findChild<QLabel*>(QStringLiteral("lblResumo"));

    // "Cancelar" as soon as the progress shows.
    bool cancelled = false;
    // The click on cmdVerificar below returns only when the check is over, so nothing after it
    // could press "Cancelar" in time. The timer is started first and fires from the events handled
    // while the check runs. The flag limits it to one press.
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* progress = qobject_cast<QProgressDialog*>(top);
            if (progress && progress->objectName() == QLatin1String("dlgProgresso") && progress->isVisible() && !cancelled) {
                cancelled = true;
                progress->findChild<QPushButton*>()->click();
            }
        }
    });
    poll.start(10);
    w->findChild<QPushButton*>(QStringLiteral("cmdVerificar"))->click();
    poll.stop();
    // Fails if the check ended without its progress window ever being seen; otherwise a check that
    // blocked the window could go unnoticed.
    QVERIFY(cancelled);
    QVERIFY2(summary->text().contains(QStringLiteral("cancelada")), qPrintable(summary->text()));
    // A cancelled check lists no partial results.
    QCOMPARE(preview->rowCount(), 0);

    // The check is started again without reading the file anew: cancelling must leave the window
    // ready for another run.
    w->findChild<QPushButton*>(QStringLiteral("cmdVerificar"))->click();
    QVERIFY2(summary->text().startsWith(QStringLiteral("300000 linhas: 0 aceites, 300000 recusadas.")),
             qPrintable(summary->text()));
    QCOMPARE(preview->rowCount(), 1000);
    QCOMPARE(preview->item(0, 0)->text(), QStringLiteral("2"));
    QCOMPARE(preview->item(0, 2)->text(), QStringLiteral("Pombo"));
    auto* page = w->findChild<QLabel*>(QStringLiteral("lblPagina"));
    QVERIFY2(page->text().contains(QStringLiteral("página 1 de 300")), qPrintable(page->text()));
    w->findChild<QPushButton*>(QStringLiteral("cmdSeguinte"))->click();
    QCOMPARE(preview->item(0, 0)->text(), QStringLiteral("1002"));
    QCOMPARE(preview->item(0, 1)->text(), QStringLiteral("X-1000"));
    QVERIFY(w->findChild<QPushButton*>(QStringLiteral("cmdAnterior"))->isEnabled());
    // With no accepted rows there is nothing to import, and the button stays disabled.
    QVERIFY(!w->findChild<QPushButton*>(QStringLiteral("cmdImportar"))->isEnabled());
}

// QTEST_MAIN supplies main and the application object the windows need. The .moc file is included
// because a class with Q_OBJECT is defined in this .cpp and not in a header; without it the class
// would fail to link.
QTEST_MAIN(ExchangeHostileInputTest)
#include "ExchangeHostileInputTest.moc"
