#pragma once

#include "core/data/Values.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QString>
#include <QTime>
#include <QVariantList>

#include <vector>

// What an export reads: a heading and a kind for every column, then the rows
// one at a time. Values travel as the data layer gives them: null, text,
// numbers, QDate, bool and Money.
namespace exchange {

struct Column {
    QString heading;
    db::ValueKind kind = db::ValueKind::Text;
};

// One value of a row as the writers take it. A hundred thousand rows of a
// stock are too many to wrap every value in a QVariant and every text in a
// QString only to turn it back into UTF-8 bytes.
struct Cell {
    enum class Type { Null, Text, Integer, Real, Date, DateTime, YesNo, Money };
    Type type = Type::Null;
    QByteArrayView text; // Text: UTF-8 followed by a zero byte, valid until the next row is read
    qint64 integer = 0;  // Integer; YesNo: 0 or 1; Money: cents
    double real = 0;     // Real
    QDate date;          // Date, DateTime
    QTime time;          // DateTime
};

class RowSource {
public:
    virtual ~RowSource() = default;
    virtual const std::vector<Column>& columns() const = 0;
    // Fills row with the next row's values, one per column; false after the last.
    virtual bool next(QVariantList& row) = 0;
    // The next row as cells, one per column; false after the last. This one
    // reads next() and converts; a source that can do without the QVariants
    // gives its own.
    virtual bool nextCells(std::vector<Cell>& cells);

protected:
    // The cell a value stands for; a text is kept in scratch.
    static void toCell(const QVariant& value, Cell& cell, QByteArray& scratch);

private:
    QVariantList m_row;
    std::vector<QByteArray> m_texts;
};

} // namespace exchange
