#pragma once

#include <QString>
#include <QStringList>

// The language of the interface, one for the whole run: Portuguese (the
// language the program is written in), English or Spanish, each by its
// two-letter code.
namespace Language {

// pt, en, es: what --lang and the setting accept.
QStringList accepted();

// The interface's language for a locale name as the C library gives it
// ("pt_BR.UTF-8", "es_AR", "de_DE@euro", "C"): Portuguese for Portuguese
// and for no language at all (unset, C, POSIX), Spanish for Spanish, English
// for every other language.
QString forLocaleName(const QString& name);
// The system's, from LC_ALL, LC_MESSAGES and LANG as the C library reads them.
QString ofSystem();

// For this run: the command line's, else the breeder's choice, else the system's.
QString choose(const QString& commandLine);

// Installs the program's and Qt's own translations of the language, and
// makes it the default locale (pt_PT, en_GB, es_ES) for what follows the
// language; the program's dates and numbers keep their own formats. A
// translation that is missing leaves the program in Portuguese, said once in
// the log.
void apply(const QString& code);

// The language applied (pt before any).
QString current();

}
