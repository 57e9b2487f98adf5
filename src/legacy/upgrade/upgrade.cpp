/*
 * Walks the old timelines down through composites, tracks and clips, and picks the rewriting
 * routine for each by the role of its track and the kind of object it shows. UpgradeOldTimelines
 * hands files over or moves paths, and ConvertLegacyTimelines then looks only at templates and
 * scripts whose files may be missing. One set of finished template objects is shared by all
 * timelines of an upgrade, because several clips can refer to the same object. The audio group is
 * visited only for a package, and after the video group of the same timeline.
 */
#include "legacy/upgrade/upgrade.h"

#include <optional>
#include <unordered_set>

#include "legacy/track_slots.h"
#include "legacy/upgrade/old_scripts.h"
#include "legacy/upgrade/original_files.h"

namespace orvi {
namespace {

constexpr std::size_t kVideoGroup = 0;
constexpr std::size_t kAudioGroup = 1;

/// The template objects whose scripts are done. In a package a second walk would hand over the new names.
using UpgradedTemplates = std::unordered_set<std::uint32_t>;

template <class Visit>
void ForEachComposite(std::vector<ORVI_COMPOSITE>& composites, const Visit& visit) {
    // Nested composites come first at every depth: if A holds B and B holds C, the visits run C,
    // B, A.
    for (ORVI_COMPOSITE& composite : composites) {
        ForEachComposite(composite.m_composites, visit);
        visit(composite);
    }
}

/// Calls `visit(ORVI_COMPOSITE&)` for each composite of a group, after those nested in it.
template <class Visit>
void ForEachComposite(ORVI_TIMELINE& timeline, std::size_t group, const Visit& visit) {
    // A timeline may have fewer groups than the one asked for. With a single group, a request for
    // the audio group at index 1 visits nothing.
    if (group < timeline.m_groups.size()) {
        ForEachComposite(timeline.m_groups[group].m_composites, visit);
    }
}

bool IsMainVideo(TrackRole role) {
    return role == TrackRole::MainVideoA || role == TrackRole::MainVideoB;
}

// The first effect alone decides, and the test for an empty list has to come before front().
bool HoldsTitles(const ORVI_COMPOSITE& composite) {
    return !composite.m_effects.empty() &&
           TrackRoleOf(composite.m_effects.front().m_szName) == TrackRole::TitleDummy;
}

/// The sound tracks of the overlays of a timeline, where a load would put them.
class PiPAudioTracks {
public:
    // With the fixed layout, m_registry stays empty and the slots come from a constant table.
    // Otherwise the tracks are numbered before MapTrackSlots reads the registry, so that the slots
    // and the later EngineIndexOf lookups use the same indices. The numbering is done on this
    // object's own registry, as the state is const.
    PiPAudioTracks(const ProjectState& state, std::size_t timeline) {
        if (!state.registeredLayout) {
            m_slots = FixedTrackSlots();
            return;
        }
        m_registry = state.registries.at(timeline);
        m_registry->NumberInIdOrder();
        m_slots = MapTrackSlots(*m_registry, state.traits.version);
    }

    bool Holds(const ORVI_TRACK& track) const {
        // The IDs of the fixed layout are the places of its tracks.
        return m_slots.IsPiPAudioTrack(m_registry ? m_registry->EngineIndexOf(track.m_nId)
                                                  : static_cast<std::int32_t>(track.m_nId));
    }

private:
    // Has a value only for a registered layout. Holds relies on this to tell whether a track ID
    // must first be turned into an engine index.
    std::optional<TrackRegistry> m_registry;
    TrackSlotTable m_slots;
};

void UpgradeVideoTrack(MediaContext& context, ORVI_TRACK& track, UpgradedTemplates& upgraded) {
    for (ORVI_CLIP& clip : track.m_clips) {
        if (context.Library().IsVirtualCutObject(clip.m_nIdRef)) {
            continue;
        }
        if (!context.Library().IsTemplateObject(clip.m_nIdRef)) {
            UpgradeVideoClip(context, clip);
            continue;
        }
        // insert() reports true only for a new ID. If two clips refer to object 7, its script is
        // walked for the first one only, while UpgradeTemplateClip below runs for both, since the
        // user data belongs to the clip.
        if (upgraded.insert(clip.m_nIdRef).second) {
            UpgradeTemplateObject(context, clip.m_nIdRef);
        }
        UpgradeTemplateClip(context, clip);
    }
}

void UpgradePiPTrack(MediaContext& context, ORVI_TRACK& track) {
    for (ORVI_CLIP& clip : track.m_clips) {
        UpgradePiPClip(context, clip);
    }
    // The scripts here belong to effects of the track itself, so they are converted once, after
    // its clips.
    ConvertTemplateBuffer(context, track.m_effects);
}

void UpgradeVideoComposite(MediaContext& context, ORVI_COMPOSITE& composite, UpgradedTemplates& upgraded) {
    for (ORVI_TRACK& track : composite.m_tracks) {
        const TrackRole role = TrackRoleOf(track.m_szName);
        if (IsMainVideo(role)) {
            UpgradeVideoTrack(context, track, upgraded);
        } else if (role == TrackRole::PiP) {
            UpgradePiPTrack(context, track);
        }
    }
    // Title scripts sit in the effects of the composite, not of a track, so they are handled
    // outside the track loop.
    if (HoldsTitles(composite)) {
        ConvertTemplateBuffer(context, composite.m_effects);
    }
}

/// Sound clips store no path, so a package only has to get their files.
void UpgradeAudioTrack(MediaContext& context, const ORVI_TRACK& track) {
    for (const ORVI_CLIP& clip : track.m_clips) {
        const ORVI_MEDIA_SOURCE* source = context.sources.FindMediaSource(clip.m_nIdRef);
        if (source != nullptr && context.Library().FindSmartSoundObject(clip.m_nIdRef) == nullptr) {
            // The returned path is dropped, as the call is made for the host callback inside
            // NewPathOf. That callback is issued only when packed, which UpgradeOldTimelines
            // checks before it comes here.
            NewPathOf(context, HostCallback_RelinkFile, source->m_szPath);
        }
    }
}

void UpgradeAudioComposite(MediaContext& context, const ORVI_COMPOSITE& composite,
                           const PiPAudioTracks& pipAudio) {
    for (const ORVI_TRACK& track : composite.m_tracks) {
        // The file of a paired track has gone with its picture.
        if (TrackRoleOf(track.m_szName) == TrackRole::Audio && !pipAudio.Holds(track)) {
            UpgradeAudioTrack(context, track);
        }
    }
}

void RelinkLegacyTemplateClips(MediaContext& context, ORVI_TRACK& track) {
    for (ORVI_CLIP& clip : track.m_clips) {
        if (context.Library().IsTemplateObject(clip.m_nIdRef)) {
            RelinkLegacyTemplateClip(context, clip);
        }
    }
}

// Chooses tracks by the same roles as UpgradeVideoComposite, but leaves clips that show no
// template object alone. The scripts of the library's template objects are not walked here either,
// so no set of finished objects is needed.
void ConvertLegacyTrackData(MediaContext& context, ORVI_COMPOSITE& composite) {
    for (ORVI_TRACK& track : composite.m_tracks) {
        const TrackRole role = TrackRoleOf(track.m_szName);
        if (IsMainVideo(role)) {
            RelinkLegacyTemplateClips(context, track);
        } else if (role == TrackRole::PiP) {
            RelinkLegacyTemplateBuffer(context, track.m_effects);
        }
    }
    if (HoldsTitles(composite)) {
        RelinkLegacyTemplateBuffer(context, composite.m_effects);
    }
}

}  // namespace

void UpgradeOldTimelines(MediaContext& context) {
    std::vector<ORVI_TIMELINE>& timelines = context.state.project.m_title.m_oldTimelines;
    UpgradedTemplates upgraded;
    // The index is needed beside the timeline itself, because PiPAudioTracks uses it to find the
    // registry of that timeline.
    for (std::size_t index = 0; index < timelines.size(); ++index) {
        ForEachComposite(timelines[index], kVideoGroup, [&](ORVI_COMPOSITE& composite) {
            UpgradeVideoComposite(context, composite, upgraded);
        });
        if (context.IsPacked()) {
            const PiPAudioTracks pipAudio(context.state, index);
            ForEachComposite(timelines[index], kAudioGroup, [&](ORVI_COMPOSITE& composite) {
                UpgradeAudioComposite(context, composite, pipAudio);
            });
        }
    }
}

void ConvertLegacyTimelines(MediaContext& context) {
    for (ORVI_TIMELINE& timeline : context.state.project.m_title.m_oldTimelines) {
        ForEachComposite(timeline, kVideoGroup,
                         [&](ORVI_COMPOSITE& composite) { ConvertLegacyTrackData(context, composite); });
    }
}

// The order matters: paths are first moved to the base folder, and only then is the host asked
// about files missing at the new places. FixUpProjectXml and RelocateProjectXml both turn packing
// off before they call this.
void UpgradeOldProject(MediaContext& context) {
    UpgradeOldTimelines(context);
    ConvertLegacyTimelines(context);
}

}  // namespace orvi
