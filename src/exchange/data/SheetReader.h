#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <utility>
#include <vector>

// Reads a table from a CSV file or the first sheet of an Excel workbook: the
// first row is the heading row, the rest are records. Cells come as text, or
// from a workbook as numbers (double), dates (QDate) and yes/no (bool).
namespace exchange {

// The most a sheet may hold: what Excel itself allows in rows and in the text
// of a cell, far more columns than the stock has fields, and a bound on the
// cells present so that a file's size says how much memory it takes.
constexpr int kMaxSheetRows = 1048576;
constexpr int kMaxSheetColumns = 1024;
constexpr qsizetype kMaxCellText = 32767;
constexpr qint64 kMaxSheetCells = 20000000;

// One record: only the cells present, by column.
class SheetRow {
public:
    // The cell of a column; a null QVariant when it is not there.
    QVariant value(qsizetype column) const;
    void set(int column, const QVariant& value);
    bool isBlank() const;
    qsizetype size() const { return qsizetype(m_cells.size()); }

private:
    std::vector<std::pair<int, QVariant>> m_cells; // by column
};

struct Sheet {
    QStringList headings;
    std::vector<SheetRow> rows;
    // The row number a person sees in a spreadsheet for each record (the heading row is 1).
    std::vector<int> lines;
    // How a text file was read ("UTF-8", "Windows-1252 (Latin-1)"); empty for a workbook.
    QString encoding;
};

// By the file's extension (.csv or .xlsx). Throws db::Error with a message
// for the user when the file cannot be read, is empty, is not of its kind,
// is larger than the limits above or is text in an encoding that cannot be told.
Sheet readSheet(const QString& path);

// A CSV text: UTF-8 (with or without a byte-order mark), UTF-16 with a mark,
// or Windows-1252 / Latin-1; the separator is the one of ; , and tab that the
// heading line has most of. A text a spreadsheet would take for a formula
// comes from an export with an apostrophe before it, which is taken off.
Sheet readCsv(const QByteArray& bytes);
Sheet readXlsx(const QString& path);

// The start of a value, for a message: a cell may hold a whole book.
QString shortText(const QString& value);

} // namespace exchange
