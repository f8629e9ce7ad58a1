#include "core/grid/ViewExport.h"

#include "core/Navigation.h"
#include "core/grid/GridExport.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QHeaderView>
#include <QMenu>
#include <QMouseEvent>
#include <QTableView>

namespace ViewExport {

namespace {

// The options ride on the view, so that the menu and the screen's button
// export alike; the holder also answers a right-click on the rows, as the
// data grids do, with its menu.
class Holder : public QObject {
public:
    Holder(QTableView* view, Options options) : QObject(view), options(std::move(options)), m_view(view)
    {
        setObjectName(QStringLiteral("exportOptions"));
        view->viewport()->installEventFilter(this);
    }
    Options options;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress && watched == m_view->viewport()
            && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton && !QApplication::activePopupWidget())
            popup(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
        return false;
    }

private:
    void popup(const QPoint& at)
    {
        auto* menu = m_view->findChild<QMenu*>(QStringLiteral("mnuTabela"), Qt::FindDirectChildrenOnly);
        if (!menu) {
            menu = new QMenu(m_view);
            menu->setObjectName(QStringLiteral("mnuTabela"));
            QAction* item = menu->addAction(QCoreApplication::translate("ViewExport", "Exportar…"));
            item->setObjectName(QStringLiteral("mnuExportar"));
            QTableView* view = m_view;
            QObject::connect(item, &QAction::triggered, view, [view] { exportView(view); });
        }
        menu->popup(at);
    }

    QTableView* m_view;
};

Holder* holderOf(QTableView* view)
{
    return dynamic_cast<Holder*>(view->findChild<QObject*>(QStringLiteral("exportOptions"), Qt::FindDirectChildrenOnly));
}

ShownList describe(QTableView* view, const Options& options)
{
    ShownList table;
    table.model = view->model();
    table.valueRole = options.valueRole == 0 ? int(Qt::DisplayRole) : options.valueRole;
    table.name = options.name ? options.name() : view->objectName();
    if (!table.model)
        return table;
    table.rows = table.model->rowCount();
    const QHeaderView* header = view->horizontalHeader();
    for (int visual = 0; visual < header->count(); ++visual) {
        const int section = header->logicalIndex(visual);
        if (section < 0 || header->isSectionHidden(section))
            continue;
        const auto kind = options.kinds.find(section);
        table.columns.push_back(ShownList::Column{
            section, table.model->headerData(section, Qt::Horizontal).toString(),
            kind == options.kinds.end() ? db::ValueKind::Text : kind->second});
    }
    return table;
}

} // namespace

void offer(QTableView* view, Options options)
{
    if (Holder* old = holderOf(view)) {
        old->options = std::move(options);
        return;
    }
    new Holder(view, std::move(options));
}

void exportView(QTableView* view)
{
    const Holder* holder = holderOf(view);
    ExportGrid request;
    request.parent = view;
    request.table = describe(view, holder ? holder->options : Options{});
    request.name = request.table.name;
    Navigation::send(request);
}

}
