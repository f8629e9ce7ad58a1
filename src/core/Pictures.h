#pragma once

#include <QPixmap>
#include <QSize>

// The application's pictures are drawn, not shipped: they scale to any size
// and look the same on every machine.
namespace Pictures {
// A bird on a nest, in the application's colours.
QPixmap logo(int size);
// The soft background of the main window and of the screens.
QPixmap background(const QSize& size);
QIcon appIcon();
}
