#pragma once

#include <QObject>
#include <functional>

class EggLines;
class QWidget;

// Copies the chick of the egg grid's current line into the stock, after the
// breeder's confirmation: the bird, the sex "D" for every egg line without
// one and the line marked as copied, all together or nothing.
class ChickCopier : public QObject {
    Q_OBJECT

public:
    // speciesBox: the text of the species box, named in the missing-breed message.
    ChickCopier(EggLines* eggs, std::function<QString()> speciesBox, QWidget* window);

    void CopyToStock();

private:
    EggLines* m_eggs;
    std::function<QString()> m_speciesBox;
    QWidget* m_window;
};
