#include "core/grid/CodeCombo.h"

#include "core/grid/GridDropDown.h"

CodeCombo::CodeCombo(QWidget* parent)
    : QComboBox(parent)
{
    setEditable(false);
    setSizeAdjustPolicy(QComboBox::AdjustToContents);
}

void CodeCombo::setList(GridDropDown* list)
{
    if (m_list)
        disconnect(m_list, nullptr, this, nullptr);
    m_list = list;
    if (list)
        connect(list, &GridDropDown::listChanged, this, &CodeCombo::fill);
    fill();
}

void CodeCombo::fill()
{
    const QVariant kept = code();
    const QSignalBlocker quiet(this);
    clear();
    if (m_list) {
        for (int i = 0; i < m_list->count(); ++i)
            addItem(m_list->description(i), m_list->code(i));
    }
    setCurrentIndex(-1);
    if (!kept.isNull())
        setCode(kept);
}

QVariant CodeCombo::code() const
{
    return currentIndex() >= 0 ? currentData() : QVariant();
}

void CodeCombo::setCode(const QVariant& code)
{
    int found = -1;
    if (!code.isNull()) {
        const QString wanted = code.toString();
        for (int i = 0; i < count(); ++i) {
            if (itemData(i).toString() == wanted) {
                found = i;
                break;
            }
        }
    }
    setCurrentIndex(found);
}
