/*
 * Turns the parameter blocks of an old template clip into the user data of a slide show. The last
 * block yields the script, and each block before it fills one entry through a key table that joins
 * the shared picture rows with the slide's own. In a packed project the stored paths are moved to
 * the base folder as they are read. Each entry then has its image prepared from the path just
 * written.
 */
#include "legacy/build/slide_show_params.h"

#include <algorithm>
#include <optional>

#include "base/hex.h"
#include "engine/user_data/defaults.h"
#include "engine/user_data/key_rules.h"
#include "engine/user_data/zephi_effect.h"
#include "legacy/build/picture_keys.h"
#include "media/image/image_source.h"
#include "media/relink/base_folder.h"
#include "media/scripts/slide_show_media.h"

namespace orvi {
namespace {

using Data = VideoUserData;

struct Slide {
    const MediaContext& media;
    QplTemplateEntry& entry;

    // The shared rows write to a VideoUserData, and this conversion lets them work on a slide
    // directly.
    operator Data&() const { return entry.video; }  // NOLINT(google-explicit-constructor): rows name its fields

    Text Located(TextView path) const {
        // An empty path stays empty, since joining it would yield the folder itself.
        return media.IsPacked() && !path.empty() ? InBaseFolder(media, path) : Text(path);
    }
};

void ReadFilePath(Slide& slide, const KeyInput& input) {
    WriteField(slide.entry.szFilePath, slide.Located(input.Value()));
}

void ReadOriginalFile(Slide& slide, const KeyInput& input) {
    WriteField(slide.entry.video.szOriginalFileName, slide.Located(input.Value()));
}

void ReadZephiEffectName(Slide& slide, const KeyInput& input) {
    SetZephiEffectName(slide.entry.video, input.Value());
}

constexpr Key<Slide> kSlideRows[] = {
    {kSlidePathParam, ReadFilePath},
    {kOriginalFileParam, ReadOriginalFile},
    {kImageResizeParam, Flag<&Data::bApplyImage>()},
    {kAutoSetFocusParam, Flag<&Data::bAutoSetFocus>()},
    {kZephiEffectNameParam, ReadZephiEffectName},
    {u"VIDEO_USER_DATA_ZEPHI_TEMPFILEPATH", Field<&Data::szImageTempFile>()},
};

constexpr KeyTable<Slide> kSlideKeys(kPictureRows<Slide>, kSlideRows);

void QplEntryFromParams(Slide slide, const ORVI_CLIP_EXTRA_DATA& block, ClipArena& arena) {
    kSlideKeys.ReadParams(slide, block.m_params, arena);
    ReadZephiEffectParams(slide.entry.video, block.m_zephiEffectParams);
}

}  // namespace

Bytes SlideScriptFromParams(const ORVI_CLIP_EXTRA_DATA& block) {
    const ORVI_PARAM* script = FindParam(block.m_params, kSlideShowParam);
    const ORVI_PARAM* size = FindParam(block.m_params, kSlideShowSizeParam);
    if (script == nullptr || size == nullptr) {
        return {};
    }
    // The size can only shorten the script. Five decoded bytes with a size of 3 leave three; with
    // a size of 8 all five stay and nothing is padded.
    Bytes bytes = HexDecode(script->m_szValue);
    bytes.resize(std::min<std::size_t>(bytes.size(), size->GetUInt()));
    return bytes;
}

bool SlideShowFromParams(MediaContext& media, std::span<const ORVI_CLIP_EXTRA_DATA> extraData,
                         CEngineClipInfo& record) {
    Bytes script = SlideScriptFromParams(extraData.back());
    if (media.IsPacked() && !script.empty()) {
        // A script that cannot be relinked is kept as it was.
        script = RelinkSlideShowMedia(media, script, media.folders.base).value_or(script);
    }
    // Four blocks give three slides and a script, a single block gives a script alone. With no
    // block the subtraction would wrap around.
    const std::span<QplTemplateEntry> entries = InitQplTemplateUserData(record, extraData.size() - 1, script);
    bool complete = true;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        QplTemplateEntry& entry = entries[i];
        QplEntryFromParams({media, entry}, extraData[i], record.Arena());
        // The operator does not short-circuit, so the remaining slides are still prepared after
        // one has failed.
        complete &= Succeeded(PrepareImageSource(media, ReadField(entry.szFilePath), entry.video));
    }
    return complete;
}

}  // namespace orvi
