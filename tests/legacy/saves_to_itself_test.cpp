// What the library saved from an old project loads and saves again as the same text.
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "support/old_project_xml.h"
#include "support/test_host.h"

namespace orvi::test {
namespace {

constexpr Time s = kSecond;
constexpr int kMainAudio = 1;
constexpr int kOverlay = 3;
enum Object { kFilm, kBeach, kNoFile, kSky, kGone };

class SavesToItself : public testing::Test {
protected:
    /// The first save of an old project of these main tracks, with a film from 0 to 4 s on A unless `videoA`
    /// says otherwise. The test fails unless a load and a save of it give the same text.
    SavedXml SaveTwice(const std::string& videoB, const std::string& audioB, const std::string& videoA = {},
                       const std::string& overlay = {}) {
        const std::string film = OldClipXml(kFilm, 0, 4 * s);
        const std::string tracks =
            OldGroupsXml(MainVideoXml(0, videoA.empty() ? film : videoA, videoB) + overlay,
                         MainAudioXml(kMainAudio, film, audioB));
        EXPECT_EQ(host.LoadText(ProjectXml{.version = "0700", .library = library, .tracks = tracks}), S_OK);
        const std::string first = host.SaveText();
        EXPECT_EQ(host.LoadText(first), S_OK);
        EXPECT_TRUE(host.SaveText() == first) << "the second save differs from the first";
        return SavedXml(first);
    }

    TestHost host;
    const std::string library = VideoObjectXml(kFilm, host.sandbox.Write("film.mp4")) +
                                VideoObjectXml(kBeach, host.sandbox.Write("beach.mp4")) +
                                ImageObjectXml(kNoFile, u"") + ColorObjectXml(kSky, 0x336699) +
                                VideoObjectXml(kGone, host.sandbox.Path("gone.mp4"));
    const std::string beach = OldClipXml(kBeach, 3 * s, 7 * s);
};

TEST_F(SavesToItself, AVariantOfATransitionIsSavedAsItsFamilysWithTheVariant) {
    const SavedXml saved =
        SaveTwice(beach + OldTransitionXml(R"(HOV_PlugIn.dll\DSP_TR_WipeLeft)", 3 * s, 4 * s), beach);

    const std::string transition = "TITLE/TIMELINE/TRACK/CLIP/TRANSITION";
    EXPECT_EQ(saved.Values(transition + "/@GUID"), std::vector<std::string>{R"(HOV_PlugIn.dll\DSP_TR_Wipe)"});
    EXPECT_EQ(saved.Count(transition + "/PARAM"), 2U);
    EXPECT_EQ(saved.Value(transition + "/PARAM[1]/@VALUETYPE"), "UNSIGNED_INT");
    EXPECT_EQ(saved.Values(transition + "/PARAM[1]/LINEAR/@VALUE"), (std::vector<std::string>{"2", "2"}));
}

TEST_F(SavesToItself, ATransitionParameterOfFewerKeysThanTheFirstIsValidInEachKey) {
    // Two keys on the first parameter, none on the second.
    const SavedXml saved = SaveTwice(beach + OldTransitionXml("fade", 3 * s, 4 * s, KeyTableXml(2, 2)), beach);

    const std::string params = "TITLE/TIMELINE/TRACK/CLIP/TRANSITION/PARAM";
    ASSERT_EQ(saved.Count(params), 2U);
    EXPECT_EQ(saved.Values(params + "[1]/LINEAR/@VALID"), (std::vector<std::string>{"1", "1"}));
}

TEST_F(SavesToItself, MainAudioWithoutEffectsHasTheDefaultEnvelope) {
    const SavedXml saved = SaveTwice(beach, beach);

    EXPECT_EQ(host.engine.ClipAt(kMainAudio, 1).volumeKeys,
              (std::vector<standin::VolumeKey>{{0, 1}, {4 * s, 1}}));
    EXPECT_EQ(saved.Values("TITLE/TIMELINE/TRACK/CLIP/EFFECT/PARAM/@NAME"),
              (std::vector<std::string>{"KEYFRAME", "KEYFRAME"}));
}

TEST_F(SavesToItself, APhotoThatNamesNoFileIsSavedAsTheColourClipThatStandsInForIt) {
    const SavedXml saved = SaveTwice(beach, beach, OldClipXml(kNoFile, 0, 4 * s));

    EXPECT_EQ(saved.Values("TITLE/TIMELINE/TRACK/CLIP/@STRETCHMODE"),
              (std::vector<std::string>{"STRETCH", "STRETCH", "", ""}));
    EXPECT_EQ(saved.Count("TITLE/TIMELINE/TRACK/CLIP/ATTRIBUTES"), 0U);
}

TEST_F(SavesToItself, AnOverlayThatShowsAColourInsteadOfItsMediumIsSavedAsTheColourClipThatItIs) {
    // The missing film is skipped and the beach declined; each clip has its placement in a transition.
    host.On(HostCallback_MediaMissing, [this](void*, void*) {
        host->AnswerLocateRequest(Locate_SkipAll, nullptr);
        return 0U;
    });
    const Text declined = host.sandbox.Path("beach.mp4");
    host.On(HostCallback_LocateFile, [declined](void* present, void* query) -> std::uint32_t {
        return present != nullptr && ReadField(static_cast<MediaFileQuery*>(query)->szPath) != declined;
    });
    const std::string cropped = R"( STRETCHMODE="CROP" PANOVISIONMODE="1")";
    std::string clips;
    Time start = 0;
    for (const int object : {kSky, kGone, kBeach}) {
        clips += OldClipXml(object, start, start + s, cropped) + OldTransitionXml("place", start, start + s);
        start += s;
    }

    // The old main audio asks nothing of the host, so the beach plays only on the main video.
    const SavedXml saved = SaveTwice(beach, {}, {}, OldTrackXml("PIP", kOverlay, clips));

    const std::string overlay = "TITLE/TIMELINE/TRACK[2]/CLIP";
    using Values = std::vector<std::string>;
    EXPECT_EQ(saved.Values(overlay + "/@STRETCHMODE"), Values(3, "STRETCH"));
    EXPECT_EQ(saved.Values(overlay + "/@PANOVISIONMODE"), Values(3, "0"));
    EXPECT_EQ(saved.Values(overlay + "/@USERDATATYPE"), Values(3, "17"));
}

}  // namespace
}  // namespace orvi::test
