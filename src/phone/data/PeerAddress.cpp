#include "phone/data/PeerAddress.h"

namespace PeerAddress {

Kind kind(const QHostAddress& given)
{
    QHostAddress address = given;
    bool mapped = false;
    const quint32 v4 = given.toIPv4Address(&mapped);
    if (mapped)
        address = QHostAddress(v4);
    if (address.isNull())
        return Kind::Outside;
    if (address.isLoopback())
        return Kind::Loopback;
    if (address.protocol() == QAbstractSocket::IPv4Protocol) {
        const quint32 a = address.toIPv4Address();
        if ((a >> 24) == 10 || (a >> 20) == (172u << 4 | 1) || (a >> 16) == (192u << 8 | 168))
            return Kind::Private;
        if ((a >> 16) == (169u << 8 | 254))
            return Kind::LinkLocal;
        return Kind::Outside;
    }
    const Q_IPV6ADDR six = address.toIPv6Address();
    if (six[0] == 0xfe && (six[1] & 0xc0) == 0x80)
        return Kind::LinkLocal;
    if ((six[0] & 0xfe) == 0xfc)
        return Kind::UniqueLocal;
    return Kind::Outside;
}

bool allowed(const QHostAddress& address, bool acceptLoopback)
{
    switch (kind(address)) {
    case Kind::Loopback:
        return acceptLoopback;
    case Kind::Private:
    case Kind::LinkLocal:
    case Kind::UniqueLocal:
        return true;
    case Kind::Outside:
        return false;
    }
    return false;
}

}
