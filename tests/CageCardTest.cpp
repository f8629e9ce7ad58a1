// Cage cards: the QR codes on the printed cards decode (zbarimg reads the
// pages of the PDF), every layout of the dialog, the viewer, template errors.
#include "ModalAnswer.h"
#include "ReportFixture.h"
#include "TestSupport.h"

#include "app/frmMDI.h"
#include "core/data/SettingsStore.h"
#include "reports/ReportView.h"
#include "reports/data/ReportEngine.h"
#include "reports/frmCartoes.h"
#include "reports/frmViewer.h"

#include <QDir>
#include <QSettings>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

using namespace TestSupport;

namespace {

// The pages of a PDF as pictures in the folder, in page order; empty when
// they could not be made.
QStringList rasterPages(const QString& pdf, const QString& folder)
{
    QProcess raster;
    // 150 dots per inch for the pictures the decoder reads. The last argument is a prefix:
    // pdftoppm adds the page number and the .png ending.
    raster.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("150"), QStringLiteral("-png"), pdf,
                                              QDir(folder).filePath(QStringLiteral("pagina"))});
    // waitForFinished also returns false when the program could not be started, so a missing
    // pdftoppm ends here too.
    if (!raster.waitForFinished(60000) || raster.exitCode() != 0)
        return {};
    QStringList pages;
    // pdftoppm pads the page numbers to equal length, so sorting by name gives the page order. The
    // folder must hold no pictures of another run; the tests use a new temporary one.
    for (const QString& page : QDir(folder).entryList({QStringLiteral("pagina*.png")}, QDir::Files, QDir::Name))
        pages << QDir(folder).filePath(page);
    return pages;
}

// What zbarimg reads on the pages of a PDF: one text per QR code, sorted.
QStringList decodePdf(const QString& pdf, const QString& folder)
{
    const QStringList pages = rasterPages(pdf, folder);
    // A readable text in place of an empty list, so the failed comparison names the cause and does
    // not look like pages without codes.
    if (pages.isEmpty())
        return {QStringLiteral("pdftoppm failed")};
    QStringList texts;
    for (const QString& page : pages) {
        QProcess zbar;
        // The XML output puts each code in an element of its own. A card's text holds a line
        // break, as in "CAN-1\nR-1", and plain output could not tell that from the start of the
        // next code.
        zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("--xml"), QStringLiteral("-q"), page});
        zbar.waitForFinished(60000);
        QXmlStreamReader xml(zbar.readAllStandardOutput());
        // atEnd() is also true after a parse error, so empty or broken output ends the loop and
        // leaves the texts read so far.
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == QLatin1String("data"))
                texts << xml.readElementText();
        }
    }
    // The decoder's order on a sheet need not be that of the cards, so the texts are sorted and
    // the expected lists have to be sorted as well.
    texts.sort();
    return texts;
}

// The text of the one QR code on each page, as the reader gives it in its
// character set (its XML output mangles bytes beyond ASCII).
QStringList decodeOnePerPage(const QString& pdf, const QString& folder)
{
    const QStringList pages = rasterPages(pdf, folder);
    if (pages.isEmpty())
        return {QStringLiteral("pdftoppm failed")};
    QStringList texts;
    for (const QString& page : pages) {
        QProcess zbar;
        // Raw output gives the bytes of the code without a type in front. Nothing marks where one
        // code ends, which is why there may be one per page.
        zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-q"), page});
        zbar.waitForFinished(60000);
        QString text = QString::fromUtf8(zbar.readAllStandardOutput());
        // Takes off the line break zbarimg adds after the code; the one between identification and
        // ring is part of the text and stays.
        if (text.endsWith(QLatin1Char('\n')))
            text.chop(1);
        texts << text;
    }
    texts.sort();
    return texts;
}

// Reads both facts from pdfinfo's text. The size is filled in only when asked for, as pdfinfo
// writes it, in points.
int pdfPages(const QString& pdf, QString* size = nullptr)
{
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    info.waitForFinished(60000);
    const QString text = QString::fromUtf8(info.readAllStandardOutput());
    const QRegularExpressionMatch pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(text);
    if (size)
        *size = QRegularExpression(QStringLiteral("Page size:\\s+([^\\n]+)")).match(text).captured(1).trimmed();
    // Without a match the captured text is empty and the result is 0, which no expected page count
    // equals.
    return pages.captured(1).toInt();
}

} // namespace

// Two ways lead to the cards: the admin program writing a PDF that outside tools read back, and
// the dialog, where the viewer's document is examined directly without decoding.
class CageCardTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Set anew before each test and each data row; programs started afterwards inherit it with the
    // environment.
    void init() { qputenv("NIDOTECA_TODAY", ReportFixture::kToday); }
    void cleanup() { qunsetenv("NIDOTECA_TODAY"); }

    void qrCodesDecode_data();
    void qrCodesDecode();
    void dialogShowsTheCardsInTheViewer();
    void qrTextInAnyScript_data();
    void qrTextInAnyScript();
    void tooLongForAQrIsNamed();
    void templateErrors_data();
    void templateErrors();
};

void CageCardTest::qrCodesDecode_data()
{
    QTest::addColumn<QString>("report");
    QTest::addColumn<QStringList>("selection");
    QTest::addColumn<int>("cards");
    QTest::addColumn<QStringList>("decoded");
    QTest::addColumn<int>("pages");
    QTest::addColumn<bool>("pageAddress");
    const QStringList birds{"CAN-1", "CAN-2", "CAN-3", "MAN-1", "CAN-OLD"};
    const QStringList birdCodes{"CAN-1\nR-1", "CAN-2\nR-2", "CAN-3\nR-3", "CAN-OLD\nR-5", "MAN-1\nR-4"};
    QTest::newRow("birds, 8 to a sheet") << "CartaoAve.rpt" << birds << 8 << birdCodes << 1 << false;
    QTest::newRow("birds, 6 to a sheet") << "CartaoAve.rpt" << birds << 6 << birdCodes << 1 << false;
    QTest::newRow("birds, 4 to a sheet") << "CartaoAve.rpt" << birds << 4 << birdCodes << 2 << false;
    QTest::newRow("birds, single cards") << "CartaoAve.rpt" << birds.mid(0, 2) << 1 << birdCodes.mid(0, 2) << 2 << false;
    QTest::newRow("a couple, single card") << "CartaoCasal.rpt" << QStringList{"CAN_2024_0001"} << 1
                                           << QStringList{"CAN_2024_0001"} << 1 << false;
    QTest::newRow("couples, 8 to a sheet") << "CartaoCasal.rpt" << QStringList{"CAN_2024_0001", "CAN_2023_0001"} << 8
                                           << QStringList{"CAN_2023_0001", "CAN_2024_0001"} << 1 << false;
    // The breeder chose that the cards open the phone's pages.
    QTest::newRow("birds, the phone's pages") << "CartaoAve.rpt" << QStringList{"CAN-1", "MAN-1"} << 8
                                              << QStringList{"http://192.168.1.20:8765/ave/CAN-1",
                                                             "http://192.168.1.20:8765/ave/MAN-1"}
                                              << 1 << true;
    QTest::newRow("a couple, its clutch's page") << "CartaoCasal.rpt" << QStringList{"CAN_2024_0001"} << 1
                                                 << QStringList{"http://192.168.1.20:8765/ninhada/CAN_2024_0001"} << 1
                                                 << true;
}

// Printed through nidoteca-admin to PDF, rasterised, read back by a QR decoder.
void CageCardTest::qrCodesDecode()
{
    QFETCH(QString, report);
    QFETCH(QStringList, selection);
    QFETCH(int, cards);
    QFETCH(QStringList, decoded);
    QFETCH(int, pages);
    QFETCH(bool, pageAddress);
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("zbarimg")).isEmpty(), "zbarimg (zbar-tools) is needed");
    AppFixture app;
    ReportFixture::fill(app.db());
    if (pageAddress) {
        QSettings settings(SettingsStore::configFile(), QSettings::IniFormat);
        settings.setValue(QStringLiteral("Telemovel/QRCartoes"), QStringLiteral("endereco"));
        settings.setValue(QStringLiteral("Telemovel/Endereco"), QStringLiteral("http://192.168.1.20:8765"));
    }
    QTemporaryDir out;
    const QString pdf = out.filePath(QStringLiteral("cartoes.pdf"));
    QStringList args{QStringLiteral("report"), report, QStringLiteral("--db"), app.databasePath(),
                     QStringLiteral("--cartoes"), QString::number(cards), QStringLiteral("-o"), pdf};
    for (const QString& value : selection)
        args << QStringLiteral("--selecao") << value;
    const AdminRun run = runAdmin(args);
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    QString size;
    QCOMPARE(pdfPages(pdf, &size), pages);
    if (cards == 1)
        QVERIFY2(size.startsWith(QStringLiteral("283")) && size.contains(QStringLiteral("x 198")), qPrintable(size)); // 100 x 70 mm
    QCOMPARE(decodePdf(pdf, out.path()), decoded);
    const QString text = ReportFixture::pdfText(pdf);
    // The card prints the identification whatever its code holds.
    for (const QString& value : selection)
        QVERIFY2(text.contains(value), qPrintable(value));
    if (report == QLatin1String("CartaoCasal.rpt") && cards == 1) {
        // The couple with rings, the laying and the expected hatching dates of the clutch's eggs.
        for (const char* expected : {"CAN-1", "Anilha R-1", "CAN-2", "Anilha R-2", "2024/05/20, 2024/05/21, 2024/06/01",
                                     "2024/06/02, 2024/06/03, 2024/06/14"})
            QVERIFY2(text.contains(QString::fromUtf8(expected)), qPrintable(text));
    }
}

// The dialog's layouts reach the viewer: the chosen template, as many cards a
// page as chosen, a code on each; no birds chosen says so and opens nothing.
void CageCardTest::dialogShowsTheCardsInTheViewer()
{
    AppFixture app;
    MessageRecorder messages;
    ReportFixture::fill(app.db());
    ReportFixture::installTemplates(app.folder());
    QVERIFY(ReportFixture::registerDataSource(app.databasePath()));
    frmMDI mdi;
    mdi.show();
    const QStringList birds{"CAN-1", "CAN-2", "CAN-3", "CAN-CHICK", "MAN-1"};
    const QList<std::pair<const char*, int>> layouts{{"optFolha4", 4}, {"optFolha6", 6}, {"optFolha8", 8}, {"optAvulso", 1}};
    for (const auto& [option, perPage] : layouts) {
        answerModal(QStringLiteral("frmCartoes"), [option = option](QWidget* dialog) {
            dialog->findChild<QRadioButton*>(QLatin1String(option))->setChecked(true);
            dialog->findChild<QPushButton*>(QStringLiteral("cmdMostrar"))->click();
        });
        frmCartoes::printBirds(&mdi, birds);
        auto* viewer = qobject_cast<frmViewer*>(mdi.mdiArea()->activeSubWindow()->widget());
        QVERIFY(viewer);
        QCOMPARE(viewer->Report(), frmCartoes::BirdTemplate);
        const report::Document* doc = viewer->findChild<ReportView*>()->document();
        QVERIFY2(doc, option);
        QCOMPARE(int(doc->pages.size()), (int(birds.size()) + perPage - 1) / perPage);
        QCOMPARE(int(doc->pages.front().codes.size()), std::min(perPage, int(birds.size())));
    }
    answerModal(QStringLiteral("frmCartoes"), [](QWidget* dialog) {
        QCOMPARE(dialog->findChild<QRadioButton*>(QStringLiteral("optAvulso"))->isChecked(), true); // the last choice stays
        dialog->findChild<QPushButton*>(QStringLiteral("cmdMostrar"))->click();
    });
    frmCartoes::printCouple(&mdi, QStringLiteral("CAN_2024_0001"));
    auto* viewer = qobject_cast<frmViewer*>(mdi.mdiArea()->activeSubWindow()->widget());
    QCOMPARE(viewer->Report(), frmCartoes::CoupleTemplate);
    QCOMPARE(int(viewer->findChild<ReportView*>()->document()->pages.size()), 1);

    // A print request of a plain list after the cards forgets their choice.
    frmViewer::ShowReport(QStringLiteral("Plantel.rpt"));
    QCOMPARE(viewer->findChild<ReportView*>()->document()->rowCount, 5);

    frmCartoes::printBirds(&mdi, {});
    QCOMPARE(messages.lastText(), QStringLiteral("Escolha primeiro as aves para os cartões."));
}

// Identifications and rings beyond ASCII read back as written: the code says
// its text is UTF-8, so a reader does not take it for Latin-1 (or guess).
void CageCardTest::qrTextInAnyScript_data()
{
    QTest::addColumn<QString>("identification");
    QTest::addColumn<QString>("ring");
    QTest::newRow("Latin with accents") << QStringLiteral("Ñandú-É1") << QStringLiteral("Ç-1");
    QTest::newRow("Cyrillic") << QStringLiteral("Птица-1") << QStringLiteral("Ж-1");
    QTest::newRow("Greek") << QStringLiteral("Πουλί-2") << QStringLiteral("Ω-2");
    QTest::newRow("Chinese") << QStringLiteral("鸟-3") << QStringLiteral("環-3");
    // Without the character set a reader takes these two for Shift JIS.
    QTest::newRow("Arabic") << QStringLiteral("طائر-4") << QStringLiteral("ح-4");
    QTest::newRow("Japanese") << QStringLiteral("ひな-5") << QStringLiteral("輪-5");
}

void CageCardTest::qrTextInAnyScript()
{
    QFETCH(QString, identification);
    QFETCH(QString, ring);
    AppFixture app;
    ReportFixture::fill(app.db());
    // Bound as parameters, so the text reaches the database in its own script without any quoting.
    app.db()->execute(QStringLiteral("INSERT INTO Passaros (Espécie, Identificação, Anilha, Sexo, Estado) "
                                     "VALUES ('Canário', ?, ?, 'M', 'N')"),
                      {identification, ring});
    QTemporaryDir out;
    const QString pdf = out.filePath(QStringLiteral("cartoes.pdf"));
    // One card to a page, as decodeOnePerPage requires. CAN-1 goes along as a plain ASCII card
    // beside the one under test.
    const AdminRun run = runAdmin({QStringLiteral("report"), QStringLiteral("CartaoAve.rpt"), QStringLiteral("--db"),
                                   app.databasePath(), QStringLiteral("--cartoes"), QStringLiteral("1"),
                                   QStringLiteral("--selecao"), identification, QStringLiteral("--selecao"),
                                   QStringLiteral("CAN-1"), QStringLiteral("-o"), pdf});
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    QStringList expected{identification + QLatin1Char('\n') + ring, QStringLiteral("CAN-1\nR-1")};
    // Sorted by the same comparison as the decoded texts, since the scripts fall on different
    // sides of "CAN-1".
    expected.sort();
    QCOMPARE(decodeOnePerPage(pdf, out.path()), expected);
}

// An identification too long for any QR code: the run stops naming it by its
// start (not the whole of it), whichever card it is on.
void CageCardTest::tooLongForAQrIsNamed()
{
    AppFixture app;
    ReportFixture::fill(app.db());
    // 3006 characters, while the largest QR code holds 2953 bytes even at the lowest error
    // correction. The text is given just as a selection; the test adds no such bird.
    const QString longOne = QStringLiteral("LONGA-") + QString(3000, QLatin1Char('x'));
    QTemporaryDir out;
    const QString pdf = out.filePath(QStringLiteral("cartoes.pdf"));
    // CAN-1 comes first and fits, so the failure happens on a later card and must still name the
    // right one.
    const AdminRun run = runAdmin({QStringLiteral("report"), QStringLiteral("CartaoAve.rpt"), QStringLiteral("--db"),
                                   app.databasePath(), QStringLiteral("--selecao"), QStringLiteral("CAN-1"),
                                   QStringLiteral("--selecao"), longOne, QStringLiteral("-o"), pdf});
    QCOMPARE(run.exitCode, 1);
    // The first 40 characters, "LONGA-" and 34 times x, followed by the ellipsis.
    QVERIFY2(run.err.contains(QStringLiteral("\"%1…\" não cabe num código QR").arg(longOne.left(40))), qPrintable(run.err));
    // Shorter than the identification itself, so the whole text cannot have been printed anywhere
    // in the output.
    QVERIFY2(run.err.size() < 1000, qPrintable(run.err.left(2000)));
    // A failed run leaves no PDF behind, not even one with the card that did fit.
    QVERIFY(!QFile::exists(pdf));
}

void CageCardTest::templateErrors_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("error");
    const QString head = QStringLiteral("[Relatorio]\nTitulo = T\nTipo = Cartao\n[Consulta]\nSELECT Valor FROM Selecao\n");
    // 80 + 30 = 110 goes over the width of 100 mm, and 50 + 30 = 80 over the height of 70.
    QTest::newRow("a code off the card") << head + "[QR]\nPosicao = 80, 50\nTamanho = 30\nTexto = {Valor}\n"
                                         << "linha 6: o código QR não cabe no cartão (o cartão tem 100 x 70 mm)";
    QTest::newRow("a code without text") << head + "[QR]\nPosicao = 1, 1\nTamanho = 30\n"
                                         << "falta a chave Texto na secção [QR]";
    // 5 mm is below the smallest side of 8, although the code would fit on the card.
    QTest::newRow("a code too small") << head + "[QR]\nPosicao = 1, 1\nTamanho = 5\nTexto = x\n"
                                      << "valor inválido para Tamanho (o lado em mm, de 8 a 200)";
    // Without a Tipo the template is a plain list, which has columns and no place for a code.
    QTest::newRow("a code in a list") << QStringLiteral("[Relatorio]\nTitulo = T\n[Consulta]\nSELECT 1 AS A\n[Coluna]\nCampo = A\n"
                                                        "[QR]\nPosicao = 1, 1\nTamanho = 20\nTexto = {A}\n")
                                      << "[QR] só serve em relatórios com Tipo = Formulario ou Cartao";
    // The query returns just Valor, so the placeholder names a field that does not exist there.
    QTest::newRow("a field the query lacks") << head + "[QR]\nPosicao = 1, 1\nTamanho = 20\nTexto = {Anilha}\n"
                                             << "o campo \"Anilha\" não é uma coluna da consulta";
    // Neither a query nor a code follows; the size alone has to be refused, before anything
    // missing is complained of.
    QTest::newRow("a card too large") << QStringLiteral("[Relatorio]\nTitulo = T\nTipo = Cartao\nCartao = 400, 70\n")
                                      << "valor inválido para Cartao";
}

void CageCardTest::templateErrors()
{
    QFETCH(QString, text);
    QFETCH(QString, error);
    AppFixture app;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Teste.rpt"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(text.toUtf8());
    // Closed before the admin program starts, so that the whole text is on the disk when it reads
    // the file.
    f.close();
    // The template is given by its path and not by the name of an installed one. The database has
    // no birds added, since each of these errors has to come from the template.
    const AdminRun run = runAdmin({QStringLiteral("report"), path, QStringLiteral("--db"), app.databasePath(),
                                   QStringLiteral("-o"), dir.filePath(QStringLiteral("t.pdf"))});
    QCOMPARE(run.exitCode, 1);
    // The message may have the file's name or other words around it, so the expected part is
    // searched for.
    QVERIFY2(run.err.contains(error), qPrintable(run.err));
}

// The dialog and the viewer are widgets, so the test needs the QApplication this main creates.
QTEST_MAIN(CageCardTest)
#include "CageCardTest.moc"
