#pragma once

#include <QStringList>
#include <QTextStream>

// What every command of the administration tool shares: its two streams and
// the reading of its options.
namespace AdminIo {
QTextStream& out();
QTextStream& err();

// What a command returns when its arguments cannot be understood: the tool
// then prints every command's usage and exits with 2.
constexpr int BadUsage = -1;

// A command that stops with an exit code of its own: the tool prints
// "Erro: <message>" and exits with `exitCode`.
struct Refusal {
    int exitCode;
    QString message;
};

// Removes "FLAG N" from args. True when the flag is absent or N is a whole
// number within [lowest, highest].
bool takeNumber(QStringList& args, const QString& flag, int& value, int lowest, int highest);

// Removes "FLAG VALUE" from args. True when the flag is absent or has a value.
bool takeValue(QStringList& args, const QString& flag, QString& value);

// Exactly one argument, and not an option.
bool isFileArgument(const QStringList& args);
}
