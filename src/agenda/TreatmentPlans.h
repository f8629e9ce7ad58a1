#pragma once

#include <QWidget>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QSpinBox;
class QTreeWidget;

// The treatment plans of the agenda: the list of plans with the doses given,
// a form for a new plan (or the one chosen), and the undoing of a dose.
class TreatmentPlans : public QWidget {
    Q_OBJECT

public:
    explicit TreatmentPlans(QWidget* parent = nullptr);

    void reload();
    // Chooses the plan of that number in the list.
    void showPlan(qint64 plan);

Q_SIGNALS:
    // A plan or a dose changed: the tasks are to be read again.
    void changed();

private:
    void planChosen();
    void coverChosen();
    void save();
    void removePlan();
    void undoDose();
    qint64 currentPlan() const;

    QTreeWidget* m_list;
    QTreeWidget* m_doses;
    QLineEdit* m_name;
    QLineEdit* m_product;
    QLineEdit* m_dose;
    QComboBox* m_cover;
    QComboBox* m_value;
    QLineEdit* m_birds;
    QDateEdit* m_first;
    QSpinBox* m_interval;
    QSpinBox* m_count;
};
