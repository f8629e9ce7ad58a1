#pragma once

#include "core/data/BreedingSelection.h"

#include <QObject>

// What the breeding register has chosen and shows: the selection (species,
// year, female, male and the clutch box) and the clutch the header holds. The
// commands, the header, the egg lines and the couple bar read and change it
// here; the window's boxes and bars only show it.
class RegisterState : public QObject {
    Q_OBJECT

public:
    enum class Field { Species, Year, Female, Male, Clutch };

    explicit RegisterState(QObject* parent = nullptr);

    const BreedingSelection& selection() const { return m_selection; }
    QString text(Field field) const;
    void setText(Field field, const QString& text);

    // The couple bar is open: a species or year was chosen and its clutch not deleted since.
    bool coupleOpen() const { return m_coupleOpen; }
    void setCoupleOpen(bool open);

    // The clutch the header holds when it holds exactly one; blank otherwise.
    void setHeaderClutch(const QString& clutch) { m_headerClutch = clutch; }
    // The clutch that is shown and written: the header's one clutch when the clutch box names it.
    QString writtenClutch() const;

    // Species, male and female are chosen (else the first one missing is asked
    // for), and the couple bar is open.
    bool checkCouple();

Q_SIGNALS:
    void textChanged(RegisterState::Field field, const QString& text);
    void coupleOpenChanged(bool open);
    // A choice the command needs is blank: the window asks for it.
    void choiceMissing(RegisterState::Field field);

private:
    QString& slot(Field field);

    BreedingSelection m_selection;
    QString m_headerClutch;
    bool m_coupleOpen = false;
};
