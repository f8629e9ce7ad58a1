#include "admin/InbreedingCommands.h"

#include "admin/AdminIo.h"
#include "core/data/Connection.h"
#include "core/data/SettingsStore.h"
#include "genetics/data/Kinship.h"

using AdminIo::err;
using AdminIo::out;

namespace InbreedingCommands {

namespace {

db::ConnectionPtr openReadOnly(const QString& path)
{
    return db::Connection::open({path, SettingsStore::DatabasePassword(), true});
}

QString fraction(double f)
{
    return QString::number(f, 'f', 6);
}

void tellProblems(const QStringList& problems)
{
    for (const QString& p : problems)
        err() << p << "\n";
}

// Unknown identifications end the command before anything is printed, so a
// script never reads figures of a request it got wrong.
int refuse(const QStringList& unknown)
{
    for (const QString& id : unknown)
        err() << "A ave \"" << id << "\" não está no Plantel nem no Arquivo.\n";
    return 2;
}

bool isOption(const QString& arg)
{
    return arg.startsWith(QLatin1String("--"));
}

} // namespace

int inbreeding(const QStringList& args)
{
    if (args.isEmpty() || isOption(args.first()))
        return AdminIo::BadUsage;
    const Kinship::BirdsF figures = Kinship::inbreedingOf(openReadOnly(args.first()), args.mid(1));
    tellProblems(figures.problems);
    if (!figures.unknown.isEmpty())
        return refuse(figures.unknown);
    for (const Kinship::BirdF& b : figures.birds)
        out() << b.identification << '\t' << fraction(b.f) << '\n';
    return 0;
}

int kinship(const QStringList& args)
{
    if (args.size() != 3 || isOption(args.first()))
        return AdminIo::BadUsage;
    const db::ConnectionPtr c = openReadOnly(args.at(0));
    const Kinship::PairFigures pair = Kinship::pairOf(c, args.at(1), args.at(2));
    tellProblems(pair.problems);
    if (!pair.unknown.isEmpty())
        return refuse(pair.unknown);
    // The chicks' F is of a pair: two birds that cannot be one have none to print.
    if (const QStringList why = Kinship::notAPair(c, pair); !why.isEmpty()) {
        for (const QString& line : why)
            err() << line << "\n";
        return 2;
    }
    out() << fraction(pair.chicksF) << '\n';
    for (const Kinship::Ancestor& a : pair.ancestors)
        out() << a.identification << '\t' << fraction(a.contribution) << '\n';
    return 0;
}

} // namespace InbreedingCommands
