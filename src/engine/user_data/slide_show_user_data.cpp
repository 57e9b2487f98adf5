/*
 * Converts a slide show between the engine's packed block and a list of extra data that has one
 * item for each slide and a last one for the script. `FillSlideShow` reads the script item first,
 * because the block is allocated whole, and then fills the entries in place. `CaptureSlideShow`
 * walks the block from front to back with `Take` and ends the list with the script item. Both use
 * the same key tables, so a row changed there changes both directions.
 */
#include "engine/user_data/slide_show_user_data.h"

#include <algorithm>
#include <cstring>

#include "base/base64.h"
#include "engine/user_data/defaults.h"
#include "engine/user_data/key_rules.h"
#include "engine/user_data/video_keys.h"
#include "engine/user_data/zephi_effect.h"
#include "media/image/image_source.h"

namespace orvi {
namespace {

using Entry = QplTemplateEntry;

// Slides are numbered from 0, so this id never meets one of theirs.
constexpr std::int32_t kScriptBlockId = -1;

// The field lies in the entry's `video` part, where `FieldOf` does not look, so the row needs
// functions that pass that part on.
void ReadVideoType(Entry& entry, const KeyInput& input) {
    Field<&VideoUserData::dwType>::Read(entry.video, input);
}

void WriteVideoType(const Entry& entry, const KeyOutput& output) {
    Field<&VideoUserData::dwType>::Write(entry.video, output);
}

/// The keys of the entry's `VideoUserData` follow these.
constexpr Key<Entry> kEntryRows[] = {
    {u"ORVI_QPL_USERDATA_TYPE", kTypeUInt, Field<&Entry::dwQplType>()},
    {u"ORVI_QPL_USERDATA_FILEPATH", kTypeString, Field<&Entry::szFilePath>()},
    {u"ORVI_VIDEO_USERDATA_TYPE", kTypeUInt, ReadVideoType, WriteVideoType},
};

// The size and the bytes come from separate keys and may disagree.
struct Script {
    std::uint32_t size = 0;
    Bytes bytes;
};

void ReadScriptBytes(Script& script, const KeyInput& input) {
    script.bytes = Base64Decode(input.Value());
}

void WriteScriptBytes(const Script& script, const KeyOutput& output) {
    output.Put(Base64Encode(script.bytes));
}

constexpr Key<Script> kScriptRows[] = {
    {u"ORVI_QPL_USERDATA_SCRIPT_BUFFER_SIZE", kTypeUInt, Field<&Script::size>()},
    {u"ORVI_QPL_USERDATA_SCRIPT_BUFFER", kTypeBlob, ReadScriptBytes, WriteScriptBytes},
};

constexpr KeyTable<Entry> kEntryKeys(kEntryRows);
constexpr KeyTable<Script> kScriptKeys(kScriptRows);

// The smaller of the two sizes counts: 100 stated for 40 bytes gives 40, and 30 stated gives the
// first 30.
ByteView AtMost(ByteView bytes, std::size_t size) {
    return bytes.first(std::min(size, bytes.size()));
}

/// Copies the next part of a block and steps over it; false when the block ends before.
template <class Part>
bool Take(ByteView& block, Part& part) {
    // Checked before the copy, so on failure both the block and the part stay as they were.
    if (block.size() < sizeof part) {
        return false;
    }
    std::memcpy(&part, block.data(), sizeof part);
    block = block.subspan(sizeof part);
    return true;
}

}  // namespace

// Needs at least one item, as the last is taken for the script: five items make four slides.
void FillSlideShow(MediaContext& media, std::span<const ORVI_CLIP_EXTRA_DATA_EX> extraData,
                   CEngineClipInfo& record) {
    Script script;
    kScriptKeys.ReadAll(script, extraData.back(), record.Arena());
    const std::span<Entry> entries =
        InitQplTemplateUserData(record, extraData.size() - 1, AtMost(script.bytes, script.size));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        Entry& entry = entries[i];
        kEntryKeys.ReadAll(entry, extraData[i], record.Arena());
        kSlideUserDataKeys.ReadAll(entry.video, extraData[i], record.Arena());
        SettleAutoSetFocus(entry.video);
        ReadZephiEffectParams(entry.video, extraData[i].m_zephiEffectParams);
        // Has to follow the reading of the entry's keys, which supplies the file path.
        PrepareImageSource(media, ReadField(entry.szFilePath), entry.video);
    }
}

std::vector<ORVI_CLIP_EXTRA_DATA_EX> CaptureSlideShow(const ENGINE_CLIP_INFO& info, NamePool& names) {
    ByteView block = ViewOf(info.pUserData, info.dwUserDataSize);
    QplTemplateUserData header{};
    if (!Take(block, header)) {
        return {};
    }

    std::vector<ORVI_CLIP_EXTRA_DATA_EX> extraData;
    // Stops at the stated count or when the bytes run out, whichever comes first, so too high a
    // count adds no slides.
    for (Entry entry{}; extraData.size() < header.dwEntryCount && Take(block, entry);) {
        ORVI_CLIP_EXTRA_DATA_EX slide{.m_nId = static_cast<std::int32_t>(extraData.size())};
        kEntryKeys.Write(entry, slide, names);
        kSlideUserDataKeys.Write(entry.video, slide, names);
        slide.m_zephiEffectParams = ZephiEffectParamsOf(entry.video);
        extraData.push_back(std::move(slide));
    }

    QplTemplateTrailer trailer{};
    // Without a whole trailer the script is empty, but its item is still added, so the list ends
    // the way `FillSlideShow` expects.
    const ByteView script = Take(block, trailer) ? AtMost(block, trailer.dwScriptSize) : ByteView();
    extraData.push_back({.m_nId = kScriptBlockId});
    // Stores the number of bytes really present and not the trailer's figure, so the two script
    // keys agree.
    kScriptKeys.Write({static_cast<std::uint32_t>(script.size()), ToBytes(script)}, extraData.back(), names);
    return extraData;
}

}  // namespace orvi
