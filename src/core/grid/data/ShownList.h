#pragma once

#include "core/data/Values.h"

#include <QString>
#include <Qt>

#include <vector>

class QAbstractItemModel;

// A list as it is shown, for whoever reads it out (the export to a
// spreadsheet): the model, its columns in the order shown with the kind of
// their values, and how many of its rows are records. Any list of the program
// can be described so: the grids do it themselves, other tables fill it in.
struct ShownList {
    struct Column {
        int section = 0;       // the model's column
        QString heading;       // as the list heads it
        db::ValueKind kind = db::ValueKind::Text;
    };

    const QAbstractItemModel* model = nullptr;
    std::vector<Column> columns;
    int rows = 0;
    // The role that gives a cell's value as a value (a date, an amount); a
    // model without one gives its shown text, read as Qt::DisplayRole.
    int valueRole = Qt::DisplayRole;
    // What the list is called: the suggested file name and the sheet's name.
    QString name;
};
