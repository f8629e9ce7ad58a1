#include "core/grid/GridParts.h"
#include "core/grid/GridColumn.h"

#include "core/grid/DataGrid.h"
#include "core/grid/TextBoxFunctions.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>

GridView::GridView(const GridParts* parts, QWidget* parent)
    : QTableView(parent), m_parts(parts)
{
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked
                    | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    setTabKeyNavigation(true);
    setWordWrap(false);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    horizontalHeader()->setSectionsMovable(false);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setMinimumSectionSize(8);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    verticalHeader()->setMinimumWidth(24);
    verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
}

void GridView::setModel(QAbstractItemModel* model)
{
    QItemSelectionModel* old = selectionModel();
    QTableView::setModel(model);
    connect(model, &QAbstractItemModel::modelAboutToBeReset, this, [this] { ++m_resets; });
    QItemSelectionModel* created = selectionModel();
    setSelectionModel(new GridSelectionModel(model, m_parts, this));
    if (created != old)
        delete created;
    delete old;
}

void GridView::placeCurrent(const QModelIndex& index)
{
    m_placing = true;
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    m_placing = false;
}

void GridView::applyColumn(const GridColumn& column)
{
    if (column.isNull() || !model() || column.index() >= model()->columnCount())
        return;
    setColumnHidden(column.index(), !column.isVisible());
    if (column.isVisible())
        setColumnWidth(column.index(), column.width());
}

void GridView::applyColumns(const GridColumns& columns)
{
    for (int i = 0; i < columns.count(); ++i)
        applyColumn(columns.at(i));
}

bool GridView::processKey(QKeyEvent* event, QObject* receiver)
{
    if (event == m_forwardedKey || m_replaying)
        return false;
    const int original = TextBoxFunctions::KeyAscii(event);
    if (original == 0)
        return false;
    if (!m_parts->keyPress)
        return false;
    const int code = m_parts->keyPress(original);
    if (code == original)
        return false;
    if (code == 0 || !receiver)
        return true;
    int key = Qt::Key_unknown;
    QString text = QString(QChar(code));
    switch (code) {
    case 13: key = Qt::Key_Return; text = QStringLiteral("\r"); break;
    case 27: key = Qt::Key_Escape; break;
    case 9: key = Qt::Key_Tab; text = QStringLiteral("\t"); break;
    case 8: key = Qt::Key_Backspace; break;
    default:
        if (QChar(code).isLetterOrNumber() && code < 128)
            key = QChar(code).toUpper().unicode();
        break;
    }
    QKeyEvent replacement(QEvent::KeyPress, key, event->modifiers(), text);
    m_replaying = true;
    QCoreApplication::sendEvent(receiver, &replacement);
    m_replaying = false;
    return true;
}

bool GridView::event(QEvent* event)
{
    if (event->type() == QEvent::KeyPress && (!m_parts->grid->editor() || QApplication::focusWidget() == this)) {
        if (processKey(static_cast<QKeyEvent*>(event), this))
            return true;
    }
    return QTableView::event(event);
}

bool GridView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    if (!index.isValid())
        return false;
    const QModelIndex current = currentIndex();
    if (current.isValid() && index.row() != current.row())
        return false; // only the current row is edited
    QEvent* forwarded = m_forwardedKey;
    m_forwardedKey = event && event->type() == QEvent::KeyPress ? event : nullptr;
    const bool opened = QTableView::edit(index, trigger, event);
    m_forwardedKey = forwarded;
    return opened;
}

void GridView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        event->accept(); // the screens' menus answer right-clicks; the cursor stays
        return;
    }
    const QModelIndex target = indexAt(event->position().toPoint());
    const QModelIndex current = currentIndex();
    if (target.isValid() && current.isValid() && target.row() != current.row() && !m_parts->editor->leaveRow()) {
        event->accept();
        return;
    }
    const QPointer<GridView> alive(this);
    QTableView::mousePressEvent(event);
    // A press on a check box is taken by the box (it toggles on the release)
    // and the view then leaves the current cell where it was: the cell
    // clicked becomes current, as for a click anywhere else in a cell.
    if (alive && event->button() == Qt::LeftButton && target.isValid() && currentIndex() != target
        && currentIndex().row() == target.row()
        && m_parts->columns->at(target.column()).style() == ColumnStyle::CheckBox)
        selectionModel()->setCurrentIndex(target, QItemSelectionModel::ClearAndSelect);
}

// A release that pressed a cell's button belongs to the button: the grid's
// click is not said for it as well, whatever the button's handler did in
// between (a question's own event loop, a reload, closing the window).
void GridView::mouseReleaseEvent(QMouseEvent* event)
{
    const QPointer<GridView> alive(this);
    const int pressesBefore = m_parts->editor->buttonPresses();
    QTableView::mouseReleaseEvent(event);
    if (!alive || m_parts->editor->buttonPresses() != pressesBefore)
        return;
    if (event->button() == Qt::LeftButton && indexAt(event->position().toPoint()).isValid())
        Q_EMIT m_parts->grid->clicked();
}

void GridView::keyPressEvent(QKeyEvent* event)
{
    db::RecordSet* rs = m_parts->grid->recordSet();
    switch (event->key()) {
    case Qt::Key_Delete:
        if (state() != QAbstractItemView::EditingState && m_parts->grid->allowDelete()) {
            m_parts->grid->deleteSelected();
            event->accept();
            return;
        }
        break;
    case Qt::Key_Escape:
        if (state() != QAbstractItemView::EditingState) {
            if (rs && rs->editMode() != db::RecordSet::EditMode::None)
                m_parts->grid->cancelUpdate();
            event->accept();
            return;
        }
        break;
    case Qt::Key_End:
        if ((event->modifiers() & Qt::ControlModifier) && rs)
            rs->fetchAll();
        break;
    case Qt::Key_Space: {
        const QModelIndex current = currentIndex();
        if (current.isValid() && m_parts->columns->at(current.column()).style() == ColumnStyle::Button) {
            m_parts->editor->pressButton(current);
            event->accept();
            return;
        }
        break;
    }
    default:
        break;
    }
    QTableView::keyPressEvent(event);
}

void GridView::selectAll()
{
    if (db::RecordSet* rs = m_parts->grid->recordSet())
        rs->fetchAll();
    QTableView::selectAll();
}

int GridView::lastVisibleColumn() const
{
    for (int c = model()->columnCount() - 1; c >= 0; --c)
        if (!isColumnHidden(c))
            return c;
    return -1;
}

int GridView::firstVisibleColumn() const
{
    for (int c = 0; c < model()->columnCount(); ++c)
        if (!isColumnHidden(c))
            return c;
    return 0;
}

// Tab (and Enter through GridKeyPress) at the last cell of a row goes on to
// the first cell of the next row; at the new-row line it writes the new row
// first, and the next line is a fresh new-row line.
QModelIndex GridView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex current = currentIndex();
    if (action != MoveNext || !current.isValid() || !model() || current.column() < lastVisibleColumn())
        return QTableView::moveCursor(action, modifiers);
    const int row = current.row();
    if (row + 1 >= model()->rowCount() && model()->canFetchMore({}))
        model()->fetchMore({});
    if (row + 1 < model()->rowCount())
        return model()->index(row + 1, firstVisibleColumn());
    db::RecordSet* rs = m_parts->grid->recordSet();
    if (m_parts->model->isAddLine(row) && rs && rs->isDirty()) {
        if (!m_parts->editor->leaveRow())
            return current;
        if (row + 1 < model()->rowCount())
            return model()->index(row + 1, firstVisibleColumn());
    }
    return current;
}

void GridView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    Q_EMIT currentCellMoved(current, previous);
}

GridSelectionModel::GridSelectionModel(QAbstractItemModel* model, const GridParts* parts, GridView* view)
    : QItemSelectionModel(model, view), m_parts(parts), m_view(view)
{
}

void GridSelectionModel::setCurrentIndex(const QModelIndex& index, QItemSelectionModel::SelectionFlags command)
{
    const QModelIndex current = currentIndex();
    if (!m_view->isPlacing() && current.isValid() && index.isValid() && index.row() != current.row()) {
        const int resets = m_view->resets();
        if (!m_parts->editor->leaveRow())
            return;
        if (resets != m_view->resets())
            return; // the handlers reloaded the grid: the cell asked for is no longer there
    }
    QItemSelectionModel::setCurrentIndex(index, command);
}

int GridView::currentRow() const
{
    const QModelIndex current = currentIndex();
    if (current.isValid())
        return current.row();
    const db::RecordSet* records = m_parts->model->recordSet();
    const int position = records ? records->position() : -1;
    return position >= 0 && position < m_parts->model->rowCount() ? position : -1;
}
