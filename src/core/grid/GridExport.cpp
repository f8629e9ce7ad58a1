#include "core/grid/GridExport.h"

#include "core/Icons.h"
#include "core/Navigation.h"
#include "core/grid/DataGrid.h"
#include "core/grid/GridParts.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QHeaderView>
#include <QMenu>
#include <QTableView>
#include <QToolButton>

namespace GridExport {

namespace {

// Read when shown, after the translation is in place.
QString ItemText()
{
    return QCoreApplication::translate("GridExport", "Exportar…");
}

bool hasExporter()
{
    return Navigation::answered<ExportGrid>();
}

db::ValueKind kindOf(const GridColumn& column)
{
    if (column.dropDown())
        return db::ValueKind::Text; // the name it shows, not the code it stores
    if (column.style() == ColumnStyle::CheckBox)
        return db::ValueKind::YesNo;
    const db::ValueKind kind = column.field().kind();
    return kind == db::ValueKind::Any || kind == db::ValueKind::Blob ? db::ValueKind::Text : kind;
}

} // namespace

ShownList describe(DataGrid* grid)
{
    ShownList table;
    table.model = grid->view()->model();
    table.valueRole = GridModel::ValueRole;
    table.name = grid->windowCaption();
    db::RecordSet* records = grid->recordSet();
    if (!records || !records->isOpen())
        return table;
    records->fetchAll();
    table.rows = records->loadedCount();
    const QHeaderView* header = grid->view()->horizontalHeader();
    for (int visual = 0; visual < header->count(); ++visual) {
        const int section = header->logicalIndex(visual);
        if (section < 0 || section >= grid->columnCount() || header->isSectionHidden(section))
            continue;
        const GridColumn& column = grid->column(section);
        table.columns.push_back(ShownList::Column{section, column.caption(), kindOf(column)});
    }
    return table;
}

void exportGrid(DataGrid* grid)
{
    if (!hasExporter())
        return;
    if (grid->isDirty() && !grid->update())
        return;
    ExportGrid request;
    request.parent = grid;
    request.table = describe(grid);
    request.name = request.table.name;
    Navigation::send(request);
}

QAction* addTo(QMenu* menu, DataGrid* grid)
{
    if (!menu->isEmpty())
        menu->addSeparator();
    QAction* item = menu->addAction(ItemText());
    item->setObjectName(QStringLiteral("mnuExportar"));
    item->setEnabled(hasExporter());
    QObject::connect(item, &QAction::triggered, grid, [grid] { exportGrid(grid); });
    // The exporter may be installed after the screen was built.
    QObject::connect(menu, &QMenu::aboutToShow, item, [item] { item->setEnabled(hasExporter()); });
    return item;
}

QToolButton* toolButton(DataGrid* grid, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QStringLiteral("cmdExportar"));
    button->setToolTip(QCoreApplication::translate("GridExport", "Exportar para uma folha de cálculo"));
    button->setText(ItemText());
    button->setIcon(Icons::get(QStringLiteral("document-export")));
    button->setIconSize(QSize(32, 32));
    QObject::connect(button, &QToolButton::clicked, grid, [grid] { exportGrid(grid); });
    return button;
}

void offerMenu(DataGrid* grid, const QPoint& globalPos)
{
    if (!hasExporter() || QApplication::activePopupWidget())
        return;
    auto* menu = grid->findChild<QMenu*>(QStringLiteral("mnuGrid"), Qt::FindDirectChildrenOnly);
    if (!menu) {
        menu = new QMenu(grid);
        menu->setObjectName(QStringLiteral("mnuGrid"));
        addTo(menu, grid);
    }
    menu->popup(globalPos);
}

} // namespace GridExport
