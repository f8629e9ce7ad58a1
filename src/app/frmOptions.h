#pragma once

#include <QDialog>

class QStackedLayout;
class QTabBar;
class QWidget;

// "Options": two tabs over four sample panels; it changes no setting yet.
class frmOptions : public QDialog {
    Q_OBJECT

public:
    explicit frmOptions(QWidget* parent = nullptr);

    // Shows the panel of the selected tab (panel = tab position - 1, tabs counted from 1).
    void ShowSelectedPanel();
    void SelectNextTab();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QTabBar* m_tabs;
    QList<QWidget*> m_panels;
    QStackedLayout* m_stack;
};
