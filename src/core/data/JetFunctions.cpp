#include "core/data/JetFunctions.h"

#include "core/data/Clock.h"
#include "core/data/Identity.h"
#include "core/data/Values.h"

#include <QDateTime>
#include <sqlite3.h>

#include <chrono>
#include <cmath>
#include <cstring>

namespace db {

namespace {

QString argText(sqlite3_value* v)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(v)), sqlite3_value_bytes(v));
}

// A date argument: stored text ("yyyy-MM-dd[ HH:mm:ss]", also with slashes).
bool argDateTime(sqlite3_value* v, QDateTime& out)
{
    if (sqlite3_value_type(v) == SQLITE_NULL)
        return false;
    const char* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
    out = parseStoredDateTime(p, sqlite3_value_bytes(v));
    return out.isValid();
}

QString intervalOf(sqlite3_value* v)
{
    return argText(v).trimmed();
}

void dateDiff(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    QDateTime a, b;
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || !argDateTime(argv[1], a) || !argDateTime(argv[2], b)) {
        sqlite3_result_null(ctx);
        return;
    }
    const QString iv = intervalOf(argv[0]);
    const QString lower = iv.toLower();
    qint64 r = 0;
    if (lower == QLatin1String("d") || lower == QLatin1String("y"))
        r = a.date().daysTo(b.date());
    else if (lower == QLatin1String("yyyy"))
        r = b.date().year() - a.date().year();
    else if (lower == QLatin1String("q"))
        r = (b.date().year() * 4 + (b.date().month() - 1) / 3) - (a.date().year() * 4 + (a.date().month() - 1) / 3);
    else if (lower == QLatin1String("m"))
        r = (b.date().year() * 12 + b.date().month()) - (a.date().year() * 12 + a.date().month());
    else if (lower == QLatin1String("w") || lower == QLatin1String("ww"))
        r = a.date().daysTo(b.date()) / 7;
    else if (lower == QLatin1String("h"))
        r = a.secsTo(b) / 3600;
    else if (lower == QLatin1String("n"))
        r = a.secsTo(b) / 60;
    else if (lower == QLatin1String("s"))
        r = a.secsTo(b);
    else {
        const QByteArray msg = QStringLiteral("DateDiff: intervalo inválido '%1'").arg(iv).toUtf8();
        sqlite3_result_error(ctx, msg.constData(), int(msg.size()));
        return;
    }
    sqlite3_result_int64(ctx, r);
}

void datePart(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    QDateTime a;
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || !argDateTime(argv[1], a)) {
        sqlite3_result_null(ctx);
        return;
    }
    const QString iv = intervalOf(argv[0]);
    const QString lower = iv.toLower();
    const QDate d = a.date();
    qint64 r = 0;
    if (lower == QLatin1String("yyyy"))
        r = d.year();
    else if (lower == QLatin1String("q"))
        r = (d.month() - 1) / 3 + 1;
    else if (lower == QLatin1String("m"))
        r = d.month();
    else if (lower == QLatin1String("y"))
        r = d.dayOfYear();
    else if (lower == QLatin1String("d"))
        r = d.day();
    else if (lower == QLatin1String("w"))
        r = d.dayOfWeek() % 7 + 1; // Sunday is 1
    else if (lower == QLatin1String("ww"))
        r = (d.dayOfYear() + QDate(d.year(), 1, 1).dayOfWeek() % 7 - 1) / 7 + 1;
    else if (lower == QLatin1String("h"))
        r = a.time().hour();
    else if (lower == QLatin1String("n"))
        r = a.time().minute();
    else if (lower == QLatin1String("s"))
        r = a.time().second();
    else {
        const QByteArray msg = QStringLiteral("DatePart: intervalo inválido '%1'").arg(iv).toUtf8();
        sqlite3_result_error(ctx, msg.constData(), int(msg.size()));
        return;
    }
    sqlite3_result_int64(ctx, r);
}

void resultFloor(sqlite3_context* ctx, double v)
{
    const double f = std::floor(v);
    if (f >= -9.2e18 && f <= 9.2e18)
        sqlite3_result_int64(ctx, qint64(f));
    else
        sqlite3_result_double(ctx, f);
}

// Int(): the integer part rounded down, also of a number written as text.
void intFunction(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    switch (sqlite3_value_type(argv[0])) {
    case SQLITE_INTEGER:
        sqlite3_result_int64(ctx, sqlite3_value_int64(argv[0]));
        return;
    case SQLITE_FLOAT:
        resultFloor(ctx, sqlite3_value_double(argv[0]));
        return;
    case SQLITE_TEXT: {
        QString t = argText(argv[0]).trimmed();
        t.replace(QLatin1Char(','), QLatin1Char('.'));
        bool ok = false;
        const double v = t.toDouble(&ok);
        if (ok)
            resultFloor(ctx, v);
        else
            sqlite3_result_null(ctx);
        return;
    }
    default:
        sqlite3_result_null(ctx);
    }
}

// Now() is called once per row of an age column: asking the clock and the time
// zone each time costs more than the rest of the row, so the text is reused
// for a short while (and at once renewed when NIDOTECA_TODAY changes).
QByteArray cachedNow(bool dateOnly)
{
    using namespace std::chrono;
    struct Cache {
        steady_clock::time_point taken;
        QByteArray fixedToday;
        QByteArray text[2];
    };
    static thread_local Cache cache;
    const auto now = steady_clock::now();
    const QByteArray fixed = qgetenv("NIDOTECA_TODAY");
    if (cache.text[0].isEmpty() || now - cache.taken > milliseconds(250) || fixed != cache.fixedToday) {
        const QDateTime clock = Clock::now();
        cache.text[0] = clock.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8();
        cache.text[1] = storedDate(clock.date()).toUtf8();
        cache.taken = now;
        cache.fixedToday = fixed;
    }
    return cache.text[dateOnly ? 1 : 0];
}

void nowFunction(sqlite3_context* ctx, int, sqlite3_value**)
{
    const QByteArray t = cachedNow(false);
    sqlite3_result_text(ctx, t.constData(), int(t.size()), SQLITE_TRANSIENT);
}

void dateFunction(sqlite3_context* ctx, int, sqlite3_value**)
{
    const QByteArray t = cachedNow(true);
    sqlite3_result_text(ctx, t.constData(), int(t.size()), SQLITE_TRANSIENT);
}

template <int Part>
void datePiece(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    // Called for every row of a statistics pass: the parts are read from the
    // stored text, with the same checks as a date read, and no calendar is built.
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const char* p = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    const int n = sqlite3_value_bytes(argv[0]);
    int y = 0, m = 0, d = 0;
    if (!storedDateParts(p, n, y, m, d)) {
        sqlite3_result_null(ctx);
        return;
    }
    sqlite3_result_int(ctx, Part == 0 ? y : Part == 1 ? m : d);
}

// Joins its arguments as text, a Null counting as empty text.
void concatFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    QByteArray out;
    for (int i = 0; i < argc; ++i) {
        if (sqlite3_value_type(argv[i]) == SQLITE_NULL)
            continue;
        out.append(reinterpret_cast<const char*>(sqlite3_value_text(argv[i])), sqlite3_value_bytes(argv[i]));
    }
    sqlite3_result_text(ctx, out.constData(), int(out.size()), SQLITE_TRANSIENT);
}

bool isAscii(const unsigned char* p, int n)
{
    for (int i = 0; i < n; ++i)
        if (p[i] & 0x80)
            return false;
    return true;
}

inline unsigned char asciiLower(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') ? c + 32 : c;
}

// A match may cost up to pattern length times text length; beyond this many
// steps a pattern is refused rather than let one row take minutes.
constexpr quint64 kLikeStepBudget = 50'000'000;
enum Match { NoMatch = 0, Matches = 1, TooComplex = -1 };

// Pattern matching over folded code points: '%' any run, '_' one character.
template <typename Ch>
Match globMatch(const Ch* p, size_t pn, const Ch* s, size_t sn, Ch esc, bool hasEsc)
{
    size_t pi = 0, si = 0;
    size_t starP = size_t(-1), starS = 0;
    quint64 steps = 0;
    while (si < sn) {
        if (++steps > kLikeStepBudget)
            return TooComplex;
        if (pi < pn) {
            Ch pc = p[pi];
            bool literal = false;
            if (hasEsc && pc == esc && pi + 1 < pn) {
                pc = p[pi + 1];
                literal = true;
            } else if (pc == Ch('%')) {
                starP = ++pi;
                starS = si;
                continue;
            }
            if ((!literal && pc == Ch('_')) || pc == s[si]) {
                pi += literal ? 2 : 1;
                ++si;
                continue;
            }
        }
        if (starP != size_t(-1)) {
            pi = starP;
            si = ++starS;
            continue;
        }
        return NoMatch;
    }
    while (pi < pn && p[pi] == Ch('%'))
        ++pi;
    return pi == pn ? Matches : NoMatch;
}

void likeResult(sqlite3_context* ctx, Match m)
{
    if (m == TooComplex)
        sqlite3_result_error(ctx, "LIKE or GLOB pattern too complex", -1);
    else
        sqlite3_result_int(ctx, m);
}

std::u32string folded(const QString& s)
{
    std::u32string out;
    out.reserve(size_t(s.size()));
    for (char32_t c : s.toUcs4())
        out.push_back(identity::fold(c));
    return out;
}

void likeFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const auto* pat = sqlite3_value_text(argv[0]);
    const int pn = sqlite3_value_bytes(argv[0]);
    const auto* str = sqlite3_value_text(argv[1]);
    const int sn = sqlite3_value_bytes(argv[1]);
    if (pn == 1 && pat[0] == '%') {
        sqlite3_result_int(ctx, 1);
        return;
    }
    if (pn > sqlite3_limit(sqlite3_context_db_handle(ctx), SQLITE_LIMIT_LIKE_PATTERN_LENGTH, -1)) {
        sqlite3_result_error(ctx, "LIKE or GLOB pattern too complex", -1);
        return;
    }
    QString escape;
    if (argc == 3 && sqlite3_value_type(argv[2]) != SQLITE_NULL) {
        escape = argText(argv[2]);
        if (escape.size() != 1) {
            sqlite3_result_error(ctx, "ESCAPE expression must be a single character", -1);
            return;
        }
    }
    if (isAscii(pat, pn) && isAscii(str, sn)) {
        std::string p(reinterpret_cast<const char*>(pat), size_t(pn)), s(reinterpret_cast<const char*>(str), size_t(sn));
        for (auto& c : p)
            c = char(asciiLower(static_cast<unsigned char>(c)));
        for (auto& c : s)
            c = char(asciiLower(static_cast<unsigned char>(c)));
        const char esc = escape.isEmpty() ? 0 : char(asciiLower(static_cast<unsigned char>(escape.at(0).toLatin1())));
        likeResult(ctx, globMatch<char>(p.data(), p.size(), s.data(), s.size(), esc, !escape.isEmpty()));
        return;
    }
    const std::u32string p = folded(QString::fromUtf8(reinterpret_cast<const char*>(pat), pn));
    const std::u32string s = folded(QString::fromUtf8(reinterpret_cast<const char*>(str), sn));
    const char32_t esc = escape.isEmpty() ? 0 : identity::fold(char32_t(escape.at(0).unicode()));
    likeResult(ctx, globMatch<char32_t>(p.data(), p.size(), s.data(), s.size(), esc, !escape.isEmpty()));
}

// Identifications are compared by this collation in the unique indexes.
int nocaseCollation(void*, int an, const void* a, int bn, const void* b)
{
    return identity::compare(std::string_view(static_cast<const char*>(a), size_t(an)),
                             std::string_view(static_cast<const char*>(b), size_t(bn)));
}

void define(sqlite3* db, const char* name, int argc, bool deterministic,
            void (*fn)(sqlite3_context*, int, sqlite3_value**))
{
    sqlite3_create_function_v2(db, name, argc, SQLITE_UTF8 | (deterministic ? SQLITE_DETERMINISTIC : 0), nullptr,
                               fn, nullptr, nullptr, nullptr);
}

} // namespace

void registerJetFunctions(sqlite3* db)
{
    define(db, "DateDiff", 3, true, dateDiff);
    define(db, "DatePart", 2, true, datePart);
    define(db, "Int", 1, true, intFunction);
    define(db, "Now", 0, false, nowFunction);
    define(db, "Date", 0, false, dateFunction);
    define(db, "Year", 1, true, datePiece<0>);
    define(db, "Month", 1, true, datePiece<1>);
    define(db, "Day", 1, true, datePiece<2>);
    define(db, "Concat", -1, true, concatFunction);
    define(db, "like", 2, true, likeFunction);
    define(db, "like", 3, true, likeFunction);
    sqlite3_create_collation_v2(db, "NOCASE", SQLITE_UTF8, nullptr, nocaseCollation, nullptr);
}

} // namespace db
