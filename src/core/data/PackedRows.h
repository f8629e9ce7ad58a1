#pragma once

#include "core/data/Values.h"

#include <QVariant>
#include <QVariantList>

#include <cstddef>
#include <deque>
#include <memory>
#include <vector>

struct sqlite3_stmt;

namespace db {

// Rows of values packed one after another in large blocks: a tag byte per
// value, then its bytes (text stays UTF-8 until a value is asked for; small
// integers, dates, yes/no and amounts take no more than they need). A large
// result costs a fraction of what a QVariant per cell costs, and a read
// appends without a heap allocation per value.
//
// A packed row never changes and never moves until clear(): a changed row is
// packed anew and the holder keeps the new address, so an old address stays
// valid for as long as someone (an undo step) keeps it.
class PackedRows {
public:
    using Row = const unsigned char*;

    PackedRows();
    ~PackedRows();
    PackedRows(const PackedRows&) = delete;
    PackedRows& operator=(const PackedRows&) = delete;

    // Packs the statement's current row, columns first .. first + kinds.size() - 1,
    // converted as columnValue() converts them.
    Row append(sqlite3_stmt* stmt, int first, const std::vector<ValueKind>& kinds);
    // Packs values as they are; a value of a type not packed keeps its QVariant.
    Row append(const QVariantList& values);

    // One value of a row, the same as columnValue() read or append() was given.
    QVariant value(Row row, int field) const;
    QVariantList values(Row row, int width) const;

    void clear();
    // Bytes taken by the blocks (what the rows hold in memory).
    size_t capacity() const { return m_capacity; }

private:
    unsigned char* room(size_t bytes);
    Row store();
    void packTag(unsigned char tag);
    void pack(unsigned char tag, const void* bytes, size_t n);
    void packLong(unsigned char tag, const void* bytes, size_t n); // a length, then the bytes
    void packText(const char* text, int bytes);
    void packInteger(qint64 v);
    void packDate(int year, int month, int day);
    QVariant decode(const unsigned char* value) const;

    std::vector<std::unique_ptr<unsigned char[]>> m_blocks;
    unsigned char* m_start = nullptr; // the row being packed, in the newest block
    unsigned char* m_at = nullptr;    // where its next value goes
    unsigned char* m_end = nullptr;   // the end of the newest block
    size_t m_nextBlock;
    size_t m_capacity = 0;
    std::deque<QVariant> m_others; // values of types that are not packed
};

} // namespace db
