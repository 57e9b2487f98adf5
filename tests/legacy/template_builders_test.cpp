#include <cstring>

#include <gtest/gtest.h>

#include "base/hex.h"
#include "orvi/engine/user_data.h"
#include "support/module_standins.h"
#include "support/old_project_xml.h"
#include "support/test_host.h"

namespace orvi::test {
namespace {

using Keys = std::vector<standin::VolumeKey>;
using Texts = std::vector<std::string>;

constexpr Time s = kSecond;

std::string TextParamXml(std::string_view name, TextView value) {
    return ElementXml("PARAM", AttributeXml("NAME", name) + AttributeXml("VALUE", value));
}

// The object has ID 0, which is the number the clip in TemplateProject refers to, so the two have
// to stay equal.
std::string TemplateLibraryXml(TextView script) {
    return ElementXml(
        "TEMPLATESLOT", {},
        ElementXml("TEMPLATEOBJECT", AttributeXml("ID", 0) + AttributeXml("SCRIPTBUFFER", script)));
}

// The stated size counts bytes, not hex digits, and is passed apart from the script so that a test
// can state fewer or more bytes than the buffer holds.
std::string SlideShowXml(ByteView script, std::size_t statedSize) {
    return OldExtraDataXml(ParamXml("VIDEO_USER_DATA_SCRIPT_BUFFER_SIZE", std::to_string(statedSize)) +
                           TextParamXml("VIDEO_USER_DATA_SCRIPT_BUFFER", HexEncode(script)));
}

// Takes the length from the clip's own size field. The zero that ends a script is counted there
// but is not in the result: u"hi" takes 6 bytes.
Text ScriptOf(const standin::Clip& clip) {
    return BytesToText(ViewOf(clip.Info().templ.pScriptBuffer, clip.Info().templ.dwScriptBufferSize));
}

/// The parts of a template clip's user data.
struct SlideShow {
    // The block has no offsets: header, entries, trailer and script lie back to back, so they must
    // be read in exactly this order. The block has to be long enough for the fixed parts, which is
    // why tests assert the user data size first.
    explicit SlideShow(const standin::Clip& clip) {
        ByteView block = ViewOf(clip.Info().pUserData, clip.Info().dwUserDataSize);
        // Copies one part and moves the block past it. Copying bytes spares the parts any demand
        // on alignment within the block.
        const auto take = [&block](auto& part) {
            std::memcpy(&part, block.data(), sizeof part);
            block = block.subspan(sizeof part);
        };
        take(header);
        // The number of entries is known only once the header has been read; with a count of zero
        // the trailer follows the header directly.
        entries.resize(header.dwEntryCount);
        std::ranges::for_each(entries, take);
        take(trailer);
        // Whatever the fixed parts leave over is the script, so its length here is measured and
        // not taken from the trailer.
        script = ToBytes(block);
    }

    QplTemplateUserData header{};
    std::vector<QplTemplateEntry> entries;
    QplTemplateTrailer trailer{};
    Bytes script;
};

class OldTemplateTest : public testing::Test {
protected:
    // The clip runs from 1 s to 5 s, so a start that is wrongly added to a length or an out point
    // shows up.
    ProjectXml TemplateProject(TextView script, const std::string& extraData) const {
        return {.version = "0700",
                .library = TemplateLibraryXml(script),
                .tracks = OldGroupsXml(MainVideoXml(0, OldClipXml(0, s, 5 * s, {}, extraData)))};
    }

    // Keeps the order of the calls, so a sequence such as 0, 1, 0 shows where the count starts
    // again for another track.
    std::vector<std::int64_t> AnnouncedPositions() const {
        std::vector<std::int64_t> positions;
        for (const HostCall& call : host.CallsOf(HostCallback_TemplateInfo)) {
            positions.push_back(call.number);
        }
        return positions;
    }

    TestHost host;
    // Has to be declared after the host, since it is built from the host's sandbox; it is also
    // destroyed first.
    ModuleStandins modules{host.sandbox};
};

// Three blocks of extra data are stored. The first two become entries, the second even though it
// is empty, and the third yields the script.
TEST_F(OldTemplateTest, EveryBlockButTheLastIsASlide) {
    const Text photo = host.sandbox.Write("photo.jpg");
    const std::string slide = OldExtraDataXml(
        TextParamXml("VIDEO_USER_DATA_QPLI_FILEPATH", photo) + ParamXml("VIDEO_USER_DATA_ALIAS", "first") +
        ParamXml("VIDEO_USER_DATA_AUTO_SET_FOCUS", "FALSE") +
        ParamXml("VIDEO_USER_DATA_ZEPHI_MOTION_WIDTH", "0.5") +
        ParamXml("ORVI_VIDEO_USER_DATA_ZEPHIEFFECT_NAME", "sepia") +
        ElementXml("CLIP_EXTRA_DATA_ZEPHIEFFECT", {},
                   ParamXml("a", "7", "INT") + ParamXml("b", "FF102030", "RGB")));
    // Three script bytes are stored but two are stated, so the smaller number decides and the last
    // byte is dropped.
    ASSERT_EQ(host.LoadText(
                  TemplateProject(u"data x", slide + OldExtraDataXml({}) + SlideShowXml(Bytes{1, 2, 3}, 2))),
              S_OK);

    const standin::Clip& clip = host.engine.ClipAt(0, 0);
    EXPECT_EQ(clip.Info().dwClipType, TYPE_TEMPLATE);
    // The out point is the length of the clip: 5 s - 1 s = 4 s.
    EXPECT_EQ(clip.Info().templ.cnsOutPoint, 4 * s);
    // Two entries of 7264 bytes, 2 bytes of script and 24 bytes for header and trailer together
    // make 14554.
    ASSERT_EQ(clip.Info().dwUserDataSize, 2 * 7264U + 2 + 24);
    const SlideShow show(clip);
    EXPECT_EQ(show.header.dwType, EngineUserDataType::QplTemplate);
    // The parentheses keep the comma within the braces from splitting the macro's arguments.
    EXPECT_EQ(show.script, (Bytes{1, 2}));
    const VideoUserData& first = show.entries.at(0).video;
    EXPECT_EQ(Text(show.entries.at(0).szFilePath), photo);
    EXPECT_EQ(Text(first.szAlias), u"first");
    EXPECT_EQ(std::tuple(first.bAutoSetFocus, first.fFocusWidth), std::tuple(0U, 0.5F));
    EXPECT_STREQ(first.szZephiEffectName, "sepia");
    EXPECT_EQ(std::tuple(first.bZephiEffectPresent, first.dwZephiEffectParamCount), std::tuple(1U, 2U));
    // The colour is stored with eight digits, FF102030, and arrives without its leading FF.
    EXPECT_EQ(std::tuple(first.zephiEffectParams[0].dwValue, first.zephiEffectParams[1].dwValue),
              std::tuple(7U, 0x102030U));
    // The empty block says nothing about focus and gets 1, so the 0 of the first entry does come
    // from its stored FALSE.
    EXPECT_EQ(show.entries.at(1).video.bAutoSetFocus, 1U);
}

// The opposite of a stated size that is too small: 4'000'000'000 is stated for 3 bytes, and the
// bytes present set the limit. The only block is also the last, so there are no entries and the
// user data is 3 + 24 = 27 bytes.
TEST_F(OldTemplateTest, TheSizeOfASlideShowNeverExceedsItsBytes) {
    ASSERT_EQ(host.LoadText(TemplateProject({}, SlideShowXml(Bytes{1, 2, 3}, 4'000'000'000))), S_OK);

    ASSERT_EQ(host.engine.ClipAt(0, 0).Info().dwUserDataSize, 3U + 24);
    EXPECT_EQ(SlideShow(host.engine.ClipAt(0, 0)).trailer.dwScriptSize, 3U);
    // An empty template script leaves the pointer null rather than pointing at an empty buffer.
    EXPECT_EQ(host.engine.ClipAt(0, 0).Info().templ.pScriptBuffer, nullptr);
}

// The stored path is gone, and only its file name is looked up in the base folder. The same path
// stands in three places, the slide's entry, the slide script and the template's own script, and
// each must end up at pack/photo.jpg.
TEST_F(OldTemplateTest, APackedTemplateFindsItsFilesInTheBaseFolder) {
    const Text photo = host.sandbox.Write("pack/photo.jpg");
    const Bytes slides = ScriptBytes({u"slide C:\\old\\photo.jpg"});
    ProjectXml project =
        TemplateProject(u"picture C:\\old\\photo.jpg",
                        OldExtraDataXml(ParamXml("VIDEO_USER_DATA_QPLI_FILEPATH", "C:\\old\\photo.jpg")) +
                            SlideShowXml(slides, slides.size()));
    // Marks the project as packed; the base folder is set before the load, which needs it to
    // resolve the paths.
    project.information = R"(PACKPROJECT="TRUE")";
    host->SetBaseFolder(host.sandbox.Path("pack/").c_str());
    ASSERT_EQ(host.LoadText(project), S_OK);

    const SlideShow show(host.engine.ClipAt(0, 0));
    EXPECT_EQ(Text(show.entries.at(0).szFilePath), photo);
    EXPECT_EQ(BytesToText(show.script), Script({u"slide " + photo}));
    EXPECT_EQ(ScriptOf(host.engine.ClipAt(0, 0)), Script({u"picture " + photo}));
}

// Loads the same missing picture under three conditions. Only the middle load may change the
// script; in the other two it must come out exactly as stored.
TEST_F(OldTemplateTest, AScriptIsRelinkedUnlessItsWalkCannotRunOrASlideIsLost) {
    const Text found = host.sandbox.Write("found.jpg");
    const Text stored = u"picture C:\\lost.jpg";
    // Offers found.jpg for whatever file is asked for, so a script that stays unchanged is not
    // explained by an unhelpful host.
    host.On(HostCallback_LocateFile,
            [&](void*, void*) { return Succeeded(host->AnswerLocateRequest(Locate_UsePath, found.c_str())); });
    modules.MakeAbsent(kTemplateModule);
    ASSERT_EQ(host.LoadText(TemplateProject(stored, {})), S_OK);
    EXPECT_EQ(ScriptOf(host.engine.ClipAt(0, 0)), stored);

    // Takes back the absence of the module, which is the one difference from the load before.
    modules.ClearSettings();
    ASSERT_EQ(host.LoadText(TemplateProject(stored, {})), S_OK);
    EXPECT_EQ(ScriptOf(host.engine.ClipAt(0, 0)), Script({u"picture " + found}));

    // From here on the host finds nothing, so the slide below counts as lost.
    host.Answer(HostCallback_LocateFile, 0);
    // The loads above have left requests of their own, which would otherwise show up in the final
    // check.
    host.reports = {};
    // The slide is resized and also names its original, and it is the original that the host is
    // asked for.
    const std::string lostSlide = OldExtraDataXml(ParamXml("VIDEO_USER_DATA_QPLI_FILEPATH", "C:\\lost.jpg") +
                                                  ParamXml("VIDEO_USER_DATA_ORI_FILENAME", "C:\\original.jpg") +
                                                  ParamXml("VIDEO_USER_DATA_IMAGE_RESIZE", "TRUE"));
    // The empty block at the end makes the one before it a slide, as the last block never is one.
    ASSERT_EQ(host.LoadText(TemplateProject(stored, lostSlide + OldExtraDataXml({}))), S_OK);
    EXPECT_EQ(ScriptOf(host.engine.ClipAt(0, 0)), stored);
    // A single request: once the slide is lost, the picture in the script is not asked for at all.
    EXPECT_EQ(host.TextsOf(HostCallback_LocateFile), Texts{"C:\\original.jpg"});
}

TEST_F(OldTemplateTest, AVirtualCutHasItsStyleItsKnownEffectsAndTheirSound) {
    modules.MakeEffectUnknown("gone");
    const std::string keys = LinearXml(0, "0.25") + LinearXml(s, "0.5");
    // The type is stored twice, first 1 and then 0. The later value counts, since a cut with type
    // 1 alone, like the first cut below, gets no style data. The gain of 0.125 belongs to the
    // unknown effect and must have no influence.
    const std::string styled =
        OldEffectXml("gone", 0, 0, ParamXml("GAIN", "0.125")) +
        OldEffectXml("volume", 0, 0,
                     ParamXml("KEYFRAME", "", "FLOAT", keys) + ParamXml("FADEIN", "", "FLOAT", keys)) +
        OldExtraDataXml(ParamXml("VIDEO_USER_DATA_VIRTUALCUT_TYPE", "1") +
                        ParamXml("VIDEO_USER_DATA_QPL_STYLE", "3") +
                        ParamXml("VIDEO_USER_DATA_VIRTUALCUT_ALIAS", "cut") +
                        ParamXml("VIDEO_USER_DATA_VIRTUALCUT_TYPE", "0"));
    const std::string otherType = OldExtraDataXml(ParamXml("VIDEO_USER_DATA_VIRTUALCUT_TYPE", "1"));
    // The second cut's ID is no position at all.
    const std::string cuts = MainVideoXml(0, OldClipXml(0, 0, 4 * s, {}, otherType),
                                          OldClipXml(0, 4 * s, 8 * s, R"(ID="4294967295")", styled));
    ASSERT_EQ(host.LoadText(ProjectXml{.version = "0700",
                                       .library = VirtualCutObjectXml(0, 1),
                                       .tracks = OldGroupsXml(cuts),
                                       .title = TimelineXml(1, OldGroupsXml(MainVideoXml(0)))}),
              S_OK);

    EXPECT_EQ(host.engine.ClipAt(0, 0).Info().pUserData, nullptr);
    EXPECT_EQ(host.engine.ClipAt(0, 0).volumeKeys, Keys{});

    const standin::Clip& clip = host.engine.ClipAt(0, 1);
    const VirtualCutClipPart& cut = clip.Info().virtualCut;
    EXPECT_EQ(cut.dwRefTimeline, 1U);
    // The count is asserted before pEffects is followed. Two effects are stored, and the unknown
    // one is left out and reported instead.
    ASSERT_EQ(cut.dwEffectCount, 1U);
    EXPECT_STREQ(cut.pEffects->FxID, "volume");
    EXPECT_EQ(host.Notices(HostNotice_EffectUnknown), Texts{"gone"});
    // The gain stays 1.0 because the effect that carried 0.125 was dropped. The fade lasts until
    // its last key, at 1 s.
    EXPECT_EQ(std::tuple(cut.fGain, cut.bApplyFadIn, cut.cnsFadeInDuration), std::tuple(1.0F, 1U, s));
    // Unlike the fade, the volume keys reach over the whole cut: the key stored at 1 s comes out
    // at 4 s, the cut's length.
    EXPECT_EQ(clip.volumeKeys, (Keys{{0, 0.25F}, {4 * s, 0.5F}}));
    const auto* style = clip.UserData<VirtualCutStyleUserData>();
    ASSERT_NE(style, nullptr);
    EXPECT_EQ(std::tuple(style->common.dwType, style->dwStyle),
              std::tuple(EngineUserDataType::VirtualCutStyle, 3U));
    EXPECT_EQ(Text(style->common.szAlias), u"cut");
}

// The transition "iris" covers the cut from 0 to 4 s and so fits both ends, while "wipe" fits only
// the last. It is stored after "wipe", so neither end may simply take the first or the last match
// in storage order.
TEST_F(OldTemplateTest, AVirtualCutOnTrackAPlaysNoTransitionThatCoversItWholeAsItsLast) {
    // Both transitions stop where the cut does; the one that also starts with it is its first.
    const std::string cut =
        OldClipXml(0, 0, 4 * s) + OldTransitionXml("wipe", 3 * s, 4 * s) + OldTransitionXml("iris", 0, 4 * s);
    ASSERT_EQ(host.LoadText(ProjectXml{.version = "0700",
                                       .library = VirtualCutObjectXml(0, 1),
                                       .tracks = OldGroupsXml(MainVideoXml(0, cut)),
                                       .title = TimelineXml(1, OldGroupsXml(MainVideoXml(0)))}),
              S_OK);

    const VirtualCutClipPart& played = host.engine.ClipAt(0, 0).Info().virtualCut;
    ASSERT_NE(played.PreTransition.FxID, nullptr);
    ASSERT_NE(played.PostTransition.FxID, nullptr);
    EXPECT_STREQ(played.PreTransition.FxID, "iris");
    EXPECT_STREQ(played.PostTransition.FxID, "wipe");
}

TEST_F(OldTemplateTest, TitlesGoToTheTrackOfTheirDummyButNotToTheThird) {
    // The title runs from 1 s to 3 s. Its stored in point of 5 is there to be ignored: the clip is
    // expected to run from 0 to 2 s.
    const auto title = [](std::string_view alias) {
        return OldEffectXml("", s, 3 * s,
                            ParamXml("TEMPLATE_ALIAS", alias) + ParamXml("TEMPLATE_BUFFER", "data hello") +
                                ParamXml("TEMPLATE_INPOINT", "5") + ParamXml("ID_TITLE_QYTEMPLATEID", "id"));
    };
    const std::string titles = OldCompositeXml(DummyEffectXml("TITLE", 1) + title("a") + title("b")) +
                               OldCompositeXml(DummyEffectXml("TITLE", 2) + title("c")) +
                               OldCompositeXml(DummyEffectXml("TITLE", 3) + title("time code"));
    ASSERT_EQ(host.LoadText(ProjectXml{.version = "0700", .tracks = OldGroupsXml(MainVideoXml(0) + titles)}),
              S_OK);

    // The title of the third dummy is missing here, as it is never announced.
    EXPECT_EQ(host.TextsOf(HostCallback_TemplateInfo), (Texts{"a", "b", "c"}));
    // Positions count within a track: "a" and "b" are 0 and 1 on the first, and "c" starts again
    // at 0 on the second.
    EXPECT_EQ(AnnouncedPositions(), (std::vector<std::int64_t>{0, 1, 0}));
    const standin::Clip& clip = host.engine.ClipAt(1, 1);
    ASSERT_EQ(clip.Info().dwUserDataSize, 2056U);
    const TemplateUserData& userData = clip.UserData<TitleUserData>()->common;
    EXPECT_EQ(std::tuple(userData.dwType, userData.fThumbnailProgress),
              std::tuple(EngineUserDataType::Title, 0.5F));
    EXPECT_EQ(Text(userData.szQyParentTemplateId), u"id");
    EXPECT_EQ(ScriptOf(clip), u"data hello");
    EXPECT_EQ(std::tuple(clip.Info().templ.cnsInPoint, clip.Info().templ.cnsOutPoint), std::tuple(0, 2 * s));
    EXPECT_EQ(host.engine.ClipAt(2, 0).UserData<TitleUserData>()->common.dwType,
              EngineUserDataType::TitleAlternate);
}

// The script is stored as hex digits with a stated size of 9999, which must not be believed. No
// template module is needed to read it.
TEST_F(OldTemplateTest, TitlesOfTheOldestVersionsAreHexadecimalOrWithoutAType) {
    modules.MakeAbsent(kTemplateModule);
    const std::string title = OldEffectXml("", 0, s,
                                           ParamXml("TEMPLATE_BUFFER_SIZE", "9999") +
                                               TextParamXml("TEMPLATE_BUFFER", HexEncode(TextToBytes(u"hi"))));
    ProjectXml project{.version = "0300", .tracks = OldGroupsXml(OldTrackXml("PIP", 0) + title)};
    // The index comes from the layout of these versions, not from the XML, which names no track
    // for the title.
    constexpr std::size_t kTitleTrack = 5;
    ASSERT_EQ(host.LoadText(project), S_OK);
    // Two characters and the closing zero, at 2 bytes each.
    EXPECT_EQ(host.engine.ClipAt(kTitleTrack, 0).Info().templ.dwScriptBufferSize, 6U);
    EXPECT_EQ(ScriptOf(host.engine.ClipAt(kTitleTrack, 0)), u"hi");

    // Only the version changes. The clip still stands at its place, but without a type or user
    // data.
    project.version = "0200";
    ASSERT_EQ(host.LoadText(project), S_OK);
    EXPECT_EQ(host.engine.ClipAt(kTitleTrack, 0).Info().dwClipType, TYPE_NONE);
    EXPECT_EQ(host.engine.ClipAt(kTitleTrack, 0).Info().pUserData, nullptr);
}

// Unknown effects take no position, but an effect that ends too late does. So "blur" is 0, "gone"
// is skipped, "late" uses up 1 without being inserted, and "glow" is 2.
TEST_F(OldTemplateTest, OnlyKnownEffectsCountAsPositionsOfAnEffectTrack) {
    modules.MakeEffectUnknown("gone");
    const std::string effects = DummyEffectXml("EFFECT", 1) + OldEffectXml("blur", 0, s) +
                                OldEffectXml("gone", s, 2 * s) + OldEffectXml("late", 0, 101 * 3600 * s) +
                                OldEffectXml("glow", 2 * s, 3 * s);
    // Recording has to start before the load, whose insertions are checked below.
    standin::Calls().Record();
    ASSERT_EQ(host.LoadText(ProjectXml{.version = "0700", .tracks = OldGroupsXml(MainVideoXml(0) + effects)}),
              S_OK);

    EXPECT_EQ(standin::Calls().Lines({"InsertClip"}), (Texts{"InsertClip(1, 0)", "InsertClip(1, 2)"}));
    EXPECT_EQ(host.Notices(HostNotice_EffectUnknown), Texts{"gone"});
    // "glow" was inserted at position 2, yet it is the second clip on the track and therefore has
    // index 1.
    EXPECT_STREQ(host.engine.ClipAt(1, 1).Info().effect.FxID, "glow");
    EXPECT_EQ(host.engine.ClipAt(1, 1).Info().cnsTLBegin, 2 * s);
}

}  // namespace
}  // namespace orvi::test
