/*
 * Keeps a project in memory as nested lists of timelines, tracks, clips and volume keys, and
 * answers editing calls by reading or changing those lists. A typical call looks up its target
 * with a Find method and passes it through Enter, which notes the call and can turn the target
 * into null. It then stores or hands out a value. A null target ends in E_FAIL, or in 0 where a
 * count or plain value is returned. Track and clip edits take no timeline argument and work on the
 * selected one, so SelectTimeline must come first when another is meant.
 */
#include "standin/engine/engine.h"

#include <algorithm>
#include <cstring>

#include "standin/engine/clip_attributes.h"

namespace orvi::standin {
namespace {

template <class List>
std::int32_t CountOf(const List& list) {
    return static_cast<std::int32_t>(list.size());
}

// The bounds check that the lookups, inserts and removals here rely on. With three elements, index
// 2 gives the last one, while 3 and -1 give null. The pointer leads into the list itself, so it
// must not be used after an insert or erase.
template <class List>
auto* ElementAt(List& list, std::int32_t index) {
    return index >= 0 && index < CountOf(list) ? &list[static_cast<std::size_t>(index)] : nullptr;
}

/// A position that lies outside the list appends.
template <class List>
HRESULT InsertAt(List& list, std::int32_t position, typename List::value_type element) {
    // A position equal to the size also finds no element and so appends. The element's type is not
    // deduced from the argument, which lets callers pass a braced list such as {time, gain}.
    list.insert(ElementAt(list, position) != nullptr ? list.begin() + position : list.end(),
                std::move(element));
    return S_OK;
}

template <class List>
HRESULT RemoveAt(List& list, std::int32_t index) {
    // Erasing needs a valid iterator, so a bad index is refused first. It gives E_INVALIDARG,
    // whereas a missing owner gives E_FAIL in the callers.
    if (ElementAt(list, index) == nullptr) {
        return E_INVALIDARG;
    }
    list.erase(list.begin() + index);
    return S_OK;
}

/// Notes a call, and gives what it works on unless it is to fail.
template <class T, class... Arguments>
T* Enter(T* target, std::string_view call, const Arguments&... arguments) {
    // The target is looked up before this runs, and a null one is still noted. Callers see the
    // same null for a missing target and for a call that is to fail.
    return Calls().Fails(call, arguments...) ? nullptr : target;
}

// With a null buffer this only reports the length, so a caller can ask first and allocate
// afterwards. Lengths leave out the terminator in both directions: a path of 5 units passes with
// *length 5 but writes 6, so the buffer needs room for one more. When *length is too small,
// neither it nor the buffer is changed.
HRESULT CopyPathOut(const std::u16string& path, char16_t* buffer, std::uint32_t* length) {
    if (buffer != nullptr) {
        if (*length < path.size()) {
            return E_INVALIDARG;
        }
        std::copy_n(path.c_str(), path.size() + 1, buffer);
    }
    return Give(length, static_cast<std::uint32_t>(path.size()));
}

}  // namespace

Timeline* Engine::FindTimeline(std::int32_t timeline) {
    // The selected index goes through the same bounds check as a given one, because
    // currentTimeline is public and can be set to something out of range.
    return ElementAt(timelines, timeline == kCurrentTimeline ? currentTimeline : timeline);
}

Track* Engine::FindTrack(std::int32_t track, std::int32_t timeline) {
    Timeline* owner = FindTimeline(timeline);
    return owner != nullptr ? ElementAt(owner->tracks, track) : nullptr;
}

Clip* Engine::FindClip(std::int32_t track, std::int32_t clip, std::int32_t timeline) {
    Track* owner = FindTrack(track, timeline);
    return owner != nullptr ? ElementAt(owner->clips, clip) : nullptr;
}

// Timelines

std::int32_t Engine::AddTimeline() {
    if (Calls().Fails("AddTimeline")) {
        return E_FAIL;
    }
    // Appending leaves the selection alone. With one timeline present the new one gets index 1; a
    // failure is told apart by E_FAIL being negative.
    timelines.emplace_back();
    return CountOf(timelines) - 1;
}

HRESULT Engine::GetTimelineLength(Time* length, std::int32_t timeline) {
    const Timeline* found = Enter(FindTimeline(timeline), "GetTimelineLength", timeline);
    return found != nullptr ? Give(length, found->Length()) : E_FAIL;
}

HRESULT Engine::SelectTimeline(std::int32_t timeline) {
    // Looks the index up directly, so kCurrentTimeline is not translated here as it is in
    // FindTimeline.
    const Timeline* found = Enter(ElementAt(timelines, timeline), "SelectTimeline", timeline);
    return found != nullptr ? Give(&currentTimeline, timeline) : E_FAIL;
}

std::int32_t Engine::GetCurrentTimeline() {
    // The 0 of a failed call looks the same as the index of the first timeline.
    return Calls().Fails("GetCurrentTimeline") ? 0 : currentTimeline;
}

HRESULT Engine::ResetTimeline() {
    Timeline* found = Enter(FindTimeline(), "ResetTimeline");
    // Puts a fresh timeline in the same slot, so its tracks, template and cache paths go while its
    // index and the other timelines stay.
    return found != nullptr ? Give(found, {}) : E_FAIL;
}

HRESULT Engine::ClearProject() {
    if (Calls().Fails("ClearProject")) {
        return E_FAIL;
    }
    // The project goes back to a single empty timeline. The selection must go back with it, or an
    // index such as 2 would point past the end. The mode, the format and its properties are kept.
    timelines = std::deque<Timeline>(1);
    currentTimeline = 0;
    return S_OK;
}

HRESULT Engine::Set3DTemplate(const ENGINE_3DTEMPLATE_INFO* info) {
    Timeline* found = Enter(FindTimeline(), "Set3DTemplate");
    if (found == nullptr || info == nullptr) {
        return E_FAIL;
    }
    // Each call makes a new constant object instead of changing the old one, so whoever still
    // shares the earlier template sees no change.
    found->template3D = std::make_shared<const Template3D>(*info);
    return S_OK;
}

HRESULT Engine::Get3DTemplate(ENGINE_3DTEMPLATE_INFO* info, std::int32_t timeline) {
    const Timeline* found = Enter(FindTimeline(timeline), "Get3DTemplate", timeline);
    // A timeline that was never given a template is refused just like a missing timeline.
    return found != nullptr && found->template3D ? Give(info, found->template3D->Info()) : E_FAIL;
}

HRESULT Engine::SetMode(std::uint32_t newMode) {
    return LoggedSet("SetMode", mode, newMode);
}

std::uint32_t Engine::GetMode() {
    return Calls().Fails("GetMode") ? 0 : mode;
}

// Cache files

HRESULT Engine::RebuildCacheFiles() {
    Timeline* found = Enter(FindTimeline(), "RebuildCacheFiles");
    // Nothing is rendered: both paths of the selected timeline are overwritten with the ones
    // prepared in rebuiltCachePaths.
    return found != nullptr ? Give(&found->cachePaths, rebuiltCachePaths) : E_FAIL;
}

HRESULT Engine::SetVideoCacheFilePath(const char16_t* path, std::int32_t timeline) {
    Timeline* found = Enter(FindTimeline(timeline), "SetVideoCacheFilePath", path, timeline);
    // The null test comes after Enter, so a call with a null path is noted and then refused.
    return found != nullptr && path != nullptr ? Give(&found->cachePaths.video, path) : E_FAIL;
}

HRESULT Engine::SetAudioCacheFilePath(const char16_t* path, std::int32_t timeline) {
    Timeline* found = Enter(FindTimeline(timeline), "SetAudioCacheFilePath", path, timeline);
    return found != nullptr && path != nullptr ? Give(&found->cachePaths.audio, path) : E_FAIL;
}

HRESULT Engine::GetVideoCacheFilePath(char16_t* buffer, std::uint32_t* length, std::int32_t timeline) {
    const Timeline* found = Enter(FindTimeline(timeline), "GetVideoCacheFilePath", timeline);
    return found != nullptr ? CopyPathOut(found->cachePaths.video, buffer, length) : E_FAIL;
}

HRESULT Engine::GetAudioCacheFilePath(char16_t* buffer, std::uint32_t* length, std::int32_t timeline) {
    const Timeline* found = Enter(FindTimeline(timeline), "GetAudioCacheFilePath", timeline);
    return found != nullptr ? CopyPathOut(found->cachePaths.audio, buffer, length) : E_FAIL;
}

// Tracks

HRESULT Engine::AddTrack(EngineTrackType type, std::int32_t position) {
    Timeline* found = Enter(FindTimeline(), "AddTrack", type, position);
    // Only the type is given; the track's other members start from their defaults.
    return found != nullptr ? InsertAt(found->tracks, position, {.type = type}) : E_FAIL;
}

HRESULT Engine::RemoveTrack(std::int32_t track) {
    Timeline* found = Enter(FindTimeline(), "RemoveTrack", track);
    return found != nullptr ? RemoveAt(found->tracks, track) : E_FAIL;
}

// The position counts in the list without the moved track. For tracks A, B, C, moving 0 to 1 gives
// B, A, C; moving 0 to 2 finds only two tracks left, appends, and gives B, C, A.
HRESULT Engine::MoveTrack(std::int32_t track, std::int32_t position) {
    Track* found = Enter(FindTrack(track), "MoveTrack", track, position);
    if (found == nullptr) {
        return E_FAIL;
    }
    // The track must be taken out before its slot is erased, and `found` is no longer valid after
    // that. RemoveAt cannot refuse here, since FindTrack has already found this index in the
    // selected timeline.
    Track moved = std::move(*found);
    RemoveAt(FindTimeline()->tracks, track);
    return InsertAt(FindTimeline()->tracks, position, std::move(moved));
}

std::int32_t Engine::GetTrackCount(std::int32_t timeline) {
    const Timeline* found = Enter(FindTimeline(timeline), "GetTrackCount", timeline);
    return found != nullptr ? CountOf(found->tracks) : 0;
}

HRESULT Engine::GetTrackInfo(std::int32_t track, ENGINE_TRACK_INFO* info, std::int32_t timeline) {
    const Track* found = Enter(FindTrack(track, timeline), "GetTrackInfo", track, timeline);
    return found != nullptr ? Give(info, {found->type}) : E_FAIL;
}

HRESULT Engine::SetTrackVolume(std::int32_t track, float gain) {
    Track* found = Enter(FindTrack(track), "SetTrackVolume", track, gain);
    return found != nullptr ? Give(&found->gain, gain) : E_FAIL;
}

HRESULT Engine::GetTrackVolume(std::int32_t track, float* gain, std::int32_t timeline) {
    const Track* found = Enter(FindTrack(track, timeline), "GetTrackVolume", track, timeline);
    return found != nullptr ? Give(gain, found->gain) : E_FAIL;
}

HRESULT Engine::SetTrackState(std::int32_t track, std::uint32_t state) {
    Track* found = Enter(FindTrack(track), "SetTrackState", track, state);
    // The new state replaces the old one as a whole; bits are not merged.
    return found != nullptr ? Give(&found->state, state) : E_FAIL;
}

std::uint32_t Engine::GetTrackState(std::int32_t track, std::int32_t timeline) {
    const Track* found = Enter(FindTrack(track, timeline), "GetTrackState", track, timeline);
    return found != nullptr ? found->state : 0;
}

// Clips

HRESULT Engine::InsertClip(std::int32_t track, std::int32_t position, IKelvoClipAttributes* attributes) {
    // Looked up without Enter, because the waiting transitions have to be taken off the track
    // before the call can be refused.
    Track* found = FindTrack(track);
    // A refused clip takes its transitions with it, or they would go to its neighbour.
    const auto transitions =
        found != nullptr ? std::exchange(found->waitingTransitions, {}) : std::vector<Ref<Transition>>();
    const ClipAttributes* source = ClipAttributes::From(attributes);
    // Enter stands first in the condition so that the call is noted even when the attributes are
    // refused. Content without a record is turned down here and in SetClipInfo.
    if (Enter(found, "InsertClip", track, position) == nullptr || source == nullptr ||
        !source->Content().record) {
        return E_FAIL;
    }
    // The clip starts with its own copy of initialVolumeKeys, so later key edits do not reach the
    // engine's list.
    Clip clip{source->Content(), initialVolumeKeys};
    AttachTransitions(transitions, clip);
    return InsertAt(found->clips, position, std::move(clip));
}

HRESULT Engine::RemoveClip(std::int32_t track, std::int32_t clip) {
    Track* found = Enter(FindTrack(track), "RemoveClip", track, clip);
    // Later clips on the track move down by one index.
    return found != nullptr ? RemoveAt(found->clips, clip) : E_FAIL;
}

std::int32_t Engine::GetClipCount(std::int32_t track, std::int32_t timeline) {
    const Track* found = Enter(FindTrack(track, timeline), "GetClipCount", track, timeline);
    return found != nullptr ? CountOf(found->clips) : 0;
}

HRESULT Engine::GetClipRange(std::int32_t track, std::int32_t clip, Time* start, Time* stop) {
    // The times come from the clip's record. Clips stand in the order they were inserted, and
    // nothing here sorts them by time.
    const Clip* found = Enter(FindClip(track, clip), "GetClipRange", track, clip);
    if (found == nullptr) {
        return E_FAIL;
    }
    *start = found->Info().cnsTLBegin;
    *stop = found->Info().cnsTLEnd;
    return S_OK;
}

HRESULT Engine::SetClipInfo(std::int32_t track, std::int32_t clip, IKelvoClipAttributes* attributes) {
    // The pointer is narrowed to the content part on purpose: the assignment below replaces that
    // part only, and the clip's volume keys survive.
    ClipContent* found = Enter(FindClip(track, clip), "SetClipInfo", track, clip);
    const ClipAttributes* source = ClipAttributes::From(attributes);
    if (found == nullptr || source == nullptr || !source->Content().record) {
        return E_FAIL;
    }
    *found = ClipContent(source->Content());
    return S_OK;
}

HRESULT Engine::GetClipInfo(std::int32_t track, std::int32_t clip, IKelvoClipAttributes* attributes,
                            std::int32_t timeline) {
    const ClipContent* found = Enter(FindClip(track, clip, timeline), "GetClipInfo", track, clip, timeline);
    ClipAttributes* target = ClipAttributes::From(attributes);
    if (found == nullptr || target == nullptr) {
        return E_FAIL;
    }
    // Fills the caller's own attributes object instead of creating one.
    target->Assign(*found);
    return S_OK;
}

HRESULT Engine::SetClipMute(std::int32_t track, std::int32_t clip, std::uint32_t mute) {
    Clip* found = Enter(FindClip(track, clip), "SetClipMute", track, clip, mute);
    return found != nullptr ? Give(&found->mute, mute) : E_FAIL;
}

std::uint32_t Engine::GetClipMute(std::int32_t track, std::int32_t clip, std::int32_t timeline) {
    const Clip* found = Enter(FindClip(track, clip, timeline), "GetClipMute", track, clip, timeline);
    return found != nullptr ? found->mute : 0;
}

// Volume keys

HRESULT Engine::InsertVolumeKey(std::int32_t track, std::int32_t clip, std::int32_t index, Time time,
                                float gain) {
    Clip* found = Enter(FindClip(track, clip), "InsertVolumeKey", track, clip, index, time, gain);
    // The index alone decides the place; the time is not used for sorting. With two keys, index 1
    // inserts between them, and 2 or -1 appends.
    return found != nullptr ? InsertAt(found->volumeKeys, index, {time, gain}) : E_FAIL;
}

HRESULT Engine::RemoveVolumeKey(std::int32_t track, std::int32_t clip, std::int32_t index) {
    Clip* found = Enter(FindClip(track, clip), "RemoveVolumeKey", track, clip, index);
    return found != nullptr ? RemoveAt(found->volumeKeys, index) : E_FAIL;
}

std::int32_t Engine::GetVolumeKeyCount(std::int32_t track, std::int32_t clip, std::int32_t timeline) {
    const Clip* found = Enter(FindClip(track, clip, timeline), "GetVolumeKeyCount", track, clip, timeline);
    return found != nullptr ? CountOf(found->volumeKeys) : 0;
}

HRESULT Engine::GetVolumeKey(std::int32_t track, std::int32_t clip, std::int32_t index, Time* time, float* gain,
                             std::int32_t timeline) {
    const Clip* found = Enter(FindClip(track, clip, timeline), "GetVolumeKey", track, clip, index, timeline);
    // The key is looked up after Enter, so a bad index is noted too. The outputs are written only
    // when the key exists.
    const VolumeKey* key = found != nullptr ? ElementAt(found->volumeKeys, index) : nullptr;
    if (key == nullptr) {
        return E_FAIL;
    }
    *time = key->time;
    *gain = key->gain;
    return S_OK;
}

HRESULT Engine::ResetVolumeKeys(std::int32_t track, std::int32_t clip) {
    Clip* found = Enter(FindClip(track, clip), "ResetVolumeKeys", track, clip);
    // Leaves the clip without keys; initialVolumeKeys is not applied again.
    return found != nullptr ? Give(&found->volumeKeys, {}) : E_FAIL;
}

// The project format

HRESULT Engine::GetFormat(std::uint32_t* width, std::uint32_t* height, std::uint32_t* aspectX,
                          std::uint32_t* aspectY) {
    if (Calls().Fails("GetFormat")) {
        return E_FAIL;
    }
    *width = format.width;
    *height = format.height;
    *aspectX = format.aspectX;
    *aspectY = format.aspectY;
    return S_OK;
}

HRESULT Engine::GetFrameRate(float* framesPerSecond) {
    return LoggedGet("GetFrameRate", framesPerSecond, format.frameRate);
}

HRESULT Engine::SetProperty(ProjectProperty property, const void* value, std::uint32_t size) {
    std::uint32_t number = 0;
    // Malformed arguments return before the call is noted, unlike in most methods here. The size
    // has to be exactly four bytes.
    if (value == nullptr || size != sizeof number) {
        return E_INVALIDARG;
    }
    // Copied bytewise because the caller's pointer has no type and need not be aligned.
    std::memcpy(&number, value, sizeof number);
    // The map's index operator adds a property that was not there yet, after which GetProperty can
    // find it.
    return Calls().Fails("SetProperty", property, number) ? E_FAIL : Give(&format.properties[property], number);
}

HRESULT Engine::GetProperty(ProjectProperty property, void* value, std::uint32_t size) {
    const auto found = format.properties.find(property);
    // Fails stands first so that reading an unknown property is noted as well. A property that was
    // never set, or a wrong size, gives E_FAIL and leaves the caller's memory untouched.
    if (Calls().Fails("GetProperty", property) || found == format.properties.end() ||
        size != sizeof found->second) {
        return E_FAIL;
    }
    std::memcpy(value, &found->second, size);
    return S_OK;
}

}  // namespace orvi::standin
