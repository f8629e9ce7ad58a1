#include "core/data/NameOrder.h"

#include <QCollator>
#include <QLocale>
#include <sqlite3.h>

namespace db {

namespace {

// A collator is costly to make and not to be shared between threads: one per
// thread, made once.
const QCollator& collator()
{
    thread_local const QCollator c = [] {
        QCollator made(QLocale(QLocale::Portuguese, QLocale::Portugal));
        made.setCaseSensitivity(Qt::CaseSensitive);
        return made;
    }();
    return c;
}

// The engine hands over UTF-8; a sort compares each name many times, so the
// text is widened into buffers kept between calls rather than a new string
// each time (ASCII, most names, byte by byte).
void widen(const char* p, int n, QString& into)
{
    for (int i = 0; i < n; ++i) {
        if (static_cast<unsigned char>(p[i]) & 0x80) {
            into = QString::fromUtf8(p, n);
            return;
        }
    }
    into.resize(n);
    char16_t* out = reinterpret_cast<char16_t*>(into.data());
    for (int i = 0; i < n; ++i)
        out[i] = char16_t(static_cast<unsigned char>(p[i]));
}

int namesCollation(void*, int an, const void* a, int bn, const void* b)
{
    thread_local QString left, right;
    widen(static_cast<const char*>(a), an, left);
    widen(static_cast<const char*>(b), bn, right);
    return compareNames(left, right);
}

} // namespace

int compareNames(QStringView a, QStringView b)
{
    return collator().compare(a, b);
}

void registerNameOrder(sqlite3* db)
{
    sqlite3_create_collation_v2(db, "PT", SQLITE_UTF8, nullptr, namesCollation, nullptr);
}

} // namespace db
