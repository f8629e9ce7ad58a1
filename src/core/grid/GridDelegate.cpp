#include "core/grid/GridParts.h"
#include "core/grid/GridColumn.h"

#include "core/grid/CellEditors.h"
#include "core/grid/DataGrid.h"
#include "core/grid/GridDropDown.h"
#include "core/data/CellFormat.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QTableView>

namespace {
constexpr int kButtonWidth = 18;

// Gives null for list editors and for a null editor, so callers can use it as the test for text
// input.
QLineEdit* lineOf(QWidget* editor)
{
    if (auto* b = qobject_cast<ButtonCellEditor*>(editor))
        return b->lineEdit();
    return qobject_cast<QLineEdit*>(editor);
}
} // namespace

GridDelegate::GridDelegate(const GridParts* parts, QObject* parent)
    : QStyledItemDelegate(parent), m_parts(parts)
{
}

QWidget* GridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    auto* self = const_cast<GridDelegate*>(this);
    const GridColumn& c = m_parts->columns->at(index.column());
    QWidget* editor = nullptr;
    if (c.style() == ColumnStyle::CheckBox || c.style() == ColumnStyle::Button)
        return nullptr;
    // An attached list wins over the Edit, EditButton and ComboBox styles, but not over CheckBox
    // and Button, which have already returned.
    if (c.dropDown()) {
        auto* list = new ListCellEditor(c.dropDown(), parent);
        connect(list, &ListCellEditor::aboutToDropDown, m_parts->grid, &DataGrid::comboDropDown);
        // activated comes only from a choice by the user, not from setCode while the editor is
        // being filled. A refused value skips cellChanged, yet the editor closes either way.
        connect(list, &QComboBox::activated, self, [self] {
            if (self->m_editor && self->commitEditor())
                Q_EMIT self->m_parts->grid->cellChanged(self->m_index.column());
            self->finish(QAbstractItemDelegate::NoHint);
        });
        editor = list;
    } else if (c.style() == ColumnStyle::ComboBox || c.style() == ColumnStyle::EditButton) {
        const bool arrow = c.style() == ColumnStyle::ComboBox;
        auto* b = new ButtonCellEditor(arrow ? ButtonCellEditor::Kind::Arrow : ButtonCellEditor::Kind::Ellipsis, parent);
        if (arrow)
            connect(b, &ButtonCellEditor::buttonPressed, self, &GridDelegate::dropDown);
        else
            connect(b, &ButtonCellEditor::buttonPressed, m_parts->grid, [this] { m_parts->editor->pressButton(m_index); });
        // The view installs the delegate as filter on the editor widget only; the keys typed here
        // go to the line edit inside it.
        b->lineEdit()->installEventFilter(self);
        editor = b;
    } else {
        auto* line = new QLineEdit(parent);
        line->setFrame(false);
        editor = line;
    }
    if (QLineEdit* line = lineOf(editor)) {
        if (c.fieldLen() > 0)
            line->setMaxLength(c.fieldLen());
        // textEdited is not emitted by setText, so filling the editor from the model does not
        // count as an edit by the user.
        connect(line, &QLineEdit::textEdited, m_parts->grid, [this] { m_parts->editor->userEdited(m_index); });
    }
    editor->setObjectName(QStringLiteral("cellEditor"));
    m_editor = editor;
    m_index = index;
    m_initial.clear();
    editor->setProperty("gridReady", false);
    return editor;
}

void GridDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const
{
    if (QLineEdit* line = lineOf(editor))
        line->removeEventFilter(const_cast<GridDelegate*>(this));
    // The view may destroy an old editor late; the comparison keeps that from wiping the state of
    // one opened in the meantime.
    if (editor == m_editor) {
        m_editor = nullptr;
        m_index = QPersistentModelIndex();
    }
    QStyledItemDelegate::destroyEditor(editor, index);
}

void GridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    if (editor->property("gridReady").toBool())
        return; // what the user typed is not overwritten by a refresh
    const QVariant v = index.data(Qt::EditRole);
    if (auto* list = qobject_cast<ListCellEditor*>(editor))
        list->setCode(v);
    else if (auto* b = qobject_cast<ButtonCellEditor*>(editor))
        b->setText(v.toString());
    else if (auto* line = qobject_cast<QLineEdit*>(editor))
        line->setText(v.toString());
    editor->setProperty("gridReady", true);
    // Read back from the editor, not from the model, so that what the widget does to the value is
    // no change. With a length of 5, "abcdefg" is shown as "abcde", and m_initial is "abcde" too.
    if (editor == m_editor)
        m_initial = editorInput().toString();
}

// The view's commit request goes through commitEditor instead of writing to the model here. An
// editor that finish has already let go of is ignored.
void GridDelegate::setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex&) const
{
    if (editor == m_editor)
        const_cast<GridDelegate*>(this)->commitEditor();
}

void GridDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex&) const
{
    editor->setGeometry(option.rect);
}

// What would be stored: the code of a list entry, or the typed text. editorText gives what is
// shown instead.
QVariant GridDelegate::editorInput() const
{
    if (auto* list = qobject_cast<ListCellEditor*>(m_editor.data()))
        return list->code();
    if (QLineEdit* line = lineOf(m_editor))
        return line->text();
    return {};
}

QString GridDelegate::editorText() const
{
    if (auto* list = qobject_cast<ListCellEditor*>(m_editor.data()))
        return list->currentText();
    if (QLineEdit* line = lineOf(m_editor))
        return line->text();
    return {};
}

// Compares as text, so typing something and then restoring the old text leaves nothing to commit.
bool GridDelegate::editorChanged() const
{
    return m_editor && editorInput().toString() != m_initial;
}

bool GridDelegate::commitEditor()
{
    // Nothing to commit counts as success, so callers may close the editor or move on.
    if (!m_editor || !m_index.isValid() || !editorChanged())
        return true;
    const QVariant input = editorInput();
    // Whatever the outcome, this text has been dealt with; closing the editor
    // later must not offer it a second time.
    m_initial = input.toString();
    return m_parts->editor->commitCell(m_index.row(), m_index.column(), input, false);
}

// The editor closes even when the value is refused; the revert hint then makes the view call the
// model's revert.
bool GridDelegate::commitOpenEditor()
{
    if (!m_editor)
        return true;
    const bool ok = commitEditor();
    finish(ok ? QAbstractItemDelegate::NoHint : QAbstractItemDelegate::RevertModelCache);
    return ok;
}

void GridDelegate::closeOpenEditor()
{
    finish(QAbstractItemDelegate::RevertModelCache);
}

void GridDelegate::finish(QAbstractItemDelegate::EndEditHint hint)
{
    QWidget* editor = m_editor;
    if (!editor)
        return;
    if (QLineEdit* line = lineOf(editor))
        line->removeEventFilter(this);
    // Cleared before the signal because closing the editor moves the focus: the resulting FocusOut
    // finds no editor in eventFilter and cannot commit again. It also makes a second finish do
    // nothing.
    m_editor = nullptr;
    Q_EMIT closeEditor(editor, hint);
}

// Leaves m_initial alone, so a value that differs from it is still uncommitted and goes through
// the normal commit later.
void GridDelegate::setEditorValue(const QVariant& value, bool asText)
{
    if (auto* list = qobject_cast<ListCellEditor*>(m_editor.data())) {
        if (asText) {
            // Matches the whole description without regard to case; an unknown one selects the
            // first entry.
            const int at = list->findText(value.toString(), Qt::MatchFixedString);
            list->setCurrentIndex(at >= 0 ? at : 0);
        } else {
            list->setCode(value);
        }
    } else if (QLineEdit* line = lineOf(m_editor)) {
        const GridColumn& c = m_parts->columns->at(m_index.column());
        line->setText(asText ? value.toString() : CellFormat::editText(value, c.field().kind()));
    }
}

void GridDelegate::openDropDown(const QModelIndex& index)
{
    if (!index.isValid() || !m_parts->grid->setCurrentCell(index.row(), index.column()))
        return;
    // The view may open no editor, for instance when createEditor returns null, so m_editor is
    // tested before dropping down.
    static_cast<QAbstractItemView*>(m_parts->view)->edit(index);
    if (m_editor)
        dropDown();
}

void GridDelegate::dropDown()
{
    if (auto* list = qobject_cast<ListCellEditor*>(m_editor.data())) {
        list->showPopup(); // announces comboDropDown first
        return;
    }
    auto* b = qobject_cast<ButtonCellEditor*>(m_editor.data());
    if (!b || b->kind() != ButtonCellEditor::Kind::Arrow)
        return;
    const QString before = b->text();
    // The handler of comboDropDown may close this editor or open another. b is read again only if
    // the same widget is still alive and still the open one.
    const QPointer<QWidget> editor = m_editor;
    Q_EMIT m_parts->grid->comboDropDown();
    // A value the screen put in (a date picked in the calendar) is taken as typed.
    if (editor && editor == m_editor && b->text() != before) {
        // If the text went from "5" to "7" it is reported and committed at once; if it is still
        // "5" the editor just stays open. userEdited may itself end the edit, hence the second
        // test of m_editor.
        m_parts->editor->userEdited(m_index);
        if (m_editor)
            commitOpenEditor();
    }
}

// Returning true keeps the key from the editor widget. processKey goes first and can use up the
// key before any handling here.
bool GridDelegate::handleKey(QKeyEvent* event, QObject* receiver)
{
    if (m_parts->view->processKey(event, receiver))
        return true;
    auto* list = qobject_cast<ListCellEditor*>(m_editor.data());
    switch (event->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab: {
        // Shift+Tab can arrive as Backtab or as Tab with the Shift modifier.
        const bool back = event->key() == Qt::Key_Backtab || (event->modifiers() & Qt::ShiftModifier);
        const bool ok = commitEditor();
        // A refused value reverts and stays on the cell; otherwise the hint makes the view edit
        // the neighbouring cell.
        finish(!ok ? QAbstractItemDelegate::RevertModelCache
                   : back ? QAbstractItemDelegate::EditPreviousItem : QAbstractItemDelegate::EditNextItem);
        return true;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // While the list is down, Enter belongs to it: the choice comes back through activated,
        // which commits.
        if (list && list->view()->isVisible())
            return false;
        commitOpenEditor();
        return true;
    case Qt::Key_Escape:
        finish(QAbstractItemDelegate::RevertModelCache);
        return true;
    case Qt::Key_F4:
        dropDown();
        return true;
    case Qt::Key_Down:
        if (event->modifiers() & Qt::AltModifier) {
            dropDown();
            return true;
        }
        return false;
    default:
        return false;
    }
}

// Does not call the base class filter, whose own commit and close on Tab, Enter and focus loss
// would compete with handleKey and finish.
bool GridDelegate::eventFilter(QObject* object, QEvent* event)
{
    if (!m_editor)
        return false;
    // When the editor passes its focus on to an inner widget, only that widget's events count, so
    // a key is not handled twice.
    QWidget* target = m_editor->focusProxy() ? m_editor->focusProxy() : m_editor.data();
    if (object != target)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
        return handleKey(static_cast<QKeyEvent*>(event), object);
    case QEvent::ShortcutOverride: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Accepting the override makes Qt deliver the key as a normal KeyPress instead of
            // firing a shortcut bound to it.
            event->accept();
            return true;
        }
        return false;
    }
    case QEvent::FocusOut: {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // A message box, the calendar or a list's pop-up takes the focus for a while.
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
            return false;
        // Focus that moved to the editor itself or to a widget inside it does not end the edit.
        for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
            if (w == m_editor)
                return false;
        commitOpenEditor();
        return false;
    }
    default:
        return false;
    }
}

// Both painting and hit testing use this rectangle. QRect::right is left + width - 1, so a cell
// from 0 that is 100 wide gets a button from 82 to 99; one 20 wide gets only 10 pixels, leaving
// half for the text.
QRect GridDelegate::buttonRect(const QRect& cell) const
{
    const int w = std::min(kButtonWidth, cell.width() / 2);
    return QRect(cell.right() - w + 1, cell.top(), w, cell.height());
}

bool GridDelegate::showsButton(const QModelIndex& index) const
{
    const GridColumn& c = m_parts->columns->at(index.column());
    if (c.style() != ColumnStyle::EditButton && c.style() != ColumnStyle::ComboBox && !c.dropDown())
        return false;
    if (c.style() == ColumnStyle::CheckBox || c.style() == ColumnStyle::Button)
        return false;
    // An arrow needs an editable cell, while the button of an EditButton column also shows on
    // cells that cannot be edited.
    if (c.style() != ColumnStyle::EditButton && !(index.flags() & Qt::ItemIsEditable))
        return false;
    return m_parts->grid->currentRow() == index.row();
}

void GridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const GridColumn& c = m_parts->columns->at(index.column());
    QStyle* style = option.widget ? option.widget->style() : QApplication::style();
    if (c.style() == ColumnStyle::Button) {
        QStyleOptionButton button;
        button.rect = option.rect.adjusted(1, 1, -1, -1);
        button.text = index.data(Qt::DisplayRole).toString();
        button.state = QStyle::State_Enabled | QStyle::State_Raised;
        button.palette = option.palette;
        const QVariant background = index.data(Qt::BackgroundRole);
        if (background.canConvert<QColor>() && background.value<QColor>().isValid())
            button.palette.setColor(QPalette::Button, background.value<QColor>());
        const QVariant font = index.data(Qt::FontRole);
        // The painter is shared with the other cells, so the cell's font must not outlast this
        // one.
        painter->save();
        if (font.canConvert<QFont>())
            painter->setFont(font.value<QFont>());
        style->drawControl(QStyle::CE_PushButton, &button, painter, option.widget);
        painter->restore();
        return;
    }
    if (!showsButton(index)) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem text = option;
    const QRect buttonArea = buttonRect(option.rect);
    // The text ends just before the button: at 81 when the button starts at 82.
    text.rect.setRight(buttonArea.left() - 1);
    QStyledItemDelegate::paint(painter, text, index);
    QStyleOptionButton button;
    button.rect = buttonArea;
    button.state = QStyle::State_Enabled | QStyle::State_Raised;
    button.palette = option.palette;
    if (c.style() == ColumnStyle::EditButton)
        button.text = QStringLiteral("…");
    style->drawControl(QStyle::CE_PushButton, &button, painter, option.widget);
    if (c.style() != ColumnStyle::EditButton) {
        QStyleOption arrow;
        arrow.rect = buttonArea.adjusted(4, 4, -4, -4);
        arrow.palette = option.palette;
        arrow.state = QStyle::State_Enabled;
        style->drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrow, painter, option.widget);
    }
}

bool GridDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                               const QModelIndex& index)
{
    const GridColumn& c = m_parts->columns->at(index.column());
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
            if (c.style() == ColumnStyle::Button) {
                m_parts->editor->pressButton(index);
                return true;
            }
            // Tests the area paint uses, so only a button that is really shown reacts; a release
            // elsewhere in the cell goes on to the base class, which toggles checkable items.
            if (showsButton(index) && buttonRect(option.rect).contains(mouse->position().toPoint())) {
                if (c.style() == ColumnStyle::EditButton)
                    m_parts->editor->pressButton(index);
                else
                    openDropDown(index);
                return true;
            }
        }
    }
    // Button cells answer to the release, so the double click is used up here and starts nothing
    // else.
    if (event->type() == QEvent::MouseButtonDblClick && c.style() == ColumnStyle::Button)
        return true;
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}
