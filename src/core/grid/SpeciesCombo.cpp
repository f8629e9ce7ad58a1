#include "core/grid/SpeciesCombo.h"

#include "core/data/RecordSet.h"

#include <QLineEdit>

SpeciesCombo::SpeciesCombo(QWidget* parent)
    : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setMinimumWidth(220);
    setMaxVisibleItems(20);
    connect(this, &QComboBox::textActivated, this, &SpeciesCombo::speciesChosen);
    // The combo itself activates a listed text on Enter (that arrives through
    // textActivated above); an unlisted text would otherwise go unnoticed.
    connect(lineEdit(), &QLineEdit::returnPressed, this, &SpeciesCombo::typedTextConfirmed);
}

void SpeciesCombo::fill(db::RecordSet& records)
{
    const QString typed = currentText();
    clear();
    const int rows = records.recordCount();
    for (int row = 0; row < rows; ++row)
        addItem(records.storedValue(row, 0).toString());
    setCurrentIndex(-1);
    // A typed name longer than a species name could not be filed with the rows.
    if (records.fieldCount() > 0 && records.field(0).definedSize() > 0)
        lineEdit()->setMaxLength(records.field(0).definedSize());
    setEditText(typed);
}

void SpeciesCombo::typedTextConfirmed()
{
    const QString text = currentText();
    if (findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0)
        return;
    emit speciesChosen(text);
}
