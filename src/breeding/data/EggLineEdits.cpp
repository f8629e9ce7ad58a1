#include "breeding/data/EggLineEdits.h"

#include "breeding/data/ChickCopy.h"
#include "breeding/data/EggNumbers.h"
#include "breeding/data/HatchDate.h"
#include "core/data/RegionalFormats.h"
#include "core/data/UnitOfWork.h"

#include <QCoreApplication>
#include <QCryptographicHash>

namespace EggLineEdits {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("EggLineEdits", text);
}

QDate dateOf(const QVariant& v)
{
    return v.isNull() ? QDate() : QDate::fromString(v.toString().left(10), Qt::ISODate);
}

QVariant stored(const QDate& d)
{
    return d.isValid() ? QVariant(d.toString(Qt::ISODate)) : QVariant();
}

QVariant storedText(const QString& text)
{
    const QString t = text.trimmed();
    return t.isEmpty() ? QVariant() : QVariant(t);
}

// The columns a version is taken over, in this order.
const QString LineColumns = QStringLiteral(
    "Criações_Lin.Ovo, Criações_Lin.[Data de Postura], Criações_Lin.[Nascimento Previsto], Criações_Lin.Estado, "
    "Criações_Lin.[Data de Eclosão], Criações_Lin.[Data de Separação], Criações_Lin.Identificação, "
    "Criações_Lin.Anilha, Criações_Lin.Sexo, Criações_Lin.Observações, Criações_Lin.Loc");

std::optional<QString> currentVersion(const db::ConnectionPtr& c, const QString& clutch, int egg)
{
    const auto rows = c->rows(QStringLiteral("SELECT ") + LineColumns
                                  + QStringLiteral(" FROM Criações_Lin WHERE Ninhada = ? AND Ovo = ?"),
                              {clutch, egg});
    if (rows.empty())
        return std::nullopt;
    return fingerprint(rows.front());
}

} // namespace

const QStringList& versionColumns()
{
    static const QStringList columns{QStringLiteral("Ovo"), QStringLiteral("Data de Postura"),
                                     QStringLiteral("Nascimento Previsto"), QStringLiteral("Estado"),
                                     QStringLiteral("Data de Eclosão"), QStringLiteral("Data de Separação"),
                                     QStringLiteral("Identificação"), QStringLiteral("Anilha"), QStringLiteral("Sexo"),
                                     QStringLiteral("Observações"), QStringLiteral("Loc")};
    return columns;
}

QString storedVersion(const db::ConnectionPtr& c, const QString& clutch, int egg)
{
    return currentVersion(c, clutch, egg).value_or(QString());
}

QString fingerprint(const QVariantList& row)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (const QVariant& v : row) {
        // A null and an empty text are different values.
        hash.addData(v.isNull() ? QByteArrayView("\x01N") : QByteArrayView("\x01V"));
        hash.addData(v.toString().toUtf8());
    }
    return QString::fromLatin1(hash.result().toHex().left(16));
}

std::vector<State> states(const db::ConnectionPtr& c)
{
    std::vector<State> out;
    for (const auto& row : c->rows(QStringLiteral("SELECT CodEstado, Estado, Presente FROM Ovo_Estado "
                                                  "ORDER BY Estado COLLATE PT")))
        out.push_back({row.value(0).toString(), row.value(1).toString(), row.value(2).toInt() != 0});
    return out;
}

std::optional<Clutch> read(const db::ConnectionPtr& c, const QString& clutch)
{
    const auto header = c->rows(QStringLiteral("SELECT Criações.Ninhada, Criações.Espécie, Criações.Ano, "
                                               "Criações.Macho, Criações.Fêmea, Criações.Data, Criações.CodGaiola, "
                                               "Gaiolas.Identificação FROM Criações LEFT JOIN Gaiolas "
                                               "ON Gaiolas.CodGaiola = Criações.CodGaiola WHERE Criações.Ninhada = ?"),
                                {clutch});
    if (header.empty())
        return std::nullopt;
    const QVariantList& h = header.front();
    Clutch out{h.value(0).toString(), h.value(1).toString(), h.value(2).toString(), h.value(3).toString(),
               h.value(4).toString(), dateOf(h.value(5)), h.value(6).toString(), h.value(7).toString(), {}};
    for (const auto& row : c->rows(QStringLiteral("SELECT ") + LineColumns
                                       + QStringLiteral(", Ovo_Estado.Estado FROM Criações_Lin LEFT JOIN Ovo_Estado "
                                                        "ON Ovo_Estado.CodEstado = Criações_Lin.Estado "
                                                        "WHERE Criações_Lin.Ninhada = ? ORDER BY Criações_Lin.Ovo"),
                                   {out.number})) {
        Egg e;
        e.number = row.value(0).toInt();
        e.laid = dateOf(row.value(1));
        e.expected = dateOf(row.value(2));
        e.state = row.value(3).toString();
        e.hatched = dateOf(row.value(4));
        e.identification = row.value(6).toString();
        e.ring = row.value(7).toString();
        e.sex = row.value(8).toString();
        e.place = row.value(10).toString();
        e.stateName = row.value(11).toString();
        e.version = fingerprint(row.mid(0, 11));
        out.eggs.push_back(e);
    }
    return out;
}

Outcome addEgg(const db::ConnectionPtr& c, const QString& clutch, const QDate& laid)
{
    if (!laid.isValid())
        return {HatchDate::message(HatchDate::Status::BadDate)};
    db::UnitOfWork work(c);
    const QVariant species = c->scalar(QStringLiteral("SELECT Espécie FROM Criações WHERE Ninhada = ?"), {clutch});
    if (species.isNull())
        return {tr("A ninhada %1 não existe.").arg(clutch)};
    const int egg = EggNumbers::greatest(c, clutch) + 1;
    const HatchDate::Result expected =
        HatchDate::expected(Regional::date(laid), egg, HatchDate::read(c, species.toString().trimmed()));
    if (expected.status != HatchDate::Status::Ok)
        return {HatchDate::message(expected.status)};
    c->execute(QStringLiteral("INSERT INTO Criações_Lin (Ninhada, Ovo, [Data de Postura], [Nascimento Previsto]) "
                              "VALUES (?, ?, ?, ?)"),
               {clutch, egg, stored(laid), stored(Regional::parseDate(expected.date))});
    work.commit();
    return {QString(), egg};
}

QString textRefusal(const QString& what, const QString& text, int longest)
{
    if (text.size() > longest)
        return tr("%1 tem mais de %2 caracteres.").arg(what).arg(longest);
    for (const QChar ch : text) {
        const auto category = ch.category();
        if (category == QChar::Other_Control || category == QChar::Other_Format || category == QChar::Other_Surrogate
            || category == QChar::Other_NotAssigned || ch == QChar::ReplacementCharacter)
            return tr("%1 tem um carácter invisível ou de controlo.").arg(what);
    }
    return {};
}

Outcome changeEgg(const db::ConnectionPtr& c, const QString& clutch, int egg, const QString& version,
                  const Change& change)
{
    for (const QString& refusal : {textRefusal(tr("A anilha"), change.ring.trimmed(), 30),
                                   textRefusal(tr("A identificação"), change.identification.trimmed(), 50)}) {
        if (!refusal.isEmpty())
            return {refusal, egg};
    }
    db::UnitOfWork work(c);
    const std::optional<QString> now = currentVersion(c, clutch, egg);
    if (!now)
        return {tr("O ovo %1 da ninhada %2 não existe.").arg(egg).arg(clutch), egg};
    if (*now != version)
        return {tr("O ovo %1 da ninhada %2 foi alterado depois de a página ter sido aberta; nada foi gravado. "
                   "Veja o que tem agora e volte a fazer a alteração.")
                    .arg(egg)
                    .arg(clutch),
                egg};
    const QString state = change.state.trimmed();
    if (!state.isEmpty()
        && c->scalar(QStringLiteral("SELECT 1 FROM Ovo_Estado WHERE CodEstado = ?"), {state}).isNull())
        return {tr("O estado do ovo não existe na tabela de estados."), egg};
    c->execute(QStringLiteral("UPDATE Criações_Lin SET Estado = ?, [Data de Eclosão] = ?, Anilha = ?, "
                              "Identificação = ? WHERE Ninhada = ? AND Ovo = ?"),
               {storedText(state), stored(change.hatched), storedText(change.ring),
                storedText(change.identification), clutch, egg});
    work.commit();
    return {QString(), egg};
}

CopyCheck copyCheck(const db::ConnectionPtr& c, const QString& clutch, int egg)
{
    const auto rows = c->rows(QStringLiteral("SELECT Identificação, Loc FROM Criações_Lin WHERE Ninhada = ? AND Ovo = ?"),
                              {clutch, egg});
    if (rows.empty())
        return CopyCheck::Missing;
    if (rows.front().value(0).toString().trimmed().isEmpty())
        return CopyCheck::NoIdentification;
    if (rows.front().value(1).toString().trimmed() == QLatin1String("P"))
        return CopyCheck::AlreadyInStock;
    return CopyCheck::Ok;
}

QString copyCheckMessage(CopyCheck check, const QString& clutch, int egg)
{
    switch (check) {
    case CopyCheck::Ok:
        return {};
    case CopyCheck::Missing:
        return tr("O ovo %1 da ninhada %2 não existe.").arg(egg).arg(clutch);
    case CopyCheck::NoIdentification:
        return QStringLiteral("Tem que defenir uma Identificação!");
    case CopyCheck::AlreadyInStock:
        return QStringLiteral("Registo já adicionado ao Plantel");
    }
    return {};
}

QString noCriaBreedMessage(const QString& species)
{
    return QStringLiteral("Raça 'Cria' não existe para esta espécie!\nCrie a raça 'Cria' para a espécie ") + species
        + QStringLiteral(" no menu Aves,Raças.");
}

QString copyRefusal(const db::ConnectionPtr& c, const QString& clutch, int egg)
{
    const CopyCheck check = copyCheck(c, clutch, egg);
    if (check != CopyCheck::Ok)
        return copyCheckMessage(check, clutch, egg);
    const QString species = ChickCopy::clutchSpecies(c, clutch);
    if (!ChickCopy::hasCriaBreed(c, species))
        return noCriaBreedMessage(species);
    return {};
}

std::vector<Awaiting> awaiting(const db::ConnectionPtr& c, int limit)
{
    std::vector<Awaiting> out;
    for (const auto& row : c->rows(QStringLiteral("SELECT Criações.Ninhada, Criações.CodGaiola, Criações.Espécie, "
                                                  "Count(*), Min(Criações_Lin.[Nascimento Previsto]) AS Primeiro "
                                                  "FROM Criações_Lin INNER JOIN Criações "
                                                  "ON Criações.Ninhada = Criações_Lin.Ninhada "
                                                  "WHERE Criações_Lin.Estado IS NULL "
                                                  "GROUP BY Criações.Ninhada ORDER BY Primeiro, Criações.Ninhada "
                                                  "LIMIT ?"),
                                   {limit}))
        out.push_back({row.value(0).toString(), row.value(1).toString(), row.value(2).toString(), row.value(3).toInt(),
                       dateOf(row.value(4))});
    return out;
}

} // namespace EggLineEdits
