#pragma once

#include <QString>
#include <QWidget>

// A panel of the record card that another part of the program provides (the
// bird's genes): the card shows it in its panel area, tells it which bird it
// shows, and has it write what was changed on it when the card writes its bird.
class BirdPanel : public QWidget {
public:
    using QWidget::QWidget;

    // Shows the bird of the stock or of the archive.
    virtual void showBird(const QString& identification, bool archive) = 0;
    // Writes what was changed since the bird was shown; false when the write
    // was refused (the panel has said why).
    virtual bool save() = 0;
};
