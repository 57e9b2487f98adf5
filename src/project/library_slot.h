#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <set>
#include <utility>
#include <vector>

#include "base/load_budget.h"
#include "project/library_key.h"

namespace orvi {

/// The library objects of one kind, in document order, with an index over them.
///
/// Objects are handed out const and change only inside the `Edit` and `Revise` members, so the index cannot go
/// stale. A pointer to an object is good until its own slot gains or loses one.
template <class Object>
class ORVI_LIBRARY_SLOT {
public:
    auto begin() const { return m_objects.begin(); }
    auto end() const { return m_objects.end(); }
    std::size_t size() const { return m_objects.size(); }
    bool empty() const { return m_objects.empty(); }
    const Object& operator[](std::size_t position) const { return m_objects[position]; }

    /// The first object with that ID, or null.
    const Object* Find(std::uint32_t id) const { return FindFirst({LibraryKey::ForId(id)}); }

    /// The first object that has any of the keys, or null.
    const Object* FindFirst(std::initializer_list<LibraryKey> keys) const {
        std::size_t first = size();
        for (const LibraryKey& key : keys) {
            first = std::min(first, PositionOf(key));
        }
        return first < size() ? &m_objects[first] : nullptr;
    }

    /// Makes room for `count` more objects read as `element`, with their entries in the index, paid for before
    /// anything is allocated.
    void ReserveObjects(LoadBudget& budget, std::string_view element, std::size_t count) {
        ReserveWithin(budget, element, m_objects, count);
        const LoadBudget::ElementScope building(&budget, element);
        budget.TakeItems(count, kIndexBytesPerObject);
    }

    const Object& Add(Object object) {
        m_objects.push_back(std::move(object));
        Index(size() - 1);
        return m_objects.back();
    }

    /// Calls `change(Object&)` for the first object with that ID; false when there is none.
    template <class Change>
    bool Edit(std::uint32_t id, Change change) {
        const std::size_t position = PositionOf(LibraryKey::ForId(id));
        if (position == size()) {
            return false;
        }
        EditAt(position, change);
        return true;
    }

    /// Calls `change(Object&)` for every object, from the first to the last.
    template <class Change>
    void EditEach(Change change) {
        for (std::size_t position = 0; position < size(); ++position) {
            EditAt(position, change);
        }
    }

    /// Calls `revise(Object&)` for every object, from the last to the first, and drops those it gives false
    /// for.
    template <class Revise>
    void ReviseFromLast(Revise revise) {
        std::vector<Object> kept;
        for (auto object = m_objects.rbegin(); object != m_objects.rend(); ++object) {
            if (Object copy = *object; revise(copy)) {
                kept.push_back(std::move(copy));
            }
        }
        ORVI_LIBRARY_SLOT revised;
        for (auto object = kept.rbegin(); object != kept.rend(); ++object) {
            revised.Add(std::move(*object));
        }
        *this = std::move(revised);
    }

    void Clear() noexcept { *this = ORVI_LIBRARY_SLOT(); }

private:
    static std::vector<LibraryKey> KeysOf(const Object& object) {
        std::vector<LibraryKey> keys = ContentKeys(object);
        keys.push_back(LibraryKey::ForId(object.m_nId));
        return keys;
    }

    /// `size()` when no object has the key.
    std::size_t PositionOf(const LibraryKey& key) const {
        const auto entry = m_index.lower_bound({key, 0});
        return entry != m_index.end() && entry->first == key ? entry->second : size();
    }

    void Index(std::size_t position) {
        for (LibraryKey& key : KeysOf(m_objects[position])) {
            m_index.emplace(std::move(key), position);
        }
    }

    // The change works on a copy, so the slot stays whole for a change that looks into it or throws.
    template <class Change>
    void EditAt(std::size_t position, Change& change) {
        Object changed = m_objects[position];
        change(changed);
        for (LibraryKey& key : KeysOf(m_objects[position])) {
            m_index.erase({std::move(key), position});
        }
        m_objects[position] = std::move(changed);
        Index(position);
    }

    using IndexEntry = std::pair<LibraryKey, std::size_t>;
    // An object has its ID and at most two keys of its content, each in a node of the tree with three links and
    // a colour.
    static constexpr std::size_t kIndexBytesPerObject = 3 * (sizeof(IndexEntry) + 4 * sizeof(void*));

    std::vector<Object> m_objects;
    std::set<IndexEntry> m_index;  // Equal keys stand in document order.
};

}  // namespace orvi
