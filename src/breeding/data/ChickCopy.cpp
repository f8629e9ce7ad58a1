#include "breeding/data/ChickCopy.h"

#include "core/data/DbError.h"
#include "core/data/UnitOfWork.h"

#include <QCoreApplication>

namespace ChickCopy {

bool hasCriaBreed(const db::ConnectionPtr& c, const QString& species)
{
    return !c->scalar(QStringLiteral("SELECT 1 FROM Raca WHERE Espécie = ? AND Raça = 'Cria'"), {species}).isNull();
}

QString clutchSpecies(const db::ConnectionPtr& c, const QString& clutch)
{
    return c->scalar(QStringLiteral("SELECT Espécie FROM Criações WHERE Ninhada = ?"), {clutch}).toString();
}

void copy(const db::ConnectionPtr& c, const QString& clutch, int egg)
{
    db::UnitOfWork work(c);
    const int inserted = c->execute(
        QStringLiteral("INSERT INTO Passaros (Espécie, Raça, Anilha, Identificação, Sexo, Nascimento, Aquisição, "
                       "[Método de Aquisição], Ninhada, Estado) "
                       "SELECT Criações.Espécie, 'Cria', Criações_Lin.Anilha, Criações_Lin.Identificação, "
                       "Criações_Lin.Sexo, Criações_Lin.[Data de Eclosão], Criações_Lin.[Data de Eclosão], 'C', "
                       "Criações_Lin.Ninhada, 'N' "
                       "FROM Criações_Lin INNER JOIN Criações ON Criações_Lin.Ninhada = Criações.Ninhada "
                       "WHERE Criações_Lin.Ninhada = ? AND Criações_Lin.Ovo = ? "
                       "AND Trim(Coalesce(Criações_Lin.Identificação, '')) <> ''"),
        {clutch, egg});
    if (inserted != 1)
        throw db::Error(QCoreApplication::translate("ChickCopy", "A linha do ovo %1 da ninhada %2 não existe ou não tem Identificação.")
                            .arg(egg)
                            .arg(clutch));
    c->execute(QStringLiteral("UPDATE Criações_Lin SET Sexo = 'D'WHERE Sexo IS NULL"));
    if (c->execute(QStringLiteral("UPDATE Criações_Lin SET Loc = 'P' WHERE Ninhada = ? AND Ovo = ?"), {clutch, egg}) != 1)
        throw db::Error(QCoreApplication::translate("ChickCopy", "A linha do ovo %1 da ninhada %2 não existe.").arg(egg).arg(clutch));
    work.commit();
}

} // namespace ChickCopy
