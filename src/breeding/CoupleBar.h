#pragma once

#include <QWidget>

class QLabel;
class QToolButton;

// What the register's couple bar adds for the chosen couple: the chicks' F
// (over all generations, in the planner's colours; a label, never a message),
// "Descendência prevista" (the genetic calculator on the couple) and the cage
// card of the clutch shown.
class CoupleBar : public QWidget {
    Q_OBJECT

public:
    explicit CoupleBar(QWidget* parent = nullptr);

    // The couple chosen (a blank male or female: none) and the clutch shown, as written (blank: none).
    void setCouple(const QString& species, const QString& male, const QString& female, const QString& clutch);

private:
    QLabel* m_lblConsanguinidade;
    QToolButton* m_cmdDescendencia;
    QToolButton* m_cmdCartao;
    QString m_species, m_male, m_female, m_clutch;
};
