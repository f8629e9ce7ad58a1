#include "core/grid/GridParts.h"
#include "core/grid/GridColumn.h"

#include "core/Dialogs.h"
#include "core/StopAndShow.h"
#include "core/data/DbError.h"
#include "core/grid/DataGrid.h"
#include "core/grid/GridDropDown.h"
#include "core/data/CellFormat.h"

#include <QCoreApplication>
#include <QScopedValueRollback>

using EditMode = db::RecordSet::EditMode;

GridRowEditor::GridRowEditor(const GridParts* parts)
    : m_parts(parts)
{
}

void GridRowEditor::report(const QString& text) const
{
    StopAndShow::show(m_parts->grid, FailureMessage::titled(m_parts->grid->windowCaption()), text);
}

void GridRowEditor::refuse(const QString& text) const
{
    Dialogs::inform(m_parts->grid, text, m_parts->grid->windowCaption());
}

bool GridRowEditor::toValue(int column, const QVariant& input, QVariant& value, QString& text, QString& refusal) const
{
    const GridColumn& c = m_parts->grid->column(column);
    if (input.typeId() == QMetaType::Bool) {
        value = input;
        text = CellFormat::display(input, c.field().kind());
        return true;
    }
    if (c.dropDown()) {
        QVariant code = input;
        if (input.typeId() == QMetaType::QString) {
            const QVariant known = c.dropDown()->codeOf(input.toString());
            if (!known.isNull())
                code = known;
        }
        text = code.isNull() ? QString() : c.dropDown()->describe(code);
        return CellFormat::convert(code, c.field(), value, refusal);
    }
    text = input.toString();
    if (input.typeId() == QMetaType::QString)
        return CellFormat::parse(text, c.field(), value, refusal);
    return CellFormat::convert(input, c.field(), value, refusal);
}

bool GridRowEditor::commitCell(int row, int column, const QVariant& input, bool notifyChange)
{
    db::RecordSet* rs = m_parts->grid->recordSet();
    if (!rs || !m_parts->model->isEditable(row, column))
        return false;
    const QVariant old = m_parts->model->cellValue(row, column);
    QVariant value;
    QString text;
    QString refusal;
    const bool converted = toValue(column, input, value, text, refusal);
    if (converted && value == old)
        return true;

    const bool addLine = m_parts->model->isAddLine(row);
    if (addLine && rs->editMode() != EditMode::Add && !beginAdd())
        return false;
    if (!addLine && rs->position() != row) {
        try {
            rs->move(row);
        } catch (const db::Error& e) {
            report(e.description());
            return false;
        }
    }

    m_proposal = Proposal{row, column, text, converted ? value : QVariant(text)};
    m_parts->model->refreshCell(row, column);
    const bool cancel = m_parts->beforeColumnUpdate && !m_parts->beforeColumnUpdate(column, old);
    m_proposal = Proposal{};
    m_parts->model->refreshCell(row, column);
    if (cancel)
        return false;
    if (!converted) {
        refuse(refusal);
        return false;
    }
    try {
        rs->setValue(column, value);
    } catch (const db::Error& e) {
        refuse(e.description());
        return false;
    }
    if (notifyChange)
        Q_EMIT m_parts->grid->cellChanged(column);
    return true;
}

bool GridRowEditor::beginAdd()
{
    db::RecordSet* rs = m_parts->grid->recordSet();
    if (!rs)
        return false;
    if (m_parts->beforeInsert && !m_parts->beforeInsert())
        return false;
    try {
        rs->addNew();
    } catch (const db::Error& e) {
        report(e.description());
        return false;
    }
    return true;
}

bool GridRowEditor::leaveRow()
{
    if (m_writing)
        return false;
    if (!m_parts->delegate->commitOpenEditor())
        return false;
    db::RecordSet* rs = m_parts->grid->recordSet();
    if (!rs || rs->editMode() == EditMode::None)
        return true;
    if (!rs->isDirty()) {
        rs->cancelUpdate(); // a new row left without a value is not written
        return true;
    }
    return writeRow();
}

bool GridRowEditor::writeRow()
{
    db::RecordSet* rs = m_parts->grid->recordSet();
    if (!rs || rs->editMode() == EditMode::None || m_writing)
        return !m_writing;
    bool adding = false;
    {
        QScopedValueRollback<bool> busy(m_writing, true);
        if (m_parts->beforeUpdate && !m_parts->beforeUpdate())
            return !rs->isDirty(); // the handler may have dropped the edits itself
        if (rs->editMode() == EditMode::None)
            return true;
        adding = rs->editMode() == EditMode::Add;
        try {
            rs->update();
        } catch (const db::Error& e) {
            report(e.description());
            return false;
        }
    }
    if (adding)
        Q_EMIT m_parts->grid->afterInsert();
    else
        Q_EMIT m_parts->grid->afterUpdate();
    return true;
}

void GridRowEditor::cancelRow()
{
    m_parts->delegate->closeOpenEditor();
    if (db::RecordSet* rs = m_parts->grid->recordSet())
        rs->cancelUpdate();
}

bool GridRowEditor::deleteRows(const QList<db::Bookmark>& rows)
{
    db::RecordSet* rs = m_parts->grid->recordSet();
    if (!rs || rows.isEmpty())
        return false;
    const GridDeleteAnswer answer =
        m_parts->beforeDelete ? m_parts->beforeDelete() : GridDeleteAnswer::AskUser;
    if (answer == GridDeleteAnswer::Refuse)
        return false;
    if (answer == GridDeleteAnswer::AskUser) {
        const QString question = rows.size() == 1
            ? QCoreApplication::translate("GridRowEditor", "Deseja apagar o registo seleccionado?")
            : QCoreApplication::translate("GridRowEditor", "Deseja apagar os %1 registos seleccionados?").arg(rows.size());
        if (!Dialogs::ask(m_parts->grid, question, m_parts->grid->windowCaption()))
            return false;
    }
    m_parts->delegate->closeOpenEditor();
    try {
        rs->remove(rows);
    } catch (const db::Error& e) {
        report(e.description());
        return false;
    }
    return true;
}

QString GridRowEditor::shownText(int row, int column) const
{
    if (isProposing(row, column))
        return m_proposal.text;
    return m_parts->model->cellText(row, column);
}

bool GridRowEditor::isProposing(int row, int column) const
{
    return m_proposal.row == row && m_proposal.column == column;
}

void GridRowEditor::userEdited(const QModelIndex& index)
{
    db::RecordSet* rs = m_parts->grid->recordSet();
    if (rs && m_parts->model->isAddLine(index.row()) && rs->editMode() != EditMode::Add && !beginAdd()) {
        m_parts->delegate->closeOpenEditor();
        return;
    }
    Q_EMIT m_parts->grid->cellChanged(index.column());
}

void GridRowEditor::pressButton(const QModelIndex& index)
{
    if (!index.isValid() || !m_parts->grid->setCurrentCell(index.row(), index.column()))
        return;
    ++m_buttonPresses;
    Q_EMIT m_parts->grid->buttonClicked();
}
