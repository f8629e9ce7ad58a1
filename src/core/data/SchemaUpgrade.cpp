#include "core/data/SchemaUpgrade.h"

#include "core/data/Backups.h"
#include "core/data/DbError.h"
#include "core/data/Log.h"
#include "core/data/SchemaVersion.h"

#include <sqlite3.h>

namespace SchemaUpgrade {

Upgrade upgrade(const db::ConnectionPtr& c, int keepBackups)
{
    Upgrade u;
    u.from = SchemaVersion::of(c);
    u.to = u.from;
    if (u.from >= SchemaVersion::current()) {
        if (u.from > SchemaVersion::current())
            qCWarning(lcNidoteca, "database %s has schema version %d, newer than this program's %d: opened as it is",
                      qUtf8Printable(c->info().path), u.from, SchemaVersion::current());
        return u;
    }
    if (c->inTransaction())
        throw db::Error(QStringLiteral("A base de dados \"%1\" não pode ser atualizada a meio de outra alteração.")
                            .arg(c->info().path),
                        SQLITE_MISUSE);
    db::ConnectionInfo source = c->info();
    source.readOnly = true;
    try {
        u.backup = Backups::make(source, keepBackups);
    } catch (const db::Error& e) {
        throw db::Error(QStringLiteral("A base de dados \"%1\" precisa de ser atualizada da versão %2 para a %3, mas a "
                                       "cópia de segurança que se faz antes não pôde ser feita: %4")
                            .arg(c->info().path)
                            .arg(u.from)
                            .arg(SchemaVersion::current())
                            .arg(e.description()),
                        e.code());
    }
    SchemaVersion::applySteps(c, SchemaVersion::current());
    u.to = SchemaVersion::current();
    qCInfo(lcNidoteca, "database %s upgraded from schema version %d to %d; backup before: %s",
           qUtf8Printable(c->info().path), u.from, u.to, qUtf8Printable(u.backup));
    return u;
}

} // namespace SchemaUpgrade
