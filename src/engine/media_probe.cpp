/*
 * Answers questions about the medium of a record by opening its file through the media info object
 * of the sibling modules. Records whose kind shows without a file are settled first; the other
 * questions go through `WithOpenFile`, which runs a callback between opening and closing. A
 * failure is not reported as such: it shows as `kNoProbeAnswer` or as an empty result.
 */
#include "engine/media_probe.h"

#include "base/scope_exit.h"
#include "engine/clip_record.h"
#include "host/sibling_modules.h"
#include "orvi/engine/media_info.h"

namespace orvi {
namespace {

/// Calls `read(IKelvoMediaInfo&)` while the file of a video or audio record is open; not at all when it does
/// not open.
template <class Read>
void WithOpenFile(SiblingModules& modules, const ENGINE_CLIP_INFO& info, Read read) {
    const char16_t* file = MediaFileOf(info);
    // A SmartSound record is turned away even when it has a file name.
    if (file == nullptr || info.dwClipType == TYPE_SMARTSOUND) {
        return;
    }
    IKelvoMediaInfo* object = modules.GetMediaInfo().GetMediaInfoObject();
    if (object != nullptr && Succeeded(object->Open(file, 0, 0, 0))) {
        // Set up only after a successful open, and it closes the file even if `read` throws.
        const ScopeExit close([object] { object->Close(); });
        read(*object);
    }
}

template <class Value = std::uint32_t>
std::optional<Value> ReadProperty(IKelvoMediaInfo& object, MediaProperty property) {
    Value value = 0;
    // A failed read gives no value instead of 0, which could be a real answer.
    return Succeeded(object.GetInfo(property, &value)) ? std::optional(value) : std::nullopt;
}

template <class Value = std::uint32_t>
std::optional<Value> ProbeProperty(SiblingModules& modules, const ENGINE_CLIP_INFO& info,
                                   MediaProperty property) {
    // Stays empty both when the file does not open and when the property cannot be read; callers
    // cannot tell these apart.
    std::optional<Value> value;
    WithOpenFile(modules, info,
                 [&](IKelvoMediaInfo& object) { value = ReadProperty<Value>(object, property); });
    return value;
}

std::optional<std::uint32_t> KindWithoutFile(const ENGINE_CLIP_INFO& info) {
    if (IsColorRecord(info)) {
        return MediaKind_Color;
    }
    if (info.dwClipType == TYPE_AUDIO && info.audio.pwszFileName == nullptr) {
        return MediaKind_Audio;
    }
    // A video record with neither colour nor file ends here too; its probe then finds nothing to
    // open.
    return std::nullopt;
}

}  // namespace

std::uint32_t GetClipMediaKind(SiblingModules& modules, const ENGINE_CLIP_INFO& info) {
    const std::optional<std::uint32_t> kind = KindWithoutFile(info);
    return kind ? *kind : ProbeProperty(modules, info, MediaProperty::Kind).value_or(kNoProbeAnswer);
}

MediaTypes GetClipMediaInfo(SiblingModules& modules, const ENGINE_CLIP_INFO& info) {
    // These values are the answer when the file does not open.
    MediaTypes types{kNoProbeAnswer, 0, kNoProbeAnswer, kNoProbeAnswer};
    if (const std::optional<std::uint32_t> kind = KindWithoutFile(info)) {
        constexpr std::uint32_t kAudioSubtypeOfColor = 1;
        types.dwKind = *kind;
        // A file-less audio record has no known audio subtype, and neither kind gets a video
        // subtype.
        types.dwAudioSubtype = *kind == MediaKind_Color ? kAudioSubtypeOfColor : kNoProbeAnswer;
        return types;
    }
    WithOpenFile(modules, info, [&](IKelvoMediaInfo& object) {
        if (info.dwClipType == TYPE_MASTER_VIDEO) {
            // Read apart from the kind, so it can be set while the kind is still 255.
            types.dwMediaSubtype = ReadProperty(object, MediaProperty::MediaSubtype).value_or(0);
        }
        // The subtypes are asked for only once the kind is known, so a kind of 255 comes with 255
        // for both.
        if (const std::optional<std::uint32_t> kind = ReadProperty(object, MediaProperty::Kind)) {
            types.dwKind = *kind;
            types.dwVideoSubtype = ReadProperty(object, MediaProperty::VideoSubtype).value_or(kNoProbeAnswer);
            types.dwAudioSubtype = ReadProperty(object, MediaProperty::AudioSubtype).value_or(kNoProbeAnswer);
        }
    });
    return types;
}

std::optional<Time> GetClipMediaDuration(SiblingModules& modules, const ENGINE_CLIP_INFO& info) {
    return ProbeProperty<Time>(modules, info, MediaProperty::Duration);
}

std::optional<std::uint32_t> GetClipRotation(SiblingModules& modules, const ENGINE_CLIP_INFO& info) {
    // The type is tested first, so that the file of an audio record is not opened in vain.
    return info.dwClipType == TYPE_MASTER_VIDEO ? ProbeProperty(modules, info, MediaProperty::Rotation)
                                                : std::nullopt;
}

}  // namespace orvi
