#include "core/grid/CellEditors.h"

#include "core/grid/GridDropDown.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

ButtonCellEditor::ButtonCellEditor(Kind kind, QWidget* parent)
    : QWidget(parent), m_kind(kind), m_edit(new QLineEdit(this)), m_button(new QToolButton(this))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_edit, 1);
    layout->addWidget(m_button);
    m_edit->setFrame(false);
    m_edit->setObjectName(QStringLiteral("cellText"));
    m_button->setObjectName(QStringLiteral("cellButton"));
    m_button->setFocusPolicy(Qt::NoFocus);
    m_button->setAutoRaise(false);
    if (kind == Kind::Arrow)
        m_button->setArrowType(Qt::DownArrow);
    else
        m_button->setText(QStringLiteral("…"));
    setFocusProxy(m_edit);
    setAutoFillBackground(true);
    connect(m_button, &QToolButton::clicked, this, &ButtonCellEditor::buttonPressed);
}

QString ButtonCellEditor::text() const
{
    return m_edit->text();
}

void ButtonCellEditor::setText(const QString& text)
{
    m_edit->setText(text);
}

ListCellEditor::ListCellEditor(const GridDropDown* list, QWidget* parent)
    : QComboBox(parent)
{
    setEditable(false);
    addItem(QString(), QVariant());
    if (list) {
        for (int i = 0; i < list->count(); ++i)
            addItem(list->description(i), list->code(i));
    }
}

QVariant ListCellEditor::code() const
{
    return currentData();
}

void ListCellEditor::setCode(const QVariant& code)
{
    int found = 0;
    if (!code.isNull()) {
        for (int i = 1; i < count(); ++i) {
            if (itemData(i).toString() == code.toString()) {
                found = i;
                break;
            }
        }
    }
    setCurrentIndex(found);
}

void ListCellEditor::showPopup()
{
    Q_EMIT aboutToDropDown();
    QComboBox::showPopup();
}
