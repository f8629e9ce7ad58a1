// Reading report templates: what a good template gives, what a broken one
// says, and how values and placeholders turn into printed text.
#include "core/data/DbError.h"
#include "reports/data/FieldFormat.h"
#include "core/data/Money.h"
#include "reports/data/ReportEngine.h"
#include "reports/data/ReportError.h"
#include "reports/data/TemplateParser.h"
#include "reports/data/TextPattern.h"

#include <QDir>
#include <QtTest>

using namespace report;

namespace {

// The sample mixes spellings on purpose for the checks in goodTemplate: keys with and without
// accents, a lower-case a5, a column name with and without brackets. Being a raw string, its \n in
// the Valor heading reaches the parser as a backslash and an n, not as a line break.
const char* kGood = R"(# a comment
[Relatorio]
Titulo = Plantel de teste
Subtítulo = Por espécie
Papel = a5
Orientação = Paisagem
Margens = 10 8
Criador = sim
TamanhoLetra = 8.5
Rodape = "  Folha {Pagina}  "

[Consulta]
SELECT Espécie,
       -- a comment of the query stays in it
       [Valor Estimado] FROM Passaros

[Grupo]
Campo = [Espécie]
Rodape = {Contagem|ave|aves}
Somar = Valor Estimado

[Coluna]
Campo = Espécie
Largura = 3

[Coluna]
Campo = Valor Estimado
Titulo = Valor\nestimado
Formato = Moeda
Alinhamento = centro
Decimais = 0

[Total]
Texto = Total
Somar = [Valor Estimado]
)";

QString withReport(const QString& rest, const QString& kind = QStringLiteral("Lista"))
{
    return QStringLiteral("[Relatorio]\nTitulo = T\nTipo = %1\n[Consulta]\nSELECT 1 AS A\n").arg(kind) + rest;
}

} // namespace

// Qt Test runs the private slots as test functions, and calls a slot ending in _data first to fill
// the rows for the slot of the same name. The two names must therefore stay in step.
class ReportTemplateTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void goodTemplate();
    void formTemplate();
    void brokenTemplates_data();
    void brokenTemplates();
    void shippedTemplatesParse_data();
    void shippedTemplatesParse();
    void missingFiles();
    void latin1File();
    void formatting_data();
    void formatting();
    void sums();
    void patterns_data();
    void patterns();
};

void ReportTemplateTest::goodTemplate()
{
    const Template t = parseTemplate(QString::fromUtf8(kGood), QStringLiteral("x.rpt"));
    QCOMPARE(t.title, QStringLiteral("Plantel de teste"));
    QCOMPARE(t.subtitle, QStringLiteral("Por espécie"));
    QCOMPARE(t.paper, QPageSize::A5);
    QCOMPARE(t.orientation, QPageLayout::Landscape);
    // Two margin values stand for left and right, then top and bottom: "10 8" becomes 10, 8, 10, 8
    // in the left, top, right, bottom order of QMarginsF.
    QCOMPARE(t.margins, QMarginsF(10, 8, 10, 8));
    QVERIFY(t.breeder);
    QCOMPARE(t.fontSize, 8.5);
    // The quotes in the template are dropped but protect the two blanks at either end, which the
    // comparison needs exactly.
    QCOMPARE(t.footer, QStringLiteral("  Folha {Pagina}  "));
    QVERIFY(t.query.startsWith(QStringLiteral("SELECT Espécie,")));
    // A -- line inside the query belongs to the SQL and is kept, unlike the # line at the top of
    // the sample.
    QVERIFY(t.query.contains(QStringLiteral("-- a comment of the query stays in it\n")));
    // The last query line begins with a bracketed column name after its indent, yet must stay
    // query text and not be read as a section header. The blank line before [Grupo] is trimmed
    // off.
    QVERIFY(t.query.endsWith(QStringLiteral("[Valor Estimado] FROM Passaros")));
    // QCOMPARE wants the same type on both sides, hence the cast of size() to int.
    QCOMPARE(int(t.groups.size()), 1);
    QCOMPARE(t.groups[0].field, QStringLiteral("Espécie"));
    QCOMPARE(t.groups[0].sums, QStringList{QStringLiteral("Valor Estimado")});
    QCOMPARE(int(t.columns.size()), 2);
    QCOMPARE(t.columns[1].heading, QStringLiteral("Valor\nestimado"));
    QCOMPARE(t.columns[1].format, Format::Money);
    QCOMPARE(*t.columns[1].align, Align::Center);
    QCOMPARE(t.columns[1].decimals, 0);
    // The first column has no Alinhamento key, so its alignment stays unset rather than taking a
    // default value. That keeps "not given" apart from an alignment the template chose.
    QVERIFY(!t.columns[0].align.has_value());
    QVERIFY(t.totals.present);
    // The total writes [Valor Estimado] and the group writes it bare; both must give the same
    // name, without brackets.
    QCOMPARE(t.totals.sums, QStringList{QStringLiteral("Valor Estimado")});
}

void ReportTemplateTest::formTemplate()
{
    // Pairs are split by a comma with a blank, a blank, a comma alone and a semicolon with a
    // blank, and all must be read. The decimal mark is a point, as in 20.5, because a comma
    // separates the two values. The doubled backslash puts a literal \n in the template, which the
    // parser turns into a line break.
    const Template t = parseTemplate(withReport(QStringLiteral("[Caixa]\nPosicao = 10, 20.5\nTamanho = 30 12\n"
                                                               "Texto = {A}\\nlinha 2\nFundo = #eef4ea\nMoldura = Não\n"
                                                               "[Linha]\nDe = 0,0\nAte = 10; 0\nEspessura = 0.5\n"),
                                                QStringLiteral("Formulário")),
                                     QStringLiteral("f.rpt"));
    QCOMPARE(t.kind, Kind::Form);
    QCOMPARE(t.boxes.size(), size_t(1));
    QCOMPARE(t.boxes[0].pos, QPointF(10, 20.5));
    QCOMPARE(t.boxes[0].size, QSizeF(30, 12));
    QCOMPARE(t.boxes[0].text, QStringLiteral("{A}\nlinha 2"));
    QCOMPARE(t.boxes[0].fill, QColor(0xee, 0xf4, 0xea));
    QVERIFY(!t.boxes[0].frame);
    QCOMPARE(t.rules.size(), size_t(1));
    QCOMPARE(t.rules[0].to, QPointF(10, 0));
    QCOMPARE(t.rules[0].width, 0.5);
}

void ReportTemplateTest::brokenTemplates_data()
{
    QTest::addColumn<QString>("text");
    // The cause is a fragment looked up inside the message, so a row can leave out the line number
    // or the end of a long text.
    QTest::addColumn<QString>("cause");
    const QString col = QStringLiteral("[Coluna]\nCampo = A\n");
    QTest::newRow("empty") << QString() << "falta a secção [Relatorio]";
    QTest::newRow("text before a section") << "Titulo = T\n" << "linha 1: o texto tem de começar por uma secção";
    QTest::newRow("no title") << "[Relatorio]\nPapel = A4\n[Consulta]\nSELECT 1\n" + col << "linha 1: falta a chave Titulo";
    QTest::newRow("no query") << "[Relatorio]\nTitulo = T\n" + col << "falta a consulta";
    QTest::newRow("empty query") << "[Relatorio]\nTitulo = T\n[Consulta]\n\n" + col << "falta a consulta";
    QTest::newRow("unknown section") << withReport(QStringLiteral("[Colunas]\n")) << "linha 6: secção desconhecida [Colunas]";
    QTest::newRow("misspelt section after the query") << "[Relatorio]\nTitulo = T\n[Consulta]\nSELECT A\n[Colunas]\nCampo = A\n"
                                                     << "linha 5: secção desconhecida [Colunas]";
    QTest::newRow("unknown key") << withReport(col + "Largra = 3\n") << "linha 8: chave desconhecida Largra na secção [Coluna]";
    QTest::newRow("duplicate key") << withReport(col + "Campo = B\n") << "linha 8: a chave Campo aparece duas vezes";
    QTest::newRow("two report sections") << withReport(col + "[Relatorio]\n") << "linha 8: a secção [Relatorio] aparece duas vezes";
    QTest::newRow("no equals") << withReport(col + "Largura 3\n") << "linha 8: esperava \"Chave = valor\"";
    QTest::newRow("column without field") << withReport(QStringLiteral("[Coluna]\nLargura = 3\n")) << "linha 6: falta a chave Campo";
    QTest::newRow("bad width") << withReport(col + "Largura = larga\n") << "linha 8: valor inválido para Largura";
    QTest::newRow("zero width") << withReport(col + "Largura = 0\n") << "linha 8: valor inválido para Largura";
    QTest::newRow("comma decimal") << withReport(col + "Largura = 2,5\n") << "linha 8: valor inválido para Largura";
    QTest::newRow("bad format") << withReport(col + "Formato = Euros\n") << "valor inválido para Formato (Texto, Data, Moeda";
    QTest::newRow("bad align") << withReport(col + "Alinhamento = meio\n") << "valor inválido para Alinhamento";
    QTest::newRow("bad paper") << "[Relatorio]\nTitulo = T\nPapel = A9\n" << "linha 3: valor inválido para Papel";
    QTest::newRow("bad margins") << "[Relatorio]\nTitulo = T\nMargens = 1 2 3\n" << "linha 3: valor inválido para Margens";
    QTest::newRow("tiny font") << "[Relatorio]\nTitulo = T\nTamanhoLetra = 2\n" << "linha 3: valor inválido para TamanhoLetra";
    QTest::newRow("bad yes/no") << "[Relatorio]\nTitulo = T\nCriador = talvez\n" << "linha 3: valor inválido para Criador";
    QTest::newRow("list without columns") << withReport(QString()) << "pelo menos uma secção [Coluna]";
    QTest::newRow("box in a list") << withReport(col + "[Caixa]\nPosicao = 1,1\nTamanho = 1,1\n") << "linha 8: [Caixa] e [Linha] só servem";
    QTest::newRow("form without boxes") << withReport(QString(), QStringLiteral("Formulario")) << "pelo menos uma secção [Caixa]";
    QTest::newRow("column in a form") << withReport(col + "[Caixa]\nPosicao = 1,1\nTamanho = 1,1\n", QStringLiteral("Formulario"))
                                      << "linha 6: [Coluna], [Grupo] e [Total] só servem";
    QTest::newRow("box without size") << withReport(QStringLiteral("[Caixa]\nPosicao = 1,1\n"), QStringLiteral("Formulario"))
                                      << "linha 6: falta a chave Tamanho";
    QTest::newRow("sum of no column") << withReport(col + "[Total]\nSomar = B\n") << "linha 8: Somar: B não é uma das colunas";
    // A is a column and passes; C is the one reported, so names after the first in the list are
    // checked too.
    QTest::newRow("group sum of no column") << withReport(col + "[Grupo]\nCampo = A\nSomar = A, C\n") << "Somar: C não é uma das colunas";
}

void ReportTemplateTest::brokenTemplates()
{
    QFETCH(QString, text);
    QFETCH(QString, cause);
    try {
        parseTemplate(text, QStringLiteral("Estragado.rpt"));
        // Reached when parseTemplate returns normally. QFAIL records the failure and leaves the
        // function, so a template that parses cannot pass unnoticed.
        QFAIL("a broken template was accepted");
    } catch (const db::Error& e) {
        // The message must open with the file name handed to the parser. qPrintable puts the
        // actual text in the test log when the check fails.
        QVERIFY2(e.description().startsWith(QStringLiteral("Modelo de listagem \"Estragado.rpt\": ")), qPrintable(e.description()));
        QVERIFY2(e.description().contains(cause), qPrintable(e.description()));
        QCOMPARE(e.code(), int(TemplateInvalid));
    }
}

void ReportTemplateTest::shippedTemplatesParse_data()
{
    QTest::addColumn<QString>("name");
    // The kind travels as an int, so the enum needs no registration with Qt's meta-type system;
    // the test casts the loaded kind the same way.
    QTest::addColumn<int>("kind");
    QTest::newRow("Plantel") << "Plantel.rpt" << int(Kind::List);
    QTest::newRow("Arquivo") << "Arquivo.rpt" << int(Kind::List);
    QTest::newRow("rptArvoreGene") << "rptArvoreGene.rpt" << int(Kind::Form);
    QTest::newRow("OvosPostos") << "OvosPostos.rpt" << int(Kind::List);
    QTest::newRow("Crias") << "Crias.rpt" << int(Kind::List);
}

void ReportTemplateTest::shippedTemplatesParse()
{
    QFETCH(QString, name);
    QFETCH(int, kind);
    // The macro must expand to a string literal, since it is joined to the path at compile time.
    // The templates are read from the source tree, not from an installed copy.
    const Template t = Engine::load(QDir(QStringLiteral(NIDOTECA_SOURCE_DIR "/resources/reports")).filePath(name));
    QCOMPARE(t.name, name);
    QCOMPARE(int(t.kind), kind);
    QVERIFY(!t.title.isEmpty());
    // A query may open with an SQL comment instead of SELECT. The comparison is case-sensitive, so
    // a lower-case select would fail here.
    QVERIFY(t.query.startsWith(QStringLiteral("SELECT")) || t.query.startsWith(QStringLiteral("--")));
}

void ReportTemplateTest::missingFiles()
{
    QTemporaryDir dir;
    // Returns a copy of the caught error, so that its code and text can be checked after the catch
    // block. If the load succeeds, the result is an error built from an empty string.
    const auto failure = [](const QString& path) {
        try {
            Engine::load(path);
        } catch (const db::Error& e) {
            return e;
        }
        return db::Error(QString());
    };
    // Listagens is never created under the temporary folder, so the missing folder is reported
    // rather than the missing file.
    const db::Error noFolder = failure(dir.filePath(QStringLiteral("Listagens/Plantel.rpt")));
    QCOMPARE(noFolder.code(), int(FolderNotFound));
    QVERIFY(noFolder.description().startsWith(QStringLiteral("Modelo de listagem \"Plantel.rpt\": a pasta")));
    QVERIFY(noFolder.description().contains(QStringLiteral("Listagens\" não existe")));

    const db::Error noFile = failure(dir.filePath(QStringLiteral("Crias.rpt")));
    QCOMPARE(noFile.code(), int(TemplateNotFound));
    QVERIFY(noFile.description().contains(QStringLiteral("Crias.rpt\" não existe")));

    // A folder bearing a template's name exists but cannot be read as a file, which must give
    // TemplateUnreadable and not TemplateNotFound.
    QDir(dir.path()).mkdir(QStringLiteral("Pasta.rpt"));
    const db::Error notAFile = failure(dir.filePath(QStringLiteral("Pasta.rpt")));
    QCOMPARE(notAFile.code(), int(TemplateUnreadable));
}

void ReportTemplateTest::latin1File()
{
    QTemporaryDir dir;
    QFile f(dir.filePath(QStringLiteral("Antigo.rpt")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    // toLatin1 writes each accented letter as one byte, which is not valid UTF-8 in these words.
    // Load has to notice this and read the file as Latin-1, or the accented section, keys and
    // title would not match.
    f.write(QStringLiteral("[Relatório]\nTítulo = Espécies\nOrientação = Paisagem\n[Consulta]\nSELECT 1 AS A\n"
                           "[Coluna]\nCampo = A\n").toLatin1());
    // Closing flushes the buffered text to disk before load opens the same path.
    f.close();
    const Template t = Engine::load(f.fileName());
    QCOMPARE(t.title, QStringLiteral("Espécies"));
    QCOMPARE(t.orientation, QPageLayout::Landscape);
}

void ReportTemplateTest::formatting_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("text");
    const int autoF = int(Format::Auto);
    QTest::newRow("null") << QVariant() << autoF << "";
    QTest::newRow("date") << QVariant(QDate(2024, 3, 9)) << autoF << "2024/03/09";
    // Under Auto, text in the form of an ISO date is shown as a date too, with slashes.
    QTest::newRow("stored date text") << QVariant(QStringLiteral("2021-02-04")) << autoF << "2021/02/04";
    QTest::newRow("stored date text as date") << QVariant(QStringLiteral("2021-02-04 10:00:00")) << int(Format::Date) << "2021/02/04";
    // Text that does not parse as a date passes through unchanged, even when the format asks for
    // one.
    QTest::newRow("text that is no date") << QVariant(QStringLiteral("AB-2021-02")) << int(Format::Date) << "AB-2021-02";
    QTest::newRow("money") << QVariant::fromValue(Money::fromCents(123450)) << autoF << "1 234.50 €";
    QTest::newRow("negative money") << QVariant::fromValue(Money::fromCents(-5)) << int(Format::Money) << "-0.05 €";
    // A bare integer under Money is taken as cents: 250000 prints as 2 500.00, not as 250 000.00.
    QTest::newRow("computed cents as money") << QVariant(qint64(250000)) << int(Format::Money) << "2 500.00 €";
    // Number drops the currency sign but still counts in whole units: 1050 cents give 10.50.
    QTest::newRow("money as number") << QVariant::fromValue(Money::fromCents(1050)) << int(Format::Number) << "10.50";
    QTest::newRow("yes") << QVariant(1) << int(Format::YesNo) << "Sim";
    QTest::newRow("no") << QVariant(0) << int(Format::YesNo) << "Não";
    QTest::newRow("bool") << QVariant(true) << autoF << "Sim";
    // Under Auto a double without a fraction loses its decimals, while 1234.5 in the next row gets
    // two decimals and grouping.
    QTest::newRow("whole double") << QVariant(12.0) << autoF << "12";
    QTest::newRow("double") << QVariant(1234.5) << autoF << "1 234.50";
    // Integers are not grouped under Auto, so a year does not turn into "2 024". Format::Integer
    // does group, and rounds: 12345.6 gives 12 346.
    QTest::newRow("integer stays plain") << QVariant(2024) << autoF << "2024";
    QTest::newRow("integer format groups") << QVariant(12345.6) << int(Format::Integer) << "12 346";
    QTest::newRow("number decimals") << QVariant(3.14159) << int(Format::Number) << "3.14";
    QTest::newRow("text") << QVariant(QStringLiteral("Canário")) << int(Format::Text) << "Canário";
}

void ReportTemplateTest::formatting()
{
    QFETCH(QVariant, value);
    QFETCH(int, format);
    QFETCH(QString, text);
    QCOMPARE(formatValue(value, Format(format)), text);
}

void ReportTemplateTest::sums()
{
    Sum money(Format::Money);
    money.add(QVariant::fromValue(Money::fromCents(10)));
    // A null between two values is skipped: 10 and 20 cents still give 30.
    money.add(QVariant());
    money.add(QVariant::fromValue(Money::fromCents(20)));
    QCOMPARE(money.value().value<Money>(), Money::fromCents(30));
    // Money adds exactly, where doubles would drift.
    Sum many(Format::Money);
    // A thousand single cents must come to exactly 1000 cents, printed as 10.00.
    for (int i = 0; i < 1000; ++i)
        many.add(QVariant::fromValue(Money::fromCents(1)));
    QCOMPARE(formatValue(many.value(), Format::Money), QStringLiteral("10.00 €"));
    Sum plain;
    plain.add(2);
    plain.add(0.5);
    QCOMPARE(plain.value().toDouble(), 2.5);
    // After clear the same object can start a new sum from zero.
    plain.clear();
    QCOMPARE(plain.value().toDouble(), 0.0);
}

void ReportTemplateTest::patterns_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("text");
    // True when the pattern has fields and all of them came out empty. Fixed text does not count,
    // so "Anilha " is still all empty, while a pattern without fields gives false.
    QTest::addColumn<bool>("allEmpty");
    QTest::newRow("fields") << "{Espécie} / {Raça}" << "Canário / Gloster" << false;
    // The value is printed, followed by the first word for 1 and the second for 2.
    QTest::newRow("singular") << "{Um|ave|aves}" << "1 ave" << false;
    QTest::newRow("plural") << "{Dois|ave|aves}" << "2 aves" << false;
    // Doubled braces print as single ones and are not looked up as a field.
    QTest::newRow("braces") << "{{literal}} {Um}" << "{literal} 1" << false;
    // An opening brace with no closing one stays as plain text.
    QTest::newRow("unclosed") << "a { b" << "a { b" << false;
    QTest::newRow("all empty") << "Anilha {Vazio}" << "Anilha " << true;
    QTest::newRow("no fields") << "só texto" << "só texto" << false;
}

void ReportTemplateTest::patterns()
{
    QFETCH(QString, pattern);
    QFETCH(QString, text);
    QFETCH(bool, allEmpty);
    const QHash<QString, QString> values{{"Espécie", "Canário"}, {"Raça", "Gloster"}, {"Um", "1"}, {"Dois", "2"}, {"Vazio", ""}};
    bool empty = false;
    // The callback supplies the text of a field by name; QHash::value gives an empty string for a
    // name it lacks. This call also sets empty, so it must come before the check below.
    QCOMPARE(TextPattern(pattern).expand([&](const QString& f) { return values.value(f); }, &empty), text);
    QCOMPARE(empty, allEmpty);
}

// Starts a QCoreApplication without a GUI, so tests added here cannot use widgets or windows. The
// moc file is included below because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(ReportTemplateTest)
#include "ReportTemplateTest.moc"
