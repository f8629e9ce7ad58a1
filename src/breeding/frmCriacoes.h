#pragma once

#include "breeding/RegisterState.h"
#include "core/MdiChild.h"

#include <QVariantMap>

class ChickCopier;
class ClutchCommands;
class ClutchHeader;
class CoupleBar;
class EggLines;
class QFrame;
class QToolBar;
class QToolButton;
class SelectionBox;
class SelectionCascade;

// The breeding register: the breeder narrows it down by species and year, then
// female, male and clutch; one clutch shows its header and its eggs. The
// tool bar makes, saves and deletes clutches and opens the statistics.
class frmCriacoes : public MdiChild {
    Q_OBJECT
    // Another screen shows a clutch by setting it (the agenda): species, year
    // and clutch are chosen as the breeder would choose them.
    Q_PROPERTY(QString clutch READ shownClutch WRITE showClutch)
    // Then one of its egg lines, on a field: {"egg": 2, "field": "Anilha"}.
    Q_PROPERTY(QVariantMap eggLine READ shownEggLine WRITE showEggLine)

public:
    explicit frmCriacoes(QWidget* parent = nullptr);
    ~frmCriacoes() override;

    QSize sizeHint() const override { return {1000, 640}; }

    QString shownClutch() const;
    void showClutch(const QString& clutch);
    QVariantMap shownEggLine() const;
    void showEggLine(const QVariantMap& line);

protected:
    void Unload() override;

private:
    void buildLayout();
    QToolButton* addTool(const QString& name, const QString& toolTip, const QString& icon, int fallback);

    void speciesChosen();
    void yearChosen();
    void femaleChosen();
    void maleChosen();
    void clutchChosen();
    void showCoupleBar();
    void showCoupleFigures();
    // LoadHeader with its panel, and ShowHeader's texts for the selection boxes.
    void LoadHeader();
    void ShowHeader();
    void LoadEggGrid(bool allowAdd);
    void clutchDeleted();
    void dateDropDown();
    void statistics();
    // The boxes show the state's texts, and what the user picks goes into it.
    void bindBoxes();
    void askForChoice(RegisterState::Field field);
    SelectionBox* boxOf(RegisterState::Field field) const;
    QColor calendarTitleColour() const;

    RegisterState* m_state;
    SelectionBox* m_cmbSpecies;
    SelectionBox* m_cmbAno;
    SelectionBox* m_cmbFemea;
    SelectionBox* m_cmbMacho;
    SelectionBox* m_cmbNinhada;
    QFrame* m_frame1;
    QFrame* m_parentsBar;
    CoupleBar* m_coupleBar;
    ClutchHeader* m_clutchHeader;
    EggLines* m_eggLines;
    QToolBar* m_cb;
    QToolButton* m_cmdNovo;
    QToolButton* m_cmdGravar;
    QToolButton* m_cmdCancelar;
    QToolButton* m_cmdEstatisticas;
    SelectionCascade* m_selection;
    ClutchCommands* m_commands;
    ChickCopier* m_copier;
};
