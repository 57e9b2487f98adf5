/*
 * Composes oversized projects by repeating short pieces, and pairs each with the outcome that a
 * load should have. CostlyProjects is the root: it makes the library with the film as object 0,
 * gives it to the builders whose clips need it, and gathers the texts with their names and
 * verdicts. The builders work from the inside out: tables go into effects or transitions, those
 * into clips or tracks, and these into a ProjectXml that is turned into text. All the texts are in
 * memory together when the list is returned.
 */
#include "support/costly_projects.h"

#include "support/binary_project.h"
#include "support/old_project_xml.h"
#include "support/project_xml.h"

namespace orvi::test {
namespace {

constexpr std::size_t kTableKeys = 33;

// Reserving the whole length first spares the text from being copied again and again as it grows
// to a million pieces. Zero repetitions give an empty text.
std::string Repeated(std::string_view piece, std::size_t times) {
    std::string text;
    text.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i) {
        text += piece;
    }
    return text;
}

/// A video clip whose user data counts key frames of every kind, and stores none of them.
std::string ClaimedKeyFramesClipXml(Time start) {
    // Six counts of 4,096 claim 24,576 key frames for one clip.
    std::string counts;
    for (const char* kind : {"PRISMWARDEN", "STABLIZER", "DENOISE", "VQHD", "VQ3D", "S3DADJUST"}) {
        counts += ParamXml("ORVI_VIDEO_" + std::string(kind) + "_KEYFRAME_COUNT", "4096", "UNSIGNED_INT");
    }
    return ClipXml("VIDEO", 0, start, start + kSecond, R"(USERDATATYPE="13")", ExtraDataXml(counts));
}

std::string CurrentEffectXml(const std::string& table) {
    return ElementXml("EFFECT", AttributeXml("GUID", "glow"), table);
}

std::string CurrentTransitionXml(const std::string& table) {
    // The raw string opens with a blank because it is joined directly to the attribute before it.
    return ElementXml("TRANSITION",
                      AttributeXml("GUID", "plugin\\Fade") + AttributeXml("START", 0) +
                          AttributeXml("STOP", kSecond) + R"( TRANSITIONNAME="PRETRANSITION")",
                      table);
}

/// A film clip with one table of each model, as an effect and as a transition.
std::vector<CostlyProject> WideTables(const std::string& library, std::size_t params, const std::string& size) {
    // For 200,000 parameters this is one element with 33 keys and 199,999 empty PARAM elements of
    // 8 bytes. All four projects embed the same text, so they differ only in the model and in what
    // carries the table.
    const std::string table = SparseTableXml(params, kTableKeys);
    const auto current = [&](const std::string& children) {
        return ProjectXml{.library = library,
                          .tracks = TrackXml(kVideoTrack, ClipXml("VIDEO", 0, 0, kSecond, "", children))}
            .ToString();
    };
    // An old effect lies inside the clip, but an old transition is its sibling on the track, hence
    // two separate places for children.
    const auto old = [&](const std::string& clipChildren, const std::string& trackChildren) {
        const std::string clip = OldClipXml(0, 0, kSecond, "", clipChildren) + trackChildren;
        return ProjectXml{.version = "0700", .library = library, .tracks = OldGroupsXml(MainVideoXml(0, clip))}
            .ToString();
    };
    return {
        {"an effect of " + size + " empty parameters", current(CurrentEffectXml(table))},
        {"a transition of " + size + " empty parameters", current(CurrentTransitionXml(table))},
        {"an old effect of " + size + " empty parameters", old(OldEffectXml("glow", 0, kSecond, table), "")},
        {"an old transition of " + size + " empty parameters",
         old("", OldTransitionXml("fade", 0, kSecond, table))},
    };
}

/// Clips of one second that all lie under one transition on the B track of the main video.
std::string SharedTransitionXml(const std::string& library, const std::string& version, std::size_t clipsOnA,
                                std::size_t clipsOnB) {
    // Every clip has the span of the transition, 0 to one second, so all of them meet it. The text
    // stores the 1,000 parameters once; a copy for each of 300 clips would make 300,000.
    const std::string clip = OldClipXml(0, 0, kSecond);
    const std::string transition = OldTransitionXml("fade", 0, kSecond, SparseTableXml(1000, kTableKeys));
    // The transition is joined to the clips of the B track, so it stays there even when A has no
    // clips.
    return ProjectXml{.version = version,
                      .library = library,
                      .tracks = OldGroupsXml(
                          MainVideoXml(0, Repeated(clip, clipsOnA), Repeated(clip, clipsOnB) + transition))}
        .ToString();
}

std::string ManyTablesXml(const std::string& library, int tables) {
    const std::string effect = CurrentEffectXml(KeyTableXml(1000, 1000));
    std::string clips;
    for (int clip = 0; clip < tables; ++clip) {
        // Clip n runs from second n to n + 1, so the clips touch without overlapping. Each one
        // stores the whole table again.
        clips += ClipXml("VIDEO", 0, clip * kSecond, (clip + 1) * kSecond, "", effect);
    }
    return ProjectXml{.library = library, .tracks = TrackXml(kVideoTrack, clips)}.ToString();
}

/// Each asks the engine for a timeline or a track that it keeps until the load is over.
std::string EmptyTimelinesXml(std::size_t timelines) {
    return ProjectXml{.title = Repeated("<TIMELINE/>", timelines)}.ToString();
}

std::string EmptyOldTracksXml(std::size_t tracks) {
    std::string children;
    for (std::size_t id = 0; id < tracks; ++id) {
        // Each track gets an ID of its own, which a piece from Repeated could not have.
        children += "<TRACK" + AttributeXml("ID", static_cast<std::int64_t>(id)) + "/>";
    }
    return ProjectXml{.version = "0700", .tracks = OldGroupsXml(children)}.ToString();
}

std::string VideoXml(std::int64_t id, TextView film, std::string_view children = {}) {
    return ElementXml("VIDEOOBJECT",
                      AttributeXml("ID", id) + AttributeXml("SRC", film) + AttributeXml("MUTE", "FALSE"),
                      children);
}

std::string ManyVideosXml(TextView film, std::size_t videos) {
    std::string objects;
    for (std::size_t id = 0; id < videos; ++id) {
        // The objects differ in ID but share one film, so a single media file serves any number of
        // videos.
        objects += VideoXml(static_cast<std::int64_t>(id), film);
    }
    return ProjectXml{.library = ElementXml("VIDEOSLOT", "", objects)}.ToString();
}

}  // namespace

std::string EmptyScenesXml(TextView film, std::size_t scenes) {
    return ProjectXml{.library = ElementXml("VIDEOSLOT", "", VideoXml(0, film, Repeated("<SCENE/>", scenes)))}
        .ToString();
}

std::string EmptyChapterPointsXml(std::size_t points) {
    return ProjectXml{.title = ElementXml("CHAPTER", "", Repeated("<ENTRYPOINT/>", points))}.ToString();
}

std::string SparseTableXml(std::size_t params, std::size_t keys) {
    std::string first;
    for (std::size_t key = 0; key < keys; ++key) {
        // Key n lies at time n and has the value n, so no two keys share a time.
        first += LinearXml(static_cast<Time>(key), std::to_string(key));
    }
    // The test for 0 keeps params - 1 from wrapping round to a huge unsigned count. With 3
    // parameters and 2 keys the result is P with keys at 0 and 1, then two empty elements.
    return params == 0 ? "" : ParamXml("P", "", "INT", first) + Repeated("<PARAM/>", params - 1);
}

std::string EmptySlidesXml(TextView film, std::size_t slides) {
    // One clip holds all the slides. The element from ExtraDataXml comes on top of the count, so
    // 100,000 slides give 100,001 CLIP_EXTRA_DATA elements.
    const std::string clip = ClipXml("TEMPLATE", 0, 0, kSecond, R"(USERDATATYPE="26")",
                                     Repeated("<CLIP_EXTRA_DATA/>", slides) + ExtraDataXml(""));
    return ProjectXml{.library = VideoObjectXml(0, film), .tracks = TrackXml(kVideoTrack, clip)}.ToString();
}

std::vector<CostlyProject> CostlyProjects(TextView film) {
    const std::string library = VideoObjectXml(0, film);
    std::string claimingClips;
    for (int clip = 0; clip < 200; ++clip) {
        // The clips lie end to end and claim 200 x 24,576 = 4,915,200 key frames in all. As none
        // is stored, the project is expected to fit.
        claimingClips += ClaimedKeyFramesClipXml(clip * kSecond);
    }
    std::vector<CostlyProject> projects = {
        {"200 clips that claim key frames",
         ProjectXml{.library = library, .tracks = TrackXml(kVideoTrack, claimingClips)}.ToString(), true},
    };
    // Two sizes with four carriers each add eight projects. The elements of a braced list are
    // const, so the texts are copied, not moved.
    for (auto& wide : {WideTables(library, 200'000, "200,000"), WideTables(library, 1'000'000, "1,000,000")}) {
        projects.insert(projects.end(), wide.begin(), wide.end());
    }
    // The 0700 project leaves A empty, while the 0500 one below has 300 clips on each track, 600
    // in all.
    projects.push_back({"a transition under 300 clips of the B track of a 0700 project",
                        SharedTransitionXml(library, "0700", 0, 300)});
    projects.push_back({"a transition under 300 clips of A and B of a 0500 project",
                        SharedTransitionXml(library, "0500", 300, 300)});
    // At 7,264 bytes a slide, the blocks would come to 726,400,000 bytes.
    projects.push_back(
        {"a slide show of 100,000 empty slides", EmptySlidesXml(film, 100'000), false, "CLIP_EXTRA_DATA"});
    projects.push_back(
        {"16 effects of 1,000 parameters with 1,000 keys on the first", ManyTablesXml(library, 16)});
    // The scenes take 8,900,000 bytes. The load is expected to name SCENE although this project is
    // not XML.
    projects.push_back({"a binary project of 100,000 colour scenes of 89 bytes each",
                        BinaryProject(Repeated(ColorSceneChunk(0xFF8000, kSecond), 100'000)), false, "SCENE"});
    // Records of 536 bytes would make 536,000,000 bytes out of 13,000,000 bytes of text.
    projects.push_back(
        {"1,000,000 empty chapter points", EmptyChapterPointsXml(1'000'000), false, "ENTRYPOINT"});
    projects.push_back({"a video of 700,000 empty scenes", EmptyScenesXml(film, 700'000), false, "SCENE"});
    // This one is expected to fit, so a large count of elements must not be refused for its own
    // sake.
    projects.push_back({"200,000 videos", ManyVideosXml(film, 200'000), true});
    projects.push_back({"1,000,000 empty timelines", EmptyTimelinesXml(1'000'000), false, "TIMELINE"});
    projects.push_back({"1,000,000 old tracks", EmptyOldTracksXml(1'000'000), false, "TRACK"});
    return projects;
}

}  // namespace orvi::test
