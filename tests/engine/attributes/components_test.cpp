// The time warp, the lens correction and the collage.
#include <initializer_list>

#include "engine/export/export_fixture.h"
#include "standin/engine/classes.h"
#include "standin/engine/collage_layout.h"
#include "standin/engine/lens_correction.h"
#include "standin/engine/time_warp.h"

namespace orvi::test {
namespace {

using standin::Calls;
using standin::CollageLayout;
using standin::LensCorrection;
using standin::TimeWarp;
using standin::TimeWarpKey;
using testing::ElementsAre;
using testing::IsEmpty;

// Without an index this path covers each property of the clip, so the tests that read parameters
// through it load a single property.
const std::string kProperty = "TITLE/TIMELINE/TRACK/CLIP/EXTEND_PROPERTY";
// The text form of the key under which the lens test registers its profile.
constexpr char kLensKeyText[] = "11111111-2222-3333-4444-555555555555";

/// Names, value types and values.
using Params = std::vector<std::tuple<std::string, std::string, std::string>>;

std::string ParamsXml(const Params& params) {
    std::string xml;
    for (const auto& [name, type, value] : params) {
        xml += ParamXml(name, value, type);
    }
    return xml;
}

// Reads the parameters directly below `path` in the order of the document, so that comparing two
// lists also compares their order. Parameters inside nested groups are not included.
Params SavedParams(const SavedXml& saved, const std::string& path) {
    Params params;
    for (std::size_t index = 0; index < saved.Count(path + "/PARAM"); ++index) {
        const std::string param = path + "/PARAM[" + std::to_string(index) + "]/@";
        params.emplace_back(saved.Value(param + "NAME"), saved.Value(param + "VALUETYPE"),
                            saved.Value(param + "VALUE"));
    }
    return params;
}

// The ID selects the component: 1 is the time warp, 2 the lens correction and 4 the collage.
std::string PropertyXml(int id, std::string_view members) {
    return ElementXml("EXTEND_PROPERTY", AttributeXml("ID", id), members);
}

// A named group of parameters or clips within a property, such as the collage's Border, Source and
// Segment_0.
std::string GroupXml(std::string_view name, std::string_view members) {
    return ElementXml("PARAMS", AttributeXml("NAME", name), members);
}

class Components : public ExportTest {
protected:
    // Loads a project whose one clip carries these properties, and returns that clip as the engine
    // has it.
    standin::Clip& LoadProperties(const std::string& properties) {
        Load(TrackXml(kVideoTrack, ClipXml("VIDEO", kFilm, 0, kSecond, "", properties)));
        return ClipAt(0);
    }

    /// Throws when the clip does not get the component.
    template <class Component>
    const Component& LoadComponent(const std::string& members) {
        // The property's ID is taken from the component's own kind, so the type that a test asks
        // for is also the one that the project names.
        const auto* component = LoadProperties(PropertyXml(static_cast<int>(Component::kKind), members))
                                    .template Component<Component>();
        return component != nullptr ? *component : throw std::runtime_error("no component");
    }
};

// The list is in the order in which the library saves it, since the last comparison is of whole
// lists. There are six parameters for the warp itself and five for each key.
TEST_F(Components, TimeWarpReachesTheEngineAndComesBack) {
    const Params params = {
        {"TimeWarpCount", "UNSIGNED_INT", "2"},
        {"IsFrameInterpolationEnabled", "BOOL", "TRUE"},
        {"IsROIMotionSyncEnabled", "BOOL", "FALSE"},
        {"IsEffectSyncEnabled", "BOOL", "TRUE"},
        {"IsPIPSyncEnabled", "BOOL", "FALSE"},
        {"BasePosition", "LONGLONG", "5000000000"},
        {"Position_0", "LONGLONG", "0"},
        {"InSpeed_0", "DOUBLE", "1.000000"},
        {"OutSpeed_0", "DOUBLE", "2.500000"},
        {"Type_0", "UNSIGNED_INT", "3"},
        {"KeepPitch_0", "BOOL", "TRUE"},
        {"Position_1", "LONGLONG", "400"},
        {"InSpeed_1", "DOUBLE", "0.250000"},
        {"OutSpeed_1", "DOUBLE", "0.500000"},
        {"Type_1", "UNSIGNED_INT", "0"},
        {"KeepPitch_1", "BOOL", "FALSE"},
    };

    const auto& warp = LoadComponent<TimeWarp>(ParamsXml(params));

    // A key holds its position, the speeds in and out, the type and whether it keeps the pitch,
    // here with 1 for TRUE.
    EXPECT_THAT(warp.keys, ElementsAre(TimeWarpKey{0, 1, 2.5, 3, 1}, TimeWarpKey{400, 0.25, 0.5, 0, 0}));
    EXPECT_EQ(std::tuple(warp.frameInterpolation, warp.roiMotionSync, warp.effectSync, warp.pipSync,
                         warp.basePosition),
              std::tuple(true, false, true, false, 5'000'000'000));
    const SavedXml saved = host.Save();
    EXPECT_EQ(saved.Value(kProperty + "[ID=1]/@NAME"), "TimeWarp");
    EXPECT_EQ(SavedParams(saved, kProperty), params);
}

// The count claims four billion keys, but two indexes occur. They become two keys in the order of
// their indexes, with the gap closed and missing fields zero: index 2 has a speed and no position,
// index 2000000000 a position and no speed.
TEST_F(Components, TimeWarpKeysGoByTheirIndexAndNotByTheCount) {
    const auto& warp =
        LoadComponent<TimeWarp>(ParamXml("TimeWarpCount", "4000000000") + ParamXml("Position_2000000000", "9") +
                                ParamXml("InSpeed_2", "3"));
    EXPECT_THAT(warp.keys, ElementsAre(TimeWarpKey{0, 3, 0, 0, 0}, TimeWarpKey{9, 0, 0, 0, 0}));
}

// When the engine fails to hand out a key, its place is kept with zeros. The saved count of 2 then
// still agrees with the keys, and the second key stays the second after a reload.
TEST_F(Components, TimeWarpKeyThatTheEngineWithholdsIsSavedAsZerosUnderItsCount) {
    LoadComponent<TimeWarp>(ParamXml("Position_0", "5") + ParamXml("Position_1", "9"));
    Calls().FailNth("TimeWarp.GetKey", 1);

    const std::string saved = host.SaveText();
    const Params firstKey = {{"Position_0", "LONGLONG", "0"},
                             {"InSpeed_0", "DOUBLE", "0.000000"},
                             {"OutSpeed_0", "DOUBLE", "0.000000"},
                             {"Type_0", "UNSIGNED_INT", "0"},
                             {"KeepPitch_0", "BOOL", "FALSE"}};
    const Params params = SavedParams(SavedXml(saved), kProperty);
    // Six parameters for the warp and five for each of two keys make 16. The first key therefore
    // takes the places 6 to 10.
    ASSERT_EQ(params.size(), 16U);
    EXPECT_EQ(Params(params.begin(), params.begin() + 1), (Params{{"TimeWarpCount", "UNSIGNED_INT", "2"}}));
    EXPECT_EQ(Params(params.begin() + 6, params.begin() + 11), firstKey);

    ASSERT_EQ(host.LoadText(saved), S_OK);
    ASSERT_NE(ClipAt(0).Component<TimeWarp>(), nullptr);
    EXPECT_THAT(ClipAt(0).Component<TimeWarp>()->keys,
                ElementsAre(TimeWarpKey{0, 0, 0, 0, 0}, TimeWarpKey{9, 0, 0, 0, 0}));
}

// The project has a speed in the clip's extra data and no time warp. The load makes a time warp
// from the speed, and the save writes it as a property. Loading that must give the same keys, so
// the speed must not be applied a second time.
TEST_F(Components, SpeedOfAClipSurvivesASecondLoadAndSave) {
    Load(TrackXml(kVideoTrack, ClipXml("VIDEO", kFilm, 0, kSecond,
                                       RangeXml("MEDIA", 0, 2 * kSecond) + RangeXml("SCENE", 0, 4 * kSecond),
                                       ExtraDataXml(ParamXml("ORVI_VIDEO_USERDATA_SPEED", "2", "FLOAT")))));
    ASSERT_NE(ClipAt(0).Component<TimeWarp>(), nullptr);
    // The keys are copied, because the next load replaces the clip that they came from.
    const std::vector<TimeWarpKey> keys = ClipAt(0).Component<TimeWarp>()->keys;
    const std::string first = host.SaveText();

    ASSERT_EQ(host.LoadText(first), S_OK);

    ASSERT_NE(ClipAt(0).Component<TimeWarp>(), nullptr);
    EXPECT_EQ(ClipAt(0).Component<TimeWarp>()->keys, keys);
    EXPECT_EQ(keys.at(0).outSpeed, 2);
    EXPECT_EQ(SavedParams(host.Save(), kProperty), SavedParams(SavedXml(first), kProperty));
}

// The profile is registered before the load, which looks it up by the Guid parameter.
TEST_F(Components, LensCorrectionGetsItsProfileAndComesBack) {
    const sLensProfileInfo profile =
        modules.AddLensProfile(u"wide", MakeGuid("11111111-2222-3333-4444-555555555555"));
    const Params params = {
        {"Distortion", "INT", "-1"},
        {"Horizontal", "INT", "2"},
        {"Vertical", "INT", "3"},
        {"MidPoint", "INT", "4"},
        {"VignetteRemovalAmount", "INT", "5"},
        {"EnableEditView", "INT", "6"},
        {"Guid", "STRING", kLensKeyText},
        {"DstSensorFactor", "DOUBLE", "2.250000"},
    };

    const auto& lens = LoadComponent<LensCorrection>(ParamsXml(params));

    EXPECT_EQ(std::tuple(lens.distortion, lens.horizontal, lens.vertical, lens.midPoint,
                         lens.vignetteRemovalAmount, lens.enableEditView, lens.dstSensorFactor),
              std::tuple(-1, 2, 3, 4, 5, 6, 2.25));
    // The component must hold the whole profile structure, byte for byte, and not just its key.
    EXPECT_EQ(lens.profile, ToBytes(ViewOf(&profile, sizeof profile)));
    EXPECT_THAT(host.Notices(HostNotice_LensProfileMissing), IsEmpty());
    const SavedXml saved = host.Save();
    EXPECT_EQ(saved.Value(kProperty + "[ID=2]/@NAME"), "LensCorrection");
    EXPECT_EQ(SavedParams(saved, kProperty), params);
}

// The lens server is there but knows no profile. The component is still made, with an empty
// profile key and the default sensor factor, and the missing key is reported once.
TEST_F(Components, OnlyALensProfileThatIsNamedAndMissingIsReported) {
    modules.RegisterLensServer();
    const auto& lens = LoadComponent<LensCorrection>(ParamXml("Guid", kLensKeyText));
    EXPECT_EQ(std::tuple(lens.profileKey, lens.dstSensorFactor), std::tuple(GUID{}, kLensSensorFactor));
    EXPECT_THAT(host.Notices(HostNotice_LensProfileMissing), ElementsAre(kLensKeyText));

    LoadComponent<LensCorrection>(ParamXml("Guid", "00000000-0000-0000-0000-000000000000"));
    EXPECT_THAT(host.Notices(HostNotice_LensProfileMissing), IsEmpty());
}

// Loads a collage with each of its parts filled, checks what the engine got, and then compares the
// save with the same lists.
TEST_F(Components, CollageKeepsItsBorderSourcesAndSegments) {
    const Params counts = {{"DescriptorBufferSize", "UNSIGNED_INT", "3"},
                           {"DescriptorBuffer", "PBYTE", "AQID"},
                           {"SourceCount", "UNSIGNED_INT", "3"},
                           {"SegmentCount", "UNSIGNED_INT", "2"}};
    // The collage's doubles are saved in their short form, 0.25, whereas the time warp and the
    // lens correction write six decimals, 0.250000. The expected texts follow that.
    const Params border = {{"Enable", "INT", "0"},
                           {"Inner", "DOUBLE", "0.25"},
                           {"Outter", "DOUBLE", "0.5"},
                           {"Color", "COLORREF", "FF030201"}};
    const Params segment = {{"Type", "UNSIGNED_INT", "1"},          {"Position", "LONGLONG", "5000000000"},
                            {"Progress", "DOUBLE", "0.75"},         {"InterpolationMode", "UNSIGNED_INT", "2"},
                            {"InterpolationParms0", "DOUBLE", "3"}, {"InterpolationParms1", "DOUBLE", "4"},
                            {"InterpolationParms2", "DOUBLE", "5"}, {"InterpolationParms3", "DOUBLE", "6"}};
    // The sources have the IDs 0 and 2 of a count of 3, so the cell between them stays empty. One
    // carries an effect and a transition, the other a lens correction of its own.
    const std::string sources =
        ClipXml("VIDEO", kFilm, 0, kSecond, R"(ID="0")", EffectXml("glow") + TransitionXml("PRE", 0, 100)) +
        ClipXml("VIDEO", kPhoto, 0, kSecond, R"(ID="2")", PropertyXml(2, ParamXml("Distortion", "8")));

    // Segment_1 comes before Segment_0 in the document. The segments must still be ordered by the
    // number in their names.
    const auto& collage = LoadComponent<CollageLayout>(
        ParamsXml(counts) + GroupXml("Border", ParamsXml(border)) + GroupXml("Source", sources) +
        GroupXml("Segment_1", ParamsXml(segment)) + GroupXml("Segment_0", ParamXml("Type", "9")));

    EXPECT_THAT(collage.descriptor, ElementsAre(1, 2, 3));
    ASSERT_TRUE(collage.border);
    // The leading FF of FF030201 is dropped from the colour. The remaining bytes, read from the
    // lowest, give the alias "1, 2, 3".
    EXPECT_EQ(collage.border->Info().video.dwColor, 0x030201U);
    EXPECT_EQ(ReadField(collage.border->UserData<VideoUserData>()->szAlias), u"1, 2, 3");
    EXPECT_EQ(collage.border->Item<double>(ClipAttr_BorderOuter), 0.5);
    ASSERT_EQ(collage.sources.size(), 3U);
    EXPECT_EQ(ViewOf(collage.sources[2].Info().video.pwszFileName), photo);
    ASSERT_EQ(collage.segments.size(), 2U);
    EXPECT_EQ(std::tuple(collage.segments[0].dwType, collage.segments[1].cnsPosition,
                         collage.segments[1].dInterpolationParms[3]),
              std::tuple(9U, 5'000'000'000, 6.0));
    EXPECT_EQ(InfoAt(0).video.PreTransition.FxID, nullptr) << "a source's transition is not the track's";

    const SavedXml saved = host.Save();
    EXPECT_EQ(saved.Value(kProperty + "[ID=4]/@NAME"), "VideoCollage");
    EXPECT_EQ(SavedParams(saved, kProperty), counts);
    EXPECT_THAT(saved.Values(kProperty + "/PARAMS/@NAME"),
                ElementsAre("Border", "Source", "Segment_0", "Segment_1"));
    EXPECT_EQ(SavedParams(saved, kProperty + "/PARAMS[0]"), border);
    // The groups are saved as Border, Source, Segment_0 and Segment_1, so index 3 is the segment
    // that was given in full.
    EXPECT_EQ(SavedParams(saved, kProperty + "/PARAMS[3]"), segment);
    EXPECT_THAT(saved.Values(kProperty + "/PARAMS/CLIP/@ID"), ElementsAre("0", "2"));
    EXPECT_EQ(saved.Value(kProperty + "/PARAMS/CLIP[0]/EFFECT/@GUID"), "glow");
    EXPECT_EQ(saved.Value(kProperty + "/PARAMS/CLIP[1]/EXTEND_PROPERTY/PARAM[NAME=Distortion]/@VALUE"), "8");
    // The photo is used by a source alone and by no clip of the track, yet the saved library must
    // list it.
    EXPECT_EQ(saved.Count("LIBRARY/IMAGESLOT/IMAGEOBJECT"), 1U);
}

// Four sources, each with a fate of its own: the engine refuses source 0, the medium of source 1
// does not exist, source 2 ends between two frames, and source 3 is too long.
TEST_F(Components, CollageSourcesAreBuiltLikeClipsButNeverReachTheTrack) {
    const Text gone = host.sandbox.Path("gone.mp4");
    project.library += VideoObjectXml(5, gone);
    const std::string sources = ClipXml("VIDEO", kFilm, 0, kSecond, R"(ID="0")") +
                                ClipXml("VIDEO", 5, 0, kSecond, R"(ID="1")") +
                                ClipXml("VIDEO", kFilm, 0, 1'234'567, R"(ID="2")") +
                                ClipXml("VIDEO", kFilm, 0, kHundredHours + 1, R"(ID="3")");
    const std::string property = PropertyXml(4, ParamXml("SourceCount", "4") + GroupXml("Source", sources));
    Calls().FailNth("Collage.AddClip", 1);

    Load(TrackXml(kVideoTrack, ClipXml("VIDEO", kFilm, 0, kSecond, "", property)), FrameRate_25);

    // Source 3 is turned away before the engine is asked, so there is no fourth AddClip. The
    // single InsertClip is that of the clip that holds the collage.
    EXPECT_THAT(
        Calls().Lines({"Collage.AddClip", "InsertClip"}),
        ElementsAre("Collage.AddClip(0)", "Collage.AddClip(1)", "Collage.AddClip(2)", "InsertClip(0, 0)"));
    ASSERT_EQ(host.reports.rejectedClips.size(), 2U) << "the refused source, and the one beyond 100 hours";
    for (const RejectedClip& source : host.reports.rejectedClips) {
        EXPECT_EQ(source.dwReason, RejectedClip_SourceRefused);
    }
    // The report of a source gives its index in the field for the track.
    EXPECT_EQ(host.reports.rejectedClips[1].dwTrack, 3U);
    const CollageLayout* collage = ClipAt(0).Component<CollageLayout>();
    ASSERT_NE(collage, nullptr);
    // A source with a missing medium stays in its cell and remembers the path, as the save needs
    // it.
    EXPECT_EQ(collage->sources.at(1).Item<Text>(ClipAttr_MissingMediaPath), gone);
    // At 25 frames per second a frame lasts 400,000 units of 100 ns. The end at 1,234,567 is a
    // little over three frames and is cut to 1,200,000.
    EXPECT_EQ(collage->sources.at(2).Info().cnsTLEnd, 1'200'000);
    EXPECT_THAT(host.Save().Values(kProperty + "/PARAMS/CLIP/@ID"), ElementsAre("1", "2"));
}

// Two good sources stand before a third that cannot go in, for a different reason each time. The
// good ones must keep their cells, and the report must name the index of the third.
TEST_F(Components, CollageSourceThatCannotGoInIsReportedAsARefusedClip) {
    const std::string kept =
        ClipXml("VIDEO", kFilm, 0, kSecond, R"(ID="0")") + ClipXml("VIDEO", kPhoto, 0, kSecond, R"(ID="1")");
    // The index 300 lies beyond the 256 cells that a collage can have, and -1 is reported as the
    // unsigned 0xFFFFFFFF. The last case has a usable index and fails in the engine instead.
    const std::tuple<std::string, std::string_view, std::uint32_t> cases[] = {
        {ClipXml("VIDEO", kFilm, 0, kSecond, R"(ID="300")"), "", 300},
        {ClipXml("VIDEO", kFilm, 0, kSecond, R"(ID="-1")"), "", 0xFFFFFFFF},
        {ClipXml("VIDEO", kFilm, 0, kSecond, R"(ID="2")"), "Attributes.SetClipInfo", 2},
    };
    for (const auto& [refused, failing, index] : cases) {
        if (!failing.empty()) {
            Calls().FailNth(failing, 3);  // the sources' records are written in order, before the clip's
        }
        const auto& collage =
            LoadComponent<CollageLayout>(ParamXml("SourceCount", "2") + GroupXml("Source", kept + refused));
        // Ends the forced failure, so that it reaches neither the save below nor the next case.
        Calls().Recover();

        ASSERT_EQ(host.reports.rejectedClips.size(), 1U) << refused;
        const RejectedClip& clip = host.reports.rejectedClips[0];
        EXPECT_EQ(std::tuple(clip.dwReason, clip.dwTimeline, clip.dwTrack),
                  std::tuple(RejectedClip_SourceRefused, 0U, index))
            << refused;
        ASSERT_EQ(collage.sources.size(), 2U) << refused;
        EXPECT_EQ(ViewOf(collage.sources[1].Info().video.pwszFileName), photo);
        // The save says of it what it says of any clip that the engine refused at the load.
        EXPECT_THAT(host.Save().Values(kProperty + "/PARAMS/CLIP/@ID"), ElementsAre("0", "1")) << refused;
    }
}

// Cells 1 and 3 of five are filled. Leaving the empty ones out of the save must not move the
// others, so each saved source carries its index, and the count of 5 keeps the last empty cell.
TEST_F(Components, CollageSavesOnlyItsFilledCellsAndEachKeepsItsIndex) {
    const std::string filled = ClipXml("VIDEO", kFilm, 0, kSecond, R"(ID="1")") +
                               ClipXml("VIDEO", kPhoto, 0, 2 * kSecond, R"(ID="3")");
    // Earlier saves wrote an empty cell as a clip of no medium and no length.
    std::string withEmpty = filled;
    for (const char* cell : {R"(ID="0")", R"(ID="2")", R"(ID="4")"}) {
        withEmpty += ClipXml("VIDEO", -1, 0, 0, cell);
    }
    // Checks the five cells in the engine. A cell without a record is one that was never given a
    // source.
    const auto expectCells = [&](std::initializer_list<std::size_t> empty) {
        const CollageLayout* collage = ClipAt(0).Component<CollageLayout>();
        ASSERT_NE(collage, nullptr);
        ASSERT_EQ(collage->sources.size(), 5U);
        EXPECT_EQ(ViewOf(collage->sources[1].Info().video.pwszFileName), film);
        EXPECT_EQ(ViewOf(collage->sources[3].Info().video.pwszFileName), photo);
        EXPECT_EQ(collage->sources[3].Info().cnsTLEnd, 2 * kSecond);
        for (const std::size_t cell : empty) {
            EXPECT_EQ(collage->sources[cell].record, nullptr) << cell;
        }
    };
    // Both forms of the project, with the empty cells left out or written as clips, must load to
    // the same collage.
    for (const std::string& sources : {filled, withEmpty}) {
        LoadComponent<CollageLayout>(ParamXml("SourceCount", "5") + GroupXml("Source", sources));
        expectCells({0, 2, 4});
        // A cell that holds what no source can be is saved as an empty one.
        ClipAt(0).Component<CollageLayout>()->sources.at(2).SetInfo(
            {.cnsTLBegin = 0, .cnsTLEnd = kSecond, .dwClipType = TYPE_AUDIO, .bValid = 1});

        const std::string saved = host.SaveText();
        // Cell 2, which now holds an audio clip, is left out of the save like an empty one, and
        // the reload gives it back empty.
        EXPECT_EQ(SavedXml(saved).Value(kProperty + "/PARAM[NAME=SourceCount]/@VALUE"), "5");
        EXPECT_THAT(SavedXml(saved).Values(kProperty + "/PARAMS/CLIP/@ID"), ElementsAre("1", "3"));

        ASSERT_EQ(host.LoadText(saved), S_OK);
        expectCells({0, 2, 4});
    }
}

// The project claims four billion bytes, sources and segments. The descriptor is cut to the three
// bytes that the buffer holds, the segments to the one group that is there, and the sources to
// 256.
TEST_F(Components, CollageCountsAreCutToWhatIsThere) {
    const std::string huge = "4000000000";
    const auto& collage = LoadComponent<CollageLayout>(
        ParamXml("DescriptorBufferSize", huge) + ParamXml("DescriptorBuffer", "AQID", "PBYTE") +
        ParamXml("SourceCount", huge) + ParamXml("SegmentCount", huge) + GroupXml("Segment_2000000000", ""));

    EXPECT_EQ(std::tuple(collage.descriptor.size(), collage.segments.size()), std::tuple(3U, 1U));
    EXPECT_THAT(Calls().Lines({"Collage.SetSourceCount"}), ElementsAre("Collage.SetSourceCount(256)"));
    // The project has no Border group, and the save writes one all the same, with these defaults.
    EXPECT_EQ(SavedParams(host.Save(), kProperty + "/PARAMS[NAME=Border]"),
              (Params{{"Enable", "INT", "1"},
                      {"Inner", "DOUBLE", "0"},
                      {"Outter", "DOUBLE", "0"},
                      {"Color", "COLORREF", "FFFFFFFF"}}));
}

// The XML is built from the inside out. The innermost source has no property, which is where the
// count below ends. Each level adds a property, a group and a clip, so 80 levels are 240 elements
// deep.
TEST_F(Components, CollagesNestAsDeepAsADocumentMay) {
    constexpr int kDepth = 80;
    std::string property;
    for (int level = 0; level < kDepth; ++level) {
        property = PropertyXml(4, GroupXml("Source", ClipXml("VIDEO", kFilm, 0, kSecond, "", property)));
    }
    LoadProperties(property);
    // The depth is counted after a save and a second load, so a level lost in either direction
    // would show.
    ASSERT_EQ(host.LoadText(host.SaveText()), S_OK);

    int depth = 0;
    for (const auto* collage = ClipAt(0).Component<CollageLayout>(); collage != nullptr; ++depth) {
        // The sources are written without an ID and are expected in cell 0.
        collage = collage->sources.at(0).Component<CollageLayout>();
    }
    EXPECT_EQ(depth, kDepth);
}

// A part that fails must not take its neighbours with it, first while loading and then while
// saving.
TEST_F(Components, OneThatCannotBeHadIsSkippedAlone) {
    const std::string all = PropertyXml(1, "") + PropertyXml(2, "") + PropertyXml(3, "") + PropertyXml(4, "");
    standin::Classes().Remove(IKelvoTimeWarp::kClassId);
    // Of the four properties, the time warp has lost its class and ID 3 gives no component, which
    // leaves the lens correction and the collage.
    EXPECT_EQ(LoadProperties(all).components.size(), 2U);

    // The lens correction is still on the clip, but the engine no longer hands out its interface,
    // so the save leaves it out and keeps the collage.
    Calls().Withhold(IKelvoLensCorrection::kIid);
    EXPECT_THAT(host.Save().Values(kProperty + "/@ID"), ElementsAre("4"));
}

}  // namespace
}  // namespace orvi::test
