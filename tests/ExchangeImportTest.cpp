// Import of birds: the checks of every row (a table of bad rows), the file's
// encoding, the round trip through CSV and Excel, the window with its mapping
// step, and the one unit of work.
#include "ReportFixture.h"
#include "TestSupport.h"

#include "core/data/Connection.h"
#include "core/data/DbConnection.h"
#include "core/data/Money.h"
#include "core/data/SettingsStore.h"
#include "app/frmMDI.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace TestSupport;

namespace {

const QByteArray Heading = "Identificação;Anilha;Espécie;Raça;Sexo;Estado;Nascimento;Valor Estimado;Gaiola\n";

// Reads through the connection it is given, so a test sees what is stored and not what a tool or
// window reported. The table name goes into the SQL text because a name cannot be a bound
// parameter; callers pass fixed names.
int count(const db::ConnectionPtr& c, const QString& table)
{
    return c->scalar(QStringLiteral("SELECT COUNT(*) FROM [%1]").arg(table)).toInt();
}


} // namespace

// Each test function builds its own AppFixture, and Qt Test runs a function once for every row of
// its _data partner, so no case sees birds left by another. The encoding, window and good row
// tests count on Passaros starting empty.
class ExchangeImportTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs before every test function and every data row, so the day is fixed before any fixture,
    // tool or window of the case is made.
    void init() { qputenv("NIDOTECA_TODAY", ReportFixture::kToday); }
    // Qt Test calls this after a failed case as well, so the fixed day does not leak into the next
    // one.
    void cleanup() { qunsetenv("NIDOTECA_TODAY"); }

    void badRowsRefusedAndNothingWritten_data();
    void badRowsRefusedAndNothingWritten();
    void goodRowsTakeCodesNamesAndDates();
    void encodings_data();
    void encodings();
    void roundTrip_data();
    void roundTrip();
    void windowMapsChecksAndImports();
    void windowNamesEveryColumnLeftOut();
    void allOrNothing();
};

// Each case is one line of the file as raw bytes and a piece of the text the refusal must contain.
// The reason may be a fragment, since the test looks for it inside the error output.
void ExchangeImportTest::badRowsRefusedAndNothingWritten_data()
{
    QTest::addColumn<QByteArray>("row");
    QTest::addColumn<QString>("reason");
    QTest::newRow("no identification") << QByteArray(";R1;Canário;Cria;M;N;;;") << "falta a identificação";
    // The bird it collides with has to come from ReportFixture::fill, because the import test
    // stores nothing else beforehand.
    QTest::newRow("already in the stock") << QByteArray("can-1;R1;Canário;Cria;M;N;;;")
                                          << "já existe uma ave com esta identificação no Plantel";
    QTest::newRow("already in the archive") << QByteArray("CAN-OLD;R1;Canário;Cria;M;N;;;")
                                            << "já existe uma ave com esta identificação no Arquivo";
    QTest::newRow("twice in the file") << QByteArray("NEW-1;R1;Canário;Cria;M;N;;;") << "repetida no ficheiro (linha 2)";
    QTest::newRow("unknown species") << QByteArray("X-1;R1;Pombo;Cria;M;N;;;") << "espécie desconhecida: \"Pombo\"";
    // The breed is looked up within the species of the row, and the reason names both.
    QTest::newRow("unknown breed") << QByteArray("X-1;R1;Canário;Lizard;M;N;;;")
                                   << "raça desconhecida na espécie Canário: \"Lizard\"";
    QTest::newRow("no species") << QByteArray("X-1;R1;;Cria;M;N;;;") << "falta a espécie";
    QTest::newRow("unknown sex") << QByteArray("X-1;R1;Canário;Cria;Q;N;;;") << "Sexo desconhecido: \"Q\"";
    QTest::newRow("unknown state") << QByteArray("X-1;R1;Canário;Cria;M;Fugido;;;") << "Estado desconhecido: \"Fugido\"";
    QTest::newRow("unknown cage") << QByteArray("X-1;R1;Canário;Cria;M;N;;;G99") << "Gaiola desconhecido: \"G99\"";
    // Well formed, but February 2024 has 29 days. The date must be refused and not rolled over to
    // 1 March.
    QTest::newRow("a date that is not one") << QByteArray("X-1;R1;Canário;Cria;M;N;2024/02/30;;")
                                            << "data inválida em Nascimento: \"2024/02/30\"";
    // In the day first form 31 would be the month. The import must not swap the two numbers to
    // make a date of it.
    QTest::newRow("month first") << QByteArray("X-1;R1;Canário;Cria;M;N;03/31/2024;;")
                                 << "data inválida em Nascimento";
    QTest::newRow("not an amount") << QByteArray("X-1;R1;Canário;Cria;M;N;;doze;") << "valor inválido em Valor Estimado";
    // The ring is 31 characters, one more than the field takes, so this sits right at the limit.
    // It is refused and not cut to 30.
    QTest::newRow("ring too long") << QByteArray("X-1;") + QByteArray(31, 'R') + ";Canário;Cria;M;N;;;"
                                   << "Anilha tem 31 caracteres e o campo só aceita 30";
    // Three faults in one row give three reasons joined by "; " in the order of the columns. The
    // text runs straight from species to sex, so a breed under an unknown species must not add a
    // reason of its own.
    QTest::newRow("several at once") << QByteArray(";R1;Pombo;Cria;Q;N;;;")
                                     << "falta a identificação; espécie desconhecida: \"Pombo\"; Sexo desconhecido";
}

// One good row, then the bad one: the tool prints the bad row's line and
// reasons, exits 3, and the database is as it was.
void ExchangeImportTest::badRowsRefusedAndNothingWritten()
{
    QFETCH(QByteArray, row);
    QFETCH(QString, reason);
    AppFixture app;
    ReportFixture::fill(app.db());
    QTemporaryDir dir;
    const QString file = writeFile(dir, QStringLiteral("aves.csv"), Heading + "NEW-1;R1;Canário;Cria;M;N;;;\n" + row + "\n");
    // Taken after the fixture is filled, since that already puts birds into the table.
    const int before = count(app.db(), QStringLiteral("Passaros"));
    const AdminRun run = runAdminWhileProgramLetsGo({QStringLiteral("import-birds"), app.databasePath(), file});
    // Refused rows end with 3, while a file whose encoding is refused ends with 1, as the
    // encodings test expects.
    QCOMPARE(run.exitCode, 3);
    QVERIFY2(run.err.contains(QStringLiteral("Linha 3")) && run.err.contains(reason), qPrintable(run.err));
    // The search minds case: the repeated row's reason holds "linha 2" in small letters and does
    // not trip it. A capital "Linha 2" would mean that the good row was reported too.
    QVERIFY2(!run.err.contains(QStringLiteral("Linha 2")), qPrintable(run.err));
    // An equal count covers the good row as well: one refusal keeps NEW-1 out of the stock.
    QCOMPARE(count(app.db(), QStringLiteral("Passaros")), before);
}

// Codes or names, any case and accents, the three date forms, amounts with a comma.
void ExchangeImportTest::goodRowsTakeCodesNamesAndDates()
{
    AppFixture app;
    QTemporaryDir dir;
    // Commas separate the columns here, so the amount with a decimal comma needs its quotes. The
    // headings vary in accents, case and an underscore and must still find their fields; "anel"
    // finds none.
    const QString file = writeFile(dir, QStringLiteral("aves.csv"),
                                   "IDENTIFICACAO,anel,especie,RAÇA,sexo,estado,nascimento,Valor_Estimado,gaiola\n"
                                   "N-1,A1,canario,cria,Macho,normal,2024/03/05,\"12,50\",G01\n"
                                   "N-2,A2,Canário,Cria,f,R,05/03/2024,1 234.5 €,Voadeira\n"
                                   "N-3,,CANÁRIO,CRIA,,,2024-03-05,,\n");
    const AdminRun run = runAdminWhileProgramLetsGo({QStringLiteral("import-birds"), app.databasePath(), file});
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.out.contains(QStringLiteral("Coluna ignorada: \"anel\"")), qPrintable(run.out));
    // The order of the columns matters, as the checks below pick values by position: 1 is the
    // ring, 4 the sex, 6 the birth date.
    auto rows = app.db()->rows(QStringLiteral(
        "SELECT Identificação, Anilha, Espécie, Raça, Sexo, Estado, Nascimento, [Valor Estimado], Gaiola FROM Passaros "
        "ORDER BY Identificação"));
    QCOMPARE(rows.size(), size_t(3));
    // The file gives A1 under "anel", a column that was ignored, so the ring stays null. It is
    // checked by itself and then taken out, which leaves eight values for the comparison below.
    QVERIFY(rows[0].value(1).isNull());
    rows[0].removeAt(1);
    // "canario" and "cria" come back in the spelling of the lists, "Macho" as M, "normal" as N,
    // and "12,50" as 1250 cents.
    QCOMPARE(rows[0], (QVariantList{"N-1", "Canário", "Cria", "M", "N", QDate(2024, 3, 5),
                                    QVariant::fromValue(Money::fromCents(1250)), "G01"}));
    // From position 4 on: "f" gives F, 05/03/2024 is read day first as 5 March, "1 234.5 €" gives
    // 123450 cents and the cage name Voadeira its code V01.
    QCOMPARE(rows[1].mid(4), (QVariantList{"F", "R", QDate(2024, 3, 5), QVariant::fromValue(Money::fromCents(123450)), "V01"}));
    // The third row leaves ring, sex, state, amount and cage empty and is still accepted; its date
    // uses the form with dashes.
    QCOMPARE(rows[2].value(6), QVariant(QDate(2024, 3, 5)));
}

void ExchangeImportTest::encodings_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("identification"); // empty: refused
    QTest::addColumn<QString>("said");
    // The literal is UTF-8. Both identification and species carry accents, so a wrong decoding
    // shows in the heading match, in the lookup and in the stored text.
    const QByteArray row = "Identificação;Espécie;Raça\nÁ-1;Canário;Cria\n";
    QTest::newRow("UTF-8") << row << "Á-1" << "Codificação: UTF-8";
    // The three bytes of the mark stand before the first heading and must not count as part of it,
    // or the identification column would not be recognised.
    QTest::newRow("UTF-8 with its mark") << QByteArray("\xEF\xBB\xBF") + row << "Á-1" << "Codificação: UTF-8";
    // With a euro sign, which only the Windows code page has.
    QTest::newRow("Windows-1252") << QByteArray("Identifica\xE7\xE3o;Esp\xE9" "cie;Ra\xE7" "a;Nota\n\xC1-1;Can\xE1rio;Cria;5 \x80\n")
                                  << "Á-1" << "Windows-1252";
    // FF FE announces little-endian UTF-16. The text is appended as its code units, two bytes
    // each, hence the size times two.
    QByteArray utf16("\xFF\xFE");
    const QString text = QString::fromUtf8(row);
    utf16.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    QTest::newRow("UTF-16 with its mark") << utf16 << "Á-1" << "UTF-16";
    // The same bytes with the two of the mark cut off. Every second byte of the plain letters is
    // then zero, and the file is refused as not being text.
    QTest::newRow("UTF-16 without a mark") << utf16.mid(2) << "" << "não é texto";
    // Whole words of Cyrillic in their code pages land on Latin-1 letters: refused, not read as "éÁÎ".
    QTest::newRow("KOI8-R") << QByteArray("Identificacao;Especie;Raca\n\xE9\xD7\xC1\xCE-1;Can\xE1rio;Cria\n") << ""
                            << "a codificação do ficheiro não pode ser decidida";
    // Six bytes above 0x7F in a row make up the identification, each of them a letter in
    // Windows-1252 too. The headings are plain ASCII, so the doubt comes from the data.
    QTest::newRow("Windows-1251") << QByteArray("Identificacao;Especie;Raca\n\xCF\xE5\xF2\xF0\xEE\xE2;Can\xE1rio;Cria\n")
                                  << "" << "a codificação do ficheiro não pode ser decidida";
    // The counterpart of the two Cyrillic cases: Ç and Ã are two high bytes side by side, which
    // Portuguese has, and must not be enough to refuse. The literals are split because a hex
    // escape would otherwise swallow the c or a after it as further digits.
    QTest::newRow("Windows-1252 with two accents side by side")
        << QByteArray("Identifica\xE7\xE3o;Esp\xE9" "cie;Ra\xE7" "a\nA\xC7\xC3O-1;Can\xE1rio;Cria\n") << "AÇÃO-1"
        << "Windows-1252";
    // Latin-1 gives one byte for each letter, and the 1 of "Á-1" becomes 0x81, which Windows-1252
    // leaves unassigned.
    QTest::newRow("a byte no code page has") << QString::fromUtf8(row).toLatin1().replace("1", "\x81") << ""
                                             << "a codificação do ficheiro não foi reconhecida";
}

// A file is read in its own encoding or refused with the reason, never read as garbage.
void ExchangeImportTest::encodings()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, identification);
    QFETCH(QString, said);
    AppFixture app;
    QTemporaryDir dir;
    const QString file = writeFile(dir, QStringLiteral("aves.csv"), bytes);
    const AdminRun run = runAdminWhileProgramLetsGo({QStringLiteral("import-birds"), app.databasePath(), file});
    // The encoding of an accepted file and the reason of a refused one may come out on different
    // streams, so both are searched together.
    QVERIFY2((run.out + run.err).contains(said), qPrintable(run.out + run.err));
    // An empty identification marks a case that must be refused: exit code 1 and no bird stored.
    if (identification.isEmpty()) {
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(count(app.db(), QStringLiteral("Passaros")), 0);
    } else {
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(app.db()->scalar(QStringLiteral("SELECT Identificação FROM Passaros")).toString(), identification);
        // The species is compared as well, since its accent has to survive the reading for the
        // lookup to find it.
        QCOMPARE(app.db()->scalar(QStringLiteral("SELECT Espécie FROM Passaros")).toString(), QStringLiteral("Canário"));
    }
}

void ExchangeImportTest::roundTrip_data()
{
    QTest::addColumn<QString>("extension");
    QTest::newRow("CSV") << "csv";
    QTest::newRow("Excel") << "xlsx";
}

// The stock of a demonstration aviary out to a file and into an empty
// database gives the same birds: the second export is the first, byte for byte.
void ExchangeImportTest::roundTrip()
{
    QFETCH(QString, extension);
    // Setting the demo options is what fills the fixture's database; without them there would be
    // no birds to export.
    AppFixture::Options options;
    options.demo = DemoData::Options{};
    options.demo->birds = 150;
    options.demo->seasons = 2;
    AppFixture app(options);
    QTemporaryDir dir;
    // The ending of the name is the one thing that differs between the two cases; the export
    // command is given no other word about the format.
    const QString first = dir.filePath(QStringLiteral("plantel.") + extension);
    QCOMPARE(runAdmin({QStringLiteral("export"), app.databasePath(), QStringLiteral("plantel"), QStringLiteral("-o"), first})
                 .exitCode,
             0);
    const QString empty = dir.filePath(QStringLiteral("vazia.db"));
    QCOMPARE(runAdmin({QStringLiteral("create"), empty}).exitCode, 0);
    const AdminRun import = runAdmin({QStringLiteral("import-birds"), empty, first, QStringLiteral("--criar")});
    QVERIFY2(import.exitCode == 0, qPrintable(import.err));
    // Both sides are compared as CSV even in the Excel case, so the test weighs the birds and not
    // how a workbook happens to be packed.
    const QString before = dir.filePath(QStringLiteral("antes.csv"));
    const QString after = dir.filePath(QStringLiteral("depois.csv"));
    QCOMPARE(runAdmin({QStringLiteral("export"), app.databasePath(), QStringLiteral("plantel"), QStringLiteral("-o"), before})
                 .exitCode,
             0);
    QCOMPARE(runAdmin({QStringLiteral("export"), empty, QStringLiteral("plantel"), QStringLiteral("-o"), after}).exitCode, 0);
    const QByteArray a = readFile(before), b = readFile(after);
    // Two exports with nothing but a heading would be equal too; more than 100 lines proves that
    // birds made the trip.
    QVERIFY(a.count('\n') > 100);
    QCOMPARE(b, a);
}

// The window: a heading it cannot match is mapped by hand, a refused row is
// shown with its reason and keeps Importar off, the tick creates the breed.
void ExchangeImportTest::windowMapsChecksAndImports()
{
    AppFixture app;
    MessageRecorder messages;
    QTemporaryDir dir;
    // "Ave" and "Anel" match no field and Gloster is not in the breed list, so this one file leads
    // through the mapping, the refusal and the creation.
    const QString file = writeFile(dir, QStringLiteral("clube.csv"),
                                   "Ave,Anel,Espécie,Raça,Sexo\nW-1,A1,Canário,Cria,M\nW-2,A2,Canário,Gloster,F\n");
    // Answers in place of the file dialog that cmdEscolher opens; it is taken away again once the
    // click is done.
    Dialogs::setFileResponder([&](const QString&, const QString&) { return file; });
    frmMDI mdi;
    mdi.show();
    mdi.findChild<QAction*>(QStringLiteral("mnuAvImportar"))->trigger();
    QWidget* w = mdi.mdiArea()->activeSubWindow()->widget();
    QCOMPARE(w->objectName(), QStringLiteral("frmImportarAves"));
    w->findChild<QPushButton*>(QStringLiteral("cmdEscolher"))->click();
    Dialogs::setFileResponder(nullptr);
    auto* columns = w->findChild<QTableWidget*>(QStringLiteral("grdColunas"));
    // One row for each heading of the file.
    QCOMPARE(columns->rowCount(), 5);
    // The boxes are found by the position of the column in the file, counted from 0.
    auto field = [&](int i) { return w->findChild<QComboBox*>(QStringLiteral("cmbCampo_%1").arg(i)); };
    QCOMPARE(field(0)->currentText(), QStringLiteral("(não importar)"));
    QCOMPARE(field(2)->currentText(), QStringLiteral("Espécie"));
    auto* verify = w->findChild<QPushButton*>(QStringLiteral("cmdVerificar"));
    auto* import = w->findChild<QPushButton*>(QStringLiteral("cmdImportar"));
    auto* summary = w->findChild<QLabel*>(QStringLiteral("lblResumo"));
    auto* preview = w->findChild<QTableWidget*>(QStringLiteral("grdPrevia"));

    // With "Ave" not yet mapped the check has no identification to work with; it must say so and
    // leave the import off.
    verify->click();
    QVERIFY2(summary->text().contains(QStringLiteral("Nenhuma coluna tem a identificação")), qPrintable(summary->text()));
    QVERIFY(!import->isEnabled());

    field(0)->setCurrentIndex(field(0)->findText(QStringLiteral("Identificação")));
    field(1)->setCurrentIndex(field(1)->findText(QStringLiteral("Anilha")));
    verify->click();
    // W-1 passes and W-2 is refused for its breed.
    QVERIFY2(summary->text().startsWith(QStringLiteral("2 linhas: 1 aceites, 1 recusadas.")), qPrintable(summary->text()));
    QCOMPARE(preview->item(0, 0)->text(), QStringLiteral("3"));
    QCOMPARE(preview->item(0, 1)->text(), QStringLiteral("W-2"));
    QVERIFY(preview->item(0, 4)->text().contains(QStringLiteral("raça desconhecida na espécie Canário: \"Gloster\"")));
    // One refused row is enough to keep the whole file from being imported.
    QVERIFY(!import->isEnabled());

    w->findChild<QCheckBox*>(QStringLiteral("chkCriar"))->setChecked(true);
    QVERIFY(!import->isEnabled()); // a changed choice asks for a new check
    verify->click();
    // The breed that was a reason for refusal is now announced before anything is written.
    QVERIFY(summary->text().contains(QStringLiteral("Raças a criar: Canário / Gloster")));
    QVERIFY(import->isEnabled());
    import->click();
    QCOMPARE(messages.lastText(), QStringLiteral("2 aves importadas para o Plantel."));
    const auto rows = app.db()->rows(QStringLiteral("SELECT Identificação, Anilha, Raça FROM Passaros ORDER BY 1"));
    QCOMPARE(rows.size(), size_t(2));
    QCOMPARE(rows[1], (QVariantList{"W-2", "A2", "Gloster"}));
    // Gloster is the one breed added, so the fixture's database starts with six.
    QCOMPARE(count(app.db(), QStringLiteral("Raca")), 7);
    // The check is used up by the import; the same birds cannot be sent again without a new one.
    QVERIFY(!import->isEnabled());
    verify->click(); // the same file again: every row is now in the stock
    QVERIFY(summary->text().startsWith(QStringLiteral("2 linhas: 0 aceites, 2 recusadas.")));
}

// A breeder's own spreadsheet: "Data de Nascimento" is the card's name for the
// birth date and goes there; the columns that match nothing are named before
// the check and in it; the list names the fields as the card does; the mapping
// shows many rows in a window opened at 1366×768.
void ExchangeImportTest::windowNamesEveryColumnLeftOut()
{
    AppFixture app;
    MessageRecorder messages;
    QTemporaryDir dir;
    // Ten headings, numbered 0 to 9 for the field boxes: 4 is the birth date, 5 "Anel", 6 the
    // cause of death, 7 "Preço".
    const QString file = writeFile(dir, QStringLiteral("aves.csv"),
                                   "Identificação,Espécie,Raça,Sexo,Data de Nascimento,Anel,Causa de Morte,Preço,Obs,Gaiola\n"
                                   "N-1,Canário,Cria,M,2024/03/15,A1,,12,mansa,\n");
    Dialogs::setFileResponder([&](const QString&, const QString&) { return file; });
    frmMDI mdi;
    // The size is set before the window is shown, because the rows counted further down depend on
    // the room the import window gets when it opens.
    mdi.resize(1366, 768);
    mdi.show();
    mdi.findChild<QAction*>(QStringLiteral("mnuAvImportar"))->trigger();
    QWidget* w = mdi.mdiArea()->activeSubWindow()->widget();
    w->findChild<QPushButton*>(QStringLiteral("cmdEscolher"))->click();
    Dialogs::setFileResponder(nullptr);
    // Lets pending layout and show events run before visibility and positions are read.
    QCoreApplication::processEvents();
    auto field = [&](int i) { return w->findChild<QComboBox*>(QStringLiteral("cmbCampo_%1").arg(i)); };
    QCOMPARE(field(4)->currentText(), QStringLiteral("Data de Nascimento"));
    QCOMPARE(field(6)->currentText(), QStringLiteral("Saúde: Causa de Morte"));
    QCOMPARE(field(7)->currentText(), QStringLiteral("(não importar)")); // "Preço" of the purchase or of the sale?
    QStringList offered;
    for (int i = 0; i < field(0)->count(); ++i)
        offered << field(0)->itemText(i);
    // The names on the left of the mapping's inside, such as table columns, must not reach the
    // user's list.
    for (const char* name : {"ValorCompra", "Cod Comprado", "Saude_CauseDeMorte", "Nascimento", "Peso_1Mes"})
        QVERIFY2(!offered.contains(QString::fromUtf8(name)), name);
    for (const char* caption : {"Entrada: Preço", "Entrada: Fornecedor (código do contacto)", "Peso: 1º Mês"})
        QVERIFY2(offered.contains(QString::fromUtf8(caption)), caption);

    // Visible before cmdVerificar is pressed, so the user learns of the loss in time to map a
    // column.
    auto* leftOut = w->findChild<QLabel*>(QStringLiteral("lblNaoImportadas"));
    QVERIFY(leftOut && leftOut->isVisible());
    // The names follow the order of the file. "Causa de Morte" found its field and is not among
    // them.
    QVERIFY2(leftOut->text().contains(QStringLiteral("\"Anel\", \"Preço\", \"Obs\"")), qPrintable(leftOut->text()));
    // Mapped by hand, it is no longer named.
    field(5)->setCurrentIndex(field(5)->findText(QStringLiteral("Anilha")));
    QVERIFY2(leftOut->text().contains(QStringLiteral("\"Preço\", \"Obs\"")), qPrintable(leftOut->text()));
    // The check before this one would pass on the old text too, as that also ends in these two
    // names; the absence of "Anel" is what shows the update.
    QVERIFY(!leftOut->text().contains(QStringLiteral("Anel")));

    auto* columns = w->findChild<QTableWidget*>(QStringLiteral("grdColunas"));
    int whole = 0;
    // Each row lying wholly inside the visible part adds 1, a row cut off at the edge adds 0. At
    // least six of the ten have to fit.
    for (int r = 0; r < columns->rowCount(); ++r)
        whole += columns->viewport()->rect().contains(columns->visualItemRect(columns->item(r, 0)));
    QVERIFY2(whole > 5, qPrintable(QString::number(whole)));

    w->findChild<QPushButton*>(QStringLiteral("cmdVerificar"))->click();
    auto* summary = w->findChild<QLabel*>(QStringLiteral("lblResumo"));
    // The full stop after "Obs" closes the list, so no further column may be named.
    QVERIFY2(summary->text().contains(QStringLiteral("Colunas não importadas: \"Preço\", \"Obs\".")),
             qPrintable(summary->text()));
    w->findChild<QPushButton*>(QStringLiteral("cmdImportar"))->click();
    QCOMPARE(messages.lastText(), QStringLiteral("1 aves importadas para o Plantel."));
    const auto rows = app.db()->rows(QStringLiteral("SELECT Anilha, Nascimento FROM Passaros WHERE Identificação = 'N-1'"));
    QCOMPARE(rows.size(), size_t(1));
    // The ring comes from "Anel", the column mapped by hand.
    QCOMPARE(rows[0].value(0).toString(), QStringLiteral("A1"));
    QCOMPARE(rows[0].value(1).toDate(), QDate(2024, 3, 15));
}

// A bird written elsewhere between the check and the import: the write fails
// and none of the file's birds (nor the breed to create) is left behind.
void ExchangeImportTest::allOrNothing()
{
    AppFixture app;
    MessageRecorder messages;
    QTemporaryDir dir;
    const QString file = writeFile(dir, QStringLiteral("aves.csv"),
                                   "Identificação,Espécie,Raça\nT-1,Canário,Gloster\nT-2,Canário,Cria\nT-3,Canário,Cria\n");
    frmMDI mdi;
    mdi.show();
    mdi.findChild<QAction*>(QStringLiteral("mnuAvImportar"))->trigger();
    QWidget* w = mdi.mdiArea()->activeSubWindow()->widget();
    // The path is typed and read with cmdLer here, so no file dialog has to be answered.
    w->findChild<QLineEdit*>(QStringLiteral("txtFicheiro"))->setText(file);
    w->findChild<QPushButton*>(QStringLiteral("cmdLer"))->click();
    w->findChild<QCheckBox*>(QStringLiteral("chkCriar"))->setChecked(true);
    w->findChild<QPushButton*>(QStringLiteral("cmdVerificar"))->click();
    // The check must have passed before the other connection writes; otherwise the test would show
    // a refused check and not a failed write.
    QVERIFY(w->findChild<QPushButton*>(QStringLiteral("cmdImportar"))->isEnabled());
    // A second connection stores T-3 after the check, which makes its result out of date without
    // the window knowing.
    app.openSecond()->execute(QStringLiteral("INSERT INTO Passaros (Identificação, Espécie, Raça) VALUES ('T-3', 'Canário', 'Cria')"));
    w->findChild<QPushButton*>(QStringLiteral("cmdImportar"))->click();
    QVERIFY2(messages.lastText().startsWith(QStringLiteral("Nada foi importado: linha 4 (T-3): ")), qPrintable(messages.lastText()));
    // The one bird left is the T-3 of the other connection.
    QCOMPARE(count(app.db(), QStringLiteral("Passaros")), 1);
    // The breed belongs to the same unit of work as the birds and goes with them.
    QCOMPARE(app.db()->scalar(QStringLiteral("SELECT COUNT(*) FROM Raca WHERE Raça = 'Gloster'")).toInt(), 0);
}

// Starts the widget application that the window tests need and runs the slots of the class.
QTEST_MAIN(ExchangeImportTest)
#include "ExchangeImportTest.moc"
