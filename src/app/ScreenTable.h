#pragma once

#include "core/Screens.h"

// The application's answers to the screens' requests (Screens::Table): each
// request goes to the window that shows it.
class ScreenTable final : public Screens::Table {
public:
    // Joins the parts of the program that do not include each other: installs
    // this table (Screens::table) and hands the lists' "Exportar…" its dialog.
    // The start-up calls it before the main window is made; so does a test
    // that drives the screens.
    static void connectParts();

    QWidget* mainWindow() const override;
    MdiChild* open(const QString& className) override;

    void showBird(const QString& identification, bool archive) override;
    QString chooseContact(QWidget* card, const QString& code) override;
    QWidget* showPhoto(const QString& caption, const QString& path, std::function<void()> closed) override;
    void showReport(const QString& name) override;
    void showReport(const QString& name, const QStringList& selection, int cardsPerSheet) override;
    void showStatistics(const BreedingSelection& selection) override;
    void showRegister(const BreedingSelection& selection) override;
    void showCouple(const QString& species, const QString& male, const QString& female) override;
    void printBirds(QWidget* parent, const QStringList& identifications) override;
    void printCouple(QWidget* parent, const QString& clutch) override;
    BirdPanel* genesPanel(QWidget* parent) override;
};
