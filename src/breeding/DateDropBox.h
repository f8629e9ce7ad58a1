#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

// A date box without a list of its own: its drop-down arrow (or Alt+Down, F4)
// asks the screen to open the pop-up calendar instead.
class DateDropBox : public QWidget {
    Q_OBJECT

public:
    explicit DateDropBox(QWidget* parent = nullptr);

    QLineEdit* lineEdit() const { return m_edit; }
    QToolButton* button() const { return m_button; }
    QString text() const;
    void setText(const QString& text);

Q_SIGNALS:
    void dropDown();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* m_edit;
    QToolButton* m_button;
};
