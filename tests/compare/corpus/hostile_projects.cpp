// Small forms of projects that claim more than their files hold: enough to show what a load makes of them,
// each loaded within a second or two.
#include "corpus/corpus.h"
#include "media/clip_pieces.h"
#include "support/old_project_xml.h"

namespace orvi::compare {
namespace {

using namespace orvi::test;

constexpr int kFilm = 0;

std::string Library() {
    return VideoObjectXml(kFilm, StoredMedium("film.mp4"));
}

/// An old project is also converted, since the upgrade copies what its clips share.
CorpusProject Hostile(const std::string& name, const ProjectXml& project) {
    return {"hostile-" + name, "project.xml", project.ToString(),
            project.version < "0800" ? kOldHostileScenarios : kHostileScenarios};
}

std::string FilmClips(std::size_t count, std::string_view children = {}) {
    std::string clips;
    for (std::size_t i = 0; i < count; ++i) {
        const auto start = static_cast<Time>(i) * kSecond;
        clips += ClipXml("VIDEO", kFilm, start, start + kSecond,
                         AttributeXml("ID", static_cast<std::int64_t>(i)), children);
    }
    return clips;
}

std::string OldFilmClips(std::size_t count, std::size_t first) {
    std::string clips;
    for (std::size_t i = first; i < first + count; ++i) {
        const auto start = static_cast<Time>(2 * i) * kSecond;
        clips += OldClipXml(kFilm, start, start + 2 * kSecond);
    }
    return clips;
}

/// Six key-frame counts of 4,096 on each of two clips, and no key behind them.
CorpusProject KeyFrameCounts() {
    std::string counts;
    for (const char* family : {"PRISMWARDEN", "STABLIZER", "DENOISE", "VQHD", "VQ3D", "S3DADJUST"}) {
        counts += ParamXml("ORVI_VIDEO_" + std::string(family) + "_KEYFRAME_COUNT", "4096", "UNSIGNED_INT");
    }
    return Hostile("key-frame-counts",
                   {.library = Library(), .tracks = TrackXml(kVideoTrack, FilmClips(2, ExtraDataXml(counts)))});
}

std::string Effect(std::string_view params) {
    return ElementXml("EFFECT", R"(ID="1" NAME="Blur" GUID="Basic\Blur" START="0" STOP="10000000")", params);
}

/// An effect, a transition and an old effect of 5,000 empty parameters, 33 keys on the first.
std::vector<CorpusProject> EmptyParameters() {
    const std::string table = KeyTableXml(5'000, 33);
    const ProjectXml oldModel{
        .version = "0700",
        .library = Library(),
        .tracks = OldGroupsXml(
            MainVideoXml(0, OldClipXml(kFilm, 0, kSecond, {}, OldEffectXml("blur", 0, kSecond, table)),
                         OldClipXml(kFilm, kSecond, 2 * kSecond)),
            MainAudioXml(1))};
    return {Hostile("empty-params-effect",
                    {.library = Library(), .tracks = TrackXml(kVideoTrack, FilmClips(1, Effect(table)))}),
            Hostile("empty-params-transition",
                    {.library = Library(),
                     .tracks = TrackXml(kVideoTrack, FilmClips(1, TransitionXml("Basic\\Fade", table)))}),
            Hostile("empty-params-old", oldModel)};
}

/// One transition of 1,000 parameters, 33 keys on the first, under the clips of the B roll: in "0700" with one
/// clip on A and ten on B, in "0500" with ten on each.
std::vector<CorpusProject> SharedTransitions() {
    const std::string transition = OldTransitionXml("fade", kSecond, 2 * kSecond, KeyTableXml(1'000, 33));
    const auto project = [&](const char* version, std::size_t clipsOnA) {
        return ProjectXml{
            .version = version,
            .library = Library(),
            .tracks = OldGroupsXml(MainVideoXml(0, OldFilmClips(clipsOnA, 0), OldFilmClips(10, 0) + transition),
                                   MainAudioXml(1))};
    };
    return {Hostile("shared-transition-0700", project("0700", 1)),
            Hostile("shared-transition-0500", project("0500", 10))};
}

/// A slide show of 2,000 empty extra-data blocks.
CorpusProject EmptySlideShowBlocks() {
    std::string blocks;
    for (int i = 0; i < 2'000; ++i) {
        blocks += ElementXml("CLIP_EXTRA_DATA", AttributeXml("ID", i));
    }
    const std::string slideShow = TemplateClipXml(kStyleType, ScriptBytes({u"data slides"}), blocks);
    return Hostile("empty-slide-show-blocks",
                   {.library = Library(), .tracks = TrackXml(kVideoTrack, slideShow)});
}

/// Effects of 1,000 parameters, 1,000 keys on the first only: two, more keys than a load allowed for, and
/// eight, whose tables a load builds whole only past its budget.
std::vector<CorpusProject> WideEffects() {
    const std::string effect = Effect(KeyTableXml(1'000, 1'000));
    const auto project = [&](const std::string& name, std::size_t effects) {
        std::string effectsXml;
        for (std::size_t i = 0; i < effects; ++i) {
            effectsXml += effect;
        }
        return Hostile(name, {.library = Library(), .tracks = TrackXml(kVideoTrack, FilmClips(1, effectsXml))});
    };
    return {project("wide-effects", 2), project("wide-effects-past-the-budget", 8)};
}

}  // namespace

std::vector<CorpusProject> HostileProjects() {
    std::vector<CorpusProject> projects = EmptyParameters();
    for (CorpusProject& project : SharedTransitions()) {
        projects.push_back(std::move(project));
    }
    projects.push_back(KeyFrameCounts());
    projects.push_back(EmptySlideShowBlocks());
    for (CorpusProject& project : WideEffects()) {
        projects.push_back(std::move(project));
    }
    return projects;
}

}  // namespace orvi::compare
