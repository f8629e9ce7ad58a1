#pragma once

#include <QComboBox>
#include <QStringList>

#include <functional>

class QStringListModel;

// One of the register's selection boxes: a list to choose from whose text may
// also be set by the program to a value the list does not hold (the current
// year in an empty year list, a clutch's couple). The user cannot type in it;
// a click anywhere on it opens the list. A list given as a reader is read the
// first time it is needed (opened, or asked for), so a choice elsewhere does
// not wait for tens of thousands of clutch numbers nobody looks at.
class SelectionBox : public QComboBox {
    Q_OBJECT

public:
    explicit SelectionBox(QWidget* parent = nullptr);

    QString text() const;
    // Shows the text; the list row that holds it (if any) becomes current.
    void setText(const QString& text);
    void clearText() { setText({}); }

    QStringList items();
    // Replaces the list; the text stays as it was.
    void setItems(const QStringList& items);
    // Replaces the list by the one the reader gives when it is first needed.
    void setReader(std::function<QStringList()> reader);

    void showPopup() override;

Q_SIGNALS:
    // The user picked an entry and the list closed.
    void chosen();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void read();

    QStringListModel* m_model;
    std::function<QStringList()> m_reader;
};
