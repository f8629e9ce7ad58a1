#include "genetics/data/InbreedingBands.h"

#include "core/data/Log.h"
#include "core/data/SettingsStore.h"

#include <QSettings>

#include <cmath>

InbreedingBands InbreedingBands::fromSettings()
{
    InbreedingBands bands;
    QSettings s(SettingsStore::configFile(), QSettings::IniFormat);
    bool greenOk = true, redOk = true;
    const QVariant green = s.value(QStringLiteral("Inbreeding/GreenBelow"));
    const QVariant red = s.value(QStringLiteral("Inbreeding/RedAbove"));
    if (green.isValid())
        bands.greenBelow = green.toString().trimmed().toDouble(&greenOk);
    if (red.isValid())
        bands.redAbove = red.toString().trimmed().toDouble(&redOk);
    if (!greenOk || !redOk || bands.greenBelow < 0 || bands.redAbove < bands.greenBelow || bands.redAbove > 100) {
        qCWarning(lcNidoteca, "inbreeding thresholds in %s unusable (GreenBelow=%s, RedAbove=%s): defaults used",
                  qUtf8Printable(SettingsStore::configFile()), qUtf8Printable(green.toString()),
                  qUtf8Printable(red.toString()));
        return {};
    }
    return bands;
}

InbreedingBands::Band InbreedingBands::bandOf(double f) const
{
    // Compared in percent rounded as shown, so that the colour never
    // contradicts the figure beside it.
    const double shown = std::round(f * 100000.0) / 1000.0;
    if (shown < greenBelow)
        return Band::Green;
    if (shown <= redAbove)
        return Band::Amber;
    return Band::Red;
}

QColor InbreedingBands::color(Band band)
{
    switch (band) {
    case Band::Green:
        return QColor(0x1e, 0x84, 0x49);
    case Band::Amber:
        return QColor(0xc2, 0x7c, 0x0e);
    case Band::Red:
        return QColor(0xc0, 0x39, 0x2b);
    }
    return {};
}

QString InbreedingBands::percent(double f)
{
    return QString::number(f * 100.0, 'f', 3) + QStringLiteral(" %");
}
