#include "core/data/SchemaUpgrade.h"

#include "core/data/Backups.h"
#include "core/data/DbError.h"
#include "core/data/Log.h"
#include "core/data/SchemaVersion.h"

#include <QCoreApplication>
#include <QFile>

#include <sqlite3.h>

namespace SchemaUpgrade {

Upgrade upgrade(const db::ConnectionPtr& c, int keepBackups)
{
    Upgrade u;
    u.from = SchemaVersion::of(c);
    u.to = u.from;
    SchemaVersion::checkValid(u.from, c->info().path);
    if (u.from >= SchemaVersion::current()) {
        if (u.from > SchemaVersion::current())
            qCWarning(lcNidoteca, "database %s has schema version %d, newer than this program's %d: left as it is",
                      qUtf8Printable(c->info().path), u.from, SchemaVersion::current());
        return u;
    }
    if (c->inTransaction())
        throw db::Error(QCoreApplication::translate("SchemaUpgrade", "A base de dados \"%1\" não pode ser atualizada a meio de outra alteração.")
                            .arg(c->info().path),
                        SQLITE_MISUSE);
    // A name the new version uses already taken (by the breeder, another
    // program): said before anything is copied, so that every attempt until
    // it is settled does not leave a backup.
    if (const QStringList found = SchemaVersion::conflicts(c, SchemaVersion::current()); !found.isEmpty())
        throw db::Error(QCoreApplication::translate("SchemaUpgrade",
                                                    "A base de dados \"%1\" precisa de ser atualizada da versão %2 "
                                                    "para a %3, mas %4. Nada foi mudado: dê outro nome a esse objeto "
                                                    "(ou apague-o, se não faz falta) com outro programa, ou reponha "
                                                    "uma cópia de segurança sem ele, e abra-a de novo.")
                            .arg(c->info().path)
                            .arg(u.from)
                            .arg(SchemaVersion::current())
                            .arg(found.join(QStringLiteral("; "))),
                        SQLITE_CONSTRAINT);
    db::ConnectionInfo source = c->info();
    source.readOnly = true;
    try {
        u.backup = Backups::make(source, keepBackups);
    } catch (const db::Error& e) {
        throw db::Error(QCoreApplication::translate("SchemaUpgrade", "A base de dados \"%1\" precisa de ser atualizada da versão %2 para a %3, mas a "
                                       "cópia de segurança que se faz antes não pôde ser feita: %4")
                            .arg(c->info().path)
                            .arg(u.from)
                            .arg(SchemaVersion::current())
                            .arg(e.description()),
                        e.code());
    }
    try {
        SchemaVersion::applySteps(c, SchemaVersion::current());
    } catch (const db::Error&) {
        // The steps ran in one unit of work: the file is as the copy has it,
        // and a copy per failed attempt would only crowd out older backups.
        QFile::remove(u.backup);
        throw;
    }
    u.to = SchemaVersion::current();
    qCInfo(lcNidoteca, "database %s upgraded from schema version %d to %d; backup before: %s",
           qUtf8Printable(c->info().path), u.from, u.to, qUtf8Printable(u.backup));
    return u;
}

} // namespace SchemaUpgrade
