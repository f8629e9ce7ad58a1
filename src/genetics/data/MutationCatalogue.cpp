#include "genetics/data/MutationCatalogue.h"

#include "core/data/UnitOfWork.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>

// Sources of the facts below (modes of inheritance, recombination figures):
// the manual page of the genetics tables lists them.
namespace MutationCatalogue {

namespace {

using I = Inheritance;

const QString kLethalDf = QStringLiteral("Em duplo fator (DF) não é viável: não acasalar dois portadores.");

std::vector<Species> build()
{
    std::vector<Species> out;
    out.push_back({QStringLiteral("Canário"),
                   {QStringLiteral("Canario"), QStringLiteral("Serinus canaria")},
                   QStringLiteral("verde"),
                   QStringLiteral("verde"),
                   {
                       {QStringLiteral("BD"), QStringLiteral("Branco dominante"), I::Dominant, kLethalDf},
                       {QStringLiteral("BR"), QStringLiteral("Branco recessivo"), I::Recessive, {}},
                       {QStringLiteral("EU"), QStringLiteral("Eumo"), I::Recessive, {}},
                       {QStringLiteral("FE"), QStringLiteral("Feo"), I::Recessive, {}},
                       {QStringLiteral("IO"), QStringLiteral("Ino"), I::Recessive,
                        QStringLiteral("No canário o ino é autossómico.")},
                       {QStringLiteral("IT"), QStringLiteral("Intenso"), I::Dominant, kLethalDf},
                       {QStringLiteral("ON"), QStringLiteral("Ónix"), I::Recessive, {}},
                       {QStringLiteral("OP"), QStringLiteral("Opala"), I::Recessive, {}},
                       {QStringLiteral("PO"), QStringLiteral("Poupa"), I::Dominant, kLethalDf},
                       {QStringLiteral("TP"), QStringLiteral("Topázio"), I::Recessive, {}},
                       {QStringLiteral("AG"), QStringLiteral("Ágata"), I::SexLinked,
                        QStringLiteral("Com o canela (bruno) dá o isabel, por crossing-over no macho portador dos dois.")},
                       {QStringLiteral("CN"), QStringLiteral("Canela"), I::SexLinked, QStringLiteral("Também dito bruno.")},
                       {QStringLiteral("MF"), QStringLiteral("Marfim"), I::SexLinked, {}},
                       {QStringLiteral("PS"), QStringLiteral("Pastel"), I::SexLinked, {}},
                   },
                   {}});
    out.push_back({QStringLiteral("Periquito-comum"),
                   {QStringLiteral("Periquito"), QStringLiteral("Periquito-australiano"),
                    QStringLiteral("Melopsittacus undulatus")},
                   QStringLiteral("verde"),
                   QStringLiteral("verde"),
                   {
                       {QStringLiteral("AC"), QStringLiteral("Asa cinzenta"), I::Recessive, {}},
                       {QStringLiteral("AD"), QStringLiteral("Arlequim dominante"), I::Dominant,
                        QStringLiteral("Arlequim australiano.")},
                       {QStringLiteral("AR"), QStringLiteral("Arlequim recessivo"), I::Recessive,
                        QStringLiteral("Arlequim dinamarquês.")},
                       {QStringLiteral("AZ"), QStringLiteral("Azul"), I::Recessive, {}},
                       {QStringLiteral("CR"), QStringLiteral("Crista"), I::Dominant, kLethalDf},
                       {QStringLiteral("CZ"), QStringLiteral("Cinzento"), I::Dominant, {}},
                       {QStringLiteral("FA"), QStringLiteral("Fallow"), I::Recessive, {}},
                       {QStringLiteral("FE"), QStringLiteral("Fator escuro"), I::SemiDominant,
                        QStringLiteral("SF: verde-escuro (cobalto na série azul); DF: oliva (malva).")},
                       {QStringLiteral("SP"), QStringLiteral("Spangle"), I::SemiDominant,
                        QStringLiteral("DF: todo amarelo (série verde) ou todo branco (série azul).")},
                       {QStringLiteral("VI"), QStringLiteral("Violeta"), I::SemiDominant, {}},
                       {QStringLiteral("CN"), QStringLiteral("Canela"), I::SexLinked, {}},
                       {QStringLiteral("IN"), QStringLiteral("Ino"), I::SexLinked,
                        QStringLiteral("Lutino na série verde, albino na azul; com o canela no mesmo Z dá o lacewing.")},
                       {QStringLiteral("OP"), QStringLiteral("Opalino"), I::SexLinked, {}},
                       {QStringLiteral("SL"), QStringLiteral("Ardósia"), I::SexLinked, QStringLiteral("Slate.")},
                   },
                   {
                       {QStringLiteral("CN"), QStringLiteral("IN"), 3.0},
                       {QStringLiteral("OP"), QStringLiteral("CN"), 32.7},
                       {QStringLiteral("OP"), QStringLiteral("SL"), 40.5},
                   }});
    out.push_back({QStringLiteral("Agapornis"),
                   {QStringLiteral("Agapornis roseicollis"), QStringLiteral("Inseparável"),
                    QStringLiteral("Inseparável-de-faces-rosadas")},
                   QStringLiteral("verde"),
                   QStringLiteral("verde"),
                   {
                       {QStringLiteral("AD"), QStringLiteral("Arlequim dominante"), I::Dominant, {}},
                       {QStringLiteral("AQ"), QStringLiteral("Azul (aqua)"), I::Recessive,
                        QStringLiteral("Azul holandês; o turquesa é outro alelo do mesmo gene.")},
                       {QStringLiteral("AR"), QStringLiteral("Arlequim recessivo"), I::Recessive, {}},
                       {QStringLiteral("DI"), QStringLiteral("Diluído"), I::Recessive, {}},
                       {QStringLiteral("FE"), QStringLiteral("Fator escuro"), I::SemiDominant, {}},
                       {QStringLiteral("FL"), QStringLiteral("Face laranja"), I::Recessive, {}},
                       {QStringLiteral("VI"), QStringLiteral("Violeta"), I::Dominant, {}},
                       {QStringLiteral("CN"), QStringLiteral("Canela"), I::SexLinked, {}},
                       {QStringLiteral("IN"), QStringLiteral("Ino"), I::SexLinked,
                        QStringLiteral("No roseicollis o ino é ligado ao sexo; o pallid é outro alelo do mesmo gene.")},
                       {QStringLiteral("OP"), QStringLiteral("Opalino"), I::SexLinked, {}},
                   },
                   {}});
    out.push_back({QStringLiteral("Caturra"),
                   {QStringLiteral("Calopsita"), QStringLiteral("Nymphicus hollandicus")},
                   QStringLiteral("cinzento"),
                   QStringLiteral("cinzenta"),
                   {
                       {QStringLiteral("AR"), QStringLiteral("Arlequim"), I::Recessive, {}},
                       {QStringLiteral("CB"), QStringLiteral("Cara branca"), I::Recessive, {}},
                       {QStringLiteral("FA"), QStringLiteral("Fallow"), I::Recessive, {}},
                       {QStringLiteral("PD"), QStringLiteral("Prata dominante"), I::SemiDominant,
                        QStringLiteral("O DF é mais claro do que o SF.")},
                       {QStringLiteral("PR"), QStringLiteral("Prata recessivo"), I::Recessive, {}},
                       {QStringLiteral("CN"), QStringLiteral("Canela"), I::SexLinked, {}},
                       {QStringLiteral("FM"), QStringLiteral("Face amarela"), I::SexLinked, {}},
                       {QStringLiteral("IN"), QStringLiteral("Lutino"), I::SexLinked, {}},
                       {QStringLiteral("PE"), QStringLiteral("Pérola"), I::SexLinked, {}},
                   },
                   {}});
    out.push_back({QStringLiteral("Mandarim"),
                   {QStringLiteral("Diamante-mandarim"), QStringLiteral("Taeniopygia guttata"),
                    QStringLiteral("Taeniopygia castanotis")},
                   QStringLiteral("cinzento"),
                   QStringLiteral("cinzenta"),
                   {
                       {QStringLiteral("BP"), QStringLiteral("Bochechas pretas"), I::Recessive, {}},
                       {QStringLiteral("BR"), QStringLiteral("Branco"), I::Recessive, {}},
                       {QStringLiteral("CR"), QStringLiteral("Crista"), I::Dominant, kLethalDf},
                       {QStringLiteral("DD"), QStringLiteral("Diluído dominante"), I::SemiDominant, {}},
                       {QStringLiteral("FP"), QStringLiteral("Face preta"), I::Recessive, {}},
                       {QStringLiteral("MA"), QStringLiteral("Malhado"), I::Recessive, {}},
                       {QStringLiteral("PI"), QStringLiteral("Pinguim"), I::Recessive, {}},
                       {QStringLiteral("PL"), QStringLiteral("Peito laranja"), I::Recessive, {}},
                       {QStringLiteral("PP"), QStringLiteral("Peito preto"), I::Recessive, {}},
                       {QStringLiteral("CN"), QStringLiteral("Canela"), I::SexLinked, QStringLiteral("Fawn.")},
                       {QStringLiteral("DC"), QStringLiteral("Dorso claro"), I::SexLinked, QStringLiteral("Light back.")},
                       {QStringLiteral("FC"), QStringLiteral("Flancos castanhos"), I::SexLinked,
                        QStringLiteral("Chestnut-flanked white.")},
                   },
                   {}});
    out.push_back({QStringLiteral("Diamante-de-gould"),
                   {QStringLiteral("Diamante de Gould"), QStringLiteral("Gould"), QStringLiteral("Erythrura gouldiae"),
                    QStringLiteral("Chloebia gouldiae")},
                   QStringLiteral("normal"),
                   QStringLiteral("normal"),
                   {
                       {QStringLiteral("CA"), QStringLiteral("Cabeça amarela"), I::Recessive,
                        QStringLiteral("Só se vê numa ave que não tenha a cabeça preta.")},
                       {QStringLiteral("DZ"), QStringLiteral("Dorso azul"), I::Recessive, {}},
                       {QStringLiteral("PB"), QStringLiteral("Peito branco"), I::Recessive, QStringLiteral("Peito lilás.")},
                       {QStringLiteral("CP"), QStringLiteral("Cabeça preta"), I::SexLinked,
                        QStringLiteral("A cabeça vermelha é a forma dominante.")},
                       {QStringLiteral("DA"), QStringLiteral("Dorso amarelo"), I::SexLinked,
                        QStringLiteral("O macho com um só gene já se vê (diluído), embora o programa o chame portador.")},
                   },
                   {}});
    return out;
}

QString tableOf(bool sexLinked)
{
    return sexLinked ? QStringLiteral("GEN_LIGSEXO") : QStringLiteral("GEN_AUTOSSOMAS");
}

} // namespace

const std::vector<Species>& all()
{
    static const std::vector<Species> catalogue = build();
    return catalogue;
}

QString folded(const QString& text)
{
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    QString out;
    out.reserve(decomposed.size());
    for (QChar ch : decomposed) {
        if (ch.category() == QChar::Mark_NonSpacing)
            continue;
        out += ch == QLatin1Char('-') || ch == QLatin1Char('_') ? QLatin1Char(' ') : ch;
    }
    return out.toCaseFolded().simplified();
}

const Species* find(const QString& speciesName)
{
    const QString wanted = folded(speciesName);
    if (wanted.isEmpty())
        return nullptr;
    for (const Species& s : all()) {
        if (folded(s.name) == wanted)
            return &s;
        for (const QString& alias : s.aliases) {
            if (folded(alias) == wanted)
                return &s;
        }
    }
    return nullptr;
}

LoadResult load(const db::ConnectionPtr& c, const QString& speciesName, bool sexLinked)
{
    if (c->scalar(QStringLiteral("SELECT count(*) FROM Especies WHERE Nome = ?"), {speciesName}).toInt() == 0)
        throw GenotypeError(QCoreApplication::translate("MutationCatalogue", "A espécie \"%1\" não está na tabela de espécies.").arg(speciesName));
    const Species* species = find(speciesName);
    if (!species) {
        QStringList known;
        for (const Species& s : all())
            known << s.name;
        throw GenotypeError(QCoreApplication::translate("MutationCatalogue", "Não há genes conhecidos para a espécie \"%1\": o catálogo tem %2.")
                                .arg(speciesName, known.join(QStringLiteral(", "))));
    }

    // Codes are the species' across both gene tables; names only within this one.
    QSet<QString> codes;
    QHash<QString, QString> codeOfName; // folded name -> the table's code
    for (bool linked : {false, true}) {
        for (const auto& row : c->rows(QStringLiteral("SELECT CodGene, Gene FROM %1 WHERE [Espécie] = ?").arg(tableOf(linked)),
                                       {speciesName})) {
            const QString code = row.at(0).toString().trimmed();
            codes.insert(code.toUpper());
            if (linked == sexLinked && !row.at(1).toString().trimmed().isEmpty())
                codeOfName.insert(folded(row.at(1).toString()), code);
        }
    }

    LoadResult result;
    QHash<QString, QString> inTable; // the catalogue's code -> the code of the same gene in the table
    db::UnitOfWork work(c);
    auto insert = c->prepare(QStringLiteral("INSERT INTO %1 ([Espécie], CodGene, Gene, Observações%2) VALUES (?, ?, ?, ?%3)")
                                 .arg(tableOf(sexLinked),
                                      sexLinked ? QString() : QStringLiteral(", Recessivo, SemiDominante, Dominante"),
                                      sexLinked ? QString() : QStringLiteral(", ?, ?, ?")));
    for (const Mutation& m : species->mutations) {
        if ((m.inheritance == Inheritance::SexLinked) != sexLinked)
            continue;
        if (const auto same = codeOfName.constFind(folded(m.name)); same != codeOfName.constEnd()) {
            inTable.insert(m.code, same.value());
            ++result.present;
            continue;
        }
        if (codes.contains(m.code.toUpper())) {
            // The code names another gene of the breeder's: his row stays, and this gene is not added.
            ++result.present;
            continue;
        }
        QVariantList values{speciesName, m.code, m.name, m.note.isEmpty() ? QVariant() : QVariant(m.note)};
        if (!sexLinked)
            values << int(m.inheritance == Inheritance::Recessive) << int(m.inheritance == Inheritance::SemiDominant)
                   << int(m.inheritance == Inheritance::Dominant);
        insert.reset();
        insert.bindAll(values);
        insert.exec();
        codes.insert(m.code.toUpper());
        inTable.insert(m.code, m.code);
        ++result.added;
    }

    for (const Link& link : species->links) {
        if (!sexLinked)
            break;
        const QString a = inTable.value(link.gene1);
        const QString b = inTable.value(link.gene2);
        if (a.isEmpty() || b.isEmpty())
            continue;
        const int have = c->scalar(QStringLiteral("SELECT count(*) FROM GEN_LIGACAO WHERE [Espécie] = ? AND "
                                                  "((CodGene1 = ? AND CodGene2 = ?) OR (CodGene1 = ? AND CodGene2 = ?))"),
                                   {speciesName, a, b, b, a})
                             .toInt();
        if (have > 0)
            continue;
        c->execute(QStringLiteral("INSERT INTO GEN_LIGACAO ([Espécie], CodGene1, CodGene2, [Recombinação]) "
                                  "VALUES (?, ?, ?, ?)"),
                   {speciesName, a, b, link.percent});
        ++result.linksAdded;
    }
    work.commit();
    return result;
}

} // namespace MutationCatalogue
