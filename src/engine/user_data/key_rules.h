// How a field becomes the text of its key, and back.
#pragma once

#include <concepts>
#include <cstdint>
#include <type_traits>

#include "base/number_text.h"
#include "engine/user_data/key_table.h"
#include "orvi/engine/user_data.h"
#include "platform/code_page.h"

namespace orvi {

/// The field `member` of a block. It may be that of the block's `common` part, or of a part that the block
/// converts to, so one table can fill a record and its user data.
template <class Block, class Value, class Owner>
auto& FieldOf(Block& block, Value Owner::*member) {
    if constexpr (std::is_convertible_v<Block&, Owner&>) {
        return static_cast<Owner&>(block).*member;
    } else if constexpr (std::is_same_v<Block, const Owner>) {
        return block.*member;
    } else {
        return block.common.*member;
    }
}

/// A number in decimal, or a text that is cut to its field. A 32-bit number is written with a sign unless the
/// key's value type says that it has none.
template <auto Member>
struct Field {
    template <class Block>
    static void Read(Block& block, const KeyInput& input) {
        auto& field = FieldOf(block, Member);
        using Value = std::remove_reference_t<decltype(field)>;
        if constexpr (std::same_as<Value, char[sizeof field]>) {
            WriteField(field, WideToAnsi(input.Value()));
        } else if constexpr (std::is_array_v<Value>) {
            WriteField(field, input.Value());
        } else if constexpr (std::same_as<Value, float>) {
            field = ParseFloat(input.Value());
        } else if constexpr (std::same_as<Value, double>) {
            field = ParseDouble(input.Value());
        } else {
            field = static_cast<Value>(ParseInt64(input.Value()));
        }
    }

    template <class Block>
    static void Write(const Block& block, const KeyOutput& output) {
        const auto& field = FieldOf(block, Member);
        using Value = std::remove_cvref_t<decltype(field)>;
        if constexpr (std::same_as<Value, char[sizeof field]>) {
            output.Put(Text(CutText(AnsiToWide(ReadField(field)))));
        } else if constexpr (std::is_array_v<Value>) {
            output.Put(Text(CutText(ReadField(field), std::size(field) - 1)));
        } else if constexpr (std::floating_point<Value>) {
            output.Put(FixedText(field));
        } else if constexpr (sizeof field != sizeof(std::uint32_t)) {
            output.Put(DecimalText(field));
        } else if (output.type == kTypeUInt || output.type == kTypeDword) {
            output.Put(DecimalText(static_cast<std::uint32_t>(field)));
        } else {
            output.Put(DecimalText(static_cast<std::int32_t>(field)));
        }
    }
};

/// "TRUE" for 1; any other text is 0.
template <auto Member>
struct Flag {
    template <class Block>
    static void Read(Block& block, const KeyInput& input) {
        FieldOf(block, Member) = input.param.GetBool();
    }

    template <class Block>
    static void Write(const Block& block, const KeyOutput& output) {
        output.Put(Text(BoolText(FieldOf(block, Member) != 0)));
    }
};

/// 24 bits in hexadecimal.
template <auto Member>
struct Color {
    template <class Block>
    static void Read(Block& block, const KeyInput& input) {
        FieldOf(block, Member) = input.param.GetRgb();
    }

    template <class Block>
    static void Write(const Block& block, const KeyOutput& output) {
        output.Put(ColorText(FieldOf(block, Member)));
    }
};

void ReadTransitionKeys(TransitionUserData& transition, ParamSpan params, ClipArena& arena);
void WriteTransitionKeys(const TransitionUserData& transition, const KeyOutput& output);

/// A `TransitionUserData` as a group of parameters.
template <auto Member>
struct TransitionGroup {
    using IsGroup = void;

    template <class Block>
    static void ReadGroup(Block& block, ParamSpan params, ClipArena& arena) {
        ReadTransitionKeys(FieldOf(block, Member), params, arena);
    }

    template <class Block>
    static void Write(const Block& block, const KeyOutput& output) {
        WriteTransitionKeys(FieldOf(block, Member), output);
    }
};

/// The two transitions of a block, or of its `common` part.
template <class Block, class Owner = Block>
inline constexpr Key<Block> kTransitionRows[2] = {
    {kPreTransitionGroup, {}, TransitionGroup<&Owner::preTransition>()},
    {kPostTransitionGroup, {}, TransitionGroup<&Owner::postTransition>()},
};

}  // namespace orvi
