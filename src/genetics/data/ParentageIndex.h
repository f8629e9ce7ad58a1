#pragma once

#include "core/data/Identity.h"

#include <cstdint>
#include <string_view>
#include <vector>

// Names found again fast: open addressing over items whose names are kept
// elsewhere, each slot holding the item and its name's hash, so that a probe
// rarely has to look at a name. Reading a whole register looks up a quarter
// of a million identifications and clutch numbers; a node per entry (the
// standard containers) made that cost more than the engine's reading.
class ParentageIndex {
public:
    // Folded: names are the same by the rule of identity (db::identity), as in the database's NOCASE.
    enum class Case { Exact, Folded };

    explicit ParentageIndex(Case letterCase) : m_case(letterCase) {}

    // The item with this name, or -1. nameOf(item) gives an item's name.
    template <class NameOf>
    int find(std::string_view name, const NameOf& nameOf) const
    {
        if (m_slots.empty())
            return -1;
        const std::uint32_t h = hash(name);
        const size_t mask = m_slots.size() - 1;
        for (size_t at = h & mask;; at = (at + 1) & mask) {
            const Slot& s = m_slots[at];
            if (s.item < 0)
                return -1;
            if (s.hash == h && same(nameOf(s.item), name))
                return s.item;
        }
    }

    // The item already under this name, or else item, now added under it.
    template <class NameOf>
    int insert(std::string_view name, int item, const NameOf& nameOf)
    {
        if (2 * (m_count + 1) > m_slots.size())
            grow(2 * (m_count + 1));
        const std::uint32_t h = hash(name);
        const size_t mask = m_slots.size() - 1;
        size_t at = h & mask;
        for (;; at = (at + 1) & mask) {
            const Slot& s = m_slots[at];
            if (s.item < 0)
                break;
            if (s.hash == h && same(nameOf(s.item), name))
                return s.item;
        }
        m_slots[at] = {item, h};
        ++m_count;
        return item;
    }

    void reserve(size_t items)
    {
        if (2 * items > m_slots.size())
            grow(2 * items);
    }

private:
    struct Slot {
        int item = -1;
        std::uint32_t hash = 0;
    };

    std::uint32_t hash(std::string_view s) const
    {
        if (m_case == Case::Folded)
            return db::identity::hash(s);
        std::uint64_t h = 1469598103934665603ULL;
        for (const char c : s) {
            h ^= static_cast<unsigned char>(c);
            h *= 1099511628211ULL;
        }
        return std::uint32_t(h ^ (h >> 32));
    }

    bool same(std::string_view a, std::string_view b) const
    {
        return m_case == Case::Exact ? a == b : db::identity::same(a, b);
    }

    void grow(size_t atLeast)
    {
        size_t size = 1024;
        while (size < atLeast)
            size *= 2;
        std::vector<Slot> old = std::move(m_slots);
        m_slots.assign(size, Slot{});
        const size_t mask = size - 1;
        for (const Slot& s : old) {
            if (s.item < 0)
                continue;
            size_t at = s.hash & mask;
            while (m_slots[at].item >= 0)
                at = (at + 1) & mask;
            m_slots[at] = s;
        }
    }

    std::vector<Slot> m_slots;
    size_t m_count = 0;
    Case m_case;
};
