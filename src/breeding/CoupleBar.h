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
    explicit CoupleBar(RegisterState* state, QWidget* parent = nullptr);

    // Shows the figures of the register's couple (a blank male or female: none)
    // and of the clutch it shows (blank: none).
    void refresh();

private:
    RegisterState* m_state;
    QLabel* m_lblConsanguinidade;
    QToolButton* m_cmdDescendencia;
    QToolButton* m_cmdCartao;
    QString m_species, m_male, m_female, m_clutch;
};
