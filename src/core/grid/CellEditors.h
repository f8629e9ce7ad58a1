#pragma once

#include <QComboBox>
#include <QWidget>

class GridDropDown;
class QLineEdit;
class QToolButton;

// A text cell with a button at its right edge: the drop-down arrow of a combo
// cell without a list of its own, or the "..." of an edit-button cell.
class ButtonCellEditor : public QWidget {
    Q_OBJECT

public:
    enum class Kind { Arrow, Ellipsis };
    ButtonCellEditor(Kind kind, QWidget* parent);

    Kind kind() const { return m_kind; }
    QLineEdit* lineEdit() const { return m_edit; }
    QToolButton* button() const { return m_button; }
    QString text() const;
    void setText(const QString& text);

Q_SIGNALS:
    void buttonPressed();

private:
    Kind m_kind;
    QLineEdit* m_edit;
    QToolButton* m_button;
};

// A cell chosen from a drop-down list: it lists the descriptions and keeps the
// code of the one chosen. A blank first entry clears the cell.
class ListCellEditor : public QComboBox {
    Q_OBJECT

public:
    ListCellEditor(const GridDropDown* list, QWidget* parent);

    QVariant code() const;
    void setCode(const QVariant& code);
    // Announces the drop-down (the grid's comboDropDown) before it opens.
    void showPopup() override;

Q_SIGNALS:
    void aboutToDropDown();
};
