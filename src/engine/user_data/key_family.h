// An array of key frames is stored as its count, and then each frame's keys with "_" and its index appended.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <type_traits>
#include <vector>

#include "base/bytes.h"
#include "engine/user_data/key_rules.h"
#include "timeline/key_name.h"

namespace orvi {

/// A parameter after a count key that holds a key of one of its frames.
struct FrameMember {
    const ORVI_PARAM_EX* param;
    std::size_t row;    ///< of the key among the rows of a frame
    std::size_t frame;  ///< in the array
};

/// The frames of a count key: one for each index below the count that the parameters after the key hold a key
/// for, in the order of the indices, so a count is believed only as far as the file pays for it. There are none
/// when a later key of that name replaces the array anyway.
struct StoredFrames {
    std::size_t count = 0;
    std::vector<FrameMember> members;  ///< in list order
};

/// `rowOf` gives the row of the frame key that a name contains.
StoredFrames FindStoredFrames(const KeyInput& input, std::optional<std::size_t> (*rowOf)(TextView name));

/// The rule of a count key. `FrameKeys` is the array of rows that describes one key frame; a name that contains
/// one of them names that key of a frame.
template <auto Count, auto Frames, const auto& FrameKeys>
struct Family {
    template <class Block>
    static void Read(Block& block, const KeyInput& input) {
        using Frame = std::remove_reference_t<decltype(*(block.*Frames))>;
        const StoredFrames stored = FindStoredFrames(input, RowOf);
        const std::span<Frame> frames = input.arena.MakeArray<Frame>(stored.count);
        for (const FrameMember& member : stored.members) {
            FrameKeys[member.row].read(frames[member.frame], {*member.param, input.list, input.arena});
        }
        block.*Frames = frames.data();
        block.*Count = static_cast<std::uint32_t>(frames.size());
    }

    template <class Block>
    static void Write(const Block& block, const KeyOutput& output) {
        Field<Count>::Write(block, output);
        const auto frames = SpanOf(block.*Frames, block.*Count);
        std::vector<ORVI_PARAM_EX>& params = output.extraData.m_params;
        params.reserve(params.capacity() + frames.size() * std::size(FrameKeys));
        for (std::size_t index = 0; index < frames.size(); ++index) {
            for (const auto& key : FrameKeys) {
                const Name name = IndexedName(output.names, key.name, index);
                key.write(frames[index], {name, key.type, output.extraData, output.names});
            }
        }
    }

private:
    static std::optional<std::size_t> RowOf(TextView name) {
        for (std::size_t row = 0; row < std::size(FrameKeys); ++row) {
            if (name.find(FrameKeys[row].name) != TextView::npos) {
                return row;
            }
        }
        return std::nullopt;
    }
};

}  // namespace orvi
