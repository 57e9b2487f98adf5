// The keys with rules of their own, and files that do not hold what they say.
#include <array>

#include "engine/user_data/key_cases.h"

namespace orvi::test {
namespace {

using testing::ElementsAre;

// Loads one clip at a time from XML that a test composes, then compares the engine's record and
// its user data block with the values expected. BlockXml turns name and value pairs into the keys
// of one extra data element, and LoadVideo puts that element on a clip of the film. Results are
// read by field through Video() and UserData(), or by byte offset through ExpectAt. The order of
// the keys is part of the input: several of them have an effect only after another one has been
// read.
class UserDataFill : public UserDataTest {
protected:
    using Params = std::vector<std::pair<std::string, std::string>>;

    // Keeps order and repeats, which a map would lose: SizesAreCutToTheData gives one name twice.
    // `more` is finished XML and lands behind all the pairs.
    static std::string BlockXml(const Params& params, const std::string& more = {}) {
        std::string xml;
        for (const auto& [name, value] : params) {
            xml += ParamXml(name, value);
        }
        return ExtraDataXml(xml + more);
    }

    void LoadVideo(const Params& params, const std::string& more = {}) {
        LoadClip("VIDEO", kFilm, BlockXml(params, more));
    }

    const VideoClipPart& Video() { return InfoAt(0).video; }
    // Dereferences without a check, so it needs a load that leaves the clip a block. The clip is
    // looked up on each call, so a later load is picked up.
    const VideoUserData& UserData() { return *ClipAt(0).UserData<VideoUserData>(); }
};

TEST_F(UserDataFill, BlocksWithoutKeysHaveTheirDefaults) {
    const auto expectTransitions = [this](std::size_t at) {
        // Two transitions lie 684 bytes apart. For 5364 the places are 5888 and 6572, each with
        // template type 1, mask ratio type 0 and a thumbnail position of 0.5, whose float bits are
        // 0x3F000000.
        for (const std::size_t transition : {at, at + 684}) {
            ExpectAt(InfoAt(0), InBlock(transition + 524, std::array{1, 0, 0x3F000000}));
        }
    };
    LoadVideo({});
    // The arrays lay 32-bit words over neighbouring fields, so two words of -1 stand for one
    // 64-bit -1. From 5312 they are the multi-camera id, a word of 0, then the in point and the
    // out point.
    for (const Place& place :
         {InBlock(8, 1), InBlock(1064, 3.0F), InBlock(1068, 3), InBlock(1088, 3), InBlock(2116, 1),
          InBlock(2120, 1.0F), InBlock(2124, 1), InBlock(5312, std::array{-1, 0, -1, -1, -1, -1}),
          InBlock(5336, std::array{-1, -1, 0, 0, -1, -1, 0}), InBlock(6732, -1)}) {
        ExpectAt(InfoAt(0), place);
    }
    expectTransitions(5364);

    LoadClip("TEMPLATE", 0, BlockXml({}), R"( USERDATATYPE="22")");
    ExpectAt(InfoAt(0), InBlock(8, 1.0F));
    ExpectAt(InfoAt(0), InBlock(2048, std::array{-1, 0}));
    expectTransitions(680);

    // Kind 1 without a stored type key leaves 0 in the first word, where the round trip tests find
    // 16 for kind 0 and 38 for kind 2.
    LoadClip("VIRTUALCUT", kCut, BlockXml({{"ORVI_VIRTUALCUT_USER_DATA_QPL_TYPE", "1"}}));
    ExpectAt(InfoAt(0), InBlock(0, 0));
    expectTransitions(1212);

    // Here the clip has no extra data element at all, unlike BlockXml({}), which gives an empty
    // one. Only the element brings a block with defaults.
    LoadClip("TEMPLATE", 0, "", R"( USERDATATYPE="22")");
    EXPECT_EQ(InfoAt(0).pUserData, nullptr);
}

TEST_F(UserDataFill, SomeKeysCountOnlyAfterAnOriginalFileThatExists) {
    const Params dependent = {{"ORVI_VIDEO_USERDATA_APPLY_IMAGE", "5"},
                              {"ORVI_VIDEO_USERDATA_AUTO_SET_FOCUS", "6"},
                              {"ORVI_VIDEO_USER_DATA_ZEPHIEFFECT_NAME", "Glow"}};
    // Puts the file name key before or after the three keys that depend on it, and returns what
    // those came to.
    const auto load = [&](const char* original, bool comesFirst) {
        Params params = dependent;
        params.insert(comesFirst ? params.begin() : params.end(),
                      {"ORVI_VIDEO_USERDATA_ORI_FILENAME", host.sandbox.Native(original)});
        LoadVideo(params);
        return std::array{UserData().bApplyImage, UserData().bAutoSetFocus, UserData().bZephiEffectPresent};
    };
    // The name is given in capitals and must still lead to the photo, whose path is what the block
    // then holds.
    EXPECT_THAT(load("PHOTO.JPG", true), ElementsAre(5, 6, 1));
    EXPECT_EQ(ReadField(UserData().szOriginalFileName), photo);
    // The file exists, but its key comes last, so the three keys before it were read while no
    // original was known. In the next case the order is right and the file is missing.
    EXPECT_THAT(load("photo.jpg", false), ElementsAre(0, 0, 0));
    EXPECT_THAT(load("gone.jpg", true), ElementsAre(0, 0, 0));
    EXPECT_EQ(ReadField(UserData().szOriginalFileName), u"");
}

TEST_F(UserDataFill, ASlidesAutoFocusIsOffWithoutAnOriginalFileAlsoWhereItsKeysLeaveItOut) {
    // A slide of no keys, one of an original file that exists, and the script.
    const std::string original =
        ParamXml("ORVI_VIDEO_USERDATA_ORI_FILENAME", host.sandbox.Native("photo.jpg").string());
    LoadClip("TEMPLATE", 0, ExtraDataXml("") + ExtraDataXml(original) + ExtraDataXml(""),
             R"( USERDATATYPE="26")");

    // A slide's video data begins 528 bytes into its entry and holds the focus flag at 2124.
    // Entries begin at 16 and are 7264 bytes long, which gives 2668 and 9932. A video clip's block
    // without keys has 1 in this field.
    constexpr std::size_t kAutoSetFocus = 528 + 2124;
    ExpectAt(InfoAt(0), InBlock(16 + kAutoSetFocus, 0));
    ExpectAt(InfoAt(0), InBlock(16 + 7264 + kAutoSetFocus, 1));
    // Three elements give two values: the script's element is saved without this key, and the
    // first slide gets it although the file left it out.
    EXPECT_THAT(host.Save().Values(kSavedExtraData + "/PARAM[NAME=ORVI_VIDEO_USERDATA_AUTO_SET_FOCUS]/@VALUE"),
                ElementsAre("0", "1"));
}

TEST_F(UserDataFill, MissingMaskIsLookedForBesideTheFile) {
    const Text mask = host.sandbox.Write("mask.png");
    // Both keys name the same absent path. Only the mask is found again by its bare file name; the
    // subtitle path stays null.
    LoadVideo({{"ORVI_VIDEO_MASK_NAME", "D:\\old\\mask.png"}, {"VIDEO_SUBTITL_PATH", "D:\\old\\mask.png"}});
    EXPECT_EQ(ViewOf(Video().pwszMaskFile), mask);
    EXPECT_EQ(Video().pwszSubtitlePath, nullptr);

    // An empty value, a folder without a file name, and a name that is not beside the file either
    // must all leave the pointer null.
    for (const char* name : {"", "D:\\old\\", "D:\\old\\other.png"}) {
        LoadVideo({{"ORVI_VIDEO_MASK_NAME", name}});
        EXPECT_EQ(Video().pwszMaskFile, nullptr) << name;
    }
}

TEST_F(UserDataFill, OlderKeysAreStillRead) {
    LoadVideo({{"VIDEO_STABLIZER_TOLERANCE", "70"},
               {"VIDEO_STABLIZER_MODE", "1"},
               {"VIDEO_STABLIZER_ANGLE", "2.5"},
               {"ORVI_VIDEO_USERDATA_ZEPHI_FIX_STABILIZER_LEVEL", "4"},
               {"ID_PIP_IN_FADE", "1"},
               {"VIDEO_SUBTITLETYPE", "12"},
               {"VIDEO_REVERSE_FLAG", "TRUE"},
               {"VIDEO_VQMOTION_FLAG", "true"},
               {"ORVI_VIDEO_BSPLIT_VIEW", "1"}},
              ElementXml("PARAMTRANS", R"(NAME="ORVI_USERDATA_TRANS_POST")",
                         ParamXml("ORVI_USERDATA_TRANS_ISCUSTOM", "true")));

    // Stops the test before the pointer is followed. The unnumbered stabilizer keys become a
    // single key frame, with its level from the fix level key (4) and not from the tolerance (70).
    ASSERT_EQ(Video().dwStabilizerKeyCount, 1U);
    EXPECT_EQ(Video().pStabilizerKeys->nLevel, 4);
    EXPECT_EQ(Video().pStabilizerKeys->fAngle, 2.5F);
    // Letter case matters by key: "TRUE" sets the reverse flag and "true" leaves the motion flag
    // at 0, yet "true" is enough for the transition. The split view stays 0 although the file says
    // 1.
    EXPECT_THAT((std::array{UserData().bInFade, Video().dwSubtitleType, Video().bReverse, Video().bVqMotion,
                            Video().bSplitView, UserData().postTransition.bIsCustom}),
                ElementsAre(1, 12, 1, 0, 0, 1));
}

TEST_F(UserDataFill, IndexedKeyNeedsItsCountAndAnIndexBelowIt) {
    const std::string time = "ORVI_VIDEO_S3DADJUST_KEYTIME";
    // Index 1 comes before the count and is dropped; 13 and -1 are outside 0 to 12. The last key
    // counts although other text surrounds the name, and takes its index, 2, from its end.
    LoadVideo({{time + "_1", "5"},
               {"ORVI_VIDEO_S3DADJUST_KEYFRAME_COUNT", "13"},
               {time + "_12", "6"},
               {time + "_13", "7"},
               {time + "_-1", "8"},
               {"MY_" + time + "_OF_2", "9"}});

    std::vector<Time> times;
    for (const StereoAdjustKey& key : SpanOf(Video().pS3dAdjustKeys, Video().dwS3dAdjustKeyCount)) {
        times.push_back(key.cnsTime);
    }
    // Each index that holds a key makes a frame, in the order of the indices.
    EXPECT_THAT(times, ElementsAre(9, 6));
}

TEST_F(UserDataFill, ACountIsBelievedAsFarAsTheFileHoldsKeysForIt) {
    const std::string count = "ORVI_VIDEO_DENOISE_KEYFRAME_COUNT";
    const std::string time = "ORVI_VIDEO_DENOISE_KEYTIME_";
    const std::string savedCount = kSavedExtraData + "/PARAM[NAME=" + count + "]/@VALUE";
    // Each row has the claimed count, the indices present and the times expected. Gaps make no
    // frames, so "3" with index 2 alone gives one frame, and the largest count gives two.
    const std::tuple<const char*, std::vector<int>, std::vector<Time>> cases[] = {
        {"4096", {}, {}},
        {"3", {0, 1, 2}, {100, 101, 102}},
        {"4", {0, 1}, {100, 101}},
        {"2", {0, 1, 5}, {100, 101}},
        {"3", {2}, {102}},
        {"-1", {0}, {}},
        {"2147483647", {0, 7}, {100, 107}},
    };
    for (const auto& [claimed, indices, expected] : cases) {
        Params params = {{count, claimed}};
        for (const int index : indices) {
            // The time tells which index survived: 107 can only come from index 7.
            params.emplace_back(time + std::to_string(index), std::to_string(100 + index));
        }
        LoadVideo(params);

        std::vector<Time> times;
        for (const DenoiseKey& key : SpanOf(Video().pDenoiseKeys, Video().dwDenoiseKeyCount)) {
            times.push_back(key.cnsTime);
        }
        EXPECT_EQ(times, expected) << claimed;
        // The count written back is that of the frames made, "0" included, and not the one
        // claimed.
        EXPECT_EQ(host.Save().Value(savedCount), std::to_string(expected.size()));
    }
}

TEST_F(UserDataFill, SizesAreCutToTheData) {
    const std::string size = "ORVI_VIDEO_SCRIPTBUF_SIZE";
    const std::pair<std::string, std::string> script = {"ORVI_VIDEO_SCRIPTBUF", "AQID"};
    // The script holds three bytes. A size of -1 or 900 cannot raise that, 2 shortens it, a second
    // size after the script changes nothing, and a script read before its size is lost.
    const std::pair<Params, std::uint32_t> cases[] = {
        {{{size, "-1"}, script}, 3}, {{{size, "2"}, script}, 2}, {{{size, "3"}, script, {size, "900"}}, 3},
        {{{size, "900"}}, 0},        {{script, {size, "3"}}, 0},
    };
    for (const auto& [params, expected] : cases) {
        LoadVideo(params);
        EXPECT_EQ(Video().dwScriptBufferSize, expected);
    }

    std::string values;
    for (int i = 0; i < 8; ++i) {
        values += ParamXml("ZephiEffect_Param", "1", "INT");
    }
    // Each value is longer than its field, and the checks look at the neighbours. The font has 92
    // bytes, from 328 to the colour at 420, and 400 Base64 characters hold 300. The template id
    // has room for 36 characters and a terminator.
    LoadVideo({{"VIDEO_SUBTITL_FONT", std::string(400, '/')},
               {"ORVI_VIDEO_USERDATA_QYTEMPLATEID", std::string(50, 'x')}},
              ElementXml("CLIP_EXTRA_DATA_ZEPHIEFFECT", "", values));
    EXPECT_EQ(Video().dwSubtitleColor, 0U);
    EXPECT_EQ(ReadField(UserData().szQyTemplateId), Text(36, u'x'));
    // Six parameters of eight bytes fill the space from 1908 to 1956, where the stabilizer
    // tolerance begins; a seventh would overwrite it.
    EXPECT_EQ(UserData().dwZephiEffectParamCount, 6U);
    EXPECT_EQ(UserData().dwStabilizerRealTolerance, 0U);

    LoadClip("TEMPLATE", 0,
             BlockXml({{"ORVI_QPL_USERDATA_SCRIPT_BUFFER_SIZE", "900"},
                       {"ORVI_QPL_USERDATA_SCRIPT_BUFFER", "AQID"}}),
             R"( USERDATATYPE="26")");
    // 16 bytes of header, no slides, two words for the script and its three bytes make 27. The
    // claimed 900 is stored as 3.
    ASSERT_EQ(InfoAt(0).dwUserDataSize, 27U);
    ExpectAt(InfoAt(0), InBlock(0, std::array{26, 0, 0, 0, 1, 3}));
}

TEST_F(UserDataFill, AudioBlockBeginsWithTheFirstKeyThatNamesIt) {
    LoadClip("AUDIO", kSong,
             BlockXml({{"ORVI_AUDIO_MKV_AUDIO", "2"}, {"ORVI_AUDIO_USERDATA_MULTICAM_INDEX", "3"}}));
    EXPECT_EQ(InfoAt(0).audio.dwMkvAudio, 2U);
    EXPECT_EQ(InfoAt(0).pUserData, nullptr);

    // The index comes before any key that begins the block, so it is lost and stays -1. The
    // unknown key fills no field but begins the block, so the in point after it is kept, as the
    // words 4 and 0. An id that is not in the library becomes -1.
    LoadClip("AUDIO", kSong,
             BlockXml({{"ORVI_AUDIO_USERDATA_MULTICAM_INDEX", "3"},
                       {"AUDIO_USER_DATA_UNKNOWN", ""},
                       {"ORVI_AUDIO_USERDATA_MULTICAM_INPOINT", "4"},
                       {"ORVI_AUDIO_USERDATA_MULTICAM_ID", std::to_string(kNotInLibrary)}}));
    ExpectAt(InfoAt(0), InBlock(528, 1.0F));
    ExpectAt(InfoAt(0), InBlock(628, std::array{-1, 4, 0, -1, -1, -1}));
}

}  // namespace
}  // namespace orvi::test
