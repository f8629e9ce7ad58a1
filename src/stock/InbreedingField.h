#pragma once

#include <QLineEdit>

// "Consanguinidade" on the record card: the bird's F over all the generations
// the breeding register knows, as a percentage with two decimals, in the
// colour the pair planner gives it. Read-only; a bird the register cannot
// answer for shows nothing, and the log says why.
class InbreedingField : public QLineEdit {
    Q_OBJECT

public:
    explicit InbreedingField(QWidget* parent = nullptr);

    void showBird(const QString& identification);
};
