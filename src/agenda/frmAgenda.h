#pragma once

#include "agenda/data/AgendaTask.h"
#include "core/MdiChild.h"

#include <vector>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QSpinBox;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
class TreatmentPlans;

// The aviary's agenda: what is due in a period, day by day with the overdue
// tasks first, filtered by kind, species and cage. "Feito" opens the place
// where a task of the register or the card is recorded (a dose is recorded
// here); "Adiar" moves a task to a later day. The second tab holds the
// treatment plans. The bird-room sheet and the calendar file take the
// period shown.
class frmAgenda : public MdiChild {
    Q_OBJECT

public:
    explicit frmAgenda(QWidget* parent = nullptr);

    QSize sizeHint() const override { return {1000, 640}; }

    // Reads the tasks of the period again (after the register, the card or a plan changed).
    void refresh();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildTasksTab(QWidget* tab);
    void showPeriod(const QDate& from, const QDate& to);
    void fill();
    void fillFilter(QComboBox* box, const QStringList& values);
    const AgendaTask* taskOf(const QTreeWidgetItem* item) const;
    const AgendaTask* currentTask() const;
    // Where the task is recorded: the clutch in the register, the card on its field, the plan.
    // A copy: the window that opens may make this one read its tasks again.
    void openPlace(AgendaTask task);
    void markDone();
    void postpone();
    void print();
    void exportCalendar();

    QTabWidget* m_tabs;
    QDateEdit* m_from = nullptr;
    QDateEdit* m_to = nullptr;
    QComboBox* m_kind = nullptr;
    QComboBox* m_species = nullptr;
    QComboBox* m_cage = nullptr;
    QTreeWidget* m_view = nullptr;
    QDateEdit* m_postponeTo = nullptr;
    QLabel* m_notes = nullptr;
    QCheckBox* m_openAtStart = nullptr;
    QSpinBox* m_weighDays = nullptr;
    TreatmentPlans* m_plans = nullptr;
    std::vector<AgendaTask> m_tasks;
    QStringList m_lacking;
    bool m_loading = false;
};
