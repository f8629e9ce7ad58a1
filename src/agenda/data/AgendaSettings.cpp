#include "agenda/data/AgendaSettings.h"

#include "agenda/data/AgendaTasks.h"
#include "core/data/RegistryFunctions.h"

#include <QVariant>

using namespace RegistryFunctions;

namespace AgendaSettings {

namespace {

QString keyPath()
{
    return RegistryRoot() + QStringLiteral("\\Agenda");
}

int number(const char* name, int fallback)
{
    RegKey key;
    QVariant value;
    if (OpenKey(keyPath(), false, key) != ERROR_SUCCESS
        || QueryRegistryValue(key, QString::fromLatin1(name), value) != ERROR_SUCCESS)
        return fallback;
    bool ok = false;
    const int n = value.toInt(&ok);
    return ok ? n : fallback;
}

void setNumber(const char* name, int value)
{
    RegKey key;
    if (OpenKey(keyPath(), true, key) != ERROR_SUCCESS && CreateKey(keyPath(), key) != ERROR_SUCCESS)
        return;
    SetRegistryValue(key, QString::fromLatin1(name), REG_DWORD, value);
}

} // namespace

bool openAtStart()
{
    return number("OpenAtStart", 0) != 0;
}

void setOpenAtStart(bool open)
{
    setNumber("OpenAtStart", open ? 1 : 0);
}

int weighDays()
{
    const int days = number("WeighDays", AgendaTasks::kDefaultWeighDays);
    return days >= 0 ? days : AgendaTasks::kDefaultWeighDays;
}

void setWeighDays(int days)
{
    setNumber("WeighDays", days);
}

} // namespace AgendaSettings
