#include "breeding/data/ClutchRemoval.h"

#include "core/data/DbError.h"
#include "core/data/UnitOfWork.h"

#include <QCoreApplication>

#include <sqlite3.h>

namespace ClutchRemoval {

QStringList hatchedBirds(const db::ConnectionPtr& c, const QString& clutch)
{
    const QString birds = QStringLiteral(
        "SELECT Identificação FROM %1 WHERE Ninhada = ? "
        "OR Identificação IN (SELECT Identificação FROM Criações_Lin WHERE Ninhada = ?)");
    QStringList out;
    for (const QVariantList& row : c->rows(birds.arg(QStringLiteral("Passaros")) + QStringLiteral(" UNION ")
                                               + birds.arg(QStringLiteral("Arquivo_Passaros"))
                                               + QStringLiteral(" ORDER BY 1"),
                                           {clutch, clutch, clutch, clutch}))
        out << row.value(0).toString();
    return out;
}

QString refusal(const db::ConnectionPtr& c, const QString& clutch)
{
    const QStringList birds = hatchedBirds(c, clutch);
    if (birds.isEmpty())
        return {};
    return QCoreApplication::translate("ClutchRemoval", "A ninhada %1 tem aves no Plantel ou no Arquivo: %2")
        .arg(clutch, birds.join(QStringLiteral(", ")));
}

QString keptChick(const db::ConnectionPtr& c, const QString& clutch, int egg)
{
    const QString sql = QStringLiteral(
        "SELECT B.Identificação FROM Criações_Lin AS L JOIN %1 AS B ON B.Identificação = L.Identificação "
        "WHERE L.Ninhada = ? AND L.Ovo = ?");
    return c->scalar(sql.arg(QStringLiteral("Passaros")) + QStringLiteral(" UNION ALL ")
                         + sql.arg(QStringLiteral("Arquivo_Passaros")),
                     {clutch, egg, clutch, egg})
        .toString();
}

QString eggLineRefusal(const db::ConnectionPtr& c, const QString& clutch, int egg)
{
    const QString bird = keptChick(c, clutch, egg);
    if (bird.isEmpty())
        return {};
    return QCoreApplication::translate("ClutchRemoval", "O ovo Nrº. %1 da ninhada %2 tem a ave %3 no Plantel ou no "
                                                        "Arquivo: não pode ser apagado.")
        .arg(egg)
        .arg(clutch, bird);
}

void remove(const db::ConnectionPtr& c, const QString& clutch)
{
    db::UnitOfWork work(c);
    if (const QString why = refusal(c, clutch); !why.isEmpty())
        throw db::Error(why, SQLITE_CONSTRAINT);
    c->execute(QStringLiteral("DELETE FROM Criações_Lin WHERE Ninhada = ?"), {clutch});
    if (c->execute(QStringLiteral("DELETE FROM Criações WHERE Ninhada = ?"), {clutch}) != 1)
        throw db::Error(QCoreApplication::translate("ClutchRemoval", "A ninhada %1 já não existe.").arg(clutch));
    work.commit();
}

} // namespace ClutchRemoval
