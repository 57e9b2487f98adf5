/*
 * Checks how the clips of old main video and picture-in-picture tracks reach the engine: their
 * medium, ranges and fit, files that the host finds or gives up, effects, transitions, stored
 * extra values, time codes, overlays and particles. A test writes a small project as XML, loads
 * it, and reads the clips back from the engine by track and index. Handlers, media descriptions
 * and library entries must be in place before the load, which uses them. The main A and B tracks
 * become one engine track in order of time, so a clip's index counts both together.
 */
#include <array>
#include <sstream>

#include "base/unicode.h"
#include "legacy/old_project_fixture.h"
#include "standin/engine/media_table.h"

namespace orvi::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Type = EngineUserDataType;

class OldVideoTest : public OldProjectTest {
protected:
    // A library ID that has no entry until a test adds one. Most tests do so with
    // `AddMissingFilm`, others with an image or with an empty path.
    static constexpr int kGone = 7;

    // The assertion ends only this helper and not the calling test, which goes on after a failed
    // load. Tests that could not bear that assert the tracks or call `Load` themselves.
    void LoadMain(std::string_view a, std::string_view b = {}) { ASSERT_EQ(Load(MainVideoXml(0, a, b)), S_OK); }
    // The path lies in the sandbox, but no file is written there, so the medium is really missing.
    // It has to be called before the load.
    void AddMissingFilm() {
        project.library += VideoObjectXml(kGone, host.sandbox.Path("gone.mp4"), R"( MEDIATYPE="1")");
    }

    /// Answers the questions of the build; the media check has been told that the file is nowhere.
    void AnswerInBuild(std::uint32_t action, const Text& path = {}) {
        // Action and path are captured by value because the handler runs long after this function
        // has returned. A call with a non-null first argument gets 1 and no further answer. For
        // the others the answer is handed over first, and the result is 1 for `Locate_UsePath` and
        // 0 for an action such as `Locate_Abort`.
        host.On(HostCallback_LocateFile, [=, this](void* present, void*) -> std::uint32_t {
            if (present == nullptr) {
                host->AnswerLocateRequest(action, path.c_str());
            }
            return present != nullptr || action == Locate_UsePath;
        });
    }
};

TEST_F(OldVideoTest, TheMediumDecidesTypeFitAndAlias) {
    const std::string named = AttributeXml("NAME", "shot");
    // Stored over two tracks, the clips are expected in order of time: film 0-2, photo 2-4, red
    // 4-6, unknown medium 6-8 and film 8-9. The indexes below follow that order.
    LoadMain(
        Clip(kFilm, 0, 2, {}, named + R"( STRETCHMODE="crop" MEDIASTART="10000000" MEDIASTOP="30000000")") +
            Clip(kRed, 4, 6, {}, named) + Clip(kFilm, 8, 9, {}, R"( STRETCHMODE="CROP" PANOVISIONMODE="1")"),
        Clip(kPhoto, 2, 4) + Clip(kNotInLibrary, 6, 8, {}, named));

    EXPECT_EQ(ViewOf(VideoAt(0, 0).pwszFileName), film);
    // Times are stored in units of which 10,000,000 make a second, so the media range from
    // 10,000,000 to 30,000,000 is 1-3.
    EXPECT_EQ(Seconds(VideoAt(0, 0).cnsInPoint, VideoAt(0, 0).cnsOutPoint), "1-3");
    EXPECT_EQ(Seconds(VideoAt(0, 0).cnsSceneBegin, VideoAt(0, 0).cnsSceneEnd), "0-3600");
    // Red is in the lowest byte of the colour value.
    EXPECT_EQ(VideoAt(0, 2).dwColor, 0x0000FFU);
    EXPECT_EQ(VideoAt(0, 4).dwPanoParamA, 100U);
    // The first clip asks for "crop" and gets `Stretch`, the last asks for "CROP" and gets `Crop`,
    // so the case of the letters matters. The clip whose medium is not in the library becomes a
    // black colour, and its alias "0,0,0" replaces the stored name.
    const struct {
        Type type;
        EngineStretchMode fit;
        TextView alias;
    } expected[] = {{Type::Video, EngineStretchMode::Stretch, u"shot"},
                    {Type::VideoWithoutDuration, EngineStretchMode::PreserveAspectRatio, u""},
                    {Type::Color, EngineStretchMode::Stretch, u"shot"},
                    {Type::Color, EngineStretchMode::Stretch, u"0,0,0"},
                    {Type::Video, EngineStretchMode::Crop, u""}};
    for (std::size_t clip = 0; clip < std::size(expected); ++clip) {
        SCOPED_TRACE(clip);
        EXPECT_EQ(UserDataAt(0, clip).dwType, expected[clip].type);
        EXPECT_EQ(VideoAt(0, clip).StretchMode, expected[clip].fit);
        EXPECT_EQ(ReadField(UserDataAt(0, clip).szAlias), expected[clip].alias);
    }
}

TEST_F(OldVideoTest, AFileThatIsDeclinedOrStaysMissingLeavesAClipWithoutFile) {
    AddMissingFilm();
    // The answer 0 declines. It is given for the film as well, which exists, so a declined file
    // and a missing one are shown to end alike.
    host.Answer(HostCallback_LocateFile, 0);

    LoadMain(Clip(kFilm, 0, 2) + Clip(kGone, 4, 6), Clip(kGone, 2, 4));

    ASSERT_THAT(Tracks(), ElementsAre("V 0-2 2-4 4-6"));
    for (std::size_t clip = 0; clip < 3; ++clip) {
        EXPECT_EQ(VideoAt(0, clip).pwszFileName, nullptr);
        EXPECT_EQ(UserDataAt(0, clip).dwType, Type::Color);
        // No attributes about a missing medium are attached here, in contrast to the media without
        // a file name in the next test.
        EXPECT_THAT(host.engine.ClipAt(0, clip).items, IsEmpty());
    }
    // Three clips need two files. The second clip with the missing film relies on the first
    // answer.
    EXPECT_EQ(host.Count(HostCallback_LocateFile), 2U) << "a missing file is asked for once";
}

TEST_F(OldVideoTest, AMediumThatNamesNoFileLeavesAClipWithoutFileAndIsNotAskedFor) {
    constexpr int kOutside = 8;
    constexpr int kWithoutFolder = 9;  // No fake-image folder is set.
    // The three media fail for different reasons: an empty path, a fake-image path that climbs out
    // of its folder with "..", and one for which no folder is set.
    project.library += VideoObjectXml(kGone, u"") + ImageObjectXml(kOutside, u"ORVI://FakeImage//../x.png") +
                       ImageObjectXml(kWithoutFolder, u"ORVI://FakeImage//x.png");

    // The medium of the last clip has been given up by the first clip by then.
    LoadMain(Clip(kGone, 0, 2) + Clip(kWithoutFolder, 4, 6) + Clip(kGone, 6, 8), Clip(kOutside, 2, 4));

    ASSERT_THAT(Tracks(), ElementsAre("V 0-2 2-4 4-6 6-8"));
    // In order of time and not of storage: the clip with `kOutside` comes from the B track and
    // stands second.
    const Text stored[] = {u"", u"ORVI://FakeImage//../x.png", u"ORVI://FakeImage//x.png", u""};
    for (std::size_t clip = 0; clip < 4; ++clip) {
        SCOPED_TRACE(clip);
        EXPECT_EQ(VideoAt(0, clip).pwszFileName, nullptr);
        EXPECT_EQ(UserDataAt(0, clip).dwType, Type::Color);
        // The host learns of it as of any missing medium.
        const standin::Clip& inserted = host.engine.ClipAt(0, clip);
        EXPECT_EQ(inserted.Item<std::int32_t>(ClipAttr_MissingMedia), 1);
        EXPECT_EQ(inserted.Item<Text>(ClipAttr_MissingMediaPath), stored[clip]);
        // `Video` is expected for the two image media as well as for the video.
        EXPECT_EQ(inserted.Item<std::int32_t>(ClipAttr_OriginalUserDataType),
                  static_cast<std::int32_t>(Type::Video));
    }
    EXPECT_EQ(host.Count(HostCallback_LocateFile) + host.Count(HostCallback_MediaMissing), 0U);
}

TEST_F(OldVideoTest, ARelinkedFileGetsRangesThatLieInIt) {
    AddMissingFilm();
    // The file must exist and be described as 15 s long before the load, because the ranges are
    // fitted to that length.
    const Text shorter = host.sandbox.Write("shorter.mp4");
    standin::Media().Describe(shorter, {.duration = 15 * kSecond});
    AnswerInBuild(Locate_UsePath, shorter);

    // The stored scene ends at 20 s and the media range is 2-18 s. The file has 15 s, so neither
    // range lies in it.
    LoadMain(Clip(kGone, 0, 16, {}, R"( SCENESTOP="200000000" MEDIASTART="20000000" MEDIASTOP="180000000")"));

    EXPECT_EQ(ViewOf(VideoAt(0).pwszFileName), shorter);
    // The range is not merely cut to 2-15. The clip is expected to play the whole file, 0-15.
    EXPECT_EQ(Seconds(VideoAt(0).cnsInPoint, VideoAt(0).cnsOutPoint), "0-15");
    EXPECT_EQ(ReadField(UserDataAt(0).szAlias), u"shorter.mp4");
}

TEST_F(OldVideoTest, SkippingTheOtherMissingFilesKeepsOneThatWasRelinked) {
    AddMissingFilm();
    project.library += VideoObjectXml(kGone + 1, host.sandbox.Path("lost.mp4"));
    // The call being handled is already counted, so the count is 1 during the first question. That
    // one is answered with the film and returns 1, the second skips all the rest and returns 0.
    host.On(HostCallback_MediaMissing, [&](void*, void*) {
        const bool isFirst = host.Count(HostCallback_MediaMissing) == 1;
        host->AnswerLocateRequest(isFirst ? Locate_UsePath : Locate_SkipAll, film.c_str());
        return static_cast<std::uint32_t>(isFirst);
    });

    LoadMain(Clip(kGone, 0, 2), Clip(kGone + 1, 2, 4));

    EXPECT_EQ(ViewOf(VideoAt(0, 0).pwszFileName), film);
    EXPECT_EQ(VideoAt(0, 1).pwszFileName, nullptr);
    // The check before the build has settled both files, so the build itself has nothing left to
    // ask.
    EXPECT_EQ(host.Count(HostCallback_LocateFile), 0U);
}

TEST_F(OldVideoTest, AnAbortEndsAFixedLayoutBuildBeforeItsCleanUp) {
    AddMissingFilm();
    AnswerInBuild(Locate_Abort);
    project.version = "0400";

    // The result is deliberately not looked at. What counts is the state in which the abort leaves
    // the timeline.
    Load(MainVideoXml(0, Clip(kGone, 0, 2), Clip(kFilm, 2, 4)), MainAudioXml(1, Clip(kFilm, 0, 2)));

    // The fixed layout creates its tracks up front, and the clean-up would remove the empty ones.
    // All 20 being there shows that it did not run. The first clip was inserted before the abort,
    // while the clip at 2-4 and the sound were not.
    ASSERT_EQ(Tracks().size(), 20U);
    EXPECT_EQ(Tracks()[0], "V 0-2");
    EXPECT_EQ(Tracks()[1], "A");
}

TEST_F(OldVideoTest, TrackAHoldsTheTransitionsThatBeginAndEndTheFilm) {
    modules.MakeEffectUnknown("lost");
    const std::string keys =
        ParamXml("P", "", "INT", LinearXml(5, "7") + LinearXml(6, "8") + LinearXml(9, "9"));

    // One transition begins with the clip and the other ends with it. With no neighbour on either
    // side, they become the clip's own pre- and post-transition.
    LoadMain(Clip(kFilm, 0, 4) + Transition("lost", 0, 1) + Transition("fade", 3, 4, keys));

    const ENGINE_TRANSITION_INFO& ramp = VideoAt(0).PreTransition;
    // The unknown effect is replaced by one that does nothing, keeping its time 0-1. Instead of
    // stored keys it has two, the second at 1 s with the value 1.
    EXPECT_EQ(Describe(ramp), "HOV_PLUGIN.DLL\\DSP_TR_NoEffect 0-1");
    ASSERT_EQ(ramp.dwKeyCount, 2U);
    EXPECT_EQ(ramp.pKeys[1].cnsTime, kSecond);
    EXPECT_EQ(ramp.pKeys[1].pParams->Value.fValue, 1.0F);
    const ENGINE_TRANSITION_INFO& keyed = VideoAt(0).PostTransition;
    EXPECT_EQ(Describe(keyed), "fade 3-4");
    // A known transition keeps the three keys that are stored for it, with their integer values.
    ASSERT_EQ(keyed.dwKeyCount, 3U);
    EXPECT_EQ(keyed.pKeys[2].pParams->Value.nValue, 9);
}

TEST_F(OldVideoTest, OldValuesAreAlwaysValidAndReadLikeTheirTexts) {
    // Every value is written with `VALID` set to 0, and the loop below still expects 1, so the
    // stored flag has no say.
    const auto param = [](std::string_view type, std::string_view value) {
        return ParamXml("", "", type,
                        ElementXml("LINEAR", AttributeXml("TIME", 0) + AttributeXml("VALUE", value) +
                                                 AttributeXml("VALID", 0)));
    };
    // Upper-case letters are no hexadecimal digits in the old model: A counts as 1, B as 2.
    const std::string params = param("BYTE", "255") + param("DWORD", "4294967295") +
                               param("LONGLONG", "-5000000000") + param("PARAM_TYPE_CHAR_POINT", "") +
                               param("PARAM_TYPE_CHAR_POINT", "abc") + param("BOOL", "true") +
                               param("PBYTE", "06000000AB0c") + param("LOGFONTW", "01");

    LoadMain(Clip(kFilm, 0, 4, OldEffectXml("blur", 0, 0, params)) + Transition("fade", 0, 1, params));

    const VideoClipPart& video = VideoAt(0);
    ASSERT_EQ(video.dwEffectCount, 1U);
    // Effect and transition get the same parameters, and the loop checks both, so the two ways of
    // building keys cannot drift apart.
    const ENGINE_FX_KEY* const keys[] = {video.pEffects->pKeys, video.PreTransition.pKeys};
    for (const ENGINE_FX_KEY* key : keys) {
        ASSERT_NE(key, nullptr);
        const _FX_PARAM* values = key->pParams;
        for (std::size_t index = 0; index < 8; ++index) {
            EXPECT_EQ(values[index].ParamValid, 1U) << index;
        }
        EXPECT_EQ(values[0].Value.byValue, 255);
        EXPECT_EQ(values[1].Value.dwValue, UINT32_MAX);
        EXPECT_EQ(values[2].Value.llValue, -5'000'000'000);
        // An empty text gives a null pointer and not an empty string, so code that reads the
        // parameter must expect null.
        EXPECT_EQ(values[3].Value.pszText, nullptr);
        EXPECT_STREQ(values[4].Value.pszText, "abc");
        // "true" in lower case does not count as true.
        EXPECT_EQ(values[5].Value.dwValue, 0U);
        ASSERT_NE(values[6].Value.pBlock, nullptr);
        // With A as 1 and B as 2, "AB" becomes 1 * 16 + 2 = 0x12, while "0c" is read as usual and
        // gives 0x0C.
        EXPECT_THAT(ToBytes(ViewOf(values[6].Value.pBlock, 6)), ElementsAre(6, 0, 0, 0, 0x12, 0x0C));
        EXPECT_EQ(values[7].Value.bytes[0], 1);
        // The stored value has a single byte. The rest of the field must be zero and not hold
        // leftovers.
        EXPECT_THAT(ToBytes(ByteView(values[7].Value.bytes).subspan(1)), testing::Each(0));
    }
}

TEST_F(OldVideoTest, EffectsAndTransitionsShareTheBudgetOfTheirLoad) {
    // Two tables of 1,000 by 1,000 fit, in every load; one of them with a table of 2,000 parameters does not.
    const std::string table = KeyTableXml(1000, 1000);
    // The second round shows that the budget starts afresh with each load. If it went on counting,
    // the same project would fail this time.
    for (int load = 0; load < 2; ++load) {
        LoadMain(Clip(kFilm, 0, 4, OldEffectXml("blur", 0, 0, table)) + Transition("fade", 0, 1, table));

        const VideoClipPart& video = VideoAt(0);
        ASSERT_EQ(video.dwEffectCount, 1U);
        EXPECT_EQ(std::pair(video.pEffects->dwKeyCount, video.PreTransition.dwKeyCount),
                  std::pair(1000U, 1000U));
    }

    // The tables that fit had 2,000,000 entries together, while these have 1,000,000 and
    // 2,000,000. The effect is counted first, so the notice names the transition as the one that
    // went over.
    EXPECT_EQ(Load(MainVideoXml(0, Clip(kFilm, 0, 4, OldEffectXml("blur", 0, 0, table)) +
                                       Transition("fade", 0, 1, KeyTableXml(2000, 1000)))),
              E_OUTOFMEMORY);
    EXPECT_THAT(host.Notices(HostNotice_ProjectTooLarge), ElementsAre("TRANSITION"));
}

TEST_F(OldVideoTest, UnknownEffectsAreLeftOutAndOnlyOverlaysReportThem) {
    modules.MakeEffectUnknown("lost");
    const std::string clip = Clip(kFilm, 0, 4, OldEffectXml("lost", 0, 0) + OldEffectXml("blur", 0, 0));

    // The same clip goes onto the main track and onto an overlay. Both leave out "lost" and keep
    // "blur", but the host hears of it once, from the overlay.
    ASSERT_EQ(Load(MainVideoXml(0, clip) + OldTrackXml("PIP", 1, clip + Transition("place", 0, 4))), S_OK);

    for (const std::size_t track : {0U, 1U}) {
        ASSERT_EQ(VideoAt(track).dwEffectCount, 1U);
        EXPECT_STREQ(VideoAt(track).pEffects->FxID, "blur");
    }
    EXPECT_THAT(host.Notices(HostNotice_EffectUnknown), ElementsAre("lost"));
}

TEST_F(OldVideoTest, StoredValuesBecomeOneKeyEachWhateverTheirOrder) {
    // A strength may come before its mode and the values of one group need not be neighbours, so a
    // key can be completed only when the whole list has been read.
    LoadMain(Clip(
        kFilm, 0, 4,
        OldExtraDataXml(
            ParamXml("VIDEO_PRISMWARDEN_FLAG", "3") + ParamXml("VIDEO_PRISMWARDEN_STRENGTH", "0.5") +
            ParamXml("VIDEO_STABLIZER_MODE", "1") + ParamXml("VIDEO_STABLIZER_TOLERANCE", "9") +
            ParamXml("VIDEO_USER_DATA_STABILIZER_LEVEL", "4") + ParamXml("VIDEO_DENOISE_STRENGTH", "0.25") +
            ParamXml("VIDEO_DENOISE_MODE", "1") + ParamXml("VIDEO_VQHD_MODE", "2") +
            ParamXml("VIDEO_MOTIONPARAM", "0A1b") + ParamXml("VIDEO_USER_DATA_IMAGE_RESIZE", "TRUE"))));

    const VideoClipPart& video = VideoAt(0);
    // The last count is 0: for VQHD a mode is stored but no strength.
    // `TheStoredOriginalKeepsItsEffectNameOnlyWhileItIsThere` stores both and expects one key.
    ASSERT_THAT((std::array{video.dwPrismwardenKeyCount, video.dwStabilizerKeyCount, video.dwDenoiseKeyCount,
                            video.dwVqhdKeyCount}),
                ElementsAre(1, 1, 1, 0));
    // The stored flag 3 arrives as mode 2, so the number is translated and not copied.
    EXPECT_EQ(video.pPrismwardenKeys->nMode, 2);
    EXPECT_EQ(video.pPrismwardenKeys->fStrength, 0.5F);
    // Two values compete here, the tolerance 9 and the level 4 from the user data. The level wins.
    EXPECT_EQ(video.pStabilizerKeys->nLevel, 4);
    EXPECT_EQ(video.pDenoiseKeys->fStrength, 0.25F);
    // The old reading of hexadecimal digits applies here too: "0A" gives 0x01 because A counts as
    // 1, and "1b" gives 0x1B.
    EXPECT_THAT(ToBytes(ViewOf(video.pMotionParam, video.dwMotionParamSize)), ElementsAre(0x01, 0x1B));
    EXPECT_EQ(UserDataAt(0).bApplyImage, 0U) << "there is no original file";
}

TEST_F(OldVideoTest, ARecordingOrARelinkedMediumRemembersTheFileThatItPlays) {
    const Text recording = host.sandbox.Write("tv.ts");
    standin::Media().Describe(recording, {.titles = {{}, {}, {}}});
    AddMissingFilm();
    // The "|0002" behind the path is not part of the file name. The clip and its user data are
    // both expected to hold the plain path.
    project.library += VideoObjectXml(20, recording + u"|0002") +
                       ImageObjectXml(21, host.sandbox.Path("gone.png"), R"( MEDIATYPE="2")");
    // One handler serves both missing media. It goes by the extension of the path reported last,
    // so the image is answered with the photo and the video with the film.
    host.On(HostCallback_MediaMissing, [&](void*, void*) {
        const bool isImage = host.TextsOf(HostCallback_MediaMissing).back().ends_with(".png");
        return Succeeded(host->AnswerLocateRequest(Locate_UsePath, isImage ? photo.c_str() : film.c_str()));
    });

    LoadMain(Clip(20, 0, 2) + Clip(21, 4, 6),
             Clip(kGone, 2, 4, OldExtraDataXml(ParamXml("VIDEO_USER_DATA_SPEED_FACTOR", "1"))));

    ASSERT_THAT(Tracks(), ElementsAre("V 0-2 2-4 4-6"));
    EXPECT_EQ(ViewOf(VideoAt(0, 0).pwszFileName), recording);
    EXPECT_EQ(ReadField(UserDataAt(0, 0).szOriginalFileName), recording);
    EXPECT_EQ(ViewOf(VideoAt(0, 1).pwszFileName), film);
    EXPECT_EQ(ReadField(UserDataAt(0, 1).szOriginalFileName), film);
    EXPECT_EQ(ViewOf(VideoAt(0, 2).pwszFileName), photo);
    EXPECT_EQ(UserDataAt(0, 2).dwType, Type::VideoWithoutDuration);
}

TEST_F(OldVideoTest, TheStoredOriginalKeepsItsEffectNameOnlyWhileItIsThere) {
    const Text copy = host.sandbox.Write("copy.mp4");
    const auto clip = [](int start, TextView original) {
        return Clip(
            kFilm, start, start + 1,
            OldExtraDataXml(ParamXml("VIDEO_USER_DATA_ORI_FILENAME", ToUtf8(original)) +
                            ParamXml("ORVI_VIDEO_USER_DATA_ZEPHIEFFECT_NAME", "glow") +
                            ParamXml("VIDEO_VQHD_MODE", "1") + ParamXml("VIDEO_VQHD_STRENGTH", "0.75")));
    };

    // The first clip names a copy that exists, the second one that does not. Both refer to the
    // film as their medium.
    LoadMain(clip(0, copy), clip(1, u"/gone/copy.mp4"));
    ASSERT_THAT(Tracks(), ElementsAre("V 0-1 1-2"));
    // The stored file and the medium change places: the clip plays the copy, and the film becomes
    // the original that it remembers. Without the copy, as in the second clip, the film is played
    // and neither an original nor an effect name is kept.
    EXPECT_EQ(ViewOf(VideoAt(0, 0).pwszFileName), copy);
    EXPECT_EQ(ReadField(UserDataAt(0, 0).szOriginalFileName), film);
    EXPECT_EQ(ReadField(UserDataAt(0, 0).szZephiEffectName), "glow");
    ASSERT_EQ(VideoAt(0, 0).dwVqhdKeyCount, 1U);
    EXPECT_EQ(VideoAt(0, 0).pVqhdKeys->fStrength, 0.75F);
    EXPECT_EQ(ViewOf(VideoAt(0, 1).pwszFileName), film);
    EXPECT_EQ(ReadField(UserDataAt(0, 1).szOriginalFileName), u"");
    EXPECT_EQ(ReadField(UserDataAt(0, 1).szZephiEffectName), "");
}

TEST_F(OldVideoTest, ARotationBecomesATransformThatKeepsTheFit) {
    // The factors fit a frame of 16 by 9 and apply before the turn. For 4:3 turned by 270 degrees,
    // the width becomes the height and must shrink from 16 to 9, which is 9/16. The height becomes
    // the width, 9 * 3/4 = 6.75 of 9, which is 0.75. An unknown aspect, 0 by 0, is treated like
    // that of the frame.
    const struct {
        std::uint32_t aspectX;
        std::uint32_t aspectY;
        const char* fit;
        const char* angle;
        float scaleX;
        float scaleY;
    } cases[] = {
        {4, 3, "STRETCH", "90", 9.0F / 16, 16.0F / 9},
        {4, 3, "PRESERVEASPECTRATIO", "180", 0.75F, 1},
        {4, 3, "PRESERVEASPECTRATIO", "270", 9.0F / 16, 0.75F},
        {32, 9, "PRESERVEASPECTRATIO_NOLETTERBOX", "90", 32.0F / 9, 16.0F / 9},
        {0, 0, "PRESERVEASPECTRATIO", "90", 9.0F / 16, 9.0F / 16},
    };
    for (const auto& turn : cases) {
        SCOPED_TRACE(std::string(turn.fit) + " " + turn.angle);
        // Described anew in every round and before the load, since the factors depend on the
        // film's aspect.
        standin::Media().Describe(film, {.aspectX = turn.aspectX, .aspectY = turn.aspectY});
        LoadMain(Clip(kFilm, 0, 4, OldExtraDataXml(ParamXml("VIDEO_ROTATE_ANGLE", turn.angle)),
                      AttributeXml("STRETCHMODE", turn.fit)));

        // The turn is written into the placement buffer, so the clip's own angle must be 0, or the
        // picture would be turned twice.
        EXPECT_EQ(VideoAt(0).iRotateAngle, 0);
        std::istringstream buffer(
            ToUtf8(BytesToText(ViewOf(VideoAt(0).pPipBuffer, VideoAt(0).dwPipBufferSize))));
        std::string keyword;
        std::string angle;
        float scaleX = 0;
        float scaleY = 0;
        // The buffer holds a keyword, the two factors and the angle, separated by spaces. The
        // assertion stops the round if one of them is missing, since the values below would mean
        // nothing.
        ASSERT_TRUE(buffer >> keyword >> scaleX >> scaleY >> angle);
        EXPECT_NEAR(scaleX, turn.scaleX, 0.01);
        EXPECT_NEAR(scaleY, turn.scaleY, 0.01);
        EXPECT_EQ(std::stof(angle), std::stof(turn.angle));
    }
}

TEST_F(OldVideoTest, AClipThatIsHeardHasNarrowerSpeedLimits) {
    const std::string threeTimes = R"( MEDIASTOP="30000000")";
    const std::string a = Clip(kFilm, 0, 1, {}, threeTimes);
    const std::string b = Clip(kFilm, 1, 2, {}, threeTimes);

    // Both clips want to play 3 s of film in 1 s. The second one's sound is muted, so nothing is
    // heard that would have to keep in step.
    ASSERT_EQ(Load(MainVideoXml(0, a, b), MainAudioXml(1, a, Clip(kFilm, 1, 2, {}, R"( MUTE="TRUE")"))), S_OK);

    // The limit for a clip that is heard is just below twice the speed: 2 s less 1000 units. The
    // muted one keeps its full 3 s.
    EXPECT_EQ(VideoAt(0, 0).cnsOutPoint, 2 * kSecond - 1000);
    EXPECT_EQ(VideoAt(0, 1).cnsOutPoint, 3 * kSecond);
}

TEST_F(OldVideoTest, ATimecodeTitleGoesIntoTheClipThatItStartsWith) {
    // The stored buffer size is far too large and the stored out point far too small, so the test
    // fails if either of them is believed.
    const std::string params = ParamXml("TEMPLATE_BUFFER", ToUtf8(Script({u"data 12:00"}))) +
                               ParamXml("TEMPLATE_BUFFER_SIZE", "99999") + ParamXml("TEMPLATE_OUTPOINT", "1") +
                               ParamXml("TIMECODE_FILETIME", "7/4000000000") +
                               ParamXml("TIMECODE_TEXT", "noon");

    ASSERT_EQ(Load(MainVideoXml(0, Clip(kFilm, 0, 2), Clip(kFilm, 2, 6)) + DummyEffectXml("TIMECODE", 1) +
                   OldEffectXml("code", 2 * kSecond, 5 * kSecond, params)),
              S_OK);

    ASSERT_THAT(Tracks(), ElementsAre("V 0-2 2-6"));
    // The title starts at 2 s, where the first clip ends and the second begins. It belongs to the
    // one that begins.
    EXPECT_EQ(VideoAt(0, 0).pScriptBuffer, nullptr);
    const VideoClipPart& video = VideoAt(0, 1);
    EXPECT_EQ(ToBytes(ViewOf(video.pScriptBuffer, video.dwScriptBufferSize)), TextToBytes(u"12:00"));
    // The title lasts from 2 to 5 s. Its length of 3 s is the end of the script, counted from the
    // clip's start.
    EXPECT_EQ(video.cnsScriptEnd, 3 * kSecond);
    // The text holds the two halves of the file time around a slash. The lower one is beyond the
    // range of a signed 32-bit number and must be read as unsigned.
    EXPECT_EQ(UserDataAt(0, 1).dwTimeCodeFileTimeHigh, 7U);
    EXPECT_EQ(UserDataAt(0, 1).dwTimeCodeFileTimeLow, 4'000'000'000U);
    EXPECT_EQ(ReadField(UserDataAt(0, 1).szTimeCodeText), u"noon");
}

TEST_F(OldVideoTest, TimecodeTitlesStoredOutOfTimeOrderEachGoIntoTheirClip) {
    const auto code = [](Time start, std::string_view text) {
        return OldEffectXml("code", start * kSecond, (start + 1) * kSecond, ParamXml("TIMECODE_TEXT", text));
    };
    // The one at 3 s starts no clip; the clip at 5 s takes its own, not that one.
    ASSERT_EQ(Load(MainVideoXml(0, Clip(kFilm, 0, 2) + Clip(kFilm, 5, 8), Clip(kFilm, 2, 5)) +
                   DummyEffectXml("TIMECODE", 1) + code(5, "five") + code(3, "three") + code(0, "zero")),
              S_OK);

    ASSERT_THAT(Tracks(), ElementsAre("V 0-2 2-5 5-8"));
    EXPECT_EQ(ReadField(UserDataAt(0, 0).szTimeCodeText), u"zero");
    // The title at 3 s lies inside the clip 2-5 but does not start with it, so that clip stays
    // without a time code.
    EXPECT_EQ(ReadField(UserDataAt(0, 1).szTimeCodeText), u"");
    EXPECT_EQ(ReadField(UserDataAt(0, 2).szTimeCodeText), u"five");
}

TEST_F(OldVideoTest, ACorrectedPhotoPlaysItsEarlierCopyOrANewOne) {
    // Writing a file creates the folder, which is needed for the corrected copy to be put there.
    host.sandbox.Write("work/keep");
    host->SetSlideShowPath(host.sandbox.Path("work").c_str());
    const Text earlier = host.sandbox.Write("earlier.jpg");
    const auto fixedPhoto = [](int start, const Text& copy) {
        return Clip(kPhoto, start, start + 1,
                    OldExtraDataXml(ParamXml("VIDEO_USER_DATA_ORI_FILENAME", ToUtf8(copy)) +
                                    ParamXml("VIDEO_USER_DATA_AUTOFIX_FLAG", "2")));
    };

    // The first clip names a separate file that exists, and that one is played. The second names
    // the photo itself, which is no corrected copy, so a new one with "_Clean" in its name is
    // made. Both remember the photo as their original.
    LoadMain(fixedPhoto(0, earlier), fixedPhoto(1, photo));

    EXPECT_EQ(ViewOf(VideoAt(0, 0).pwszFileName), earlier);
    EXPECT_THAT(ToUtf8(VideoAt(0, 1).pwszFileName), HasSubstr("_Clean"));
    EXPECT_EQ(ReadField(UserDataAt(0, 0).szOriginalFileName), photo);
    EXPECT_EQ(ReadField(UserDataAt(0, 1).szOriginalFileName), photo);
}

TEST_F(OldVideoTest, AnEnhancedPhotoPlaysACopyMadeAtItsStrength) {
    host.sandbox.Write("work/keep");
    host->SetSlideShowPath(host.sandbox.Path("work").c_str());

    LoadMain(Clip(kPhoto, 0, 1,
                  OldExtraDataXml(ParamXml("VIDEO_USER_DATA_ORI_FILENAME", ToUtf8(photo)) +
                                  ParamXml("VIDEO_PRISMWARDEN_FLAG", "3") +
                                  ParamXml("VIDEO_PRISMWARDEN_STRENGTH", "0.5"))));

    EXPECT_THAT(ToUtf8(VideoAt(0).pwszFileName), HasSubstr("/work/"));
    EXPECT_EQ(ReadField(UserDataAt(0).szOriginalFileName), photo);
    // The stored strength runs from 0 to 1 and the module takes a level. 0.5 * 255 is 127.5, and
    // the fraction is dropped.
    EXPECT_THAT(modules.Calls(kQuistelModule), Contains("SetLevel 127"));
}

// Picture-in-picture tracks.

TEST_F(OldVideoTest, AnOverlayTakesItsPlacementFromTheTransitionOfTheSameIndex) {
    // The script has two values, of which the last is expected in the clip. The shadow colour
    // loses its leading FF, and the direction 261 is stored in a single byte, where 261 - 256 = 5
    // remains.
    const std::string placement =
        ParamXml("ZNT_SCRIPT_BUFFER", "", "STRING", LinearXml(0, "first") + LinearXml(1, "last")) +
        ParamXml("ID_PIP_SHADOW_SINGLE", "FF102030") + ParamXml("ID_PIP_IN_DIRECTION", "261") +
        ParamXml("ID_PIP_QYTEMPLATEID", "frame");
    const std::string keys =
        ParamXml("PINP_PRISMWARDEN_MODE", "2") + ParamXml("PINP_USER_DATA_OBJECT_TYPE", "4096") +
        ParamXml("PINP_USER_DATA_ALPHA_MASK", "mask.png") + ParamXml("PINP_ROTATE_ANGLE", "90");

    // The times of the transitions fit neither clip, so only the order can match them. The first
    // clip gets the transition at 7-8, which has no parameters, and therefore has no placement
    // buffer.
    ASSERT_EQ(Load(OldTrackXml("PIP", 0,
                               Clip(kPhoto, 0, 3) + Clip(kFilm, 3, 5, OldExtraDataXml(keys)) +
                                   Transition("place", 7, 8) + Transition("place", 0, 1, placement))),
              S_OK);

    EXPECT_EQ(VideoAt(0, 0).pPipBuffer, nullptr);
    EXPECT_EQ(VideoAt(0, 0).cnsOutPoint, 0);
    EXPECT_EQ(VideoAt(0, 0).StretchMode, EngineStretchMode::Stretch);
    const VideoClipPart& video = VideoAt(0, 1);
    EXPECT_EQ(ToBytes(ViewOf(video.pPipBuffer, video.dwPipBufferSize)), TextToBytes(u"last"));
    // A mode without a strength makes no key, so the stored 2 has no effect.
    EXPECT_EQ(video.dwPrismwardenKeyCount, 0U);
    EXPECT_EQ(ViewOf(video.pwszMaskFile), u"mask.png");
    EXPECT_EQ(video.iRotateAngle, 90);
    const VideoUserData& userData = UserDataAt(0, 1);
    EXPECT_EQ(static_cast<int>(userData.dwType), 19);
    EXPECT_EQ(userData.dwShadowColor, 0x102030U);
    EXPECT_EQ(userData.byInDirection, 5);
    EXPECT_EQ(ReadField(userData.szQyParentTemplateId), u"frame");
}

TEST_F(OldVideoTest, AnOverlaidPhotoChangesPlacesWithItsReducedCopy) {
    const Text copy = host.sandbox.Write("small.jpg");
    // The key names the reduced copy, although it is called the original. The clip plays the copy
    // and remembers the photo, and the host is told of the exchange once.
    const std::string keys =
        ParamXml("PINP_USER_DATA_ORI_FILENAME", ToUtf8(copy)) + ParamXml("PINP_USER_DATA_IMAGE_RESIZE", "TRUE");

    ASSERT_EQ(
        Load(OldTrackXml("PIP", 0, Clip(kPhoto, 0, 3, OldExtraDataXml(keys)) + Transition("place", 0, 3))),
        S_OK);

    EXPECT_EQ(ViewOf(VideoAt(0).pwszFileName), copy);
    EXPECT_EQ(ReadField(UserDataAt(0).szOriginalFileName), photo);
    EXPECT_EQ(UserDataAt(0).dwType, Type::VideoWithoutDuration);
    EXPECT_EQ(host.Count(HostCallback_ImageCopied), 1U);
}

TEST_F(OldVideoTest, AnOverlaidPhotoPlaysItsCorrectedCopyAndARelinkedOneRemembersItsFile) {
    host.sandbox.Write("work/keep");
    host->SetSlideShowPath(host.sandbox.Path("work").c_str());
    project.library += ImageObjectXml(kGone, host.sandbox.Path("gone.png"), R"( MEDIATYPE="2")");
    host.On(HostCallback_MediaMissing,
            [&](void*, void*) { return Succeeded(host->AnswerLocateRequest(Locate_UsePath, photo.c_str())); });
    // No earlier copy is named for this clip, so a corrected one has to be made in the work folder
    // set above.
    const std::string corrected = OldExtraDataXml(ParamXml("PINP_USER_DATA_AUTOFIX_FLAG", "2"));
    const std::string named = OldExtraDataXml(ParamXml("PINP_USER_DATA_ALIAS", "found"));

    ASSERT_EQ(Load(OldTrackXml("PIP", 0,
                               Clip(kPhoto, 0, 1, corrected) + Clip(kGone, 1, 2, named) +
                                   Transition("place", 0, 1) + Transition("place", 1, 2))),
              S_OK);

    EXPECT_THAT(ToUtf8(VideoAt(0, 0).pwszFileName), HasSubstr("_Clean"));
    EXPECT_EQ(ReadField(UserDataAt(0, 0).szOriginalFileName), photo);
    EXPECT_EQ(ViewOf(VideoAt(0, 1).pwszFileName), photo);
    // The relinked clip remembers the file that the host named and not the missing path from the
    // library.
    EXPECT_EQ(ReadField(UserDataAt(0, 1).szOriginalFileName), photo);
    EXPECT_EQ(ReadField(UserDataAt(0, 1).szAlias), u"found");
}

TEST_F(OldVideoTest, BeforeVersion500AnOverlayOnlyLoadsTheModuleAndParticlesHaveNoPlace) {
    project.version = "0400";
    const std::string placement = ParamXml("ZNT_SCRIPT_BUFFER", "", "STRING", LinearXml(0, "unread"));

    // The placement has a script and the track has a particle, but neither shows in the result:
    // the buffer stays null and the track holds just the clip 0-3.
    ASSERT_EQ(Load(OldTrackXml("PIP", 3,
                               Clip(kFilm, 0, 3) + Transition("place", 0, 3, placement) +
                                   OldEffectXml("snow", 4 * kSecond, 5 * kSecond))),
              S_OK);

    EXPECT_EQ(Tracks()[3], "V 0-3");
    EXPECT_EQ(VideoAt(3).pPipBuffer, nullptr);
    // Exactly one unload shows that the module was let go again and not taken a second time.
    EXPECT_THAT(modules.Calls(kPiPModule), Contains("unload").Times(1));
    EXPECT_THAT(host.CallsOf(HostCallback_TemplateInfo), IsEmpty());
}

TEST_F(OldVideoTest, ParticlesGoWhereTheirIdsSayWithNoMoreScriptThanIsStored) {
    const std::string params =
        ParamXml("TEMPLATE_BUFFER", "snow") + ParamXml("TEMPLATE_BUFFER_SIZE", "1000000") +
        ParamXml("TEMPLATE_ALIAS", "Snow") + ParamXml("ID_PARTICLE_QYTEMPLATEID", "flakes");

    // The effect is stored behind both clips, but its ID 1 puts it at index 1, between them. That
    // also fits its time, 2-5.
    ASSERT_EQ(
        Load(OldTrackXml("PIP", 0,
                         Clip(kFilm, 0, 1) + Clip(kFilm, 5, 6) + Transition("place", 0, 1) +
                             Transition("place", 5, 6) +
                             OldEffectXml("snow", 2 * kSecond, 5 * kSecond, params, AttributeXml("ID", 1)))),
        S_OK);

    ASSERT_THAT(Tracks(), ElementsAre("V 0-1 2-5 5-6"));
    const standin::Clip& particle = host.engine.ClipAt(0, 1);
    const TemplateClipPart& part = particle.Info().templ;
    // The stored size claims 1,000,000, but the script has four letters. The size in the clip must
    // follow the text, or the engine would read past its end.
    EXPECT_EQ(ToBytes(ViewOf(part.pScriptBuffer, part.dwScriptBufferSize)), TextToBytes(u"snow"));
    EXPECT_EQ(part.cnsOutPoint, 3 * kSecond);
    EXPECT_EQ(particle.UserData<TemplateUserData>()->dwType, Type::Particle);
    // No parent is stored, so the particle's own template takes that place. The next test stores
    // both and keeps them apart.
    EXPECT_EQ(ReadField(particle.UserData<TemplateUserData>()->szQyParentTemplateId), u"flakes");
    EXPECT_THAT(host.TextsOf(HostCallback_TemplateInfo), ElementsAre("Snow"));
}

TEST_F(OldVideoTest, AParticleKeepsTheParentAndTheProgressThatItStores) {
    // Template and parent get different names, so the checks below would notice if one were put in
    // the other's field.
    const std::string params = ParamXml("TEMPLATE_BUFFER", "snow") + ParamXml("TEMPLATE_PROGRESS", "0.25") +
                               ParamXml("ID_PARTICLE_QYTEMPLATEID", "flakes") +
                               ParamXml("ID_PARTICLE_QYPARENTTEMPLATEID", "winter");

    ASSERT_EQ(Load(OldTrackXml("PIP", 0, OldEffectXml("snow", 0, kSecond, params, AttributeXml("ID", 1)))),
              S_OK);

    const auto& userData = *host.engine.ClipAt(0, 0).UserData<TemplateUserData>();
    EXPECT_EQ(ReadField(userData.szQyTemplateId), u"flakes");
    EXPECT_EQ(ReadField(userData.szQyParentTemplateId), u"winter");
    EXPECT_EQ(userData.fThumbnailProgress, 0.25F);
}

}  // namespace
}  // namespace orvi::test
