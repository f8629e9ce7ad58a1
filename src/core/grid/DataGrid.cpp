#include "core/grid/DataGrid.h"

#include "core/Dialogs.h"
#include "core/MdiChild.h"
#include "core/data/DbError.h"
#include "core/data/Log.h"
#include "core/grid/GridParts.h"

#include <QSet>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QVBoxLayout>

DataGrid::MenuOffer& DataGrid::menuOffer()
{
    static MenuOffer offer;
    return offer;
}

void DataGrid::setBeforeColumnUpdate(GridColumnUpdateHook hook)
{
    m_parts->beforeColumnUpdate = std::move(hook);
}

void DataGrid::setBeforeInsert(GridRowHook hook)
{
    m_parts->beforeInsert = std::move(hook);
}

void DataGrid::setBeforeUpdate(GridRowHook hook)
{
    m_parts->beforeUpdate = std::move(hook);
}

void DataGrid::setBeforeDelete(GridDeleteHook hook)
{
    m_parts->beforeDelete = std::move(hook);
}

void DataGrid::setKeyPress(GridKeyHook hook)
{
    m_parts->keyPress = std::move(hook);
}

void DataGrid::setMenuOffer(MenuOffer offer)
{
    menuOffer() = std::move(offer);
}

DataGrid::DataGrid(QWidget* parent)
    : QWidget(parent),
      m_parts(std::make_unique<GridParts>()),
      m_columns(std::make_unique<GridColumns>(m_parts.get())),
      m_caption(new QLabel(this)),
      m_view(new GridView(m_parts.get(), this)),
      m_model(new GridModel(m_parts.get(), this)),
      m_delegate(new GridDelegate(m_parts.get(), this)),
      m_editor(std::make_unique<GridRowEditor>(m_parts.get()))
{
    *m_parts = GridParts{this, this, m_columns.get(), m_model, m_view, m_delegate, m_editor.get(), {}, {}, {}, {}, {}};
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_caption);
    layout->addWidget(m_view, 1);

    m_caption->setObjectName(QStringLiteral("GridCaption"));
    m_caption->setAlignment(Qt::AlignCenter);
    m_caption->setAutoFillBackground(true);
    m_caption->setContentsMargins(4, 3, 4, 3);
    QPalette captionColours = m_caption->palette();
    captionColours.setColor(QPalette::Window, QColor(70, 96, 120));
    captionColours.setColor(QPalette::WindowText, Qt::white);
    m_caption->setPalette(captionColours);
    QFont bold = m_caption->font();
    bold.setBold(true);
    m_caption->setFont(bold);
    m_caption->hide();

    m_view->setObjectName(QStringLiteral("GridView"));
    m_view->setModel(m_model);
    m_view->setItemDelegate(m_delegate);
    setFocusProxy(m_view);

    connect(m_model, &GridModel::rowsLoaded, this, &DataGrid::emitRowsLoaded);
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] { m_view->applyColumns(*m_columns); });
    connect(m_view, &GridView::currentCellMoved, this, &DataGrid::currentMoved);
    connect(m_view->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int section, int, int size) {
        if (size > 0 && section >= 0 && section < columnCount())
            m_columns->at(section).setWidth(size);
    });
    for (QWidget* w : {static_cast<QWidget*>(m_caption), m_view->viewport(), m_view->horizontalHeader()->viewport(),
                       m_view->verticalHeader()->viewport()})
        w->installEventFilter(this);
}

DataGrid::~DataGrid()
{
    // The view goes first: closing a top-level grid repaints its headers, which
    // must not ask for columns that are already gone.
    delete m_view;
}

void DataGrid::setRecordSet(db::RecordSet* records)
{
    if (m_records)
        m_editor->leaveRow();
    if (m_records && m_records != records)
        disconnect(m_records, nullptr, this, nullptr);
    m_records = records;
    if (records) {
        connect(records, &db::RecordSet::positionChanged, this, &DataGrid::followRecordSet, Qt::UniqueConnection);
        connect(records, &QObject::destroyed, this, &DataGrid::recordSetGone, Qt::UniqueConnection);
    }
    m_model->setRecordSet(records);
}

// A screen's record set may go before its grid: the grid is left empty.
void DataGrid::recordSetGone()
{
    m_records = nullptr;
    m_model->setRecordSet(nullptr);
}

db::RecordSet* DataGrid::recordSet() const
{
    return m_records;
}

void DataGrid::setCaption(const QString& caption)
{
    m_caption->setText(caption);
    m_caption->setVisible(!caption.isEmpty());
}

QWidget* DataGrid::holder() const
{
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (qobject_cast<MdiChild*>(w))
            return w;
    return window();
}

QString DataGrid::windowCaption() const
{
    const QString title = holder()->windowTitle();
    return title.isEmpty() ? Dialogs::AppTitle : title;
}

void DataGrid::setAllowAddNew(bool allow)
{
    m_allowAddNew = allow;
    if (!allow && m_records && m_records->editMode() == db::RecordSet::EditMode::Add)
        m_editor->cancelRow();
    m_model->refreshAddLine();
}

void DataGrid::setAllowUpdate(bool allow)
{
    m_allowUpdate = allow;
    m_view->viewport()->update();
}

void DataGrid::setAllowDelete(bool allow)
{
    m_allowDelete = allow;
}

int DataGrid::columnCount() const
{
    return m_columns->count();
}

GridColumn& DataGrid::column(int index)
{
    return m_columns->at(index);
}

const GridColumn& DataGrid::column(int index) const
{
    return const_cast<DataGrid*>(this)->column(index);
}

GridColumn& DataGrid::column(const QString& name)
{
    if (GridColumn* c = m_columns->find(name))
        return *c;
    qCWarning(lcNidoteca, "grid %s: no column \"%s\"", qUtf8Printable(objectName()), qUtf8Printable(name));
    return m_columns->standIn();
}

const GridColumn& DataGrid::column(const QString& name) const
{
    return const_cast<DataGrid*>(this)->column(name);
}

int DataGrid::currentColumn() const
{
    const QModelIndex current = m_view->currentIndex();
    return current.isValid() ? current.column() : -1;
}

void DataGrid::setCurrentColumn(int column)
{
    setCurrentCell(currentRow(), column);
}

int DataGrid::currentRow() const
{
    return m_view->currentRow();
}

bool DataGrid::setCurrentCell(int row, int column)
{
    if (column < 0) {
        column = 0;
        while (column < columnCount() && m_view->isColumnHidden(column))
            ++column;
    }
    const QModelIndex target = m_model->index(row, column);
    if (!target.isValid())
        return false;
    m_view->selectionModel()->setCurrentIndex(target, QItemSelectionModel::NoUpdate);
    const QModelIndex now = m_view->currentIndex();
    return now.row() == row && now.column() == column;
}

bool DataGrid::isAddRow() const
{
    return m_model->isAddLine(currentRow());
}

db::Bookmark DataGrid::bookmark() const
{
    return m_records ? m_records->bookmark(currentRow()) : db::NoBookmark;
}

bool DataGrid::isDirty() const
{
    return (m_records && m_records->isDirty()) || m_delegate->editorChanged();
}

void DataGrid::cancelUpdate()
{
    m_editor->cancelRow();
}

bool DataGrid::update()
{
    return m_editor->leaveRow();
}

bool DataGrid::deleteSelected()
{
    QList<db::Bookmark> rows = selectedBookmarks();
    if (rows.isEmpty() && bookmark() != db::NoBookmark)
        rows << bookmark();
    return m_editor->deleteRows(rows);
}

GridHit DataGrid::hitTest(int x, int y) const
{
    const QPoint p(x, y);
    if (m_caption->isVisible() && m_caption->geometry().contains(p))
        return GridHit::Caption;
    const auto inside = [&](const QWidget* w) { return w->isVisible() && QRect(w->mapTo(this, QPoint(0, 0)), w->size()).contains(p); };
    if (inside(m_view->horizontalHeader()))
        return GridHit::Heading;
    if (inside(m_view->verticalHeader()))
        return GridHit::RecordSelector;
    if (inside(m_view->viewport())) {
        const QPoint local = m_view->viewport()->mapFrom(this, p);
        return m_view->rowAt(local.y()) >= 0 ? GridHit::Row : GridHit::None;
    }
    return GridHit::None;
}

QList<db::Bookmark> DataGrid::selectedBookmarks() const
{
    QList<db::Bookmark> out;
    if (!m_records)
        return out;
    // A whole list may be chosen: no search of what is taken per row.
    QSet<db::Bookmark> taken;
    for (const QModelIndex& i : m_view->selectionModel()->selectedRows()) {
        const db::Bookmark bm = m_records->bookmark(i.row());
        if (bm != db::NoBookmark && !taken.contains(bm)) {
            taken.insert(bm);
            out << bm;
        }
    }
    return out;
}

void DataGrid::addStyleSet(const QString& name, const CellStyle& style)
{
    m_styles.insert(name, style);
    m_model->refreshAll();
}

CellStyle DataGrid::styleSet(const QString& name) const
{
    // A style the screen never described still marks its cells.
    return m_styles.value(name, CellStyle{QColor(255, 224, 140), QColor(), true});
}

void DataGrid::setRowHeight(int pixels)
{
    m_view->verticalHeader()->setDefaultSectionSize(pixels);
}

QRect DataGrid::cellRect(int row, int column) const
{
    const QRect r = m_view->visualRect(m_model->index(row, column));
    if (r.isEmpty())
        return {};
    return r.translated(m_view->viewport()->mapTo(this, QPoint(0, 0)));
}

QTableView* DataGrid::view() const
{
    return m_view;
}

QWidget* DataGrid::editor() const
{
    return m_delegate->openEditor();
}

void DataGrid::emitRowsLoaded(int first, int last)
{
    if (!m_records)
        return;
    for (int r = first; r <= last; ++r)
        m_columns->clearRowStyles(m_records->bookmark(r));
    if (!isSignalConnected(QMetaMethod::fromSignal(&DataGrid::rowLoaded)))
        return;
    for (int r = first; r <= last && m_records; ++r)
        Q_EMIT rowLoaded(m_records->bookmark(r));
}

void DataGrid::currentMoved(const QModelIndex& current, const QModelIndex& previous)
{
    if (current.row() != previous.row())
        m_view->viewport()->update(); // the buttons inside cells follow the current row
    if (!m_records || !current.isValid() || m_records->position() == current.row()
        || m_records->editMode() != db::RecordSet::EditMode::None)
        return;
    try {
        m_records->move(current.row());
    } catch (const db::Error&) {
        // Nothing was pending, so there was nothing to write: the move cannot fail here.
    }
}

void DataGrid::followRecordSet(int position)
{
    const QModelIndex current = m_view->currentIndex();
    if (m_view->isPlacing() || !current.isValid() || current.row() == position)
        return;
    if (position >= 0 && position < m_model->rowCount())
        m_view->placeCurrent(m_model->index(position, current.column()));
}

void DataGrid::emitMouseDown(QMouseEvent* event, QWidget* source)
{
    int button = 0;
    switch (event->button()) {
    case Qt::LeftButton: button = 1; break;
    case Qt::RightButton: button = 2; break;
    case Qt::MiddleButton: button = 4; break;
    default: return;
    }
    const Qt::KeyboardModifiers m = event->modifiers();
    const int shift = (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
    const QPoint p = source->mapTo(this, event->position().toPoint());
    Q_EMIT mouseDown(button, shift, p.x(), p.y());
}

void DataGrid::watchWindow()
{
    QWidget* holderWidget = holder();
    QWidget* top = window();
    if (m_watchedWindow != holderWidget) {
        if (m_watchedWindow)
            m_watchedWindow->removeEventFilter(this);
        m_watchedWindow = holderWidget;
        holderWidget->installEventFilter(this);
    }
    if (m_watchedTop != top) {
        if (m_watchedTop && m_watchedTop != m_watchedWindow)
            m_watchedTop->removeEventFilter(this);
        m_watchedTop = top;
        if (top != holderWidget)
            top->installEventFilter(this);
    }
}

void DataGrid::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    watchWindow();
}

bool DataGrid::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        // The window and its top are watched for their closing only: a press
        // they receive (one a label passed on, say) lies outside the grid.
        if (watched == m_watchedWindow || watched == m_watchedTop)
            return false;
        if (auto* source = qobject_cast<QWidget*>(watched)) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            emitMouseDown(mouse, source);
            // A right-click the screen did not answer with a menu of its own gets the grid's.
            if (mouse->button() == Qt::RightButton)
                if (const MenuOffer& offer = menuOffer())
                    offer(this, mouse->globalPosition().toPoint());
        }
        return false;
    }
    if (event->type() == QEvent::Close && (watched == m_watchedWindow || watched == m_watchedTop)) {
        // Closing the window leaves the row too: it is written, or the window stays.
        if (m_records && isDirty() && !m_editor->leaveRow()) {
            event->ignore();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
