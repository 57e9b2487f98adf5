// Titles and effect clips are stored as the effects of a composite. A dummy among them names the track of those
// that follow it.
#include <optional>

#include "base/number_text.h"
#include "engine/clip_insertion.h"
#include "engine/user_data/defaults.h"
#include "legacy/build/clip_effects.h"
#include "legacy/build/template_builders.h"
#include "legacy/build/template_params.h"
#include "project/track_registry.h"

namespace orvi {
namespace {

constexpr TemplateIdParams kTitleIdParams{u"ID_TITLE_QYTEMPLATEID", u"ID_TITLE_QYPARENTTEMPLATEID"};
constexpr float kTitleThumbnailProgress = 0.5F;

/// Nothing for a track that is neither the first nor the second title track.
std::optional<EngineUserDataType> TitleTypeOf(const TrackSlotTable& slots, std::int32_t track) {
    if (track == slots.title[1]) {
        return EngineUserDataType::TitleAlternate;
    }
    return track == slots.title[0] ? std::optional(EngineUserDataType::Title) : std::nullopt;
}

/// Gives the title's alias, which lives as long as the record.
TextView FillTitle(OldBuild& build, const ORVI_EFFECT& effect, std::int32_t titleTrack,
                   CEngineClipInfo& record) {
    const std::optional<EngineUserDataType> type = TitleTypeOf(build.slots, titleTrack);
    if (!type) {
        TemplateUserData unused{};
        ReadTemplateParams(build, effect, kTitleIdParams, record, unused);
        return {};
    }
    TemplateUserData& userData = InitTitleUserData(record, *type).common;
    userData.fThumbnailProgress = kTitleThumbnailProgress;
    ReadTemplateParams(build, effect, kTitleIdParams, record, userData);
    return ReadField(userData.szAlias);
}

}  // namespace

void BuildTitleTrack(OldBuild& build, const ORVI_COMPOSITE& composite) {
    const std::size_t count = composite.m_effects.size();
    // The track that the last dummy named, whose role tells what the titles after it are, and its stored ID.
    std::int32_t titleTrack = build.slots.title[0];
    auto titleTrackId = static_cast<std::uint32_t>(titleTrack);
    std::int32_t position = 0;
    for (const ORVI_EFFECT& effect : composite.m_effects) {
        if (build.IsAborted()) {
            return;
        }
        if (TrackRoleOf(effect.m_szName) == TrackRole::TitleDummy) {
            titleTrackId = ParseUInt(effect.m_szGuid);
            titleTrack = build.TrackNamedBy(titleTrackId);
            continue;
        }
        const std::int32_t track =
            build.HasFixedLayout() && !build.Traits().since0500 ? build.slots.title[0] : titleTrack;
        if (!build.Traits().since0300) {
            // Titles this old have no script that could be read, so the engine gets a record without a type,
            // which no save can hold: the host learns that the title is lost, wherever the record went.
            CEngineClipInfo record(build.context.Records());
            InsertTemplateEffect(build, effect, record, {track, position++}, {}, count, {.isStored = false});
            ReportClipNotBuilt(build.context, titleTrackId, effect.m_cnsStart);
        } else if (titleTrack != build.slots.title[2] || TitleTypeOf(build.slots, titleTrack)) {
            // Those of the third title track are time codes, and belong to the main video.
            CEngineClipInfo record(build.context.Records(), TYPE_TEMPLATE, effect.m_cnsStart, effect.m_cnsStop);
            const TextView alias = FillTitle(build, effect, titleTrack, record);
            InsertTemplateEffect(build, effect, record, {track, position++}, alias, count,
                                 {.storedTrack = titleTrackId});
        } else if (!build.titleEffects.HasCollected(composite)) {
            ReportClipNotBuilt(build.context, titleTrackId, effect.m_cnsStart);
        }
    }
}

void BuildEffectTrack(OldBuild& build, const ORVI_COMPOSITE& composite) {
    std::int32_t trackId = kNoTrack;
    std::int32_t position = 0;
    for (const ORVI_EFFECT& effect : composite.m_effects) {
        if (TrackRoleOf(effect.m_szName) == TrackRole::EffectDummy) {
            trackId = ParseInt(effect.m_szGuid);
            continue;
        }
        CEngineClipInfo record(build.context.Records(), TYPE_EFFECT, effect.m_cnsStart, effect.m_cnsStop);
        if (FillEffectDescriptor(build, effect, record.Info().effect, record.Arena())) {
            const auto storedTrack = static_cast<std::uint32_t>(trackId);
            const std::int32_t track = build.EngineTrackOf(storedTrack, build.slots.effect);
            InsertEngineClip(build.context, record, {track, position++}, {.storedTrack = storedTrack});
        }
    }
}

}  // namespace orvi
