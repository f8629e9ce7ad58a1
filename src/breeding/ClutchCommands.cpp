#include "breeding/ClutchCommands.h"

#include "breeding/ClutchHeader.h"
#include "breeding/DateDropBox.h"
#include "breeding/EggLines.h"
#include "breeding/RegisterState.h"
#include "breeding/SelectionCascade.h"
#include "breeding/data/ClutchNumbering.h"
#include "breeding/data/ClutchRemoval.h"
#include "core/data/Clock.h"
#include "core/data/DbConnection.h"
#include "core/data/DbError.h"
#include "core/data/RegionalFormats.h"
#include "core/data/Steps.h"
#include "core/Dialogs.h"
#include "core/StopAndShow.h"
#include "core/grid/CodeCombo.h"

ClutchCommands::ClutchCommands(RegisterState* state, ClutchHeader* header, EggLines* eggs, QWidget* window)
    : QObject(window), m_state(state), m_header(header), m_eggs(eggs), m_window(window)
{
}

bool ClutchCommands::CheckCage()
{
    if (!m_header->cageBox()->currentText().trimmed().isEmpty())
        return true;
    // The box asked for is on the screen, and has the focus, while the message says so.
    m_header->show();
    m_header->cageBox()->setFocus();
    Dialogs::inform(m_window, tr("Tem que seleccionar a gaiola de criação."));
    m_header->cageBox()->setFocus();
    return false;
}

bool ClutchCommands::CheckCouple()
{
    return m_state->checkCouple();
}

void ClutchCommands::NewClutch()
{
    const RegisterState::Change change(m_state);
    const QString year = SelectionCascade::currentYear();
    if (m_state->selection().year != year) {
        Dialogs::inform(m_window, tr("Não pode inserir registos num ano anterior!"));
        return;
    }
    if (!CheckCouple() || !CheckCage())
        return;
    // What is being typed into an egg line of the clutch shown is kept.
    if (!m_eggs->writePending())
        return;
    m_header->statusBox()->setCurrentIndex(-1);
    m_header->show();

    const QString species = m_state->selection().species.trimmed();
    ClutchNumbering::Next next;
    if (!Steps::run([&] { next = ClutchNumbering::NextClutchNumber(DbConnection::get(), species, Clock::currentYear()); }))
        return;
    if (next.status == ClutchNumbering::Next::Status::NoPrefix) {
        Dialogs::inform(m_window, tr("Têm que definir um prefixo para esta espécie"));
        return;
    }
    if (next.status == ClutchNumbering::Next::Status::Full) {
        Dialogs::inform(m_window, tr("A espécie %1 já tem %2 ninhadas em %3: não pode criar mais este ano.")
                                      .arg(species)
                                      .arg(ClutchNumbering::LastSequence)
                                      .arg(year));
        return;
    }
    const QString previousClutch = m_state->selection().clutch;
    m_state->setText(RegisterState::Field::Clutch, next.number);
    m_header->setDate(Regional::date(Clock::today()));
    m_state->setText(RegisterState::Field::Year, year);

    if (!CheckCage())
        return;
    const QVariant cage = m_header->cageBox()->code();
    const ClutchHeader::NewClutch clutch{next.number, m_header->dateBox()->text(), year,
                                         m_state->selection().male.trimmed(), m_state->selection().female.trimmed(),
                                         species};
    if (!m_header->AddClutch(clutch)) {
        // No clutch was made: no egg may be added to the number shown.
        m_state->setText(RegisterState::Field::Clutch, previousClutch);
        m_eggs->setAllowAdd(false);
        return;
    }
    m_header->LoadHeader();
    m_eggs->LoadEggGrid(true, m_header->clutchCount());
    m_header->ShowHeader();
    // The cage chosen for the new clutch stays on screen for "Gravar".
    m_header->cageBox()->setCode(cage);
}

void ClutchCommands::Save()
{
    const bool cage = CheckCage();
    const bool couple = CheckCouple();
    if (!cage || !couple)
        return;
    const QString clutch = m_state->selection().clutch.trimmed();
    // Only the clutch shown is written, never another row left current.
    if (clutch.isEmpty() || m_header->currentClutch() != clutch)
        return;
    m_header->save(m_state->selection().year.trimmed(), m_state->selection().male.trimmed(),
                   m_state->selection().female.trimmed(), m_state->selection().species.trimmed());
}

void ClutchCommands::Delete()
{
    const RegisterState::Change change(m_state);
    const QString clutch = m_state->selection().clutch.trimmed();
    if (!m_state->coupleOpen() || clutch.isEmpty())
        return;
    // The question names the number in the box; that must be the clutch the header holds.
    if (m_header->currentClutch() != clutch)
        return;
    // Birds that hatched from it would lose their parents with it.
    QString refusal;
    if (!Steps::run([&] { refusal = ClutchRemoval::refusal(DbConnection::get(), clutch); }))
        return;
    if (!refusal.isEmpty()) {
        Dialogs::inform(m_window, refusal);
        return;
    }
    if (!Dialogs::ask(m_window, tr("Tem certeza que deseja apagar a ninhada ") + clutch,
                      tr("Apagar ninhada!")))
        return;
    if (!StopAndShow::run(m_window, FailureMessage::titled(m_window->windowTitle()),
                          [&] { ClutchRemoval::remove(DbConnection::get(), clutch); }))
        return;
    m_eggs->clear();
    m_header->LoadHeader();
    Q_EMIT clutchDeleted();
}
