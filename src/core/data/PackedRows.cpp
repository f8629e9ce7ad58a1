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
    Date,      // Julian day, four bytes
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
    m_free = nullptr;
    m_left = 0;
    m_nextBlock = kFirstBlock;
    m_capacity = 0;
    m_others.clear();
    m_scratch.clear();
    m_scratch.shrink_to_fit();
}

PackedRows::Row PackedRows::store()
{
    const size_t n = m_scratch.size();
    if (n > m_left) {
        const size_t size = std::max(n, m_nextBlock);
        m_blocks.push_back(std::make_unique_for_overwrite<unsigned char[]>(size));
        m_free = m_blocks.back().get();
        m_left = size;
        m_capacity += size;
        m_nextBlock = std::min(m_nextBlock * 2, kLargestBlock);
    }
    unsigned char* row = m_free;
    if (n > 0)
        std::memcpy(row, m_scratch.data(), n);
    m_free += n;
    m_left -= n;
    m_scratch.clear();
    return row;
}

void PackedRows::packText(const char* text, int bytes)
{
    const size_t at = m_scratch.size();
    if (bytes < 256) {
        m_scratch.resize(at + 2 + size_t(bytes));
        m_scratch[at] = ShortText;
        m_scratch[at + 1] = static_cast<unsigned char>(bytes);
        if (bytes > 0)
            std::memcpy(m_scratch.data() + at + 2, text, size_t(bytes));
    } else {
        const quint32 n = quint32(bytes);
        m_scratch.resize(at + 5 + n);
        m_scratch[at] = LongText;
        std::memcpy(m_scratch.data() + at + 1, &n, 4);
        std::memcpy(m_scratch.data() + at + 5, text, n);
    }
}

void PackedRows::packInteger(qint64 v)
{
    const size_t at = m_scratch.size();
    if (v >= -128 && v < 128) {
        m_scratch.push_back(Int8);
        m_scratch.push_back(static_cast<unsigned char>(qint8(v)));
    } else if (v >= -32768 && v < 32768) {
        const qint16 s = qint16(v);
        m_scratch.resize(at + 3);
        m_scratch[at] = Int16;
        std::memcpy(m_scratch.data() + at + 1, &s, 2);
    } else if (v >= std::numeric_limits<qint32>::min() && v <= std::numeric_limits<qint32>::max()) {
        const qint32 s = qint32(v);
        m_scratch.resize(at + 5);
        m_scratch[at] = Int32;
        std::memcpy(m_scratch.data() + at + 1, &s, 4);
    } else {
        m_scratch.resize(at + 9);
        m_scratch[at] = Int64;
        std::memcpy(m_scratch.data() + at + 1, &v, 8);
    }
}

void PackedRows::packDate(const QDate& d)
{
    const qint32 day = qint32(d.toJulianDay());
    const size_t at = m_scratch.size();
    m_scratch.resize(at + 5);
    m_scratch[at] = Date;
    std::memcpy(m_scratch.data() + at + 1, &day, 4);
}

namespace {

void packEight(std::vector<unsigned char>& out, unsigned char tag, const void* v)
{
    const size_t at = out.size();
    out.resize(at + 9);
    out[at] = tag;
    std::memcpy(out.data() + at + 1, v, 8);
}

void packBlob(std::vector<unsigned char>& out, const void* data, int bytes)
{
    const quint32 n = quint32(bytes);
    const size_t at = out.size();
    out.resize(at + 5 + n);
    out[at] = Blob;
    std::memcpy(out.data() + at + 1, &n, 4);
    if (n > 0)
        std::memcpy(out.data() + at + 5, data, n);
}

} // namespace

PackedRows::Row PackedRows::append(sqlite3_stmt* stmt, int first, const std::vector<ValueKind>& kinds)
{
    const int n = int(kinds.size());
    for (int i = 0; i < n; ++i) {
        const int column = first + i;
        const int storage = sqlite3_column_type(stmt, column);
        if (storage == SQLITE_NULL) {
            m_scratch.push_back(Null);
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
                    const QDate d = parseStoredDate(p, bytes);
                    if (d.isValid()) {
                        packDate(d);
                        continue;
                    }
                } else {
                    const QDateTime dt = parseStoredDateTime(p, bytes);
                    if (dt.isValid()) {
                        if (dt.time() == QTime(0, 0)) {
                            packDate(dt.date());
                        } else {
                            const qint64 ms = dt.toMSecsSinceEpoch();
                            packEight(m_scratch, DateTimeUtc, &ms);
                        }
                        continue;
                    }
                }
            }
            break;
        case ValueKind::YesNo:
            if (storage == SQLITE_INTEGER || storage == SQLITE_FLOAT) {
                m_scratch.push_back(sqlite3_column_int64(stmt, column) != 0 ? True : False);
                continue;
            }
            break;
        case ValueKind::Money:
            if (storage == SQLITE_INTEGER || storage == SQLITE_FLOAT) {
                const qint64 cents = storage == SQLITE_INTEGER
                    ? sqlite3_column_int64(stmt, column)
                    : Money::fromDouble(sqlite3_column_double(stmt, column) / 100.0).cents();
                packEight(m_scratch, Cents, &cents);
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
            packEight(m_scratch, Real, &d);
            break;
        }
        case SQLITE_BLOB: {
            const void* b = sqlite3_column_blob(stmt, column);
            packBlob(m_scratch, b, sqlite3_column_bytes(stmt, column));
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
            m_scratch.push_back(Null);
            continue;
        }
        if (v.metaType() == QMetaType::fromType<Money>()) {
            const qint64 cents = v.value<Money>().cents();
            packEight(m_scratch, Cents, &cents);
            continue;
        }
        switch (v.typeId()) {
        case QMetaType::LongLong:
            packInteger(v.toLongLong());
            continue;
        case QMetaType::Double: {
            const double d = v.toDouble();
            packEight(m_scratch, Real, &d);
            continue;
        }
        case QMetaType::Bool:
            m_scratch.push_back(v.toBool() ? True : False);
            continue;
        case QMetaType::QString: {
            const QByteArray t = v.toString().toUtf8();
            packText(t.constData(), int(t.size()));
            continue;
        }
        case QMetaType::QDate:
            if (v.toDate().isValid()) {
                packDate(v.toDate());
                continue;
            }
            break;
        case QMetaType::QDateTime: {
            const QDateTime dt = v.toDateTime();
            if (dt.isValid() && dt.timeSpec() == Qt::UTC) {
                const qint64 ms = dt.toMSecsSinceEpoch();
                packEight(m_scratch, DateTimeUtc, &ms);
                continue;
            }
            break;
        }
        case QMetaType::QByteArray: {
            const QByteArray b = v.toByteArray();
            packBlob(m_scratch, b.constData(), int(b.size()));
            continue;
        }
        default:
            break;
        }
        // Any other type (an int a screen set, a local time) keeps its QVariant as it is.
        const quint32 index = quint32(m_others.size());
        m_others.push_back(v);
        const size_t at = m_scratch.size();
        m_scratch.resize(at + 5);
        m_scratch[at] = Other;
        std::memcpy(m_scratch.data() + at + 1, &index, 4);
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
    case Date: return QDate::fromJulianDay(load<qint32>(v));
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
