#pragma once

#include <QComboBox>
#include <QStringList>

class QStringListModel;

// One of the register's selection boxes: a list to choose from whose text may
// also be set by the program to a value the list does not hold (the current
// year in an empty year list, a clutch's couple). The user cannot type in it;
// a click anywhere on it opens the list.
class SelectionBox : public QComboBox {
    Q_OBJECT

public:
    explicit SelectionBox(QWidget* parent = nullptr);

    QString text() const;
    // Shows the text; the list row that holds it (if any) becomes current.
    void setText(const QString& text);
    void clearText() { setText({}); }

    QStringList items() const;
    // Replaces the list; the text stays as it was.
    void setItems(const QStringList& items);

Q_SIGNALS:
    // The user picked an entry and the list closed.
    void chosen();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QStringListModel* m_model;
};
