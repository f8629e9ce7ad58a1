#pragma once

#include <QPersistentModelIndex>
#include <QPointer>
#include <QStyledItemDelegate>

struct GridParts;

// Draws and edits the grid's cells after their column's style: line editors
// limited to the column's length, lists for drop-down columns, buttons inside
// cells, and no editor for check boxes and button cells. It sees every key
// pressed in an editor first, so the grid's keyPress comes before the editor's
// own handling, and it decides when a cell's value is committed.
class GridDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    GridDelegate(const GridParts* parts, QObject* parent);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    QWidget* openEditor() const { return m_editor; }
    QModelIndex openIndex() const { return m_index; }
    // Commits the open editor's value and closes it; false when the value was
    // refused (the cell keeps its old value).
    bool commitOpenEditor();
    // Closes the open editor without committing.
    void closeOpenEditor();
    QString editorText() const;
    // Puts a value into the open editor as if the user had typed or chosen it.
    void setEditorValue(const QVariant& value, bool asText);
    // Opens the drop-down of the open editor (comboDropDown first).
    void dropDown();
    // Makes the cell current, opens its editor and drops its list down.
    void openDropDown(const QModelIndex& index);
    // Whether the open editor holds something not yet committed.
    bool editorChanged() const;

protected:
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    bool commitEditor();
    QVariant editorInput() const;
    void finish(QAbstractItemDelegate::EndEditHint hint);
    bool handleKey(QKeyEvent* event, QObject* receiver);
    QRect buttonRect(const QRect& cell) const;
    bool showsButton(const QModelIndex& index) const;

    const GridParts* m_parts;
    mutable QPointer<QWidget> m_editor;
    mutable QPersistentModelIndex m_index;
    mutable QString m_initial;
};
