#include "core/grid/SortMenu.h"

#include "core/grid/DataGrid.h"
#include "core/grid/GridExport.h"
#include "core/grid/GridFunctions.h"

#include <QAction>
#include <QMenu>

SortMenu::SortMenu(DataGrid* grid, QWidget* owner, const QString& menuName, const QString& itemName)
    : QObject(owner), m_grid(grid), m_menu(new QMenu(owner))
{
    m_menu->setObjectName(menuName);
    m_item = m_menu->addAction(tr("Ordenar por este campo"));
    m_item->setObjectName(itemName);
    GridExport::addTo(m_menu, grid);
    connect(grid, &DataGrid::mouseDown, this, &SortMenu::onMouseDown);
    connect(m_item, &QAction::triggered, this, [this] {
        // Before any heading was right-clicked there is no column to sort by.
        if (!m_column.isEmpty())
            Q_EMIT sortRequested(m_column);
    });
}

void SortMenu::onMouseDown(int button, int, int x, int y)
{
    if (button != 2 || m_grid->hitTest(x, y) != GridHit::Heading)
        return;
    GridFunctions::ColumnAtX(m_grid, x, m_column);
    m_menu->popup(m_grid->mapToGlobal(QPoint(x, y)));
}
