// The records of a binary project's storyboard.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "base/bytes.h"
#include "base/text.h"
#include "orvi/types.h"

namespace orvi {

struct MediaContext;

enum StoryboardTag : std::uint16_t {
    StoryboardTag_Scene = 0x2000,
    StoryboardTag_Board = 0x4000,  ///< gives no clip
    StoryboardTag_Audio = 0x5000,
};

// The names by which a host is told of a record that goes past the budget of its load.
inline constexpr std::string_view kSceneRecord = "SCENE";  ///< also a scene of a medium in the library
inline constexpr std::string_view kAudioRecord = "AUDIO";
inline constexpr std::string_view kMediaRecord = "MEDIA";

enum LegacyFadeFlag : std::uint32_t {
    LegacyFade_In = 2,
    LegacyFade_Out = 4,
};

struct LegacyAudioRecord {
    FieldText m_szPath;
    Time m_cnsBegin = 0;  ///< on the timeline; within a scene, from the scene's start
    Time m_cnsEnd = 0;
    Time m_cnsInPoint = 0;
    Time m_cnsOutPoint = 0;
    Time m_cnsFadeIn = 0;
    Time m_cnsFadeOut = 0;
    std::uint32_t m_dwFadeFlags = 0;
    float m_fGain = 0;
};

/// The second media file of a scene.
struct LegacyBoardRecord {
    FieldText m_szPath;  ///< "COLORBOARD" for a file that is missing
};

enum LegacySceneFlag : std::uint32_t {
    LegacyScene_OwnGain = 1U << 0,
    LegacyScene_ColorAdjust = 1U << 1,
    LegacyScene_Effect = 1U << 6,
};

/// The first audio entries of a scene have fixed roles.
enum LegacyAudioEntry : std::size_t {
    LegacyAudio_Own = 0,
    LegacyAudio_Board = 1,
    LegacyAudio_Added = 2,
};

/// The flag that says that a scene has an audio entry.
constexpr LegacySceneFlag AudioEntryFlag(std::size_t entry) {
    constexpr std::size_t kFirstBit = 24;
    return static_cast<LegacySceneFlag>(1U << (kFirstBit + entry));
}

struct LegacySceneRecord {
    static constexpr std::uint32_t kColorKind = 4;

    std::uint32_t m_dwFlags = 0;
    std::uint32_t m_dwKind = 0;
    FieldText m_szPath;
    std::uint32_t m_dwColor = 0;  ///< 0x00RRGGBB
    Time m_cnsInPoint = 0;
    Time m_cnsOutPoint = 0;
    Time m_cnsSceneBegin = 0;
    Time m_cnsSceneEnd = 0;
    float m_fSpeedRatio = 1;  ///< media length to timeline length; finite and above 0

    std::int32_t m_nEffect = 0;
    Time m_cnsEffectEnd = 0;  ///< from the scene's start
    std::array<std::uint8_t, 5> m_colorAdjustment{};

    LegacyBoardRecord m_board;
    std::array<LegacyAudioRecord, 5> m_audio;
    /// From the scene's start, where the added sound began whose file the user did not pick.
    std::optional<Time> m_cnsUnpickedSoundBegin;

    bool Has(LegacySceneFlag flag) const { return (m_dwFlags & flag) != 0; }
};

/// Also looks for the files of the audio entries, and has the user pick those that are missing.
LegacySceneRecord ReadSceneRecord(MediaContext& context, ByteView body);

/// A sound clip that belongs to no scene.
LegacyAudioRecord ReadAudioRecord(ByteView body);

}  // namespace orvi
