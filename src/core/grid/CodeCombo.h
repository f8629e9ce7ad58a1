#pragma once

#include "core/grid/GridDropDown.h"

#include <QComboBox>
#include <QPointer>
#include <QVariant>

// A choice from a code/name list (the GridDropDown a grid column uses too): it
// shows the names and holds the code of the entry chosen. A code the list does
// not hold leaves no entry selected and the box empty.
class CodeCombo : public QComboBox {
    Q_OBJECT

public:
    explicit CodeCombo(QWidget* parent = nullptr);

    // The list stays the caller's; the box follows its reloads, keeping its code.
    void setList(GridDropDown* list);
    GridDropDown* list() const { return m_list; }

    // Null when no entry is selected.
    QVariant code() const;
    bool hasChoice() const { return currentIndex() >= 0; }
    void setCode(const QVariant& code);

private:
    void fill();

    QPointer<GridDropDown> m_list;
};
