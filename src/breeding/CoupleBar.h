#pragma once

#include <QWidget>

class QLabel;
class QToolButton;
class RegisterState;

// What the register's couple bar adds for the chosen couple: the chicks' F
// (over all generations, in the planner's colours; a label, never a message),
// "Descendência prevista" (the genetic calculator on the couple) and the cage
// card of the clutch shown.
class CoupleBar : public QWidget {
    Q_OBJECT

public:
    // The bar follows the state: each change of it is shown.
    explicit CoupleBar(RegisterState* state, QWidget* parent = nullptr);

private:
    // Shows the figures of the register's couple (a blank male or female: none)
    // and of the clutch it shows (blank: none).
    void refresh();
    void showOffspring();
    void printCageCard();

    RegisterState* m_state;
    QLabel* m_lblConsanguinidade;
    QToolButton* m_cmdDescendencia;
    QToolButton* m_cmdCartao;
};
