#pragma once

#include "core/data/RecordSet.h"

#include <QString>
#include <QVariant>

class GridDropDown;
struct GridParts;

// How a column's cells look and are edited.
enum class ColumnStyle {
    Edit,       // plain text editing
    EditButton, // text editing with a small button inside the cell (buttonClicked)
    CheckBox,   // a check box (the default for yes/no fields)
    ComboBox,   // a drop-down arrow: the attached list, or comboDropDown for the screen to answer
    Button,     // the whole cell is a button (buttonClicked); not editable
};

// One column of a DataGrid, named after its field. Settings survive a rebind
// to a record set that has a field of the same name.
class GridColumn {
public:
    // Without parts: the stand-in for an unknown name.
    GridColumn(const GridParts* parts, int index, const db::Field& field);

    int index() const { return m_index; } // the field's position, hidden columns included
    const QString& name() const { return m_field.name; }
    const db::Field& field() const { return m_field; }
    bool isNull() const { return m_parts == nullptr; } // the stand-in for an unknown name

    QString caption() const { return m_caption; }
    // Width in pixels; a hidden column keeps the width it will show with.
    int width() const;
    void setWidth(int width);
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible);
    // Maximum number of characters typed; starts at the field's defined size, 0 = no limit.
    int fieldLen() const { return m_fieldLen; }
    void setFieldLen(int length);
    // A locked column cannot be changed by the user (the program still can).
    bool isLocked() const { return m_locked; }
    void setLocked(bool locked);
    ColumnStyle style() const { return m_style; }
    void setStyle(ColumnStyle style);
    // The list whose code the cell stores and whose description it shows.
    GridDropDown* dropDown() const { return m_dropDown; }
    void setDropDown(GridDropDown* list);
    // Left edge within the grid widget, in pixels (as hit tests and mouse events count).
    int left() const;

    // The current row's cell: while it is being edited, the text in the editor
    // (or the value proposed to beforeColumnUpdate).
    QString text() const;
    QVariant value() const;
    // Sets the current row's cell: into the open editor when the user is editing
    // it, else as a pending edit of the row (no beforeColumnUpdate).
    void setText(const QString& text);
    void setValue(const QVariant& value);
    // Another row's cell, by bookmark.
    // The value a row holds in this column, as the grid shows it before formatting.
    QVariant cellValue(db::Bookmark bookmark) const;
    QString cellText(db::Bookmark bookmark) const;
    // Gives the cell of the row (current row when none is given) a named style;
    // an empty name takes it away. Styles are defined with DataGrid::addStyleSet.
    void setCellStyleSet(const QString& styleName, db::Bookmark bookmark = db::NoBookmark);
    QString cellStyleSet(db::Bookmark bookmark) const;

    // The column set moves a column to its field's new place after a requery.
    void rebind(int index, const db::Field& field);

private:
    const GridParts* m_parts = nullptr;
    int m_index = -1;
    db::Field m_field;
    QString m_caption;
    int m_width = 100;
    bool m_visible = true;
    int m_fieldLen = 0;
    bool m_locked = false;
    ColumnStyle m_style = ColumnStyle::Edit;
    GridDropDown* m_dropDown = nullptr;
};
