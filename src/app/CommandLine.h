#pragma once

#include <QString>
#include <QStringList>

// What the program is asked on its command line: its help, its version, a
// language for the run, or a database file to open instead of the usual one.
struct CommandLine {
    bool help = false;
    bool version = false;
    QString database;
    // --lang: the interface's language for this run (pt, en, es); empty for the usual one.
    QString language;
    // A command line that could not be understood, said for the breeder.
    QString mistake;

    // The arguments after the program's name.
    static CommandLine read(const QStringList& arguments);
    // --help, --version or a language we do not have: answered without a
    // window, so without a display.
    static bool needsNoWindow(int argc, char* argv[]);

    static QString usage();
    static QString versionText();
};
