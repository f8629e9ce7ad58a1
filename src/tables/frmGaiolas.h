#pragma once

#include "tables/ReferenceGridWindow.h"

#include <QVariant>

// The aviary's cages. The column after the three measures holds a value the
// screen derives from them as they are typed.
class frmGaiolas : public ReferenceGridWindow {
    Q_OBJECT

public:
    explicit frmGaiolas(QWidget* parent = nullptr);

    // The leading number of a measure as typed ("45.5 cm" is 45.5); 0 when it has none.
    static double measure(const QString& text);
    // The three measures multiplied and divided by 27000, rounded to a whole number.
    static qint64 derivedValue(const QString& a, const QString& b, const QString& c);

private:
    void UpdateCageDerived(int column);
};
