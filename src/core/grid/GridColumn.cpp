#include "core/grid/GridColumn.h"

#include "core/grid/data/CellFormat.h"
#include "core/grid/DataGrid.h"
#include "core/data/DbError.h"
#include "core/grid/GridDelegate.h"
#include "core/grid/GridDropDown.h"
#include "core/grid/GridModel.h"
#include "core/grid/GridRowEditor.h"
#include "core/grid/GridView.h"

#include <QFontMetrics>
#include <QHeaderView>

namespace {

int defaultWidth(const QWidget* grid, const db::Field& field)
{
    const QFontMetrics fm = grid->fontMetrics();
    const int heading = fm.horizontalAdvance(field.name) + 20;
    int body = 100;
    switch (field.kind()) {
    case db::ValueKind::Date: body = fm.horizontalAdvance(QStringLiteral("0000/00/00")) + 20; break;
    case db::ValueKind::YesNo: body = 60; break;
    case db::ValueKind::Integer: body = 70; break;
    case db::ValueKind::Text:
        body = field.definedSize() > 0 ? std::clamp(field.definedSize() * fm.averageCharWidth(), 60, 220) : 180;
        break;
    default: break;
    }
    return std::max(heading, body);
}

QString styleKey(int column, db::Bookmark bookmark)
{
    return QString::number(column) + QLatin1Char('|') + QString::number(bookmark);
}

} // namespace

GridColumn::GridColumn(DataGrid* grid, int index, const db::Field& field)
    : m_grid(grid),
      m_index(index),
      m_field(field),
      m_caption(field.name),
      m_width(defaultWidth(grid, field)),
      m_fieldLen(field.definedSize()),
      m_style(field.kind() == db::ValueKind::YesNo ? ColumnStyle::CheckBox : ColumnStyle::Edit)
{
}

void GridColumn::rebind(int index, const db::Field& field)
{
    m_index = index;
    m_field = field;
}

void GridColumn::setCaption(const QString& caption)
{
    if (!m_grid)
        return;
    m_caption = caption;
    m_grid->m_model->refreshAll();
}

int GridColumn::width() const
{
    return m_width;
}

void GridColumn::setWidth(int width)
{
    if (!m_grid || width < 0)
        return;
    m_width = width;
    m_grid->applyColumn(*this);
}

void GridColumn::setVisible(bool visible)
{
    if (!m_grid)
        return;
    m_visible = visible;
    m_grid->applyColumn(*this);
}

void GridColumn::setFieldLen(int length)
{
    if (m_grid)
        m_fieldLen = std::max(0, length);
}

void GridColumn::setLocked(bool locked)
{
    if (!m_grid)
        return;
    m_locked = locked;
    m_grid->m_model->refreshAll();
}

void GridColumn::setStyle(ColumnStyle style)
{
    if (!m_grid)
        return;
    m_style = style;
    m_grid->m_model->refreshAll();
}

void GridColumn::setDropDown(GridDropDown* list)
{
    if (!m_grid)
        return;
    m_dropDown = list;
    if (list) {
        QObject::connect(list, &GridDropDown::listChanged, m_grid->m_model, &GridModel::refreshAll, Qt::UniqueConnection);
        // The column shows descriptions, often longer than the codes it stores.
        const QFontMetrics fm = m_grid->fontMetrics();
        int widest = 0;
        for (int i = 0; i < list->count(); ++i)
            widest = std::max(widest, fm.horizontalAdvance(list->description(i)));
        if (widest + 36 > m_width)
            setWidth(widest + 36);
    }
    m_grid->m_model->refreshAll();
}

int GridColumn::left() const
{
    if (!m_grid)
        return 0;
    const QHeaderView* header = m_grid->m_view->horizontalHeader();
    return header->viewport()->mapTo(m_grid, QPoint(header->sectionViewportPosition(m_index), 0)).x();
}

QString GridColumn::text() const
{
    if (!m_grid)
        return {};
    const int row = m_grid->currentRow();
    if (row < 0)
        return {};
    if (m_grid->m_editor->isProposing(row, m_index))
        return m_grid->m_editor->proposedText();
    const QModelIndex edited = m_grid->m_delegate->openIndex();
    if (m_grid->m_delegate->openEditor() && edited.row() == row && edited.column() == m_index)
        return m_grid->m_delegate->editorText();
    return m_grid->m_model->cellText(row, m_index);
}

QVariant GridColumn::value() const
{
    if (!m_grid)
        return {};
    const int row = m_grid->currentRow();
    if (row < 0)
        return {};
    if (m_grid->m_editor->isProposing(row, m_index))
        return m_grid->m_editor->proposedValue();
    const QModelIndex edited = m_grid->m_delegate->openIndex();
    if (m_grid->m_delegate->openEditor() && edited.row() == row && edited.column() == m_index && !m_dropDown) {
        QVariant typed;
        QString refusal;
        const QString text = m_grid->m_delegate->editorText();
        return CellFormat::parse(text, m_field, typed, refusal) ? typed : QVariant(text);
    }
    return m_grid->m_model->cellValue(row, m_index);
}

void GridColumn::setText(const QString& text)
{
    if (!m_grid)
        return;
    const QModelIndex edited = m_grid->m_delegate->openIndex();
    if (m_grid->m_delegate->openEditor() && edited.row() == m_grid->currentRow() && edited.column() == m_index) {
        m_grid->m_delegate->setEditorValue(text, true);
        return;
    }
    setValue(text);
}

void GridColumn::setValue(const QVariant& value)
{
    if (!m_grid)
        return;
    const int row = m_grid->currentRow();
    const QModelIndex edited = m_grid->m_delegate->openIndex();
    if (m_grid->m_delegate->openEditor() && edited.row() == row && edited.column() == m_index) {
        m_grid->m_delegate->setEditorValue(value, false);
        return;
    }
    db::RecordSet* rs = m_grid->recordSet();
    if (!rs || row < 0)
        return;
    try {
        if (m_grid->m_model->isAddLine(row)) {
            if (rs->editMode() != db::RecordSet::EditMode::Add)
                rs->addNew();
        } else if (rs->position() != row) {
            rs->move(row);
        }
        rs->setValue(m_index, value);
    } catch (const db::Error& e) {
        qWarning("Column \"%s\": %s", qPrintable(name()), qPrintable(e.description()));
    }
}

QVariant GridColumn::cellValue(db::Bookmark bookmark) const
{
    db::RecordSet* rs = m_grid ? m_grid->recordSet() : nullptr;
    const int row = rs ? rs->rowOf(bookmark) : -1;
    return row >= 0 ? m_grid->m_model->cellValue(row, m_index) : QVariant();
}

QString GridColumn::cellText(db::Bookmark bookmark) const
{
    db::RecordSet* rs = m_grid ? m_grid->recordSet() : nullptr;
    const int row = rs ? rs->rowOf(bookmark) : -1;
    return row >= 0 ? m_grid->m_model->cellText(row, m_index) : QString();
}

void GridColumn::setCellStyleSet(const QString& styleName, db::Bookmark bookmark)
{
    if (!m_grid)
        return;
    if (bookmark == db::NoBookmark)
        bookmark = m_grid->bookmark();
    if (bookmark == db::NoBookmark)
        return;
    const QString key = styleKey(m_index, bookmark);
    if (styleName.isEmpty())
        m_grid->m_cellStyles.remove(key);
    else
        m_grid->m_cellStyles.insert(key, styleName);
    if (db::RecordSet* rs = m_grid->recordSet())
        m_grid->m_model->refreshCell(rs->rowOf(bookmark), m_index);
}

QString GridColumn::cellStyleSet(db::Bookmark bookmark) const
{
    if (!m_grid || m_grid->m_cellStyles.isEmpty())
        return {};
    return m_grid->m_cellStyles.value(styleKey(m_index, bookmark));
}
