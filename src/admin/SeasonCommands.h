#pragma once

#include <QStringList>

// "seasons FILE [--species S] [--by season|couple|bird]": the breeding
// results over the years, one tab-separated line per season, couple or bird
// after a heading line; rates as fractions with four decimals, an empty field
// where a rate has no base. Opens the database read-only. Exit codes: 0 done,
// 2 bad arguments or a species neither the species table nor the register knows.
namespace SeasonCommands {
int seasons(const QStringList& args);
}
