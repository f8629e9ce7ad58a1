#pragma once

#include "agenda/data/AgendaTask.h"
#include "breeding/data/EggLineEdits.h"
#include "stock/data/BirdSheet.h"

#include <QByteArray>
#include <QString>
#include <vector>

// The pages the phone shows, as HTML: the program's resources around what the
// data functions read. Every value is escaped here.
namespace PhonePages {

QString escape(const QString& text);

// A whole page: the title, the body and the resources' style and script.
QByteArray page(const QString& title, const QString& body);

// The hidden fields every form that writes carries.
QString writeFields(const QString& antiForgery);

// "Hoje": the day's tasks and the overdue ones (a dose ticked as given from
// here), the search, and the clutches with eggs awaiting an outcome.
QByteArray home(const std::vector<AgendaTask>& tasks, const QStringList& notes,
                const std::vector<EggLineEdits::Awaiting>& awaiting, const QString& antiForgery);
QByteArray clutch(const EggLineEdits::Clutch& clutch, const std::vector<EggLineEdits::State>& states,
                  const QString& antiForgery);
QByteArray bird(const BirdSheet::Bird& bird, const QString& antiForgery);
QByteArray search(const QString& text, const std::vector<BirdSheet::Found>& found);
QByteArray awaiting(const std::vector<EggLineEdits::Awaiting>& awaiting);

// A refusal or a failure, in words, with the way back.
QByteArray refusal(const QString& title, const QString& message, const QString& back);
// The one answer a request without a valid token gets: it names nothing.
QByteArray notPaired();
QByteArray paired();

// The address of a clutch's or a bird's page, its key percent-encoded.
QString clutchPath(const QString& clutch);
QString birdPath(const QString& identification);

}
