#pragma once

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
};
