#pragma once

#include <QObject>

class PhoneServer;

// The program's one phone server, on the program's database. It outlives
// the window that starts it (the breeder closes the window, the phone goes
// on working) and stops when the program closes.
namespace PhoneService {

// The server, made on first use; not listening until started. None while
// the program has no database open, or one it only reads.
PhoneServer* server();
// Stops it and lets it go (the database is closing, or the program).
void shutDown();

}
