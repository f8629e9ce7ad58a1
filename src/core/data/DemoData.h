#pragma once

#include "core/data/Connection.h"

// A realistic, repeatable demonstration aviary: founders bought from contacts,
// several seasons of couples, clutches and eggs with every outcome, chicks
// copied into the stock, birds that died or were sold in the archive, the
// breeder's data and prizes. The same options and the same "today" give the
// same database.
namespace DemoData {

struct Options {
    int birds = 300;    // birds in stock and archive together
    int seasons = 3;    // breeding seasons, the last one being the current year
    quint32 seed = 1;
};

struct Summary {
    int birds = 0, archived = 0, clutches = 0, eggs = 0, contacts = 0;
};

// Fills a database that holds the schema and the reference rows.
Summary populate(const db::ConnectionPtr& c, const Options& options);

}
