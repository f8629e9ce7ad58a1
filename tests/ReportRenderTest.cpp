// The five report templates printed to PDF from a small aviary and read back
// as text, in each language of the interface; how a report reaches the database, and that it can never change it.
#include "ReportFixture.h"
#include "TestSupport.h"

#include "core/data/DbError.h"
#include "reports/data/PagePainter.h"
#include "reports/data/ReportEngine.h"
#include "reports/data/ReportError.h"
#include "core/data/SettingsStore.h"

#include <QSettings>
#include <QRegularExpression>
#include <limits>
#include <QtTest>

using namespace report;

namespace {

// A test aviary with the templates and the data source entry in place.
struct World {
    TestSupport::AppFixture app;
    World()
    {
        ReportFixture::fill(app.db());
        ReportFixture::installTemplates(app.folder());
        ReportFixture::registerDataSource(app.databasePath());
    }
    QString print(const QString& name) const
    {
        const auto doc = Engine().open(Engine::templatePath(name));
        const QString pdf = QDir(app.folder()).filePath(name + QStringLiteral(".pdf"));
        writePdf(*doc, pdf);
        // NIDOTECA_KEEP_REPORTS=folder keeps the printed reports for looking at them.
        const QString keep = qEnvironmentVariable("NIDOTECA_KEEP_REPORTS");
        if (!keep.isEmpty()) {
            QFile::remove(QDir(keep).filePath(name + QStringLiteral(".pdf")));
            QFile::copy(pdf, QDir(keep).filePath(name + QStringLiteral(".pdf")));
        }
        return ReportFixture::pdfText(pdf);
    }
    void writeTemplate(const QString& name, const QString& text) const
    {
        QFile f(Engine::templatePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(text.toUtf8());
    }
};

db::Error failureOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const db::Error& e) {
        return e;
    }
    return db::Error(QStringLiteral("(no error)"), -1);
}

// The line of the text that contains `label`.
QString lineWith(const QString& text, const QString& label)
{
    for (const QString& line : text.split(QLatin1Char('\n')))
        if (line.contains(label))
            return line;
    return {};
}

QString listTemplate(const QString& query)
{
    return QStringLiteral("[Relatorio]\nTitulo = Teste\n[Consulta]\n%1\n[Coluna]\nCampo = A\n").arg(query);
}

} // namespace

class ReportRenderTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void templatesPrint_data();
    void templatesPrint();
    void groupCountsAndSums();
    void oddValues();
    void pedigreeCertificate();
    void emptyReports();
    void writesAreRefused_data();
    void writesAreRefused();
    void dataSourceFailures_data();
    void dataSourceFailures();
    void badQueries_data();
    void badQueries();
    void adminCommand_data();
    void adminCommand();
};

void ReportRenderTest::initTestCase()
{
    qputenv("NIDOTECA_TODAY", ReportFixture::kToday);
    QVERIFY2(ReportFixture::havePdfToText(), "pdftotext (poppler-utils) is needed to read the printed reports");
}

void ReportRenderTest::cleanupTestCase()
{
    qunsetenv("NIDOTECA_TODAY");
}

void ReportRenderTest::templatesPrint_data()
{
    QTest::addColumn<QLocale>("language");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");
    const QLocale pt(QLocale::Portuguese, QLocale::Portugal);
    const QLocale en(QLocale::English, QLocale::UnitedKingdom);
    const QLocale es(QLocale::Spanish, QLocale::Spain);
    // The breeder's block is the database's; the reference descriptions (sex,
    // states, exit types) are shown as the database keeps them.
    const QStringList breeder{"Maria Teste", "Rua das Aves, 1", "1000-001 Lisboa", "210 000 000", "910 000 000"};
    const QStringList header = breeder + QStringList{"Impresso em 2024/06/15", "Tel. 210 000 000", "Telem. 910 000 000",
                                                     "Página 1 de 1"};
    QTest::newRow("Plantel")
        << pt << "Plantel.rpt"
        << header + QStringList{"Plantel", "Canário", "Raça Cria", "Raça Gloster", "Mandarim", "CAN-1", "R-1", "Macho",
                                "Normal", "Reprodutor", "1 Anos 1 Meses", "2 Anos 0 Meses",
                                "0 Anos 0 Meses", "1 234.50 €", "CAN-3", "MAN-1"}
        << QStringList{"CAN-OLD", "MAN-SOLD"};
    QTest::newRow("Arquivo")
        << pt << "Arquivo.rpt"
        << header + QStringList{"Arquivo de Aves", "CAN-OLD", "2020/01/01", "2021/02/04", "Morte", "1 Anos 1 Meses",
                                "MAN-SOLD", "2023/12/31", "Venda", "0 Anos 11 Meses", "Total de Canário: 1 ave",
                                "Total do arquivo: 2 aves"}
        << QStringList{"CAN-1 ", "MAN-1 "};
    QTest::newRow("OvosPostos")
        << pt << "OvosPostos.rpt"
        << header + QStringList{"Ovos Postos", "Ninhada CAN_2024_0001", "Fêmea CAN-2", "Macho CAN-1", "2024/06/01",
                                "2024/06/14", "ontem", "2024/06/20", "dentro de 5 dias", "Ninhada CAN_2023_0001",
                                "Canário: 3 ovos por eclodir", "Total: 3 ovos à espera de resultado"}
        << QStringList{"2024/05/20", "2024/05/21"};
    QTest::newRow("Crias")
        << pt << "Crias.rpt"
        << header + QStringList{"Crias", "Ninhada CAN_2024_0001", "Fêmea CAN-2", "Macho CAN-1", "CAN-CHICK", "R-CH",
                                "Fêmea", "2024/06/05", "10 dias", "Total: 1 cria"}
        << QStringList{"CAN-2023", "2023/05/01", "Indefinido"};
    QTest::newRow("rptArvoreGene")
        << pt << "rptArvoreGene.rpt"
        << header + QStringList{"Árvore Genealógica", "CAN-CHICK", "Anilha R-CH", "Espécie: Canário", "Raça: Cria", "Sexo: Fêmea", "Nascimento: 2024/06/05", "Pai", "Mãe",
                                "CAN-1", "Anilha R-1", "CAN-2", "Avô paterno", "GF-1", "Anilha R-GF1", "GGF-1",
                                "Assinatura do criador"}
        << QStringList{"Anilha R-GGF"};

    // English and Spanish: the language's template, its own texts and headings.
    QTest::newRow("Plantel in English")
        << en << "Plantel.rpt"
        << breeder + QStringList{"Stock", "Birds of the stock by species and breed", "Identification", "Ring", "Sex",
                                 "Estimated value", "Breed Cria", "Breed Gloster", "1 year 1 month", "2 years 0 months",
                                 "0 years 0 months", "Cria: 3 birds", "Gloster: 1 bird", "Total of Canário: 4 birds",
                                 "Total of the stock: 5 birds", "1 234.50 €", "Page 1 of 1"}
        << QStringList{"Raça Cria", "Anos", "Meses", "Total do plantel", "Página"};
    QTest::newRow("Arquivo in Spanish")
        << es << "Arquivo.rpt"
        << breeder + QStringList{"Archivo de aves", "Tipo de salida", "Edad alcanzada", "1 año 1 mes",
                                 "0 años 11 meses", "Total de Canário: 1 ave", "Total del archivo: 2 aves",
                                 "Página 1 de 1"}
        << QStringList{"Arquivo de Aves", "Anos", "Idade atingida"};
    QTest::newRow("OvosPostos in English")
        << en << "OvosPostos.rpt"
        << breeder + QStringList{"Eggs Laid", "Clutch CAN_2024_0001", "Hen CAN-2", "Cock CAN-1", "yesterday", "in 5 days",
                                 "Canário: 3 eggs still to hatch", "Total: 3 eggs awaiting an outcome"}
        << QStringList{"Ovos Postos", "ontem", "dentro de", "Ninhada"};
    QTest::newRow("Crias in Spanish")
        << es << "Crias.rpt"
        << breeder + QStringList{"Crías", "Nidada CAN_2024_0001", "Hembra CAN-2", "Macho CAN-1", "CAN-CHICK", "Anilla",
                                 "Eclosión", "10 días", "Total: 1 cría"}
        << QStringList{"10 dias", "Ninhada", "Total: 1 cria"};
    QTest::newRow("rptArvoreGene in English")
        << en << "rptArvoreGene.rpt"
        << breeder + QStringList{"Pedigree", "CAN-CHICK", "Ring R-CH", "Species: Canário", "Breed: Cria", "Father",
                                 "Mother", "Paternal grandfather", "Ring R-GF1", "GGF-1", "Breeder's signature"}
        << QStringList{"Árvore Genealógica", "Avô paterno", "Anilha"};
}

void ReportRenderTest::templatesPrint()
{
    QFETCH(QLocale, language);
    QFETCH(QString, name);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);
    World world;
    const TestSupport::InterfaceLanguage chosen(language.language(), language.territory());
    // pdftotext writes the font's "fi" ligature as the one character it is.
    const QString text = world.print(name).replace(QChar(0xFB01), QLatin1String("fi"));
    QVERIFY2(!text.isEmpty(), "the PDF could not be read");
    for (const QString& s : present)
        QVERIFY2(text.contains(s), qPrintable(QStringLiteral("missing \"%1\" in:\n%2").arg(s, text.right(1500))));
    for (const QString& s : absent)
        QVERIFY2(!text.contains(s), qPrintable(QStringLiteral("unexpected \"%1\" in:\n%2").arg(s, text)));
}

void ReportRenderTest::groupCountsAndSums()
{
    World world;
    const QString text = world.print(QStringLiteral("Plantel.rpt"));
    const auto check = [&](const QString& label, const QString& sum) {
        const QString line = lineWith(text, label);
        QVERIFY2(!line.isEmpty(), qPrintable(QStringLiteral("no line \"%1\" in:\n%2").arg(label, text)));
        QVERIFY2(line.endsWith(sum), qPrintable(line));
    };
    check(QStringLiteral("Cria: 3 aves"), QStringLiteral("1 334.50 €"));
    check(QStringLiteral("Gloster: 1 ave"), QStringLiteral("0.00 €"));
    check(QStringLiteral("Total de Canário: 4 aves"), QStringLiteral("1 334.50 €"));
    check(QStringLiteral("Total de Mandarim: 1 ave"), QStringLiteral("50.00 €"));
    check(QStringLiteral("Total do plantel: 5 aves"), QStringLiteral("1 384.50 €"));
    // A bird without a birth date has an age without numbers, and no state name for an unknown code.
    QVERIFY2(text.contains(QRegularExpression(QStringLiteral("CAN-3 +R-3 +Macho +Anos Meses +V01\\n"))),
             qPrintable(lineWith(text, QStringLiteral("CAN-3"))));
    // Groups in the order of the query: Canário before Mandarim, Cria before Gloster.
    QVERIFY(text.indexOf(QStringLiteral("Raça Cria")) < text.indexOf(QStringLiteral("Raça Gloster")));
    QVERIFY(text.indexOf(QStringLiteral("Gloster: 1 ave")) < text.indexOf(QStringLiteral("Mandarim")));
}

// Values no breeder types, which a database may still hold: sums that do not
// wrap round to negative amounts, an egg without an expected date.
void ReportRenderTest::oddValues()
{
    World world;
    ReportFixture::addBird(world.app.db(), QStringLiteral("Passaros"),
                           {"Canário", "CAN-RICO", "R-9", "Cria", "M", "N", QDate(2023, 5, 12), QVariant(), QVariant(),
                            QVariant(), "G01", ReportFixture::money(std::numeric_limits<qint64>::max())});
    world.app.db()->execute(QStringLiteral("INSERT INTO Criações_Lin (Ninhada, Ovo, [Data de Postura]) "
                                           "VALUES ('CAN_2024_0001', 5, '2024-06-03')"));
    const QString plantel = world.print(QStringLiteral("Plantel.rpt"));
    for (const char* label : {"Cria: 4 aves", "Total de Canário: 5 aves", "Total do plantel: 6 aves"}) {
        const QString line = lineWith(plantel, QString::fromUtf8(label));
        // The column is narrower than the figure: its start, and no minus sign.
        QVERIFY2(line.contains(QStringLiteral("92 233 72")) && !line.contains(QLatin1Char('-')), qPrintable(line));
    }
    const QString eggs = world.print(QStringLiteral("OvosPostos.rpt"));
    const QString line = lineWith(eggs, QStringLiteral("2024/06/03"));
    QVERIFY2(!line.isEmpty(), qPrintable(eggs));
    QVERIFY2(!line.contains(QStringLiteral("há")) && !line.contains(QStringLiteral("dias")), qPrintable(line));
}

void ReportRenderTest::pedigreeCertificate()
{
    World world;
    const auto doc = Engine().open(Engine::templatePath(QStringLiteral("rptArvoreGene.rpt")));
    QCOMPARE(int(doc->pages.size()), 1);
    QCOMPARE(doc->orientation, QPageLayout::Landscape);
    const QString text = world.print(QStringLiteral("rptArvoreGene.rpt"));
    // 14 ancestors, of which the father, the mother, one grandfather and one
    // great-grandfather are known.
    QCOMPARE(text.count(QStringLiteral("desconhecido")), 10);
    for (const char* caption : {"Avó paterna", "Avô materno", "Avó materna", "Bisavô, pai do avô paterno",
                                   "Bisavó, mãe da avó materna"})
        QVERIFY2(text.contains(QString::fromUtf8(caption)), caption);
    // A known ancestor without a ring shows no empty "Anilha" line.
    QVERIFY(!text.contains(QStringLiteral("Anilha \n")));
}

void ReportRenderTest::emptyReports()
{
    TestSupport::AppFixture app;
    ReportFixture::installTemplates(app.folder());
    ReportFixture::registerDataSource(app.databasePath());
    const auto list = Engine().open(Engine::templatePath(QStringLiteral("Plantel.rpt")));
    QCOMPARE(int(list->pages.size()), 1);
    QCOMPARE(list->rowCount, 0);
    const auto form = Engine().open(Engine::templatePath(QStringLiteral("rptArvoreGene.rpt")));
    QCOMPARE(int(form->pages.size()), 1);
    const QString pdf = QDir(app.folder()).filePath(QStringLiteral("vazio.pdf"));
    writePdf(*list, pdf);
    QVERIFY(ReportFixture::pdfText(pdf).contains(QStringLiteral("Não há aves no plantel.")));
    writePdf(*form, pdf);
    QVERIFY(ReportFixture::pdfText(pdf).contains(QStringLiteral("Não há nenhuma árvore genealógica preparada")));
}

void ReportRenderTest::writesAreRefused_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("cause");
    const QString readOnly = QStringLiteral("uma listagem só pode ler");
    QTest::newRow("delete") << "DELETE FROM Passaros" << readOnly;
    QTest::newRow("update") << "UPDATE Passaros SET Anilha = 'x'" << readOnly;
    QTest::newRow("insert") << "INSERT INTO Passaros (Identificação) VALUES ('X')" << readOnly;
    QTest::newRow("drop") << "DROP TABLE ArvoreGeneologica" << readOnly;
    QTest::newRow("with delete") << "WITH x AS (SELECT 1) DELETE FROM Passaros" << readOnly;
    QTest::newRow("pragma") << "PRAGMA query_only = 0" << readOnly;
    QTest::newRow("attach") << "ATTACH DATABASE 'outro.db' AS o" << readOnly;
    QTest::newRow("second statement") << "SELECT 1 AS A; DELETE FROM Passaros" << "só pode ter uma instrução";
    QTest::newRow("second statement after comment") << "SELECT 1 AS A; -- x\nDELETE FROM Passaros" << "só pode ter uma instrução";
}

void ReportRenderTest::writesAreRefused()
{
    QFETCH(QString, query);
    QFETCH(QString, cause);
    World world;
    world.writeTemplate(QStringLiteral("Mau.rpt"), listTemplate(query));
    const db::Error e = failureOf([] { Engine().open(Engine::templatePath(QStringLiteral("Mau.rpt"))); });
    QVERIFY2(e.description().startsWith(QStringLiteral("Modelo de listagem \"Mau.rpt\": ")), qPrintable(e.description()));
    QVERIFY2(e.description().contains(cause), qPrintable(e.description()));
    const auto c = world.app.openSecond();
    QCOMPARE(c->scalar(QStringLiteral("SELECT COUNT(*) FROM Passaros")).toInt(), 5);
    QCOMPARE(c->scalar(QStringLiteral("SELECT COUNT(*) FROM Passaros WHERE Anilha = 'x'")).toInt(), 0);
    QCOMPARE(c->scalar(QStringLiteral("SELECT COUNT(*) FROM ArvoreGeneologica")).toInt(), 1);
    QVERIFY(!QFile::exists(QStringLiteral("outro.db")));
}

void ReportRenderTest::dataSourceFailures_data()
{
    QTest::addColumn<QString>("breakage");
    QTest::addColumn<QString>("cause");
    QTest::addColumn<int>("code");
    QTest::newRow("no entry") << "remove" << "não está registada" << int(NoDataSource);
    QTest::newRow("missing file") << "file" << "o ficheiro não existe" << 14;
    QTest::newRow("wrong password") << "password" << "is not a database" << 26;
}

void ReportRenderTest::dataSourceFailures()
{
    QFETCH(QString, breakage);
    QFETCH(QString, cause);
    QFETCH(int, code);
    World world;
    if (breakage == QLatin1String("remove"))
        QSettings(SettingsStore::dataSourcesFile(), QSettings::IniFormat).remove(DataSources::kName);
    else if (breakage == QLatin1String("file"))
        ReportFixture::registerDataSource(world.app.databasePath() + QStringLiteral(".perdido"));
    else
        SettingsStore::setDatabasePassword(QStringLiteral("outra"));
    const db::Error e = failureOf([] { Engine().open(Engine::templatePath(QStringLiteral("Plantel.rpt"))); });
    QVERIFY2(e.description().startsWith(QStringLiteral("Modelo de listagem \"Plantel.rpt\": não foi possível ligar à "
                                                       "base de dados da origem de dados \"Nidoteca\": ")),
             qPrintable(e.description()));
    QVERIFY2(e.description().contains(cause), qPrintable(e.description()));
    QCOMPARE(e.code(), code);
    // The database given in its place is used instead of the entry.
    if (breakage != QLatin1String("password")) {
        RunOptions direct;
        direct.source = db::ConnectionInfo{world.app.databasePath(), SettingsStore::DatabasePassword(), false};
        QCOMPARE(Engine(direct).open(Engine::templatePath(QStringLiteral("Plantel.rpt")))->rowCount, 5);
    }
}

void ReportRenderTest::badQueries_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("cause");
    QTest::newRow("syntax") << listTemplate(QStringLiteral("SELEC A FROM Passaros")) << "a base de dados recusou a consulta: near \"SELEC\"";
    QTest::newRow("no table") << listTemplate(QStringLiteral("SELECT A FROM Aves")) << "no such table: Aves";
    QTest::newRow("column not in query") << listTemplate(QStringLiteral("SELECT Anilha FROM Passaros"))
                                         << "linha 5: o campo \"A\" não é uma coluna da consulta (colunas: Anilha)";
    QTest::newRow("placeholder not in query")
        << listTemplate(QStringLiteral("SELECT 1 AS A")) + QStringLiteral("[Grupo]\nCampo = A\nCabecalho = {B}\n")
        << "linha 7: o campo \"B\" não é uma coluna da consulta";
    QTest::newRow("page number in a group")
        << listTemplate(QStringLiteral("SELECT 1 AS A")) + QStringLiteral("[Grupo]\nCampo = A\nRodape = {Paginas}\n")
        << "linha 7: {Paginas} só pode ser usado no Rodape de [Relatorio]";
    QTest::newRow("field in the page footer")
        << QStringLiteral("[Relatorio]\nTitulo = T\nRodape = {A}\n[Consulta]\nSELECT 1 AS A\n[Coluna]\nCampo = A\n")
        << "no Rodape de [Relatorio] só servem {Pagina}, {Paginas}, {Titulo} e {DataImpressao}, não {A}";
    QTest::newRow("box outside the page")
        << QStringLiteral("[Relatorio]\nTitulo = T\nTipo = Formulario\n[Consulta]\nSELECT 1 AS A\n"
                          "[Caixa]\nPosicao = 150, 10\nTamanho = 80, 10\nTexto = {A}\n")
        << "linha 6: a caixa não cabe na página";
}

void ReportRenderTest::badQueries()
{
    QFETCH(QString, text);
    QFETCH(QString, cause);
    World world;
    world.writeTemplate(QStringLiteral("Mau.rpt"), text);
    const db::Error e = failureOf([] { Engine().open(Engine::templatePath(QStringLiteral("Mau.rpt"))); });
    QVERIFY2(e.description().startsWith(QStringLiteral("Modelo de listagem \"Mau.rpt\": ")), qPrintable(e.description()));
    QVERIFY2(e.description().contains(cause), qPrintable(e.description()));
}

void ReportRenderTest::adminCommand_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("expected"); // in the PDF on success, else on the error output
    QTest::newRow("name in Listagens") << QStringList{"report", "Plantel.rpt", "--db", "{db}", "-o", "{pdf}"} << 0 << "CAN-1";
    // The tool prints in the system's language, from that language's template.
    QTest::newRow("English system") << QStringList{"LANG=en_GB.UTF-8", "report", "Plantel.rpt", "--db", "{db}", "-o", "{pdf}"}
                                    << 0 << "Total of the stock: 5 birds";
    QTest::newRow("Spanish system") << QStringList{"LANG=es_ES.UTF-8", "report", "Crias.rpt", "--db", "{db}", "-o", "{pdf}"}
                                    << 0 << "Total: 1 cría";
    QTest::newRow("path to a template") << QStringList{"report", "{app}/Listagens/Crias.rpt", "--db", "{db}", "-o", "{pdf}"}
                                        << 0 << "CAN-CHICK";
    QTest::newRow("through the data source") << QStringList{"report", "Arquivo.rpt", "-o", "{pdf}"} << 0 << "CAN-OLD";
    QTest::newRow("no output") << QStringList{"report", "Plantel.rpt", "--db", "{db}"} << 2 << "Uso: nidoteca-admin report";
    QTest::newRow("unknown option") << QStringList{"report", "Plantel.rpt", "--x", "-o", "{pdf}"} << 2 << "Uso:";
    QTest::newRow("two templates") << QStringList{"report", "Plantel.rpt", "Crias.rpt", "-o", "{pdf}"} << 2 << "Uso:";
    QTest::newRow("missing template") << QStringList{"report", "Nada.rpt", "--db", "{db}", "-o", "{pdf}"} << 1
                                      << "Erro 53: Modelo de listagem \"Nada.rpt\": o ficheiro";
    QTest::newRow("missing database") << QStringList{"report", "Plantel.rpt", "--db", "{db}.x", "-o", "{pdf}"} << 1
                                      << "não foi possível ligar";
}

void ReportRenderTest::adminCommand()
{
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QString, expected);
    World world;
    const QString pdf = QDir(world.app.folder()).filePath(QStringLiteral("admin.pdf"));
    for (QString& a : args)
        a.replace(QStringLiteral("{db}"), world.app.databasePath())
            .replace(QStringLiteral("{pdf}"), pdf)
            .replace(QStringLiteral("{app}"), world.app.folder());
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), world.app.configFolder());
    env.insert(QStringLiteral("NIDOTECA_TODAY"), QString::fromLatin1(ReportFixture::kToday));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // A leading NAME=value is the system's locale for the run; without one, Portuguese.
    env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    env.remove(QStringLiteral("LC_ALL"));
    if (args.first().startsWith(QLatin1String("LANG=")))
        env.insert(QStringLiteral("LANG"), args.takeFirst().section(QLatin1Char('='), 1));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(NIDOTECA_ADMIN), args);
    QVERIFY(p.waitForFinished(60000));
    const QString err = QString::fromUtf8(p.readAllStandardError());
    QCOMPARE(p.exitCode(), exitCode);
    if (exitCode == 0) {
        QVERIFY2(ReportFixture::pdfText(pdf).contains(expected), qPrintable(err));
    } else {
        QVERIFY2(err.contains(expected), qPrintable(err));
        QVERIFY(!QFile::exists(pdf));
    }
}

QTEST_MAIN(ReportRenderTest)
#include "ReportRenderTest.moc"
