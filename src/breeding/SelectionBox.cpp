#include "breeding/SelectionBox.h"

#include <QEvent>
#include <QLineEdit>
#include <QStringListModel>

SelectionBox::SelectionBox(RegisterState* state, RegisterState::Field field, QWidget* parent)
    : QComboBox(parent), m_state(state), m_field(field), m_model(new QStringListModel(this))
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setModel(m_model);
    lineEdit()->setReadOnly(true);
    lineEdit()->installEventFilter(this);
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(14);
    setMaxVisibleItems(20);
    setCurrentIndex(-1);
    connect(this, &QComboBox::activated, this, &SelectionBox::picked);
    connect(m_state, &RegisterState::textChanged, this, [this](RegisterState::Field field, const QString& text) {
        if (field == m_field && this->text() != text)
            setText(text);
    });
}

void SelectionBox::picked()
{
    const RegisterState::Change change(m_state);
    m_state->setText(m_field, text());
    Q_EMIT chosen();
}

QString SelectionBox::text() const
{
    return currentText();
}

void SelectionBox::setText(const QString& text)
{
    const int at = text.isEmpty() ? -1 : m_model->stringList().indexOf(text);
    setCurrentIndex(at);
    setEditText(text);
}

void SelectionBox::setItems(const QStringList& items)
{
    m_reader = nullptr;
    const QString keep = text();
    m_model->setStringList(items);
    setText(keep);
}

void SelectionBox::setReader(std::function<QStringList()> reader)
{
    const QString keep = text();
    m_model->setStringList({});
    setText(keep);
    m_reader = std::move(reader);
}

void SelectionBox::read()
{
    if (!m_reader)
        return;
    const auto reader = std::move(m_reader);
    m_reader = nullptr;
    setItems(reader());
}

void SelectionBox::showPopup()
{
    read();
    QComboBox::showPopup();
}

bool SelectionBox::eventFilter(QObject* watched, QEvent* event)
{
    // The list opens when the click ends: opened on the press, the release
    // that follows outside the list would close it again at once.
    if (watched == lineEdit() && isEnabled()
        && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease)) {
        if (event->type() == QEvent::MouseButtonRelease)
            showPopup();
        return true;
    }
    return QComboBox::eventFilter(watched, event);
}
