#include "core/grid/GridColumn.h"

#include "core/data/Steps.h"
#include "core/grid/GridParts.h"
#include "core/grid/GridDropDown.h"
#include "core/data/CellFormat.h"

#include <QFontMetrics>
#include <QHeaderView>

namespace {

int defaultWidth(const GridParts* parts, const db::Field& field)
{
    if (!parts)
        return 100;
    const QFontMetrics fm = parts->widget->fontMetrics();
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

} // namespace

GridColumn::GridColumn(const GridParts* parts, int index, const db::Field& field)
    : m_parts(parts),
      m_index(index),
      m_field(field),
      m_caption(field.name),
      m_width(defaultWidth(parts, field)),
      m_fieldLen(field.definedSize()),
      m_style(field.kind() == db::ValueKind::YesNo ? ColumnStyle::CheckBox : ColumnStyle::Edit)
{
}

void GridColumn::rebind(int index, const db::Field& field)
{
    m_index = index;
    m_field = field;
}

int GridColumn::width() const
{
    return m_width;
}

void GridColumn::setWidth(int width)
{
    if (!m_parts || width < 0)
        return;
    m_width = width;
    m_parts->view->applyColumn(*this);
}

void GridColumn::setVisible(bool visible)
{
    if (!m_parts)
        return;
    m_visible = visible;
    m_parts->view->applyColumn(*this);
}

void GridColumn::setFieldLen(int length)
{
    if (m_parts)
        m_fieldLen = std::max(0, length);
}

void GridColumn::setLocked(bool locked)
{
    if (!m_parts)
        return;
    m_locked = locked;
    m_parts->model->refreshAll();
}

void GridColumn::setStyle(ColumnStyle style)
{
    if (!m_parts)
        return;
    m_style = style;
    m_parts->model->refreshAll();
}

void GridColumn::setDropDown(GridDropDown* list)
{
    if (!m_parts)
        return;
    m_dropDown = list;
    if (list) {
        QObject::connect(list, &GridDropDown::listChanged, m_parts->model, &GridModel::refreshAll, Qt::UniqueConnection);
        // The column shows descriptions, often longer than the codes it stores.
        const QFontMetrics fm = m_parts->widget->fontMetrics();
        int widest = 0;
        for (int i = 0; i < list->count(); ++i)
            widest = std::max(widest, fm.horizontalAdvance(list->description(i)));
        if (widest + 36 > m_width)
            setWidth(widest + 36);
    }
    m_parts->model->refreshAll();
}

int GridColumn::left() const
{
    if (!m_parts)
        return 0;
    const QHeaderView* header = m_parts->view->horizontalHeader();
    return header->viewport()->mapTo(m_parts->widget, QPoint(header->sectionViewportPosition(m_index), 0)).x();
}

QString GridColumn::text() const
{
    if (!m_parts)
        return {};
    const int row = m_parts->view->currentRow();
    if (row < 0)
        return {};
    if (m_parts->editor->isProposing(row, m_index))
        return m_parts->editor->proposedText();
    const QModelIndex edited = m_parts->delegate->openIndex();
    if (m_parts->delegate->openEditor() && edited.row() == row && edited.column() == m_index)
        return m_parts->delegate->editorText();
    return m_parts->model->cellText(row, m_index);
}

QVariant GridColumn::value() const
{
    if (!m_parts)
        return {};
    const int row = m_parts->view->currentRow();
    if (row < 0)
        return {};
    if (m_parts->editor->isProposing(row, m_index))
        return m_parts->editor->proposedValue();
    const QModelIndex edited = m_parts->delegate->openIndex();
    if (m_parts->delegate->openEditor() && edited.row() == row && edited.column() == m_index && !m_dropDown) {
        QVariant typed;
        QString refusal;
        const QString text = m_parts->delegate->editorText();
        return CellFormat::parse(text, m_field, typed, refusal) ? typed : QVariant(text);
    }
    return m_parts->model->cellValue(row, m_index);
}

void GridColumn::setText(const QString& text)
{
    if (!m_parts)
        return;
    const QModelIndex edited = m_parts->delegate->openIndex();
    if (m_parts->delegate->openEditor() && edited.row() == m_parts->view->currentRow() && edited.column() == m_index) {
        m_parts->delegate->setEditorValue(text, true);
        return;
    }
    setValue(text);
}

void GridColumn::setValue(const QVariant& value)
{
    if (!m_parts)
        return;
    const int row = m_parts->view->currentRow();
    const QModelIndex edited = m_parts->delegate->openIndex();
    if (m_parts->delegate->openEditor() && edited.row() == row && edited.column() == m_index) {
        m_parts->delegate->setEditorValue(value, false);
        return;
    }
    db::RecordSet* rs = m_parts->model->recordSet();
    if (!rs || row < 0)
        return;
    Steps::run([&] {
        if (m_parts->model->isAddLine(row)) {
            if (rs->editMode() != db::RecordSet::EditMode::Add)
                rs->addNew();
        } else if (rs->position() != row) {
            rs->move(row);
        }
        rs->setValue(m_index, value);
    });
}

QVariant GridColumn::cellValue(db::Bookmark bookmark) const
{
    db::RecordSet* rs = m_parts ? m_parts->model->recordSet() : nullptr;
    const int row = rs ? rs->rowOf(bookmark) : -1;
    return row >= 0 ? m_parts->model->cellValue(row, m_index) : QVariant();
}

QString GridColumn::cellText(db::Bookmark bookmark) const
{
    db::RecordSet* rs = m_parts ? m_parts->model->recordSet() : nullptr;
    const int row = rs ? rs->rowOf(bookmark) : -1;
    return row >= 0 ? m_parts->model->cellText(row, m_index) : QString();
}

void GridColumn::setCellStyleSet(const QString& styleName, db::Bookmark bookmark)
{
    if (!m_parts)
        return;
    if (bookmark == db::NoBookmark)
        if (const db::RecordSet* rs = m_parts->model->recordSet())
            bookmark = rs->bookmark(m_parts->view->currentRow());
    if (bookmark == db::NoBookmark)
        return;
    m_parts->columns->setCellStyle(m_index, bookmark, styleName);
    if (db::RecordSet* rs = m_parts->model->recordSet())
        m_parts->model->refreshCell(rs->rowOf(bookmark), m_index);
}

QString GridColumn::cellStyleSet(db::Bookmark bookmark) const
{
    return m_parts ? m_parts->columns->cellStyle(m_index, bookmark) : QString();
}
