/*
 * Checks what engine clip records of each kind become in the saved XML. A test fills records, adds
 * them to tracks of the test engine, saves through the host and queries the document by path; one
 * test also loads the saved text and reads the engine's record back. Effects, keys and transitions
 * are reached through pointers into arrays of the fixture, so a test changes those arrays before
 * it adds the record. The later tests give counts, sizes and blocks that do not match their data
 * and pin down how much is still read.
 */
#include "engine/import/import_fixture.h"

namespace orvi::test {
namespace {

using testing::ElementsAre;

constexpr std::uint8_t kBytes[] = {1, 2, 3};

class ClipImport : public ImportTest {
protected:
    // The path names no track or clip, so it matches the parameter in every clip of timeline 0
    // that has it.
    static std::string ParamPath(const std::string& name) {
        return kSavedClip + "/CLIP_EXTRA_DATA/PARAM[NAME=" + name + "]/@VALUE";
    }

    // One parameter at two keys, which disagree about its type.
    _FX_PARAM values[2] = {{EngineParamType::Int, 1, {.nValue = -5}},
                           {EngineParamType::Float, 0, {.fValue = 0.25F}}};
    // The second key's time, 70, is also the length of the fade below, which runs from 100 to 170.
    // Both keys point into the array above, so changing one changes every effect and transition
    // that uses it.
    ENGINE_FX_KEY keys[2] = {{0, &values[0]}, {70, &values[1]}};
    // The first effect has no id and is dropped when saving, so two effects give one EFFECT
    // element, which keeps its index 1 as ID. The byte E9 is the é of a single-byte code page and
    // must come out as UTF-8.
    ENGINE_EFFECT_INFO effects[2] = {
        {},
        {.FxID = "fx\\Caf\xE9", .bValid = 0, .dwParamCount = 1, .dwKeyCount = 2, .pKeys = keys, .dwPreset = 6}};
    const ENGINE_TRANSITION_INFO fade = {.FxID = "fx\\Fade",
                                         .bAddStill = 1,
                                         .cnsTLBegin = 100,
                                         .cnsTLEnd = 170,
                                         .dwParamCount = 1,
                                         .dwKeyCount = 2,
                                         .pKeys = keys};
};

TEST_F(ClipImport, VideoWithEffectsAndTransitions) {
    ENGINE_CLIP_INFO info = VideoRecord(film.c_str());
    // A mode outside the named ones is saved as an empty STRETCHMODE, and the clip itself stays.
    info.video.StretchMode = static_cast<EngineStretchMode>(7);
    standin::Track& track = AddTrack(kVideoTrack);
    track.Add(info);
    // Assigning the whole part clears the mode set above and leaves the record's range of 100 to
    // 400 alone. PreTransition is not named, so it stays zero and no element is written for it.
    info.video = {.pwszFileName = film.c_str(),
                  .cnsInPoint = 1,
                  .cnsOutPoint = 2,
                  .dwPipBufferSize = 3,
                  .pPipBuffer = kBytes,
                  .StretchMode = EngineStretchMode::Crop,
                  .dwPanoVisionMode = 1,
                  .PostTransition = fade,
                  .dwEffectCount = 2,
                  .pEffects = effects,
                  .bMotionPicture = 1,
                  .cnsSceneBegin = 3,
                  .cnsSceneEnd = 4};
    track.Add(info);

    const SavedXml saved = host.Save();
    const std::string clip = kSavedClip + "[1]";
    EXPECT_THAT(saved.Values(kSavedClip + "/@STRETCHMODE"), ElementsAre("", "CROP"));
    // AQID is the Base64 form of the three bytes 1, 2, 3.
    EXPECT_EQ(Describe(saved.First(clip), {"ID", "START", "STOP", "MEDIASTART", "MEDIASTOP", "SCENESTART",
                                           "SCENESTOP", "PIPPARAM", "PANOVISIONMODE", "ISMOTIONPIC"}),
              "1|100|400|1|2|3|4|AQID|1|1");
    ASSERT_EQ(saved.Count(clip + "/EFFECT"), 1U);
    // The engine's effect carries no times here, so START and STOP are those of the clip, 100 and
    // 400.
    EXPECT_EQ(
        Describe(saved.First(clip + "/EFFECT"), {"ID", "GUID", "START", "STOP", "VALID", "PRESET", "VERSION"}),
        "1|fx\\Café|100|400|0|6|3");
    // The same two keys give FLOATL here and INT for the transition below: in the effect the last
    // key decides the type, in the transition the first.
    EXPECT_EQ(saved.Value(clip + "/EFFECT/PARAM/@VALUETYPE"), "FLOATL");
    // LINEAR[1] is the second key, as path indices count from 0. Its VALID of 0 belongs to the
    // value at that key, not to the effect.
    EXPECT_EQ(Describe(saved.First(clip + "/EFFECT/PARAM/LINEAR[1]"), {"TIME", "VALUE", "VALID"}),
              "70|0.250000|0");
    ASSERT_EQ(saved.Count(clip + "/TRANSITION"), 1U);
    EXPECT_EQ(Describe(saved.First(clip + "/TRANSITION"),
                       {"ID", "GUID", "START", "STOP", "TRANSITIONNAME", "ADDSTILL"}),
              "1|fx\\Fade|100|170|POSTTRANSITION|1");
    EXPECT_EQ(saved.Value(clip + "/TRANSITION/PARAM/@VALUETYPE"), "INT");
    // Each key's value is written by its own type, so -5 stays a whole number beside 0.250000
    // under one VALUETYPE.
    EXPECT_THAT(saved.Values(clip + "/TRANSITION/PARAM/LINEAR/@VALUE"), ElementsAre("-5", "0.250000"));
}

TEST_F(ClipImport, SoundsWithFadesAndVolumeKeys) {
    ENGINE_CLIP_INFO audio = NewRecord(TYPE_AUDIO);
    // The post transition has an id but begins and ends at 0, so it is not saved and PRETRANSITION
    // stands alone.
    audio.audio = {.pwszFileName = song.c_str(),
                   .cnsInPoint = 1,
                   .cnsOutPoint = 2,
                   .PreTransition = fade,
                   .PostTransition = {.FxID = "without length"},
                   .bApplyFadIn = 1,
                   .cnsFadeInDuration = 3,
                   .cnsFadeOutDuration = 4,
                   .fGain = 0.5F};
    ENGINE_CLIP_INFO smartSound = NewRecord(TYPE_SMARTSOUND);
    smartSound.smartSound = {.pwszFileName = u"theme", .dwVFlag = 5, .bApplyFadOut = 1, .fGain = 2};
    standin::Track& track = AddTrack(kAudioTrack);
    // Volume keys belong to the clip on the track and not to its record. They are saved as an
    // extra volume effect with one LINEAR for each key; the smart sound has no keys and gets no
    // such effect.
    track.Add(audio).volumeKeys = {{0, 1.0F}, {20'000'000, 0.5F}};
    track.Add(smartSound).mute = 1;

    const SavedXml saved = host.Save();
    EXPECT_EQ(Describe(saved.First(kSavedClip), {"MEDIASTART", "MEDIASTOP", "MUTE", "BFADIN", "BFADOUT",
                                                 "FADINDUR", "FADOUTDUR", "FGAIN"}),
              "1|2|FALSE|1|0|3|4|0.500000");
    EXPECT_THAT(saved.Values(kSavedClip + "/TRANSITION/@TRANSITIONNAME"), ElementsAre("PRETRANSITION"));
    EXPECT_THAT(saved.Values(kSavedClip + "/EFFECT/@GUID"), ElementsAre("HOV_PLUGIN.DLL\\DSP_AU_VolumeAdj"));
    const std::string volume = kSavedClip + "/EFFECT/PARAM[NAME=KEYFRAME]/LINEAR";
    EXPECT_THAT(saved.Values(volume + "/@TIME"), ElementsAre("0", "20000000"));
    EXPECT_THAT(saved.Values(volume + "/@VALUE"), ElementsAre("1.000000", "0.500000"));
    EXPECT_EQ(Describe(saved.First(kSavedClip + "[1]"), {"IDREF", "MUTE", "VFLAG", "BFADOUT", "FGAIN"}),
              "1|TRUE|5|1|2.000000");
    EXPECT_EQ(saved.Value("LIBRARY/SMARTSOUNDSLOT/SMARTSOUNDOBJECT[ID=1]/@SRC"), "theme");
}

TEST_F(ClipImport, VirtualCutTemplateAndEffect) {
    // Three timelines in the engine give two in the document, numbered 0 and 1 without a gap,
    // although the cut refers to timeline 2.
    host.engine.timelines.resize(3);
    ENGINE_CLIP_INFO cut = NewRecord(TYPE_VIRTUALCUT);
    cut.virtualCut = {.dwRefTimeline = 2,
                      .cnsInPoint = 1,
                      .cnsOutPoint = 2,
                      .dwPipBufferSize = 3,
                      .pPipBuffer = kBytes,
                      .AspectRatioX = 16,
                      .AspectRatioY = 9,
                      .PreTransition = fade,
                      .dwEffectCount = 2,
                      .pEffects = effects,
                      .fGain = 0.5F};
    ENGINE_CLIP_INFO title = NewRecord(TYPE_TEMPLATE);
    title.templ = {.dwScriptBufferSize = 2,
                   .pScriptBuffer = kBytes,
                   .cnsInPoint = 3,
                   .cnsOutPoint = 4,
                   .PostTransition = fade,
                   .dwEffectCount = 2,
                   .pEffects = effects,
                   .AspectRatioX = -1};
    ENGINE_CLIP_INFO effect = NewRecord(TYPE_EFFECT);
    // This effect has bValid 0 while its record has 1. The saved EFFECTVALID is 1, so it does not
    // come from the effect inside.
    effect.effect = effects[1];
    standin::Track& track = AddTrack(kVideoTrack);
    track.Add(cut).volumeKeys = {{0, 1.0F}};
    track.Add(title);
    AddTrack(kEffectTrack).Add(effect);

    const SavedXml saved = host.Save();
    const std::vector<XmlNode> clips = saved.All(kSavedClip);
    ASSERT_EQ(clips.size(), 3U);
    // The record gives no scene end, so SCENESTOP is the clip's length: 400 - 100 = 300.
    EXPECT_EQ(Describe(clips[0],
                       {"NAME", "STRETCHMODE", "MEDIASTOP", "SCENESTOP", "ASPECTRATIO_Y", "PIPPARAM", "FGAIN"}),
              "VIRTUAL CUT CLIP|STRETCH|2|300|9|AQID|0.500000");
    // A template has no scene range of its own in the record; SCENESTART shows its in point, 3.
    // AQI= is Base64 for the two script bytes.
    EXPECT_EQ(Describe(clips[1], {"NAME", "SCENESTART", "MEDIASTOP", "ASPECTRATIO_X", "SCRIPTBUFFER"}),
              "TEMPLATE_CLIP|3|4|-1|AQI=");
    EXPECT_EQ(Describe(clips[2], {"ORVI_CLIP_NAME", "EFFECTVALID"}), "ORVI_CLIP_EFFECT|1");
    // Effects come in clip order, and a clip's volume effect follows its own effects: the cut
    // gives the first two, the title the third, the effect clip the last.
    EXPECT_THAT(saved.Values(kSavedClip + "/EFFECT/@GUID"),
                ElementsAre("fx\\Café", "HOV_PLUGIN.DLL\\DSP_AU_VolumeAdj", "fx\\Café", "fx\\Café"));
    // The cut's effect and the effect clip take the clip's end, 400. The volume effect and the
    // title's effect keep 0.
    EXPECT_THAT(saved.Values(kSavedClip + "/EFFECT/@STOP"), ElementsAre("400", "0", "0", "400"));
    EXPECT_THAT(saved.Values(kSavedClip + "/TRANSITION/@TRANSITIONNAME"),
                ElementsAre("PRETRANSITION", "POSTTRANSITION"));
    EXPECT_THAT(saved.Values("TITLE/TIMELINE/@ID"), ElementsAre("0", "1"));
}

TEST_F(ClipImport, EffectWithoutKeysKeepsItsParametersThroughASaveAndALoad) {
    ENGINE_CLIP_INFO record = NewRecord(TYPE_EFFECT);
    // Parameters hang on keys in the engine, so without a key just their number is known. It
    // survives as three PARAM elements with no LINEAR inside, from which loading restores the
    // count.
    record.effect = {.FxID = "fx\\Still", .dwParamCount = 3};
    AddTrack(kEffectTrack).Add(record);

    const std::string saved = host.SaveText();
    EXPECT_EQ(SavedXml(saved).Count(kSavedClip + "/EFFECT/PARAM"), 3U);
    EXPECT_EQ(SavedXml(saved).Count(kSavedClip + "/EFFECT/PARAM/LINEAR"), 0U);

    ASSERT_EQ(host.LoadText(saved), S_OK);
    const ENGINE_EFFECT_INFO& effect = host.engine.ClipAt(0, 0).Info().effect;
    EXPECT_STREQ(effect.FxID, "fx\\Still");
    EXPECT_EQ(std::tuple(effect.dwParamCount, effect.dwKeyCount), std::tuple(3U, 0U));
    // A second save, now from the loaded record, must give the same count, or parameters would be
    // lost with every round.
    EXPECT_EQ(host.Save().Count(kSavedClip + "/EFFECT/PARAM"), 3U);
}

TEST_F(ClipImport, EffectWithoutKeysIsNotBelievedBeyondAnyEffectsSize) {
    ENGINE_CLIP_INFO record = NewRecord(TYPE_EFFECT);
    // The count is the largest 32-bit number and no key backs it up. Saving stops at 4096 elements
    // instead of writing over four billion.
    record.effect = {.FxID = "fx\\Still", .dwParamCount = 0xFFFFFFFF};
    AddTrack(kEffectTrack).Add(record);
    EXPECT_EQ(host.Save().Count(kSavedClip + "/EFFECT/PARAM"), 4096U);
}

TEST_F(ClipImport, FrameOfAThemeKeepsItsVideoOnlyInAnInnerTimeline) {
    VideoUserData userData{.cnsUserContentPos = 5};
    WriteField(userData.szOriginalFileName, film);
    const ENGINE_CLIP_INFO frame = WithUserData(VideoRecord(photo.c_str()), userData);
    ENGINE_CLIP_INFO cut = NewRecord(TYPE_VIRTUALCUT);
    cut.virtualCut = {.dwRefTimeline = 1};
    AddTrack(kVideoTrack).Add(frame);
    AddTrack(kVideoTrack).Add(cut);
    // The very same record sits in the main timeline and in timeline 1, so the differences
    // expected below come from its place alone.
    host.engine.timelines.emplace_back().Add(kVideoTrack).Add(frame);

    const SavedXml saved = host.Save();
    // TIMELINE has no index, so the path runs through both timelines, while TRACK[0] leaves out
    // the track with the cut.
    const std::string clips = "TITLE/TIMELINE/TRACK[0]/CLIP";
    EXPECT_THAT(saved.Values(clips + "/@REFVIDEOPATH"), ElementsAre("", ToUtf8(film)));
    // In the main timeline the clip names the photo it plays; in the inner one it names the film
    // from its user data.
    EXPECT_THAT(saved.Values(clips + "/CLIP_EXTRA_DATA/PARAM[NAME=ORVI_VIDEO_USERDATA_ORI_FILENAME]/@VALUE"),
                ElementsAre(ToUtf8(photo), ToUtf8(film)));
    EXPECT_EQ(saved.Count("LIBRARY/VIDEOSLOT/VIDEOOBJECT"), 0U);
}

TEST_F(ClipImport, BlockOfAnotherSizeGivesNoKeys) {
    VideoUserData video{.szAlias = u"Beach"};
    TemplateUserData title{.dwType = EngineUserDataType::Title};
    AudioUserData audio{};
    standin::Track& track = AddTrack(kVideoTrack);
    // The claimed size replaces that of the block: 6000 here, 2 and 600 below. The alias Beach
    // must not reach NAME, since a block that does not fit is not read.
    track.Add(WithUserData(VideoRecord(film.c_str()), video, 6000));
    track.Add(WithUserData(NewRecord(TYPE_TEMPLATE), title));
    track.Add(WithUserData(NewRecord(TYPE_TEMPLATE), title, 2));
    AddTrack(kAudioTrack).Add(WithUserData(AudioRecord(song.c_str()), audio, 600));

    const SavedXml saved = host.Save();
    EXPECT_EQ(saved.Value(kSavedClip + "/@NAME"), "");
    // Extra data that does not depend on the block is still written; no key with USER in its name
    // may appear.
    EXPECT_THAT(saved.Values(kSavedClip + "/CLIP_EXTRA_DATA/PARAM/@NAME"),
                AllOf(testing::Contains("VIDEO_ROTATE_ANGLE"), testing::Contains("AUDIO_REVERSE_FLAG"),
                      testing::Each(Not(testing::HasSubstr("USER")))));
}

TEST_F(ClipImport, RecordThatLiesIsReadNoFurtherThanItsData) {
    // The block claims 900 parameters, but six are saved. A template id type of -1 gives no key.
    VideoUserData userData{.bZephiEffectPresent = 1, .dwZephiEffectParamCount = 900, .nTemplateIdType = -1};
    // The field is filled to its last character and so has no terminator. Reading must stop at its
    // end, after 36 characters.
    std::fill(std::begin(userData.szQyTemplateId), std::end(userData.szQyTemplateId), u'x');
    WriteField(userData.szQyParentTemplateId, u"parent");
    // The second effect's first key now has no parameters, so its key at 70 is the one LINEAR
    // left.
    keys[0].pParams = nullptr;
    // This effect has an id and is kept, but claims five keys without pointing to any. Neither
    // that nor its parameter count may lead to a read.
    effects[0] = {.FxID = "fx\\Empty", .dwParamCount = 0xFFFFFFFF, .dwKeyCount = 5};
    ENGINE_CLIP_INFO info = WithUserData(VideoRecord(film.c_str()), userData);
    // The new video part drops the file name and gives sizes and counts with null pointers. The
    // user data hangs on the record itself and stays.
    info.video = {.dwPipBufferSize = 9,
                  .dwEffectCount = 2,
                  .pEffects = effects,
                  .dwScriptBufferSize = 9,
                  .dwMotionParamSize = 9,
                  .dwDenoiseKeyCount = 9};
    AddTrack(kVideoTrack).Add(info);

    const SavedXml saved = host.Save();
    EXPECT_EQ(saved.Value(kSavedClip + "/@PIPPARAMSIZE"), "0");
    EXPECT_EQ(saved.Value(ParamPath("ORVI_VIDEO_USERDATA_QYTEMPLATEID")), std::string(36, 'x'));
    EXPECT_EQ(saved.Count(kSavedClip + "/CLIP_EXTRA_DATA/CLIP_EXTRA_DATA_ZEPHIEFFECT/PARAM"), 6U);
    EXPECT_THAT(saved.Values(kSavedClip + "/EFFECT/PARAM/LINEAR/@TIME"), ElementsAre("70"));
    for (const char* key :
         {"ORVI_VIDEO_SCRIPTBUF", "ORVI_VIDEO_SCRIPTBUF_BEGTIME", "ORVI_VIDEO_DENOISE_KEYTIME_0",
          "ORVI_VIDEO_MASK_NAME", "ORVI_VIDEO_USERDATA_SPORTSCAM_EFFECT_ID",
          "ORVI_VIDEO_USERDATA_TEMP_ID_TYPE_IN_QY"}) {
        EXPECT_EQ(saved.Value(ParamPath(key)), "(absent)") << key;
    }
}

TEST_F(ClipImport, SlideShowIsReadNoFurtherThanItsBlock) {
    struct {
        // The header promises 1000 entries, but one follows. The trailer's 1000 likewise exceeds
        // the eight script bytes behind it, and 8 is the size that is saved.
        QplTemplateUserData header{.dwType = EngineUserDataType::QplTemplate, .dwEntryCount = 1000};
        QplTemplateEntry entry{};
        QplTemplateTrailer trailer{1, 1000};
        std::uint8_t script[8]{};
    } block;
    standin::Track& track = AddTrack(kVideoTrack);
    // The first size is true, the other two are claimed. All three clips are kept, but just the
    // first gets an id other than -1.
    for (const std::size_t size : {sizeof block, std::size_t{7000}, std::size_t{12}}) {
        track.Add(WithUserData(NewRecord(TYPE_TEMPLATE), block, size));
    }

    const SavedXml saved = host.Save();
    EXPECT_THAT(saved.Values(kSavedClip + "/CLIP_EXTRA_DATA/@ID"), ElementsAre("0", "-1", "-1"));
    EXPECT_THAT(saved.Values(ParamPath("ORVI_QPL_USERDATA_SCRIPT_BUFFER_SIZE")), ElementsAre("8", "0"));
}

}  // namespace
}  // namespace orvi::test
