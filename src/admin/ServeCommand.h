#pragma once

#include <QStringList>

namespace ServeCommand {
// serve FICHEIRO [--port N] [--address A] [--pair]: the phone's server without the window.
int run(const QStringList& args);
}
