#include "core/data/Identity.h"

#include <algorithm>
#include <string>

namespace db::identity {

namespace {

bool isAscii(std::string_view s)
{
    for (const char c : s)
        if (static_cast<unsigned char>(c) & 0x80)
            return false;
    return true;
}

// Characters after U+FFFF are two UTF-16 units that sort before U+E000..U+FFFF;
// sorting as the units do keeps the order indexes were built in.
char32_t inUnitOrder(char32_t c)
{
    return c >= 0xE000 && c <= 0xFFFF ? c + 0x200000 : c;
}

std::u32string folded(std::string_view s)
{
    std::u32string out;
    out.reserve(s.size());
    forEachFolded(s, [&out](char32_t c) { out.push_back(inUnitOrder(c)); });
    return out;
}

} // namespace

int compare(std::string_view a, std::string_view b)
{
    if (isAscii(a) && isAscii(b)) {
        const size_t n = std::min(a.size(), b.size());
        for (size_t i = 0; i < n; ++i) {
            const int d = int(fold(static_cast<unsigned char>(a[i]))) - int(fold(static_cast<unsigned char>(b[i])));
            if (d)
                return d;
        }
        return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
    }
    const std::u32string fa = folded(a), fb = folded(b);
    return fa.compare(fb);
}

bool same(std::string_view a, std::string_view b)
{
    if (a.size() == b.size() && a == b)
        return true;
    return compare(a, b) == 0;
}

bool same(const QString& a, const QString& b)
{
    const QByteArray ua = a.toUtf8(), ub = b.toUtf8();
    return same(std::string_view(ua.constData(), size_t(ua.size())), std::string_view(ub.constData(), size_t(ub.size())));
}

std::uint32_t hash(std::string_view utf8)
{
    std::uint64_t h = 1469598103934665603ULL;
    forEachFolded(utf8, [&h](char32_t c) {
        h ^= c;
        h *= 1099511628211ULL;
    });
    return std::uint32_t(h ^ (h >> 32));
}

QString key(const QString& identification)
{
    const QByteArray utf8 = identification.toUtf8();
    std::u32string out;
    out.reserve(size_t(utf8.size()));
    forEachFolded(std::string_view(utf8.constData(), size_t(utf8.size())), [&out](char32_t c) { out.push_back(c); });
    return QString::fromUcs4(out.data(), qsizetype(out.size()));
}

} // namespace db::identity
