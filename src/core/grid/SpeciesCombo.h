#pragma once

#include <QComboBox>
#include <QString>

namespace db {
class RecordSet;
}

// The species choice at the top of the breeds and genetics screens. The list
// comes from a record set; the user may also type a name that is not listed,
// and pressing Enter then chooses that text as it stands.
class SpeciesCombo : public QComboBox {
    Q_OBJECT

public:
    explicit SpeciesCombo(QWidget* parent = nullptr);

    // Lists the first field of every row of the record set.
    void fill(db::RecordSet& records);

Q_SIGNALS:
    // An entry was picked from the list, or a text confirmed with Enter.
    void speciesChosen(const QString& text);

private:
    void typedTextConfirmed();
};
