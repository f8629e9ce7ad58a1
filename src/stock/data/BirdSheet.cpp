#include "stock/data/BirdSheet.h"

#include "breeding/data/EggLineEdits.h"
#include "core/data/UnitOfWork.h"

#include <QCoreApplication>
#include <QSet>

namespace BirdSheet {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("BirdSheet", text);
}

const QString Written = QStringLiteral("Peso_1Semana, Peso_2Semanas, Peso_3Semanas, Peso_1Mes, Peso_6Meses, "
                                       "Peso_1Ano, Saude_Obs");

QString versionOf(const db::ConnectionPtr& c, const QString& identification)
{
    const auto rows = c->rows(QStringLiteral("SELECT ") + Written + QStringLiteral(" FROM Passaros WHERE Identificação = ?"),
                              {identification});
    return rows.empty() ? QString() : EggLineEdits::fingerprint(rows.front());
}

} // namespace

const QStringList& writtenColumns()
{
    static const QStringList columns = Written.split(QStringLiteral(", "));
    return columns;
}

QString version(const QVariantList& values)
{
    return EggLineEdits::fingerprint(values);
}

QString storedVersion(const db::ConnectionPtr& c, const QString& identification)
{
    return versionOf(c, identification);
}

const std::array<WeightColumn, 6>& weightColumns()
{
    static const std::array<WeightColumn, 6> columns{{
        {"Peso_1Semana", QT_TRANSLATE_NOOP("BirdSheet", "1ª Semana")},
        {"Peso_2Semanas", QT_TRANSLATE_NOOP("BirdSheet", "2ª Semana")},
        {"Peso_3Semanas", QT_TRANSLATE_NOOP("BirdSheet", "3ª Semana")},
        {"Peso_1Mes", QT_TRANSLATE_NOOP("BirdSheet", "1º Mês")},
        {"Peso_6Meses", QT_TRANSLATE_NOOP("BirdSheet", "6º Mês")},
        {"Peso_1Ano", QT_TRANSLATE_NOOP("BirdSheet", "1º Ano")},
    }};
    return columns;
}

std::optional<Bird> read(const db::ConnectionPtr& c, const QString& identification)
{
    const auto rows = c->rows(
        QStringLiteral("SELECT Passaros.Identificação, Passaros.Espécie, Passaros.Raça, Passaros.Anilha, Sexo.Sexo, "
                       "Passaros_Estado.Estado, Passaros.Nascimento, Passaros.Gaiola, Passaros.Ninhada, "
                       "Criações.Macho, Criações.Fêmea, ")
            + Written
            + QStringLiteral(" FROM ((Passaros LEFT JOIN Sexo ON Sexo.CodSexo = Passaros.Sexo) "
                             "LEFT JOIN Passaros_Estado ON Passaros_Estado.CodEstado = Passaros.Estado) "
                             "LEFT JOIN Criações ON Criações.Ninhada = Passaros.Ninhada "
                             "WHERE Passaros.Identificação = ?"),
        {identification});
    if (rows.empty())
        return std::nullopt;
    const QVariantList& r = rows.front();
    Bird b;
    b.identification = r.value(0).toString();
    b.species = r.value(1).toString();
    b.breed = r.value(2).toString();
    b.ring = r.value(3).toString();
    b.sex = r.value(4).toString();
    b.state = r.value(5).toString();
    b.born = QDate::fromString(r.value(6).toString().left(10), Qt::ISODate);
    b.cage = r.value(7).toString();
    b.clutch = r.value(8).toString();
    b.father = r.value(9).toString();
    b.mother = r.value(10).toString();
    for (int i = 0; i < 6; ++i)
        b.weights[size_t(i)] = r.value(11 + i);
    b.healthNote = r.value(17).toString();
    b.version = EggLineEdits::fingerprint(r.mid(11, 7));
    return b;
}

QString write(const db::ConnectionPtr& c, const QString& identification, const QString& version,
              const std::array<QVariant, 6>& weights, const QString& healthNote)
{
    const QString refusal = EggLineEdits::textRefusal(tr("A nota de saúde"), healthNote, 4000);
    if (!refusal.isEmpty() && healthNote.size() > 4000)
        return refusal;
    // A note keeps its line breaks; the other control characters are refused.
    QString withoutBreaks = healthNote;
    withoutBreaks.remove(QLatin1Char('\n')).remove(QLatin1Char('\r'));
    if (const QString r = EggLineEdits::textRefusal(tr("A nota de saúde"), withoutBreaks, 4000); !r.isEmpty())
        return r;
    db::UnitOfWork work(c);
    const QString now = versionOf(c, identification);
    if (now.isEmpty())
        return tr("A ave %1 não está no plantel.").arg(identification);
    if (now != version)
        return tr("A ave %1 foi alterada depois de a página ter sido aberta; nada foi gravado. "
                  "Veja o que tem agora e volte a fazer a alteração.")
            .arg(identification);
    QVariantList values;
    for (const QVariant& w : weights)
        values << w;
    values << (healthNote.trimmed().isEmpty() ? QVariant() : QVariant(healthNote));
    values << identification;
    c->execute(QStringLiteral("UPDATE Passaros SET Peso_1Semana = ?, Peso_2Semanas = ?, Peso_3Semanas = ?, "
                              "Peso_1Mes = ?, Peso_6Meses = ?, Peso_1Ano = ?, Saude_Obs = ? WHERE Identificação = ?"),
               values);
    work.commit();
    return {};
}

std::vector<Found> search(const db::ConnectionPtr& c, const QString& text, int limit)
{
    std::vector<Found> out;
    const QString t = text.trimmed();
    if (t.isEmpty())
        return out;
    // Each way of finding is a query of its own, answered from an index: an
    // identification or a clutch number that starts so, a ring or a cage
    // that is exactly so. Above every text that starts with t: t and the
    // highest characters of each order (the identifications' NOCASE by
    // UTF-16 units, the clutch numbers' bytes of UTF-8).
    const QString aboveNocase = t + QString(2, QChar(0xFFFF));
    const QString clutchStart = t.toUpper();
    const QString aboveBinary = clutchStart + QString::fromUcs4(U"\U0010FFFF");
    QSet<QString> seen;
    const auto addBird = [&](const QVariantList& row) {
        const QString id = row.value(0).toString();
        if (int(seen.size()) >= limit || seen.contains(id.toCaseFolded()))
            return;
        seen.insert(id.toCaseFolded());
        QStringList label{row.value(1).toString()};
        if (!row.value(2).toString().isEmpty())
            label << tr("anilha %1").arg(row.value(2).toString());
        if (!row.value(3).toString().isEmpty())
            label << tr("gaiola %1").arg(row.value(3).toString());
        out.push_back({Found::Kind::Bird, id, label.join(QStringLiteral(", "))});
    };
    const QString birdColumns = QStringLiteral("SELECT Identificação, Espécie, Anilha, Gaiola FROM Passaros ");
    for (const auto& row : c->rows(birdColumns + QStringLiteral("WHERE Identificação >= ? AND Identificação < ? "
                                                                "ORDER BY Identificação LIMIT ?"),
                                   {t, aboveNocase, limit}))
        addBird(row);
    for (const auto& row : c->rows(birdColumns + QStringLiteral("WHERE Anilha = ? ORDER BY Identificação LIMIT ?"),
                                   {t, limit}))
        addBird(row);
    for (const auto& row : c->rows(birdColumns + QStringLiteral("WHERE Gaiola = ? ORDER BY Identificação LIMIT ?"),
                                   {t, limit}))
        addBird(row);

    QSet<QString> clutches;
    const auto addClutch = [&](const QVariantList& row) {
        const QString number = row.value(0).toString();
        if (int(clutches.size()) >= limit || clutches.contains(number))
            return;
        clutches.insert(number);
        QStringList label{row.value(1).toString()};
        if (!row.value(2).toString().isEmpty())
            label << tr("gaiola %1").arg(row.value(2).toString());
        out.push_back({Found::Kind::Clutch, number, label.join(QStringLiteral(", "))});
    };
    const QString clutchColumns = QStringLiteral("SELECT Ninhada, Espécie, CodGaiola FROM Criações ");
    for (const auto& row : c->rows(clutchColumns + QStringLiteral("WHERE Ninhada >= ? AND Ninhada < ? "
                                                                  "ORDER BY Ninhada DESC LIMIT ?"),
                                   {clutchStart, aboveBinary, limit}))
        addClutch(row);
    for (const auto& row : c->rows(clutchColumns + QStringLiteral("WHERE CodGaiola = ? ORDER BY Ninhada DESC LIMIT ?"),
                                   {t, limit}))
        addClutch(row);
    return out;
}

} // namespace BirdSheet
