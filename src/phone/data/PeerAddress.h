#pragma once

#include <QHostAddress>

// Who may talk to the server in the bird room: this computer and the home
// network, never the internet.
namespace PeerAddress {

enum class Kind { Loopback, Private, LinkLocal, UniqueLocal, Outside };

// The kind of a peer's address; an IPv4 address mapped into IPv6 counts as
// the IPv4 address it carries.
Kind kind(const QHostAddress& address);

// Whether the server answers the peer. `acceptLoopback` false refuses this
// computer's own addresses too (the "[Telemovel] AceitarLocal" setting).
bool allowed(const QHostAddress& address, bool acceptLoopback);

}
