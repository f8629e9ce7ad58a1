#pragma once

#include "breeding/RegisterState.h"

#include <QComboBox>
#include <QStringList>

#include <functional>

class QStringListModel;

// One of the register's selection boxes: it shows one field of the register's
// state, and what the user picks from its list goes into that field. The
// state may hold a text the list does not (the current year in an empty year
// list, a clutch's couple). The user cannot type in it; a click anywhere on
// it opens the list. A list given as a reader is read the first time it is
// opened, so a choice elsewhere does not wait for tens of thousands of clutch
// numbers nobody looks at.
class SelectionBox : public QComboBox {
    Q_OBJECT

public:
    SelectionBox(RegisterState* state, RegisterState::Field field, QWidget* parent = nullptr);

    QString text() const;

    // Replaces the list; the text stays as it was.
    void setItems(const QStringList& items);
    // Replaces the list by the one the reader gives when it is first needed.
    void setReader(std::function<QStringList()> reader);

    void showPopup() override;

Q_SIGNALS:
    // The user picked an entry and the list closed; the state holds it. What
    // follows from it is part of the same change of the state.
    void chosen();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Shows the text; the list row that holds it (if any) becomes current.
    void setText(const QString& text);
    void picked();
    void read();

    RegisterState* m_state;
    RegisterState::Field m_field;
    QStringListModel* m_model;
    std::function<QStringList()> m_reader;
};
