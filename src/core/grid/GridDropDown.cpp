#include "core/grid/GridDropDown.h"

#include "core/data/CellFormat.h"

GridDropDown::GridDropDown(QObject* parent)
    : QObject(parent)
{
}

void GridDropDown::setRecordSet(db::RecordSet* records)
{
    if (m_records)
        disconnect(m_records, nullptr, this, nullptr);
    m_records = records;
    if (records) {
        connect(records, &db::RecordSet::resetDone, this, &GridDropDown::reload);
        m_dataField = 0;
        // The second field is shown if there is one, else the code itself.
        m_displayField = records->fieldCount() > 1 ? 1 : 0;
    }
    reload();
}

void GridDropDown::reload()
{
    rebuild();
    Q_EMIT listChanged();
}

void GridDropDown::rebuild()
{
    m_codes.clear();
    m_descriptions.clear();
    m_byCode.clear();
    if (!m_records || !m_records->isOpen())
        return;
    m_records->fetchAll();
    const int n = m_records->loadedCount();
    const int fields = m_records->fieldCount();
    // A reset may leave fewer fields than the chosen positions need; the list then stays empty.
    if (m_dataField >= fields || m_displayField >= fields)
        return;
    const db::ValueKind kind = m_records->field(m_displayField).kind();
    for (int r = 0; r < n; ++r) {
        const QVariant code = m_records->storedValue(r, m_dataField);
        m_codes << code;
        m_descriptions << CellFormat::display(m_records->storedValue(r, m_displayField), kind);
        // Keyed by text, so the number 5 and the string "5" find the same row. For a repeated code
        // the last row wins.
        m_byCode.insert(code.toString(), r);
    }
}

// A code that is not in the list is shown as itself.
QString GridDropDown::describe(const QVariant& code) const
{
    const auto it = m_byCode.constFind(code.toString());
    return it == m_byCode.constEnd() ? code.toString() : m_descriptions.at(*it);
}

// Ignores case and takes the first match; without one the result is an invalid QVariant.
QVariant GridDropDown::codeOf(const QString& description) const
{
    for (int i = 0; i < m_descriptions.size(); ++i)
        if (m_descriptions.at(i).compare(description, Qt::CaseInsensitive) == 0)
            return m_codes.at(i);
    return {};
}
