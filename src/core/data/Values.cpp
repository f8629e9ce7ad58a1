#include "core/data/Values.h"

#include "core/data/Money.h"
#include "core/data/NumberText.h"

#include <sqlite3.h>

#include <cmath>
#include <cstring>

namespace db {

namespace {

bool containsNoCase(const QByteArray& hay, const char* needle)
{
    return hay.contains(needle);
}

int readDigits(const char* p, int n)
{
    int v = 0;
    for (int i = 0; i < n; ++i) {
        if (p[i] < '0' || p[i] > '9')
            return -1;
        v = v * 10 + (p[i] - '0');
    }
    return v;
}

} // namespace

DeclaredType parseDeclaredType(const char* decl)
{
    DeclaredType t;
    if (!decl || !*decl)
        return t;
    const QByteArray up = QByteArray(decl).toUpper();
    if (up.startsWith("DATE") || up.startsWith("TIMESTAMP"))
        t.kind = ValueKind::Date;
    else if (up == "YESNO" || up == "BOOLEAN" || up == "BIT")
        t.kind = ValueKind::YesNo;
    else if (up == "CURRENCY" || up == "MONEY")
        t.kind = ValueKind::Money;
    else if (containsNoCase(up, "INT"))
        t.kind = ValueKind::Integer;
    else if (containsNoCase(up, "CHAR") || containsNoCase(up, "CLOB") || containsNoCase(up, "TEXT"))
        t.kind = ValueKind::Text;
    else if (containsNoCase(up, "REAL") || containsNoCase(up, "FLOA") || containsNoCase(up, "DOUB")
             || containsNoCase(up, "NUMERIC") || containsNoCase(up, "DECIMAL"))
        t.kind = ValueKind::Real;
    else if (containsNoCase(up, "BLOB"))
        t.kind = ValueKind::Blob;
    if (t.kind == ValueKind::Text) {
        const int open = up.indexOf('(');
        const int close = up.indexOf(')');
        if (open > 0 && close > open)
            t.size = up.mid(open + 1, close - open - 1).trimmed().toInt();
    }
    return t;
}

bool storedDateParts(const char* p, int n, int& y, int& m, int& d)
{
    if (!p || n < 10 || (p[4] != '-' && p[4] != '/') || p[7] != p[4])
        return false;
    y = readDigits(p, 4);
    m = readDigits(p + 5, 2);
    d = readDigits(p + 8, 2);
    return y >= 0 && m >= 0 && d >= 0 && QDate::isValid(y, m, d);
}

QDate parseStoredDate(const char* p, int n)
{
    int y = 0, m = 0, d = 0;
    if (!storedDateParts(p, n, y, m, d))
        return {};
    return QDate(y, m, d);
}

QDateTime parseStoredDateTime(const char* p, int n)
{
    const QDate d = parseStoredDate(p, n);
    if (!d.isValid())
        return {};
    QTime t(0, 0);
    if (n >= 19 && (p[10] == ' ' || p[10] == 'T')) {
        const int h = readDigits(p + 11, 2), mi = readDigits(p + 14, 2), s = readDigits(p + 17, 2);
        if (h >= 0 && mi >= 0 && s >= 0)
            t = QTime(h, mi, s);
    }
    // Stored times are wall-clock times; a time zone would only cost a lookup per value.
    return QDateTime(d, t, Qt::UTC);
}

QString storedDate(const QDate& d)
{
    return d.toString(QStringLiteral("yyyy-MM-dd"));
}

int bindValue(sqlite3_stmt* stmt, int index, const QVariant& value)
{
    if (value.isNull() || !value.isValid())
        return sqlite3_bind_null(stmt, index);
    if (value.metaType() == QMetaType::fromType<Money>())
        return sqlite3_bind_int64(stmt, index, value.value<Money>().cents());
    switch (value.typeId()) {
    case QMetaType::Bool:
        return sqlite3_bind_int(stmt, index, value.toBool() ? 1 : 0);
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return sqlite3_bind_int64(stmt, index, value.toLongLong());
    case QMetaType::ULongLong:
        return sqlite3_bind_int64(stmt, index, qint64(value.toULongLong()));
    case QMetaType::Double:
    case QMetaType::Float:
        return sqlite3_bind_double(stmt, index, value.toDouble());
    case QMetaType::QDate: {
        const QByteArray t = storedDate(value.toDate()).toUtf8();
        return sqlite3_bind_text(stmt, index, t.constData(), t.size(), SQLITE_TRANSIENT);
    }
    case QMetaType::QDateTime: {
        const QByteArray t = value.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8();
        return sqlite3_bind_text(stmt, index, t.constData(), t.size(), SQLITE_TRANSIENT);
    }
    case QMetaType::QByteArray: {
        const QByteArray b = value.toByteArray();
        return sqlite3_bind_blob(stmt, index, b.constData(), int(b.size()), SQLITE_TRANSIENT);
    }
    default: {
        const QByteArray t = value.toString().toUtf8();
        return sqlite3_bind_text(stmt, index, t.constData(), t.size(), SQLITE_TRANSIENT);
    }
    }
}

QVariant columnValue(sqlite3_stmt* stmt, int column, ValueKind kind)
{
    const int storage = sqlite3_column_type(stmt, column);
    if (storage == SQLITE_NULL)
        return {};
    switch (kind) {
    case ValueKind::Date:
        if (storage == SQLITE_TEXT) {
            const char* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
            const int n = sqlite3_column_bytes(stmt, column);
            if (n == 10) {
                const QDate d = parseStoredDate(p, n);
                if (d.isValid())
                    return d;
            } else {
                const QDateTime dt = parseStoredDateTime(p, n);
                if (dt.isValid())
                    return dt.time() == QTime(0, 0) ? QVariant(dt.date()) : QVariant(dt);
            }
        }
        break;
    case ValueKind::YesNo:
        if (storage == SQLITE_INTEGER || storage == SQLITE_FLOAT)
            return sqlite3_column_int64(stmt, column) != 0;
        break;
    case ValueKind::Money:
        if (storage == SQLITE_INTEGER)
            return QVariant::fromValue(Money::fromCents(sqlite3_column_int64(stmt, column)));
        if (storage == SQLITE_FLOAT)
            return QVariant::fromValue(Money::fromDouble(sqlite3_column_double(stmt, column) / 100.0));
        break;
    default:
        break;
    }
    switch (storage) {
    case SQLITE_INTEGER:
        return qlonglong(sqlite3_column_int64(stmt, column));
    case SQLITE_FLOAT:
        return sqlite3_column_double(stmt, column);
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char*>(sqlite3_column_blob(stmt, column)),
                          sqlite3_column_bytes(stmt, column));
    default:
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, column)),
                                 sqlite3_column_bytes(stmt, column));
    }
}

bool coerceToKind(const QVariant& in, ValueKind kind, QVariant& out)
{
    const bool blankText = in.typeId() == QMetaType::QString && in.toString().trimmed().isEmpty();
    if (in.isNull() || !in.isValid() || (blankText && kind != ValueKind::Text && kind != ValueKind::Any)) {
        out = QVariant();
        return true;
    }
    switch (kind) {
    case ValueKind::Date: {
        if (in.typeId() == QMetaType::QDate || in.typeId() == QMetaType::QDateTime) {
            out = in.toDate();
            return out.toDate().isValid();
        }
        const QByteArray t = in.toString().trimmed().toUtf8();
        const QDate d = parseStoredDate(t.constData(), int(t.size()));
        if (!d.isValid() || (t.size() != 10 && t.size() != 19))
            return false;
        out = d;
        return true;
    }
    case ValueKind::YesNo: {
        if (in.typeId() == QMetaType::Bool) {
            out = in.toBool();
            return true;
        }
        const QString t = in.toString().trimmed().toLower();
        static const QStringList yes = {QStringLiteral("1"), QStringLiteral("-1"), QStringLiteral("true"),
                                        QStringLiteral("sim"), QStringLiteral("s"), QStringLiteral("yes")};
        static const QStringList no = {QStringLiteral("0"), QStringLiteral("false"), QStringLiteral("não"),
                                       QStringLiteral("nao"), QStringLiteral("n"), QStringLiteral("no")};
        if (yes.contains(t))
            out = true;
        else if (no.contains(t))
            out = false;
        else
            return false;
        return true;
    }
    case ValueKind::Money: {
        const auto m = Money::fromVariant(in);
        if (!m)
            return false;
        out = QVariant::fromValue(*m);
        return true;
    }
    case ValueKind::Integer: {
        bool ok = false;
        qlonglong v = 0;
        if (in.typeId() == QMetaType::QString) {
            const std::optional<QString> plain = NumberText::plain(in.toString());
            if (plain)
                v = plain->toLongLong(&ok); // a fraction is no whole number
        } else {
            v = in.toLongLong(&ok);
        }
        if (!ok)
            return false;
        out = v;
        return true;
    }
    case ValueKind::Real: {
        bool ok = false;
        double v = 0;
        if (in.typeId() == QMetaType::QString) {
            const std::optional<double> number = NumberText::toDouble(in.toString());
            ok = number.has_value();
            v = number.value_or(0);
        } else {
            v = in.toDouble(&ok);
            ok = ok && std::isfinite(v);
        }
        if (!ok)
            return false;
        out = v;
        return true;
    }
    case ValueKind::Text:
        out = in.typeId() == QMetaType::QDate ? QVariant(in.toDate().toString(QStringLiteral("yyyy/MM/dd")))
                                              : QVariant(in.toString());
        return true;
    default:
        out = in;
        return true;
    }
}

} // namespace db
