// User data is stored as named parameters. A table of keys describes one block: which parameter stands for
// which field, under what value type, and in what order they are written. It serves both directions.
//
//     constexpr Key<AudioUserData> kRows[] = {
//         {u"AUDIO_USER_DATA_ALIAS", kTypeString, Field<&AudioUserData::szAlias>()},
//     };
//     constexpr KeyTable<AudioUserData> kKeys(kRows);
//
// The rules that most rows use are in key_rules.h.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>
#include <utility>

#include "base/name.h"
#include "engine/clip_arena.h"
#include "timeline/extra_data.h"
#include "timeline/param.h"

namespace orvi {

using ParamSpan = std::span<const ORVI_PARAM_EX>;

/// A stored parameter on its way into a block.
struct KeyInput {
    const ORVI_PARAM_EX& param;
    ParamSpan list;    ///< that the parameter stands in
    ClipArena& arena;  ///< for what the block is to point to

    TextView Value() const { return param.m_szValue; }
};

/// Where the parameter of one key goes.
struct KeyOutput {
    Name name;
    Name type;
    ORVI_CLIP_EXTRA_DATA_EX& extraData;
    NamePool& names;

    void Put(Text value) const { extraData.m_params.push_back({name, type, std::move(value)}); }
};

/// One row of a table.
template <class Block>
struct Key {
    using Reader = void (*)(Block&, const KeyInput&);
    using Writer = void (*)(const Block&, const KeyOutput&);

    /// A key that follows one rule in both directions.
    template <class Rule>
    constexpr Key(Name keyName, Name valueType, Rule) : name(keyName), type(valueType), write(Rule::Write) {
        if constexpr (requires { typename Rule::IsGroup; }) {
            readGroup = Rule::ReadGroup;
        } else {
            read = Rule::Read;
        }
    }

    /// A key with a function for each direction; without a reader it is only written.
    constexpr Key(Name keyName, Name valueType, Reader reader, Writer writer)
        : name(keyName), type(valueType), read(reader), write(writer) {}

    /// A key that is only read, by a rule or by a function.
    template <class Rule>
        requires(!std::is_convertible_v<Rule, Reader>)
    constexpr Key(Name keyName, Rule) : name(keyName), read(Rule::Read) {}
    constexpr Key(Name keyName, Reader reader) : name(keyName), read(reader) {}

    Name name;
    Name type;
    Reader read = nullptr;
    Writer write = nullptr;
    void (*readGroup)(Block&, ParamSpan, ClipArena&) = nullptr;  ///< of a key that names a group
};

/// Rows in written order, with an index over their names that is made by the compiler.
template <class Block>
class KeyTable {
public:
    /// Takes one or more constant arrays of rows, so that tables can share some.
    template <class... Sections>
    consteval explicit KeyTable(const Sections&... sections) {
        (Append(sections), ...);
    }

    std::size_t size() const { return m_size; }

    /// Names match whole and with case. False for a parameter that the table does not know.
    bool Read(Block& block, const KeyInput& input) const {
        if (const Key<Block>* key = Find(input.param.m_szName)) {
            if (key->read != nullptr) {
                key->read(block, input);
            }
            return true;
        }
        return false;
    }

    /// In list order, so of two parameters with one name the last wins.
    void ReadParams(Block& block, ParamSpan params, ClipArena& arena) const {
        for (const ORVI_PARAM_EX& param : params) {
            Read(block, {param, params, arena});
        }
    }

    void ReadGroups(Block& block, const ORVI_CLIP_EXTRA_DATA_EX& extraData, ClipArena& arena) const {
        for (const ORVI_PARAM_EX_TRANSITION_USER_DATA& group : extraData.m_groups) {
            if (const Key<Block>* key = Find(group.m_szName); key != nullptr && key->readGroup != nullptr) {
                key->readGroup(block, group.m_params, arena);
            }
        }
    }

    void ReadAll(Block& block, const ORVI_CLIP_EXTRA_DATA_EX& extraData, ClipArena& arena) const {
        ReadParams(block, extraData.m_params, arena);
        ReadGroups(block, extraData, arena);
    }

    /// Appends the block's parameters and groups.
    void Write(const Block& block, ORVI_CLIP_EXTRA_DATA_EX& extraData, NamePool& names) const {
        extraData.m_params.reserve(extraData.m_params.size() + m_size);
        for (const Key<Block>* key : std::span(m_rows).first(m_size)) {
            if (key->write != nullptr) {
                key->write(block, {key->name, key->type, extraData, names});
            }
        }
    }

private:
    static constexpr std::size_t kMaxRows = 96;
    static constexpr std::size_t kSlotCount = 256;

    /// Keys share their long beginnings, so the length and the end tell them apart.
    static constexpr std::size_t HomeSlot(TextView name) {
        constexpr std::size_t kEndLength = 8;
        std::size_t hash = name.size();
        for (const char16_t unit : name.substr(name.size() - std::min(name.size(), kEndLength))) {
            hash = hash * 31 + unit;
        }
        return hash % kSlotCount;
    }

    /// The slot that holds the name, or the free one where it belongs.
    constexpr std::size_t SlotOf(TextView name) const {
        std::size_t slot = HomeSlot(name);
        while (m_slots[slot] != 0 && m_rows[m_slots[slot] - 1U]->name != name) {
            slot = (slot + 1) % kSlotCount;
        }
        return slot;
    }

    const Key<Block>* Find(TextView name) const {
        const std::size_t row = m_slots[SlotOf(name)];
        return row != 0 ? m_rows[row - 1] : nullptr;
    }

    constexpr void Append(std::span<const Key<Block>> rows) {
        for (const Key<Block>& key : rows) {
            m_rows.at(m_size++) = &key;
            m_slots[SlotOf(key.name)] = static_cast<std::uint8_t>(m_size);
        }
    }

    std::array<const Key<Block>*, kMaxRows> m_rows{};
    std::array<std::uint8_t, kSlotCount> m_slots{};  // a row's number, counted from 1
    std::size_t m_size = 0;
};

}  // namespace orvi
