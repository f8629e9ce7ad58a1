#include "admin/SeasonCommands.h"

#include "admin/AdminIo.h"
#include "core/data/Connection.h"
#include "core/data/SettingsStore.h"
#include "statistics/data/SeasonFigures.h"

#include <QCoreApplication>

using AdminIo::err;
using AdminIo::out;
using namespace SeasonFigures;

namespace SeasonCommands {

namespace {

QString number(const std::optional<double>& v, double scale = 1.0)
{
    if (!v)
        return {};
    const QString text = QString::number(*v / scale, 'f', 4);
    // A change that rounds to nothing has no sign.
    return text == QLatin1String("-0.0000") ? text.mid(1) : text;
}

// The counts, the rates (as fractions) and the averages, in the tables' order.
QStringList figures(const Counts& c)
{
    QStringList fields;
    for (Figure f : allFigures()) {
        const std::optional<double> v = value(c, f);
        if (isRate(f))
            fields << number(v, 100.0);
        else if (isAverage(f))
            fields << number(v);
        else
            fields << QString::number(qint64(*v));
    }
    return fields;
}

QStringList figureHeadings()
{
    QStringList h;
    for (Figure f : allFigures())
        h << heading(f);
    return h;
}

void line(const QStringList& fields)
{
    out() << fields.join(QLatin1Char('\t')) << '\n';
}

QString tr(const char* text)
{
    return QCoreApplication::translate("SeasonCommands", text);
}

} // namespace

int seasons(const QStringList& arguments)
{
    QStringList args = arguments;
    QString speciesText;
    QString by = QStringLiteral("season");
    if (!AdminIo::takeValue(args, QStringLiteral("--species"), speciesText)
        || !AdminIo::takeValue(args, QStringLiteral("--by"), by) || !AdminIo::isFileArgument(args))
        return AdminIo::BadUsage;
    if (by != QLatin1String("season") && by != QLatin1String("couple") && by != QLatin1String("bird"))
        return AdminIo::BadUsage;

    auto c = db::Connection::open({args.first(), SettingsStore::DatabasePassword(), true});
    QString species;
    if (!speciesText.isNull()) {
        species = knownSpecies(c, speciesText);
        if (species.isNull()) {
            err() << tr("Espécie desconhecida: \"%1\".").arg(speciesText) << '\n';
            return 2;
        }
    }
    const std::vector<Pairing> pairings = read(c, species);
    if (const QString notice = unknownNotice(unknownLines(pairings)); !notice.isEmpty())
        err() << notice << '\n';

    if (by == QLatin1String("season")) {
        line(QStringList{tr("Época")} + figureHeadings()
             + QStringList{tr("Variação da fertilidade"), tr("Variação da eclosão"), tr("Variação da criação")});
        for (const Season& s : SeasonFigures::seasons(pairings))
            line(QStringList{s.year} + figures(s.counts)
                 + QStringList{number(s.fertilityChange, 100.0), number(s.hatchingChange, 100.0),
                               number(s.raisingChange, 100.0)});
    } else if (by == QLatin1String("couple")) {
        line(QStringList{tr("Espécie"), tr("Macho"), tr("Fêmea"), tr("Épocas")} + figureHeadings());
        for (const Couple& k : couples(pairings))
            line(QStringList{k.species, k.male, k.female, QString::number(k.seasons)} + figures(k.counts));
    } else {
        line(QStringList{tr("Espécie"), tr("Ave"), tr("Sexo"), tr("Parceiros"), tr("Épocas")} + figureHeadings());
        for (const Bird& b : birds(pairings))
            line(QStringList{b.species, b.identification, b.role, QString::number(b.partners),
                             QString::number(b.seasons)}
                 + figures(b.counts));
    }
    return 0;
}

} // namespace SeasonCommands
