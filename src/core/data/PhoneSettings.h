#pragma once

#include <QString>

// The phone's settings, in the "[Telemovel]" group of the program's config file.
namespace PhoneSettings {

constexpr int DefaultPort = 8765;
// "[Telemovel] Porta": the port the server listens on.
int port();
// "[Telemovel] AceitarLocal": whether this computer's own browser is answered
// too (default yes); no keeps the server to the phones of the home network.
bool acceptLoopback();
// "[Telemovel] QRCartoes": a cage card's QR holds the page's address
// ("endereco") instead of the identification ("identificacao", the default).
bool cardsHoldAddress();
// "[Telemovel] Endereco": the address the cards' QR names, http://HOST:PORT
// as the window last showed it; empty before the server first ran.
QString cardsBaseUrl();
void setCardsBaseUrl(const QString& url);
void setPort(int port);
void setCardsHoldAddress(bool address);

}
