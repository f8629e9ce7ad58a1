#pragma once

#include <QPlainTextEdit>

// A multi-line text box that stops accepting text at a number of characters,
// as a single-line box does with its maximum length.
class MemoEdit : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit MemoEdit(QWidget* parent = nullptr);

    // 0 = no limit.
    int maxLength() const { return m_maxLength; }
    void setMaxLength(int length);

private:
    void clip();

    int m_maxLength = 0;
    bool m_clipping = false;
};
