#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class BirdPanel;
class QWidget;

// What the stock's screens ask of other parts of the program (core/Navigation.h;
// ShowBird, which other folders send too, is there).

// The contacts, modal over the card, on the contact of that code (all of them
// when blank); the code chosen or saved, blank when none.
struct ChooseContact {
    using Answer = QString;
    QWidget* card = nullptr;
    QString code;
};

// The photo viewer on a stored photograph; `closed` runs when it closes. The
// viewer, null when there is none.
struct ShowPhoto {
    using Answer = QWidget*;
    QString caption;
    QString path;
    std::function<void()> closed;
};

// Cage cards: the layout asked for, then the cards of the birds.
struct PrintBirds {
    QWidget* parent = nullptr;
    QStringList identifications;
};

// The record card's panel of the bird's genes, made for that parent; null when there is none.
struct GenesPanel {
    using Answer = BirdPanel*;
    QWidget* parent = nullptr;
};
