#pragma once

#include "breeding/data/RegisterQueries.h"
#include "core/grid/GridHooks.h"
#include "core/data/RecordSet.h"

#include <QFrame>
#include <QSet>
#include <functional>

class DataGrid;
class GridDropDown;
class RegisterState;

// The egg panel of the breeding register: the grid of a selection's egg
// lines. A new egg gets the clutch's next number, a laying date gives the
// expected hatching date, only the last egg may be deleted, the date cells
// open the pop-up calendar, and a hatched chick not yet in the stock is marked
// on its egg number, whose button copies it into the stock.
class EggLines : public QFrame {
    Q_OBJECT

public:
    // The lines follow the register's selection; a line is added only to the
    // clutch it writes. The calendar's title takes the colour given.
    EggLines(RegisterState* state, std::function<QColor()> calendarTitleColour, QWidget* parent = nullptr);

    DataGrid* grid() const { return m_grid; }
    db::RecordSet& lines() { return m_lines; }

    // Reads the two drop-down lists (once, when the window opens).
    void prepareDropDowns();
    // Loads the lines of the selection and shows the panel. Adding is on when
    // exactly one clutch is shown, else as allowAdd says.
    void LoadEggGrid(bool allowAdd, int clutchesShown);
    void setAllowAdd(bool allow);
    // Writes the line being edited; false when the database refused it (the
    // grid has said why).
    bool writePending();
    // Forgets the lines (after the clutch they belong to has gone).
    void clear();

    // The number of lines in the grid's record set, 1 when there are none.
    int EggCount();
    bool IsHatchedInBreeding(db::Bookmark line) const;
    // The expected hatching date for a laying date, or blank after a message.
    QString ExpectedHatchDate(const QString& layDate, double eggNo);

    void SaveColumnWidths();

    // Reads the lines again after the clutch was written from the phone, when
    // the grid lists it and nothing typed is waiting to be written.
    void clutchWrittenElsewhere(const QString& clutch);

Q_SIGNALS:
    // The user asked to copy the current line's chick into the stock.
    void copyRequested();

private:
    void setUpColumns();
    // The grid's hooks: false (Refuse) keeps the row as it is.
    bool beforeInsert();
    bool beforeColumnUpdate(int column);
    GridDeleteAnswer beforeDelete();
    void rowLoaded(db::Bookmark bookmark);
    void comboDropDown();
    void buttonPressed();
    void gridClicked();
    int nextEggNumber(const QString& clutch);
    // False (after saying so) when the phone changed the line being written
    // since the grid read it.
    bool beforeUpdate();

    RegisterState* m_state;
    std::function<QColor()> m_calendarTitleColour;
    db::RecordSet m_lines;
    db::RecordSet m_sexes;
    db::RecordSet m_eggStates;
    GridDropDown* m_ddSexo;
    GridDropDown* m_ddEstado;
    DataGrid* m_grid;
    // Clutches the phone wrote while a line of theirs was in edit here.
    QSet<QString> m_writtenElsewhere;
};
