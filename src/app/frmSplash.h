#pragma once

#include "core/WaitCursor.h"

#include <QWidget>

class QLabel;

// Shown while the application starts: picture, coloured band and product name.
class frmSplash : public QWidget {
    Q_OBJECT

public:
    explicit frmSplash(QWidget* parent = nullptr);
    ~frmSplash() override;

private:
    QLabel* m_productName;
    // Busy for as long as the splash is shown.
    WaitCursor m_busy{Qt::BusyCursor};
};
