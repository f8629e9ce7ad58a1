#include "stock/InbreedingField.h"

#include "core/data/DbConnection.h"
#include "core/data/Steps.h"
#include "genetics/data/InbreedingBands.h"
#include "genetics/data/Kinship.h"

#include <QPalette>

InbreedingField::InbreedingField(QWidget* parent)
    : QLineEdit(parent)
{
    setObjectName(QStringLiteral("txtConsanguinidade"));
    setReadOnly(true);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setToolTip(tr("Coeficiente de consanguinidade (F) da ave, por todas as gerações do registo de criações"));
}

void InbreedingField::showBird(const QString& identification)
{
    clear();
    setPalette(QPalette());
    setToolTip(tr("Coeficiente de consanguinidade (F) da ave, por todas as gerações do registo de criações"));
    if (identification.trimmed().isEmpty())
        return;
    Kinship::BirdsF figures;
    if (!Steps::run([&] { figures = Kinship::inbreedingOf(DbConnection::get(), {identification}); })
        || figures.birds.empty())
        return;
    const double f = figures.birds.front().f;
    setText(InbreedingBands::percent(f));
    QPalette colours = palette();
    colours.setColor(QPalette::Text, InbreedingBands::fromSettings().colorOf(f));
    setPalette(colours);
    // A loop or a doubled egg line in the register: the figure counts it as unknown; say which birds.
    if (!figures.problems.isEmpty())
        setToolTip(figures.problems.join(QLatin1Char('\n')));
}
