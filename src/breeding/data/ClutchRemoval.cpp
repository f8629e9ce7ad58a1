#include "breeding/data/ClutchRemoval.h"

#include "core/data/DbError.h"
#include "core/data/UnitOfWork.h"

namespace ClutchRemoval {

void remove(const db::ConnectionPtr& c, const QString& clutch)
{
    db::UnitOfWork work(c);
    c->execute(QStringLiteral("DELETE FROM Criações_Lin WHERE Ninhada = ?"), {clutch});
    if (c->execute(QStringLiteral("DELETE FROM Criações WHERE Ninhada = ?"), {clutch}) != 1)
        throw db::Error(QStringLiteral("A ninhada %1 já não existe.").arg(clutch));
    work.commit();
}

} // namespace ClutchRemoval
