#pragma once

#include <QObject>

class ClutchHeader;
class EggLines;
class RegisterState;
class QWidget;

// The tool bar's clutch commands of the breeding register: a new clutch with
// the next number, saving the header, deleting the clutch with its eggs; and
// the two checks the commands and the egg grid share.
class ClutchCommands : public QObject {
    Q_OBJECT

public:
    ClutchCommands(RegisterState* state, ClutchHeader* header, EggLines* eggs, QWidget* window);

    bool CheckCage();
    bool CheckCouple();

    void NewClutch();  // "Novo Registo"
    void Save();       // "Gravar"
    void Delete();     // "Apagar Registo"

Q_SIGNALS:
    // The clutch was deleted: the screen goes back to the species and year bar.
    void clutchDeleted();

private:
    RegisterState* m_state;
    ClutchHeader* m_header;
    EggLines* m_eggs;
    QWidget* m_window;
};
