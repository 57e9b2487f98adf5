/*
 * Opens a file in the engine's media-information object and copies its properties into a source
 * record. `ProbeMediaFile` splits the suffix off the path, selects a stream or looks up a title,
 * and writes path and properties only after those steps have succeeded. For a title the duration
 * is then replaced by the time its two streams share. `ProbeIfIncomplete` avoids opening the file
 * when the stored types suffice.
 */
#include "media/media_probe.h"

#include <algorithm>
#include <optional>

#include "base/saturating.h"
#include "base/scope_exit.h"
#include "orvi/engine/media_info.h"
#include "project/media_path.h"

namespace orvi {
namespace {

/// What `pick` makes of two known times; else the one that is known, or 0.
template <class Pick>
Time OfKnownTimes(Time first, Time second, Pick pick) {
    // With one time unknown and the other 500 the result is 500, whatever `pick` is; with both
    // unknown it is 0.
    if (first == kUnknownTitleTime) {
        return second != kUnknownTitleTime ? second : 0;
    }
    return second != kUnknownTitleTime ? pick(first, second) : first;
}

struct TimeRange {
    Time start;
    Time stop;

    // A start after the stop gives 0 rather than a negative length: for 700 and 500 it computes
    // 500 - 500.
    Time Length() const { return SaturatingSubtract(stop, std::min(start, stop)); }
};

/// When both streams of a title play together.
TimeRange GetProgramTimeRange(const MediaTitleInfo& title) {
    // The later start and the earlier stop: streams of 0 to 100 and 10 to 90 give 10 to 90, a
    // length of 80.
    return {OfKnownTimes(title.cnsFirstStart, title.cnsSecondStart, std::ranges::max),
            OfKnownTimes(title.cnsFirstStop, title.cnsSecondStop, std::ranges::min)};
}

/// Nothing for a title that the open file does not have. A file that lists no titles gives an empty one.
std::optional<MediaTitleInfo> ReadTitle(IKelvoMediaInfo& info, std::uint32_t number) {
    MediaTitleInfo title{};
    std::uint32_t count = 0;
    // With a count of 3, number 4 is refused at once, while 0 to 3 are left to `GetTitleInfo`. If
    // the count itself cannot be read, the title stays empty and is still returned.
    if (Succeeded(info.GetTitleCount(&count)) &&
        (number > count || Failed(info.GetTitleInfo(number, &title)))) {
        return std::nullopt;
    }
    return title;
}

void ReadProperties(IKelvoMediaInfo& info, ORVI_MEDIA_SOURCE& source) {
    info.GetInfo(MediaProperty::Kind, &source.m_types.dwKind);
    info.GetInfo(MediaProperty::MediaSubtype, &source.m_types.dwMediaSubtype);
    info.GetInfo(MediaProperty::VideoSubtype, &source.m_types.dwVideoSubtype);
    info.GetInfo(MediaProperty::AudioSubtype, &source.m_types.dwAudioSubtype);
    info.GetInfo(MediaProperty::Duration, &source.m_cnsDuration);
    info.GetInfo(MediaProperty::AspectX, &source.m_aspect.x);
    info.GetInfo(MediaProperty::AspectY, &source.m_aspect.y);
}

bool LacksSubtype(const MediaTypes& types) {
    const bool lacksMedia = types.dwMediaSubtype == kUnknownMediaType;
    const bool lacksVideo = types.dwVideoSubtype == kUnknownMediaType;
    const bool lacksAudio = types.dwAudioSubtype == kUnknownMediaType;
    // A kind without a case counts as complete, so `ProbeIfIncomplete` returns true for it without
    // opening the file.
    switch (types.dwKind) {
        case MediaKind_Video:
            return lacksMedia || lacksVideo || lacksAudio;
        case MediaKind_Image:
            return lacksMedia;
        case MediaKind_Audio:
            return lacksMedia || lacksAudio;
        default:
            return false;
    }
}

}  // namespace

bool ProbeMediaFile(MediaContext& context, TextView path, ORVI_MEDIA_SOURCE& source) {
    IKelvoMediaInfo* info = context.modules.GetMediaInfo().GetMediaInfoObject();
    if (info == nullptr) {
        return false;
    }

    const bool hasTitles = IsMultiProgramFile(path);
    const auto [file, number] = SplitProgramSuffix(path);
    // For a multi-program path the number names a title and not a stream, so no stream is
    // selected.
    if (!hasTitles && number && *number >= 0) {
        source.m_dwStreamNumber = static_cast<std::uint32_t>(*number);
        info->SelectStream(source.m_dwStreamNumber);
    }
    // `file` is a view that may end before the suffix, so it is copied to get a terminated string.
    if (Failed(info->Open(Text(file).c_str(), 0, 0, 0))) {
        return false;
    }
    // Covers every return from here on, the one for a missing title included.
    const ScopeExit closing([info] { info->Close(); });

    std::optional<MediaTitleInfo> title;
    if (hasTitles) {
        title = ReadTitle(*info, number ? static_cast<std::uint32_t>(NumberFromLast4(path)) : 0);
        if (!title) {
            return false;
        }
    }
    // `path` may be a view of this very field, so a separate copy is made before the field is
    // overwritten.
    source.m_szPath = FieldText(path);
    ReadProperties(*info, source);
    if (title) {
        // Must follow `ReadProperties`, which stores the duration of the file in the same field.
        source.m_cnsDuration = GetProgramTimeRange(*title).Length();
    }
    return true;
}

bool ProbeIfIncomplete(MediaContext& context, ORVI_MEDIA_SOURCE& source) {
    return !LacksSubtype(source.m_types) || ProbeMediaFile(context, source.m_szPath, source);
}

}  // namespace orvi
