#pragma once

#include <QStringList>

class BirdPanel;
class QWidget;

// What the stock's screens ask of other parts of the program (core/Navigation.h).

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
