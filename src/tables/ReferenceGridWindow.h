#pragma once

#include "core/MdiChild.h"
#include "core/data/RecordSet.h"

class DataGrid;
class QVBoxLayout;

// A reference table edited in one grid over the whole table: the window's
// background picture, the grid below the top edge filling the rest of the
// window, the shared grid keyboard, and the column widths stored on close.
class ReferenceGridWindow : public MdiChild {
    Q_OBJECT

protected:
    ReferenceGridWindow(const QString& className, const QString& caption, const QString& gridCaption, QWidget* parent);

    DataGrid* grid() const { return m_grid; }
    db::RecordSet& records() { return m_adodc1; }
    // Opens the record set on the shared connection's description and binds the grid to it.
    void bind(const QString& sql);
    // Where the grid starts; it reaches to the right and bottom less a margin.
    void setGridOrigin(const QPoint& origin);

    // The size the window opens with when it is not maximised.
    QSize sizeHint() const override { return {760, 420}; }
    void Unload() override;

private:
    db::RecordSet m_adodc1;
    DataGrid* m_grid;
    QVBoxLayout* m_layout;
};
