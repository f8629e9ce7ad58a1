#include "core/data/PackedRows.h"

#include "core/data/Money.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <limits>

namespace db {

namespace {

enum Tag : unsigned char {
    Null,
    Int8,
    Int16,
    Int32,
    Int64,
    Real,
    ShortText, // length in one byte
    LongText,  // length in four bytes
    Date,      // yyyymmdd, four bytes: no calendar computed while rows are read
    DateTimeUtc, // milliseconds since the epoch, eight bytes
    True,
    False,
    Cents,     // an amount, eight bytes
    Blob,      // length in four bytes
    Other,     // index of a kept QVariant, four bytes
};

// Small blocks first, so that a record set of a few rows stays small; large
// ones for a large result, so that the blocks' own cost vanishes.
constexpr size_t kFirstBlock = 4096;
constexpr size_t kLargestBlock = 1 << 20;

template <typename T>
T load(const unsigned char* p)
{
    T v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// The bytes a value takes after its tag.
size_t payload(const unsigned char* p)
{
    switch (Tag(*p)) {
    case Int8: return 1;
    case Int16: return 2;
    case Int32:
    case Date:
    case Other: return 4;
    case Int64:
    case Real:
    case DateTimeUtc:
    case Cents: return 8;
    case ShortText: return 1 + p[1];
    case LongText:
    case Blob: return 4 + load<quint32>(p + 1);
    default: return 0;
    }
}

} // namespace

PackedRows::PackedRows() : m_nextBlock(kFirstBlock) {}
PackedRows::~PackedRows() = default;

void PackedRows::clear()
{
    m_blocks.clear();
    m_blocks.shrink_to_fit();
    m_start = m_at = m_end = nullptr;
    m_nextBlock = kFirstBlock;
    m_capacity = 0;
    m_others.clear();
}

// The row is packed straight where it stays; when the block is full, what
// there is of it moves to a new block once.
unsigned char* PackedRows::room(size_t n)
{
    if (size_t(m_end - m_at) >= n)
        return m_at;
    const size_t begun = size_t(m_at - m_start);
    const size_t size = std::max(m_nextBlock, begun + n + 64);
    m_blocks.push_back(std::make_unique_for_overwrite<unsigned char[]>(size));
    unsigned char* block = m_blocks.back().get();
    if (begun > 0)
        std::memcpy(block, m_start, begun);
    m_start = block;
    m_at = block + begun;
    m_end = block + size;
    m_capacity += size;
    m_nextBlock = std::min(m_nextBlock * 2, kLargestBlock);
    return m_at;
}

PackedRows::Row PackedRows::store()
{
    const Row row = m_start;
    m_start = m_at;
    return row;
}

void PackedRows::packTag(unsigned char tag)
{
    *room(1) = tag;
    ++m_at;
}

void PackedRows::pack(unsigned char tag, const void* bytes, size_t n)
{
    unsigned char* p = room(1 + n);
    p[0] = tag;
    std::memcpy(p + 1, bytes, n);
    m_at += 1 + n;
}

void PackedRows::packText(const char* text, int bytes)
{
    const size_t n = size_t(std::max(bytes, 0));
    if (n < 256) {
        unsigned char* p = room(2 + n);
        p[0] = ShortText;
        p[1] = static_cast<unsigned char>(n);
        if (n > 0)
            std::memcpy(p + 2, text, n);
        m_at += 2 + n;
    } else {
        packLong(LongText, text, n);
    }
}

void PackedRows::packLong(unsigned char tag, const void* bytes, size_t n)
{
    const quint32 length = quint32(n);
    unsigned char* p = room(5 + n);
    p[0] = tag;
    std::memcpy(p + 1, &length, 4);
    if (n > 0)
        std::memcpy(p + 5, bytes, n);
    m_at += 5 + n;
}

void PackedRows::packInteger(qint64 v)
{
    if (v >= -128 && v < 128) {
        const qint8 s = qint8(v);
        pack(Int8, &s, 1);
    } else if (v >= -32768 && v < 32768) {
        const qint16 s = qint16(v);
        pack(Int16, &s, 2);
    } else if (v >= std::numeric_limits<qint32>::min() && v <= std::numeric_limits<qint32>::max()) {
        const qint32 s = qint32(v);
        pack(Int32, &s, 4);
    } else {
        pack(Int64, &v, 8);
    }
}

void PackedRows::packDate(int year, int month, int day)
{
    const qint32 key = qint32(year * 10000 + month * 100 + day);
    pack(Date, &key, 4);
}

PackedRows::Row PackedRows::append(sqlite3_stmt* stmt, int first, const std::vector<ValueKind>& kinds)
{
    const int n = int(kinds.size());
    for (int i = 0; i < n; ++i) {
        const int column = first + i;
        const int storage = sqlite3_column_type(stmt, column);
        if (storage == SQLITE_NULL) {
            packTag(Null);
            continue;
        }
        // The same conversions as columnValue(), so that a value read here
        // and one read through a statement are the same value.
        switch (kinds[size_t(i)]) {
        case ValueKind::Date:
            if (storage == SQLITE_TEXT) {
                const char* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
                const int bytes = sqlite3_column_bytes(stmt, column);
                if (bytes == 10) {
                    int y = 0, m = 0, d = 0;
                    if (storedDateParts(p, bytes, y, m, d)) {
                        packDate(y, m, d);
                        continue;
                    }
                } else {
                    const QDateTime dt = parseStoredDateTime(p, bytes);
                    if (dt.isValid()) {
                        if (dt.time() == QTime(0, 0)) {
                            int y = 0, m = 0, d = 0;
                            dt.date().getDate(&y, &m, &d);
                            packDate(y, m, d);
                        } else {
                            const qint64 ms = dt.toMSecsSinceEpoch();
                            pack(DateTimeUtc, &ms, 8);
                        }
                        continue;
                    }
                }
            }
            break;
        case ValueKind::YesNo:
            if (storage == SQLITE_INTEGER || storage == SQLITE_FLOAT) {
                packTag(sqlite3_column_int64(stmt, column) != 0 ? True : False);
                continue;
            }
            break;
        case ValueKind::Money:
            if (storage == SQLITE_INTEGER || storage == SQLITE_FLOAT) {
                const qint64 cents = storage == SQLITE_INTEGER
                    ? sqlite3_column_int64(stmt, column)
                    : Money::fromDouble(sqlite3_column_double(stmt, column) / 100.0).cents();
                pack(Cents, &cents, 8);
                continue;
            }
            break;
        default:
            break;
        }
        switch (storage) {
        case SQLITE_INTEGER:
            packInteger(sqlite3_column_int64(stmt, column));
            break;
        case SQLITE_FLOAT: {
            const double d = sqlite3_column_double(stmt, column);
            pack(Real, &d, 8);
            break;
        }
        case SQLITE_BLOB: {
            const void* b = sqlite3_column_blob(stmt, column);
            packLong(Blob, b, size_t(sqlite3_column_bytes(stmt, column)));
            break;
        }
        default: {
            const char* t = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
            packText(t, sqlite3_column_bytes(stmt, column));
            break;
        }
        }
    }
    return store();
}

PackedRows::Row PackedRows::append(const QVariantList& values)
{
    for (const QVariant& v : values) {
        if (!v.isValid()) {
            packTag(Null);
            continue;
        }
        if (v.metaType() == QMetaType::fromType<Money>()) {
            const qint64 cents = v.value<Money>().cents();
            pack(Cents, &cents, 8);
            continue;
        }
        switch (v.typeId()) {
        case QMetaType::LongLong:
            packInteger(v.toLongLong());
            continue;
        case QMetaType::Double: {
            const double d = v.toDouble();
            pack(Real, &d, 8);
            continue;
        }
        case QMetaType::Bool:
            packTag(v.toBool() ? True : False);
            continue;
        case QMetaType::QString: {
            const QByteArray t = v.toString().toUtf8();
            packText(t.constData(), int(t.size()));
            continue;
        }
        case QMetaType::QDate:
            if (v.toDate().isValid() && v.toDate().year() > 0 && v.toDate().year() < 100000) {
                int y = 0, m = 0, d = 0;
                v.toDate().getDate(&y, &m, &d);
                packDate(y, m, d);
                continue;
            }
            break;
        case QMetaType::QDateTime: {
            const QDateTime dt = v.toDateTime();
            if (dt.isValid() && dt.timeSpec() == Qt::UTC) {
                const qint64 ms = dt.toMSecsSinceEpoch();
                pack(DateTimeUtc, &ms, 8);
                continue;
            }
            break;
        }
        case QMetaType::QByteArray: {
            const QByteArray b = v.toByteArray();
            packLong(Blob, b.constData(), size_t(b.size()));
            continue;
        }
        default:
            break;
        }
        // Any other type (an int a screen set, a local time) keeps its QVariant as it is.
        const quint32 index = quint32(m_others.size());
        m_others.push_back(v);
        pack(Other, &index, 4);
    }
    return store();
}

QVariant PackedRows::decode(const unsigned char* p) const
{
    const unsigned char* v = p + 1;
    switch (Tag(*p)) {
    case Null: return {};
    case Int8: return qlonglong(qint8(*v));
    case Int16: return qlonglong(load<qint16>(v));
    case Int32: return qlonglong(load<qint32>(v));
    case Int64: return qlonglong(load<qint64>(v));
    case Real: return load<double>(v);
    case ShortText: return QString::fromUtf8(reinterpret_cast<const char*>(v + 1), v[0]);
    case LongText: return QString::fromUtf8(reinterpret_cast<const char*>(v + 4), qsizetype(load<quint32>(v)));
    case Date: {
        const qint32 key = load<qint32>(v);
        return QDate(key / 10000, key / 100 % 100, key % 100);
    }
    case DateTimeUtc: return QDateTime::fromMSecsSinceEpoch(load<qint64>(v), Qt::UTC);
    case True: return true;
    case False: return false;
    case Cents: return QVariant::fromValue(Money::fromCents(load<qint64>(v)));
    case Blob: return QByteArray(reinterpret_cast<const char*>(v + 4), qsizetype(load<quint32>(v)));
    case Other: return m_others[load<quint32>(v)];
    }
    return {};
}

QVariant PackedRows::value(Row row, int field) const
{
    const unsigned char* p = row;
    for (int f = 0; f < field; ++f)
        p += 1 + payload(p);
    return decode(p);
}

QVariantList PackedRows::values(Row row, int width) const
{
    QVariantList out;
    out.reserve(width);
    const unsigned char* p = row;
    for (int f = 0; f < width; ++f) {
        out << decode(p);
        p += 1 + payload(p);
    }
    return out;
}

} // namespace db
