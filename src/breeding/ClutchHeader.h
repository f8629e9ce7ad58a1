#pragma once

#include "breeding/data/RegisterQueries.h"
#include "core/data/RecordSet.h"

#include <QFrame>

class CodeCombo;
class DateDropBox;
class FormBinder;
class GridDropDown;
class MemoEdit;
class RegisterState;

// The clutch header panel: date, breeding cage, status and notes of the
// current clutch, bound to the clutch rows of the selection (ado_Criacoes).
class ClutchHeader : public QFrame {
    Q_OBJECT

public:
    explicit ClutchHeader(RegisterState* state, QWidget* parent = nullptr);
    ~ClutchHeader() override;

    // What a new clutch is written with.
    struct NewClutch {
        QString clutch, date, year, male, female, species;
    };

    // Reads the cage and status lists (once, when the window opens).
    void prepareLists();
    // Selects the clutch rows of the register's selection (the year takes no
    // part); the first becomes current and, when it is the only one, the
    // clutch the register shows. Returns how many there are.
    int LoadHeader();
    int clutchCount() const { return m_count; }
    // Shows the current row in the fields, blanking what it does not have, and
    // gives its couple and clutch to the register's selection.
    void ShowHeader();
    // The number of the current clutch as stored; blank when there is none.
    QString currentClutch() const;

    // The date a new clutch starts with.
    void setDate(const QString& date);

    // Writes a new clutch row (without cage, status and notes); false after
    // showing the database's refusal.
    bool AddClutch(const NewClutch& clutch);
    // Writes the fields and the selection's texts into the current clutch.
    bool save(const QString& year, const QString& male, const QString& female, const QString& species);

    db::RecordSet& records() { return m_criacoes; }
    DateDropBox* dateBox() const { return m_cmbDataCri; }
    CodeCombo* cageBox() const { return m_cmbGaiola; }
    CodeCombo* statusBox() const { return m_cmbStatus; }
    MemoEdit* notes() const { return m_text1; }

private:
    RegisterState* m_state;
    db::RecordSet m_criacoes;
    db::RecordSet m_gaiolas;
    db::RecordSet m_status;
    GridDropDown* m_cageList;
    GridDropDown* m_statusList;
    DateDropBox* m_cmbDataCri;
    CodeCombo* m_cmbGaiola;
    CodeCombo* m_cmbStatus;
    MemoEdit* m_text1;
    FormBinder* m_binder;
    int m_count = 0;
};
