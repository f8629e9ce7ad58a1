#include "core/grid/MemoEdit.h"

#include <QScopedValueRollback>
#include <QTextCursor>

MemoEdit::MemoEdit(QWidget* parent)
    : QPlainTextEdit(parent)
{
    setTabChangesFocus(true);
    connect(this, &QPlainTextEdit::textChanged, this, &MemoEdit::clip);
}

void MemoEdit::setMaxLength(int length)
{
    m_maxLength = qMax(0, length);
    clip();
}

// Whatever goes over the limit (typed or pasted) is cut at the place it went in.
void MemoEdit::clip()
{
    if (m_clipping || m_maxLength <= 0)
        return;
    const QString text = toPlainText();
    const qsizetype over = text.size() - m_maxLength;
    if (over <= 0)
        return;
    QScopedValueRollback<bool> busy(m_clipping, true);
    QTextCursor cursor = textCursor();
    const int end = cursor.position();
    if (end >= over && end <= text.size()) {
        cursor.setPosition(end - int(over));
        cursor.setPosition(end, QTextCursor::KeepAnchor);
    } else {
        cursor.setPosition(m_maxLength);
        cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    }
    cursor.removeSelectedText();
    setTextCursor(cursor);
}
