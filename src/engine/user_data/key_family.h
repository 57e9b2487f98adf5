// An array of key frames is stored as its count, and then each frame's keys with "_" and its index appended.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>

#include "base/bytes.h"
#include "engine/user_data/key_rules.h"
#include "timeline/key_name.h"

namespace orvi {

/// How many key frames to make for a count key: none for a count that cannot be true, and none when a later
/// key of that name replaces the array anyway.
std::size_t KeyFrameCountOf(const KeyInput& input);

/// The rule of a count key. `FrameKeys` is the array of rows that describes one key frame.
template <auto Count, auto Frames, const auto& FrameKeys>
struct Family {
    using IsFamily = void;

    template <class Block>
    static void Read(Block& block, const KeyInput& input) {
        using Frame = std::remove_reference_t<decltype(*(block.*Frames))>;
        const std::span<Frame> frames = input.arena.MakeArray<Frame>(KeyFrameCountOf(input));
        block.*Frames = frames.data();
        block.*Count = static_cast<std::uint32_t>(frames.size());
    }

    /// Takes any name that contains one of the keys, once the count has been read.
    template <class Block>
    static bool ReadMember(Block& block, const KeyInput& input) {
        const auto frames = SpanOf(block.*Frames, block.*Count);
        if (frames.empty()) {
            return false;
        }
        const TextView name = input.param.m_szName;
        for (const auto& key : FrameKeys) {
            if (name.find(key.name) != TextView::npos) {
                if (const auto index = static_cast<std::size_t>(KeyIndexOf(name)); index < frames.size()) {
                    key.read(frames[index], input);
                }
                return true;
            }
        }
        return false;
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
};

}  // namespace orvi
