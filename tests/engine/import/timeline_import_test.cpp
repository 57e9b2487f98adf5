/*
 * Checks how the tracks, clips and 3D template of the engine's main timeline are carried into the
 * saved document, and what happens to those that cannot be kept. Saved ids are engine indices, so
 * a gap in them shows which track or clip was left out. Tests that expect everything needed to
 * arrive use host.Save; those that expect a loss go through SaveWithLoss, which demands S_FALSE
 * from the capture and then still reads the document.
 */
#include <memory>

#include "engine/import/import_fixture.h"

namespace orvi::test {
namespace {

using testing::ElementsAre;

class TimelineImport : public ImportTest {
protected:
    /// The document of a capture that reports a loss.
    SavedXml SaveWithLoss() {
        // NewProject takes the capture here and must run before GetText. S_FALSE is a success
        // code, so a loss does not stop the document from being made.
        EXPECT_EQ(host->NewProject(), S_FALSE);
        return host.GetText().Xml();
    }
};

TEST_F(TimelineImport, TracksKeepTheirEngineIndexAndUnknownOnesAreSkipped) {
    AddTrack(kVideoTrack).state = 0;
    // A track of type 4 is skipped without moving up the ones behind it, so the ids jump from 0 to
    // 2.
    AddTrack(static_cast<EngineTrackType>(4));
    AddTrack(kAudioTrack).gain = 0.25F;
    AddTrack(kEffectTrack);
    host.engine.timelines.front().cachePaths.video = u"/cache/video";

    const SavedXml saved = host.Save();
    EXPECT_THAT(saved.Values(kSavedTrack + "/@ID"), ElementsAre("0", "2", "3"));
    EXPECT_THAT(saved.Values(kSavedTrack + "/@TYPE"), ElementsAre("1", "2", "3"));
    EXPECT_THAT(saved.Values(kSavedTrack + "/@TRACKVALID"), ElementsAre("0", "1", "1"));
    // The number is compared and not its text, so the format of the gain does not matter.
    EXPECT_EQ(std::stod(saved.Value(kSavedTrack + "/@FGAIN")), 0.25);
    // VBufLen is the length of the path: /cache/video has 12 characters. No audio path was set, so
    // ABufLen is 0.
    EXPECT_EQ(Describe(saved.First("TITLE/TIMELINE"), {"VBufLen", "VCacheFilePath", "ABufLen"}),
              "12|/cache/video|0");
    EXPECT_EQ(std::stod(saved.Value("TITLE/TIMELINE/@FRAMERATE")), 25);
}

TEST_F(TimelineImport, Template3DIsCopiedWhole) {
    const Template3DKeyFrame keys[] = {{10, 20}, {30, 40}};
    const std::uint8_t data[] = {1, 2, 3};
    // Longer than the 259 characters that are kept of a name given by pointer.
    const Text longName(300, u'p');
    ENGINE_3DTEMPLATE_INFO info{.cnsStart = 1,
                                .cnsStop = 2,
                                .pwszPreRenderFile = longName.c_str(),
                                .pwszPreRenderMaskFile = u"mask.avi",
                                .pwszBackgroundFile = u"sky.avi",
                                .dwBackgroundStretchMode = 3,
                                .cnsBackgroundMediaStart = 4,
                                .cnsBackgroundMediaStop = 5,
                                .bBackgroundRepeat = 1,
                                .dwSrcStereoType = 6,
                                .dwAspectRatioX = 7,
                                .dwAspectRatioY = 8,
                                .dwPreRenderVideoStretchMode = 9,
                                .dwSubTextureStretchMode = 10,
                                .dwPreferSetting = 11,
                                .bEnable3DSceneFovX = 1,
                                .cnsMediaStart = 12,
                                .cnsMediaStop = 13,
                                .dwKeyFrameCount = 2,
                                .pKeyFrames = keys,
                                .pData = data,
                                .dwDataSize = 3};
    // Filling the whole array leaves no terminator, so reading has to end at the array's own size.
    std::fill(std::begin(info.szFileName), std::end(info.szFileName), u'n');
    host.engine.timelines.front().template3D = std::make_shared<standin::Template3D>(info);

    const SavedXml saved = host.Save();
    const std::string clip = "TITLE/TIMELINE/_3DTEMPLATE/CLIP";
    EXPECT_EQ(
        Describe(saved.First(clip), {"START", "STOP", "PRERENDERMASKFILENAME", "SRCSTEREOTYPE", "ASPECTRATIO_X",
                                     "ASPECTRATIO_Y", "PRERENDERVIDEOSTRETCHMODE", "SUBTEXTURESTRETCHMODE",
                                     "PREFERSETTING", "ENABLE3DSCENEFOVX", "MEDIASTART", "MEDIASTOP", "DATA"}),
        "1|2|mask.avi|6|7|8|9|10|11|TRUE|12|13|AQID");
    // The array gives all of its 260 characters. The name behind a pointer is cut to 259, which
    // leaves room for a terminator in a field of 260.
    EXPECT_EQ(saved.Value(clip + "/@FILENAME"), std::string(260, 'n'));
    EXPECT_EQ(saved.Value(clip + "/@PRERENDERFILENAME"), std::string(259, 'p'));
    EXPECT_EQ(Describe(saved.First(clip + "/BACKGROUNDVIDEO/FILE"),
                       {"NAME", "STRETCHMODE", "MEDIASTART", "MEDIASTOP", "REPEAT"}),
              "sky.avi|3|4|5|TRUE");
    // The second number of each key frame is its duration, hence 20 and 40 from {10, 20} and {30,
    // 40}.
    EXPECT_THAT(saved.Values(clip + "/EX_KEYFRAMES/KeFrame/@KEYFRAME_DURATION"), ElementsAre("20", "40"));
}

TEST_F(TimelineImport, ClipThatItsTrackCannotHoldIsLeftOutAlone) {
    standin::Track& track = AddTrack(kAudioTrack);
    track.Add(AudioRecord(song.c_str()));
    // A video clip is a known kind but does not belong on an audio track. The record of kind 4
    // after it fits no track.
    track.Add(VideoRecord(film.c_str()));
    track.Add(NewRecord(static_cast<EngineClipType>(4)));
    track.Add(AudioRecord(song.c_str()));

    const SavedXml saved = SaveWithLoss();
    // The clips around the two lost ones keep their indices, 0 and 3.
    EXPECT_THAT(saved.Values(kSavedClip + "/@ID"), ElementsAre("0", "3"));
    // A clip that is left out must not leave an object for its film in the library.
    EXPECT_EQ(saved.Count("LIBRARY/VIDEOSLOT/VIDEOOBJECT"), 0U);
}

TEST_F(TimelineImport, EmptyRecordIsLeftOutWithoutLossButOneWithContentIsALoss) {
    // Old projects put records of no kind on their tracks; only one of a kind, or a valid one, holds something.
    const struct {
        EngineClipType type;
        std::uint32_t valid;
        HRESULT result;
    } cases[] = {
        {TYPE_NONE, 0, S_OK},
        {TYPE_NONE, 1, S_FALSE},
        {static_cast<EngineClipType>(4), 0, S_FALSE},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(testing::Message() << test.type << " " << test.valid);
        // Each case starts without the track of the case before, so the good clip is always the
        // first and has id 0.
        host.engine.timelines.front().tracks.clear();
        standin::Track& track = AddTrack(kVideoTrack);
        track.Add(VideoRecord(film.c_str()));
        track.Add(ENGINE_CLIP_INFO{.dwClipType = test.type, .bValid = test.valid});
        EXPECT_EQ(host->NewProject(), test.result);
        EXPECT_THAT(host.GetText().Xml().Values(kSavedClip + "/@ID"), ElementsAre("0"));
    }
}

TEST_F(TimelineImport, FailedReadIsReportedAsALoss) {
    for (int i = 0; i < 3; ++i) {
        standin::Track& track = AddTrack(kVideoTrack);
        track.Add(VideoRecord(film.c_str()));
        track.Add(VideoRecord(film.c_str()));
    }
    // Each track holds two clips, so the fourth read is the second clip of track 1. That one
    // failure costs the whole track, while track 2 is still read.
    standin::Calls().FailNth("GetClipInfo", 4);
    EXPECT_THAT(SaveWithLoss().Values(kSavedTrack + "/@ID"), ElementsAre("0", "2"));

    // A failed track read ends the walk: track 2 is missing too, although nothing failed there.
    standin::Calls().FailNth("GetTrackInfo", 2);
    EXPECT_THAT(SaveWithLoss().Values(kSavedTrack + "/@ID"), ElementsAre("0"));
}

TEST_F(TimelineImport, VirtualCutWithABlockOfTheWrongSizeLosesItsTrack) {
    // The cuts below refer to timeline 1, so it has to exist. Otherwise the loss could have
    // another cause than the block.
    host.engine.timelines.emplace_back();
    // The block has the same size in both cases, but how much is needed depends on the kind: it is
    // too small for 0 and enough for 2.
    VirtualCutUserData tooShortForItsKind{.dwQplType = 0};
    ENGINE_CLIP_INFO info = WithUserData(NewRecord(TYPE_VIRTUALCUT), tooShortForItsKind);
    info.virtualCut = {.dwRefTimeline = 1};
    AddTrack(kVideoTrack).Add(info);
    // Both records point to this one variable. The first track is lost all the same, so it must
    // have been added with the value 0 it had then.
    tooShortForItsKind.dwQplType = 2;
    AddTrack(kVideoTrack).Add(info);

    const SavedXml saved = SaveWithLoss();
    EXPECT_THAT(saved.Values(kSavedTrack + "/@ID"), ElementsAre("1"));
    EXPECT_EQ(saved.Count(kSavedClip + "/CLIP_EXTRA_DATA/PARAM"), 0U);
}

}  // namespace
}  // namespace orvi::test
