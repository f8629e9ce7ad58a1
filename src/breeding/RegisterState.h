#pragma once

#include "core/data/BreedingSelection.h"

#include <QObject>

// What the breeding register has chosen and shows: the selection (species,
// year, female, male and the clutch box) and the clutch the header holds. It
// is kept here only: the window's boxes and the couple bar show it and send
// the user's choices to it; the commands, the header and the egg lines read
// and change it here.
class RegisterState : public QObject {
    Q_OBJECT

public:
    enum class Field { Species, Year, Female, Male, Clutch };

    explicit RegisterState(QObject* parent = nullptr);

    // The steps of one choice (a box picked, a command) as one change: while
    // one lives, `changed` waits; it is sent once when the last one ends, on
    // what they all set. Outside of one, each change is sent at once.
    class Change {
    public:
        explicit Change(RegisterState* state);
        ~Change();
        Change(const Change&) = delete;
        Change& operator=(const Change&) = delete;

    private:
        RegisterState* m_state;
    };

    const BreedingSelection& selection() const { return m_selection; }
    QString text(Field field) const;
    void setText(Field field, const QString& text);

    // The couple bar is open: a species or year was chosen and its clutch not deleted since.
    bool coupleOpen() const { return m_coupleOpen; }
    void setCoupleOpen(bool open);

    // The clutch the header holds when it holds exactly one; blank otherwise.
    void setHeaderClutch(const QString& clutch);
    // The clutch that is shown and written: the header's one clutch when the clutch box names it.
    QString writtenClutch() const;

    // The clutch row the header shows gives the selection its couple: a blank
    // year, male or female takes the row's (a chosen one is never
    // overwritten), and the clutch box names the row's clutch. A blank clutch
    // (no row) changes nothing.
    struct ShownClutch {
        QString year, male, female, clutch;
    };
    void showClutch(const ShownClutch& shown);

    // Species, male and female are chosen (else the first one missing is asked
    // for), and the couple bar is open.
    bool checkCouple();

Q_SIGNALS:
    // One field's text: the box that shows it follows.
    void textChanged(RegisterState::Field field, const QString& text);
    void coupleOpenChanged(bool open);
    // Something of the selection, the header's clutch or the couple bar changed (once per Change).
    void changed();
    // A choice the command needs is blank: the window asks for it.
    void choiceMissing(RegisterState::Field field);

private:
    QString& slot(Field field);
    void touched();

    BreedingSelection m_selection;
    QString m_headerClutch;
    bool m_coupleOpen = false;
    int m_changes = 0;
    bool m_pending = false;
};
