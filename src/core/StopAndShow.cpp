#include "core/StopAndShow.h"

namespace StopAndShow {

void show(QWidget* parent, const FailureMessage& message, const QString& description)
{
    Dialogs::message(parent, message.icon, message.title, message.prefix + description);
}

} // namespace StopAndShow
