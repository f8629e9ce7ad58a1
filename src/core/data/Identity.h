#pragma once

#include <QChar>
#include <QString>

#include <cstdint>
#include <string_view>

namespace db::identity {

// The one rule by which two identifications name the same bird, in the
// database's unique indexes (its NOCASE collation), in the parentage and in
// every look-up: letter case does not count, in any script ("Ñ1" is "ñ1",
// "ΣΟΦΙΑ" is "σοφια", "ЖУК" is "жук"); accents and every other character
// do. Each character is case-folded on its own (Unicode's simple folding),
// so a text keeps its length: "ß" is not "ss", and the Turkish "İ" is not "i".
inline char32_t fold(char32_t c)
{
    if (c < 0x80)
        return c >= 'A' && c <= 'Z' ? c + 32 : c;
    return QChar::toCaseFolded(c);
}

// Calls take(c) with each folded character of a UTF-8 text in turn. Bytes
// that are not UTF-8 are taken each as a character of their own (U+DC80 +
// the byte), so a damaged text is still one identification, equal only to
// itself.
template <class Take>
void forEachFolded(std::string_view utf8, Take take)
{
    const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
    const size_t n = utf8.size();
    for (size_t i = 0; i < n;) {
        const unsigned char b = p[i];
        if (b < 0x80) {
            take(fold(b));
            ++i;
            continue;
        }
        const int extra = b >= 0xF5 ? -1 : b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC2 ? 1 : -1;
        char32_t c = extra == 3 ? b & 0x07 : extra == 2 ? b & 0x0F : b & 0x1F;
        bool ok = extra > 0;
        for (int k = 1; ok && k <= extra; ++k) {
            if (i + size_t(k) >= n || (p[i + k] & 0xC0) != 0x80)
                ok = false;
            else
                c = (c << 6) | (p[i + k] & 0x3F);
        }
        if (!ok) {
            take(char32_t(0xDC80 + b));
            ++i;
            continue;
        }
        take(fold(c));
        i += size_t(extra) + 1;
    }
}

// Below 0, 0 or above 0 as a sorts before, with or after b: the order of the
// NOCASE collation (folded characters in the order of their UTF-16 units).
int compare(std::string_view a, std::string_view b);
bool same(std::string_view a, std::string_view b);
bool same(const QString& a, const QString& b);
// A hash equal for identifications that are the same.
std::uint32_t hash(std::string_view utf8);
// The text that stands for every spelling of an identification, for keys of
// sets and maps.
QString key(const QString& identification);

} // namespace db::identity
