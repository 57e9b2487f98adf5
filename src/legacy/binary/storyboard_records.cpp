// The tables leave out the fields that nothing makes use of, which are skipped like any unknown chunk: 0x2001,
// 0x2002 and 0x2005 of a scene, its blocks 0x2200 and 0x2400, 0x2106, 0x2117 to 0x2119, 0x211B, 0x211C, 0x2901
// to 0x2903, and all of a board but its path.
#include "legacy/binary/storyboard_records.h"

#include <cmath>

#include "base/saturating.h"
#include "legacy/binary/chunk_reader.h"
#include "media/media_context.h"
#include "platform/dialogs.h"
#include "platform/file_system.h"
#include "platform/path.h"

namespace orvi {
namespace {

using Audio = LegacyAudioRecord;
using Scene = LegacySceneRecord;

constexpr std::uint16_t kBoardTag = 0x2300;
constexpr std::uint16_t kAudioEntryTag = 0x2800;

constexpr TextView kMissingBoard = u"COLORBOARD";

/// Turns a level of -1 to 1 into a byte. The last of the five runs from 0 to 2 instead.
template <std::size_t Index>
void ReadColorLevel(Scene& scene, ByteView body) {
    constexpr float kLowest = Index < 4 ? -1 : 0;
    constexpr float kStepsPerUnit = 128;
    float level = 0;
    ReadValue(level, body);
    scene.m_colorAdjustment[Index] = Truncate<std::uint8_t>((level - kLowest) * kStepsPerUnit);
    if (level != 0) {
        scene.m_dwFlags |= LegacyScene_Effect;
    }
}

template <std::size_t Index>
void ReadColorByte(Scene& scene, ByteView body) {
    ReadValue(scene.m_colorAdjustment[Index], body);
}

constexpr ChunkField<Scene> kColorFields[] = {
    {0x2101, ReadColorLevel<0>}, {0x2102, ReadColorLevel<1>}, {0x2103, ReadColorLevel<2>},
    {0x2104, ReadColorLevel<3>}, {0x2105, ReadColorLevel<4>},
};

constexpr ChunkField<Scene> kEffectFields[] = {
    {0x2111, kValue<&Scene::m_nEffect>},
    {0x2112, ReadColorByte<0>},
    {0x2113, ReadColorByte<1>},
    {0x2114, ReadColorByte<2>},
    {0x2115, ReadColorByte<3>},
    {0x2116, ReadColorByte<4>},
    {0x211A, kValue<&Scene::m_cnsEffectEnd>},
};

constexpr ChunkField<Scene> kSpeedFields[] = {
    {0x2904, kValue<&Scene::m_fSpeedRatio>},
};

constexpr ChunkField<Scene> kSceneFields[] = {
    {0x2003, kValue<&Scene::m_dwFlags>},     {0x2004, kValue<&Scene::m_szPath>},
    {0x2006, kValue<&Scene::m_cnsInPoint>},  {0x2007, kValue<&Scene::m_cnsOutPoint>},
    {0x2008, kValue<&Scene::m_dwKind>},      {0x2009, kValue<&Scene::m_cnsSceneBegin>},
    {0x200A, kValue<&Scene::m_cnsSceneEnd>}, {0x200B, kValue<&Scene::m_dwColor>},
    {0x2100, kBlock<kColorFields>},          {0x2110, kBlock<kEffectFields>},
    {0x2900, kBlock<kSpeedFields>},
};

// The tags of these two count from that of their record.

constexpr ChunkField<LegacyBoardRecord> kBoardFields[] = {
    {0x0B, kValue<&LegacyBoardRecord::m_szPath>},
};

constexpr ChunkField<Audio> kAudioFields[] = {
    {0x01, kValue<&Audio::m_szPath>},      {0x02, kValue<&Audio::m_cnsBegin>},
    {0x03, kValue<&Audio::m_cnsEnd>},      {0x04, kValue<&Audio::m_cnsInPoint>},
    {0x05, kValue<&Audio::m_cnsOutPoint>}, {0x06, kValue<&Audio::m_dwFadeFlags>},
    {0x07, kValue<&Audio::m_fGain>},       {0x08, kValue<&Audio::m_cnsFadeIn>},
    {0x09, kValue<&Audio::m_cnsFadeOut>},
};

bool Exists(const MediaContext& context, TextView path) {
    return PathExists(path, &context.listings);
}

void ReadBoard(const MediaContext& context, ByteView body, LegacyBoardRecord& board) {
    ReadRecord(body, kBoardFields, board, kBoardTag);
    if (!Exists(context, board.m_szPath)) {
        board.m_szPath = kMissingBoard;
    }
}

/// True also when the media check has found the file elsewhere, so that the user is not asked a second time.
bool IsWithinReach(const MediaContext& context, TextView path) {
    const ORVI_MEDIA_SOURCE* relinked = context.sources.FindRelinkedPath(path);
    return Exists(context, path) || (relinked != nullptr && relinked->IsPresent());
}

/// Nothing unless the user picks a file of the same name.
std::optional<Text> AskForAudioFile(MediaContext& context, TextView path) {
    const TextView name = FileNameOf(path);
    if (name.empty()) {
        return std::nullopt;
    }
    const std::optional<Text> picked = AskForFileToOpen(context.modules.Classes(), name, name);
    return picked && picked->find(name) != Text::npos ? picked : std::nullopt;
}

void DropAudioEntry(Scene& scene, std::size_t index) {
    scene.m_audio[index] = {};
    scene.m_dwFlags &= ~AudioEntryFlag(index);
}

/// False when the next chunk is to fill the same entry again.
bool ReadAudioEntry(MediaContext& context, ByteView body, Scene& scene, std::size_t index) {
    Audio& entry = scene.m_audio[index];
    ReadRecord(body, kAudioFields, entry, kAudioEntryTag);
    if (IsWithinReach(context, entry.m_szPath)) {
        return true;
    }

    if (index == LegacyAudio_Own) {
        if (Exists(context, scene.m_szPath)) {
            entry.m_szPath = scene.m_szPath;
        }
    } else if (index == LegacyAudio_Board) {
        if (Exists(context, scene.m_board.m_szPath)) {
            entry.m_szPath = scene.m_board.m_szPath;
        } else {
            DropAudioEntry(scene, index);
        }
    } else if (const std::optional<Text> picked = AskForAudioFile(context, entry.m_szPath)) {
        entry.m_szPath = *picked;
    } else {
        // The chunks after it may fill the entry again, but none of them is the sound that was added.
        if (index == LegacyAudio_Added && !scene.m_cnsUnpickedSoundBegin) {
            scene.m_cnsUnpickedSoundBegin = entry.m_cnsBegin;
        }
        DropAudioEntry(scene, index);
        return false;
    }
    return true;
}

}  // namespace

LegacySceneRecord ReadSceneRecord(MediaContext& context, ByteView body) {
    Scene scene;
    std::size_t entries = 0;
    for (const Chunk& chunk : LegacyChunkReader(body)) {
        if (chunk.body.empty()) {
            continue;
        }
        if (chunk.tag == kBoardTag) {
            ReadBoard(context, chunk.body, scene.m_board);
        } else if (chunk.tag != kAudioEntryTag) {
            ReadChunk(chunk, kSceneFields, scene);
        } else if (entries < scene.m_audio.size() && ReadAudioEntry(context, chunk.body, scene, entries)) {
            ++entries;
        }
    }
    if (!std::isfinite(scene.m_fSpeedRatio) || scene.m_fSpeedRatio <= 0) {
        scene.m_fSpeedRatio = 1;
    }
    return scene;
}

LegacyAudioRecord ReadAudioRecord(ByteView body) {
    Audio audio;
    ReadRecord(body, kAudioFields, audio, StoryboardTag_Audio);
    return audio;
}

}  // namespace orvi
