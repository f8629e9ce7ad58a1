// The laid-out pages themselves: nothing printed over anything else or off the
// paper, long texts wrapped rather than cut, groups that keep their first
// line, page numbers, and the group tree.
#include "TestSupport.h"

#include "core/data/Money.h"
#include "reports/data/ReportEngine.h"
#include "core/data/SettingsStore.h"
#include "reports/data/TemplateParser.h"
#include "reports/data/Typesetter.h"

#include <QtTest>

using namespace report;

namespace {

// Birds of `species` kinds with `perSpecies` birds each; every seventh has a
// long identification without spaces and a long breed name.
void addBirds(const db::ConnectionPtr& c, int species, int perSpecies)
{
    auto add = c->prepare(QStringLiteral(
        "INSERT INTO Passaros (Espécie, Identificação, Anilha, Raça, Sexo, Estado, [Valor Estimado]) VALUES (?,?,?,?,?,?,?)"));
    for (int s = 0; s < species; ++s)
        for (int i = 0; i < perSpecies; ++i) {
            const bool longOne = i % 7 == 3;
            add.reset();
            add.bindAll({QStringLiteral("Espécie %1").arg(s, 2, 10, QLatin1Char('0')),
                         longOne ? QStringLiteral("IDENTIFICACAO-MUITO-COMPRIDA-SEM-ESPACOS-%1-%2").arg(s).arg(i)
                                 : QStringLiteral("AVE-%1-%2").arg(s).arg(i, 3, 10, QLatin1Char('0')),
                         QStringLiteral("PT %1").arg(i), longOne ? QStringLiteral("Raça com um nome bastante comprido para a coluna") : QStringLiteral("Cria"),
                         i % 2 ? QStringLiteral("M") : QStringLiteral("F"), QStringLiteral("N"),
                         QVariant::fromValue(Money::fromCents(1000 + i))})
                .exec();
        }
}

const char* kList = R"([Relatorio]
Titulo = Teste de paginação
Criador = Sim
[Consulta]
SELECT Espécie, Identificação, Anilha, Raça, Sexo, [Valor Estimado] FROM Passaros ORDER BY Espécie, Identificação
[Grupo]
Campo = Espécie
Rodape = {Contagem|ave|aves}
Somar = Valor Estimado
[Coluna]
Campo = Identificação
Largura = 14
[Coluna]
Campo = Anilha
Largura = 10
[Coluna]
Campo = Raça
Largura = 12
[Coluna]
Campo = Sexo
Largura = 4
[Coluna]
Campo = Valor Estimado
Largura = 10
Formato = Moeda
[Total]
Texto = Total
Somar = Valor Estimado
)";

struct Box {
    QRectF rect;
    QString text;
};

std::vector<Box> textBoxes(const Document& d, int page)
{
    std::vector<QFontMetricsF> metrics;
    for (const FontSpec& f : d.fonts)
        metrics.emplace_back(makeFont(f));
    std::vector<Box> out;
    for (const TextItem& t : d.pages[size_t(page)].texts) {
        const QFontMetricsF& m = metrics[size_t(t.font)];
        out.push_back({QRectF(t.pos.x(), t.pos.y() - m.ascent(), m.horizontalAdvance(t.text), m.ascent() + m.descent()), t.text});
    }
    return out;
}

std::shared_ptr<const Document> render(const TestSupport::AppFixture& app, const QString& text)
{
    RunOptions o;
    o.source = db::ConnectionInfo{app.databasePath(), SettingsStore::DatabasePassword(), true};
    return Engine(o).render(parseTemplate(text, QStringLiteral("Teste.rpt")));
}

} // namespace

class ReportLayoutTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void nothingOverlapsOrLeavesThePaper();
    void longTextsWrapWhole();
    void pagesGroupsAndTree();
    void groupOnNewPage();
};

void ReportLayoutTest::nothingOverlapsOrLeavesThePaper()
{
    TestSupport::AppFixture app;
    addBirds(app.db(), 4, 40);
    const auto doc = render(app, QString::fromUtf8(kList));
    QVERIFY(doc->pages.size() > 2);
    const QRectF paper(QPointF(0, 0), doc->size);
    const QRectF inside = paper.adjusted(fromMm(14.9), fromMm(11.9), -fromMm(14.9), -fromMm(11.9));
    for (int p = 0; p < int(doc->pages.size()); ++p) {
        const auto boxes = textBoxes(*doc, p);
        for (size_t i = 0; i < boxes.size(); ++i) {
            QVERIFY2(inside.contains(boxes[i].rect),
                     qPrintable(QStringLiteral("page %1: \"%2\" leaves the margins").arg(p + 1).arg(boxes[i].text)));
            for (size_t j = i + 1; j < boxes.size(); ++j)
                QVERIFY2(!boxes[i].rect.adjusted(1, 1, -1, -1).intersects(boxes[j].rect),
                         qPrintable(QStringLiteral("page %1: \"%2\" overlaps \"%3\"").arg(p + 1).arg(boxes[i].text, boxes[j].text)));
        }
    }
}

void ReportLayoutTest::longTextsWrapWhole()
{
    TestSupport::AppFixture app;
    addBirds(app.db(), 1, 4);
    const auto doc = render(app, QString::fromUtf8(kList));
    // Wrapped over several lines, but every character printed, in order.
    const QString id = QStringLiteral("IDENTIFICACAO-MUITO-COMPRIDA-SEM-ESPACOS-0-3");
    QString joined;
    int pieces = 0;
    QStringList all;
    for (const TextItem& t : doc->pages[0].texts) {
        all << t.text;
        QVERIFY(t.text != id);
        if (t.text.size() > 3 && id.contains(t.text)) {
            joined += t.text;
            ++pieces;
        }
    }
    QCOMPARE(joined, id);
    QVERIFY(pieces >= 2);
    // The long breed breaks between words.
    QVERIFY(all.contains(QStringLiteral("Raça com um nome")));
    QVERIFY(!all.join(QString()).contains(QStringLiteral("…")));
}

void ReportLayoutTest::pagesGroupsAndTree()
{
    TestSupport::AppFixture app;
    addBirds(app.db(), 3, 70);
    const auto doc = render(app, QString::fromUtf8(kList));
    const int pages = int(doc->pages.size());
    QVERIFY(pages >= 4);
    QCOMPARE(doc->rowCount, 210);

    // Every page says where it stands.
    for (int p = 0; p < pages; ++p) {
        const QString label = QStringLiteral("Página %1 de %2").arg(p + 1).arg(pages);
        const auto& texts = doc->pages[size_t(p)].texts;
        QVERIFY2(std::any_of(texts.begin(), texts.end(), [&](const TextItem& t) { return t.text == label; }), qPrintable(label));
    }

    // One tree entry per species, in order, each on the page where its first bird is.
    QCOMPARE(int(doc->outline.size()), 3);
    int lastPage = 0;
    for (int s = 0; s < 3; ++s) {
        const OutlineEntry& e = doc->outline[size_t(s)];
        QCOMPARE(e.text, QStringLiteral("Espécie %1").arg(s, 2, 10, QLatin1Char('0')));
        QCOMPARE(e.level, 0);
        QVERIFY(e.page >= lastPage);
        lastPage = e.page;
        const QString first = QStringLiteral("AVE-%1-000").arg(s);
        const auto& texts = doc->pages[size_t(e.page)].texts;
        QVERIFY2(std::any_of(texts.begin(), texts.end(), [&](const TextItem& t) { return t.text == first && t.pos.y() > e.y; }),
                 qPrintable(QStringLiteral("the header of %1 is not followed by its first bird").arg(e.text)));
    }

    // A group that runs over a page break is named again on the next page.
    int continued = 0;
    for (const Page& page : doc->pages)
        for (const TextItem& t : page.texts)
            if (t.text.endsWith(QStringLiteral(" (continuação)")))
                ++continued;
    QVERIFY(continued >= 1);

    // Group counts and the total.
    int seventy = 0;
    bool total = false;
    for (const Page& page : doc->pages)
        for (const TextItem& t : page.texts) {
            seventy += t.text == QStringLiteral("70 aves");
            total = total || t.text == QStringLiteral("Total");
        }
    QCOMPARE(seventy, 3);
    QVERIFY(total);
}

void ReportLayoutTest::groupOnNewPage()
{
    TestSupport::AppFixture app;
    addBirds(app.db(), 3, 3);
    QString text = QString::fromUtf8(kList);
    text.replace(QStringLiteral("Campo = Espécie\n"), QStringLiteral("Campo = Espécie\nNovaPagina = Sim\n"));
    const auto doc = render(app, text);
    QCOMPARE(int(doc->pages.size()), 3);
    for (int s = 0; s < 3; ++s)
        QCOMPARE(doc->outline[size_t(s)].page, s);
}

QTEST_MAIN(ReportLayoutTest)
#include "ReportLayoutTest.moc"
