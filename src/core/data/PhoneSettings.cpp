#include "core/data/PhoneSettings.h"

#include "core/data/SettingsStore.h"

#include <QSettings>

namespace PhoneSettings {

namespace {
QSettings store()
{
    SettingsStore::ensureFolder();
    return {SettingsStore::configFile(), QSettings::IniFormat};
}
}

int port()
{
    bool ok = false;
    const int p = store().value(QStringLiteral("Telemovel/Porta")).toInt(&ok);
    return ok && p >= 1 && p <= 65535 ? p : DefaultPort;
}

bool acceptLoopback()
{
    const QString v = store().value(QStringLiteral("Telemovel/AceitarLocal")).toString().trimmed().toLower();
    return !(v == QLatin1String("0") || v == QLatin1String("nao") || v == QLatin1String("não") || v == QLatin1String("false"));
}

bool cardsHoldAddress()
{
    return store().value(QStringLiteral("Telemovel/QRCartoes")).toString().trimmed().toLower() == QLatin1String("endereco");
}

QString cardsBaseUrl()
{
    return store().value(QStringLiteral("Telemovel/Endereco")).toString().trimmed();
}

void setCardsBaseUrl(const QString& url)
{
    store().setValue(QStringLiteral("Telemovel/Endereco"), url);
}

void setPort(int port)
{
    store().setValue(QStringLiteral("Telemovel/Porta"), port);
}

void setCardsHoldAddress(bool address)
{
    store().setValue(QStringLiteral("Telemovel/QRCartoes"),
                     address ? QStringLiteral("endereco") : QStringLiteral("identificacao"));
}

}
