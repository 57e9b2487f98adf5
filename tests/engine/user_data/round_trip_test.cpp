// Every key of every block, from the file into the engine and back.
#include <array>

#include "engine/user_data/defaults.h"
#include "engine/user_data/key_cases.h"

namespace orvi::test {
namespace {

using testing::ElementsAre;

// Writes each kind of block as a list of keys, loads it, compares the engine's bytes and then
// compares the saved keys with the same list. The functions before the tests build the video
// lists, split so that a video clip and a slide can share the parts they have in common. Lists are
// joined in the order in which the keys are saved, which is not always the order of the offsets.
// Where saving renumbers an object, the test builds the list once with the old id and once with
// the new one. The last test checks that an oversized slide show is refused.
class UserDataRoundTrip : public UserDataTest {};

const std::string kVideoKey = "ORVI_VIDEO_USERDATA_";

// These keys fill the clip's record, or arrays that the record points to, and not the user data
// block. Both paths must name files that exist, or the pointers stay null.
KeyCases RecordKeys(const Text& mask, const Text& subtitles) {
    // In Base64, 120 letters A are 90 zero bytes. With the two bytes that follow they fill the 92
    // bytes of the font, whose last two are checked at 418, just before the colour at 420.
    const std::string zeros(120, 'A');
    // A count stands before the numbered keys it covers, because a numbered key read earlier is
    // dropped. The second denoise frame lies 16 bytes after the first. The type text is only what
    // the file states: the script times are called unsigned but hold 64-bit values, one of them
    // negative, and the motion parameter is an INT written as hexadecimal bytes.
    return {
        {"ORVI_VIDEO_PRISMWARDEN_KEYFRAME_COUNT", "UNSIGNED_INT", "1", InRecord(428, 1)},
        {"ORVI_VIDEO_PRISMWARDEN_KEYTIME_0", "INT", "5000000001", Behind(432, 0, Time{5'000'000'001})},
        {"VIDEO_PRISMWARDEN_MODE_0", "UNSIGNED_INT", "3", Behind(432, 8, 3)},
        {"ORVI_VIDEO_PRISMWARDEN_DUMMY_MODE_0", "INT", "-4", Behind(432, 12, -4)},
        {"VIDEO_PRISMWARDEN_STRENGTH_0", "FLOAT", "0.500000", Behind(432, 16, 0.5F)},
        {"ORVI_VIDEO_PRISMWARDEN_DUMMY_STRENGTH_0", "INT", "6", Behind(432, 20, 6)},
        {"VIDEO_MOTIONPARAM", "INT", "0a1b", Behind(304, 0, std::uint16_t{0x1B0A})},
        {"VIDEO_MOTIONPARAM_SIZE", "INT", "2", InRecord(296, 2)},
        {"ORVI_VIDEO_STABLIZER_KEYFRAME_COUNT", "UNSIGNED_INT", "1", InRecord(440, 1)},
        {"ORVI_VIDEO_STABLIZER_KEYTIME_0", "INT", "7", Behind(448, 0, Time{7})},
        {"ORVI_VIDEO_STABLIZER_KEY_LEVEL_0", "INT", "8", Behind(448, 8, 8)},
        {"ORVI_VIDEO_STABLIZER_KEY_ANGLE_0", "FLOAT", "9.500000", Behind(448, 12, 9.5F)},
        {"VIDEO_ASPECTRATIO_X", "INT", "21", InRecord(124, 21)},
        {"VIDEO_ASPECTRATIO_Y", "INT", "10", InRecord(128, 10)},
        {"ORVI_VIDEO_DENOISE_KEYFRAME_COUNT", "UNSIGNED_INT", "2", InRecord(456, 2)},
        {"ORVI_VIDEO_DENOISE_KEYTIME_0", "INT", "11", Behind(464, 0, Time{11})},
        {"VIDEO_DENOISE_STRENGTH_0", "FLOAT", "12.000000", Behind(464, 8, 12.0F)},
        {"ORVI_VIDEO_DENOISE_KEYTIME_1", "INT", "13", Behind(464, 16, Time{13})},
        {"VIDEO_DENOISE_STRENGTH_1", "FLOAT", "14.000000", Behind(464, 24, 14.0F)},
        {"VIDEO_REVERSE_FLAG", "BOOL", "FALSE", InRecord(536, 0)},
        {"VIDEO_VQMOTION_FLAG", "BOOL", "TRUE", InRecord(520, 1)},
        {"ORVI_VIDEO_VQHD_KEYFRAME_COUNT", "UNSIGNED_INT", "1", InRecord(472, 1)},
        {"ORVI_VIDEO_VQHD_KEYTIME_0", "INT", "15", Behind(480, 0, Time{15})},
        {"VIDEO_VQHD_STRENGTH_0", "FLOAT", "16.000000", Behind(480, 8, 16.0F)},
        {"VIDEO_ROTATE_ANGLE", "INT", "-90", InRecord(132, -90)},
        {"ORVI_VIDEO_MASK_NAME", "STRING", ToUtf8(mask), Behind(88, 0, mask)},
        {"ORVI_VIDEO_SCRIPTBUF_SIZE", "UNSIGNED_INT", "3", InRecord(264, 3)},
        {"ORVI_VIDEO_SCRIPTBUF", "STRING", "YWIA", Behind(272, 0, "ab")},
        {"ORVI_VIDEO_SCRIPTBUF_BEGTIME", "UNSIGNED_INT", "-17", InRecord(280, Time{-17})},
        {"ORVI_VIDEO_SCRIPTBUF_ENDTIME", "UNSIGNED_INT", "5000000018", InRecord(288, Time{5'000'000'018})},
        {"ORVI_VIDEO_VQ3D_KEYFRAME_COUNT", "UNSIGNED_INT", "1", InRecord(488, 1)},
        {"ORVI_VIDEO_VQ3D_KEYTIME_0", "INT", "19", Behind(496, 0, Time{19})},
        {"ORVI_VIDEO_VQ3D_SCENE_DEPTH_0", "INT", "20", Behind(496, 8, 20)},
        {"VIDEO_SRCSTEREOTYPE", "INT", "5", InRecord(100, 5)},
        {"VIDEO_MKVSUBTITLE", "INT", "-22", InRecord(52, -22)},
        {"VIDEO_MKVVIDEO", "INT", "23", InRecord(56, 23)},
        {"VIDEO_SUBTITLETYPE", "RGB", "FF00001A", InRecord(312, 26)},
        {"VIDEO_SUBTITL_PATH", "STRING", ToUtf8(subtitles), Behind(320, 0, subtitles)},
        {"VIDEO_SUBTITL_FONT", "STRING", zeros + "AQI=", InRecord(328 + 90, std::uint16_t{0x0201})},
        {"VIDEO_SUBTITL_COLOR", "RGB", "FFABCDEF", InRecord(420, 0xABCDEF)},
        {"ORVI_VIDEO_S3DADJUST_KEYFRAME_COUNT", "UNSIGNED_INT", "1", InRecord(504, 1)},
        {"ORVI_VIDEO_S3DADJUST_KEYTIME_0", "INT", "24", Behind(512, 0, Time{24})},
        {"ORVI_VIDEO_S3DADJUST_H_ADJ_PARAM_0", "FLOAT", "25.000000", Behind(512, 8, 25.0F)},
        {"ORVI_VIDEO_S3DADJUST_V_ADJ_PARAM_0", "FLOAT", "26.000000", Behind(512, 12, 26.0F)},
        {"ORVI_VIDEO_S3DADJUST_H_DUMMY_PARAM_0", "BOOL", "27", Behind(512, 16, 27)},
        {"ORVI_VIDEO_S3DADJUST_V_DUMMY_PARAM_0", "BOOL", "-28", Behind(512, 20, -28)},
        {"ORVI_VIDEO_BSPLIT_VIEW", "INT", "0", InRecord(424, 0)},
    };
}

/// Of a `VideoUserData` that begins at `at`.
KeyCases LookKeys(std::size_t at, const Text& original) {
    // `at` is 0 for a video clip and 528 bytes into the entry for a slide. The tab in one of the
    // names is part of the key. Colours are saved with FF in front, which the engine's value does
    // not have, and the effect name is held in single bytes, é as E9. The original file name must
    // be read before the image and focus keys of MotionKeys, so that list is joined after this
    // one.
    return {
        Int(kVideoKey + "KEEP_ASPECTRATIO", at + 8),
        String(kVideoKey + "ALIAS", at + 12),
        String(kVideoKey + "ORI_FILENAME", at + 532, original),
        UInt(kVideoKey + "AUTO_FIX_FLAG", at + 1052),
        UInt(kVideoKey + "ZEPHI_FOCUS_LEV", at + 1056),
        Int(kVideoKey + "APPLY_STRETCH", at + 1060),
        Float(kVideoKey + "SHADOW_DISTANCE", at + 1064),
        Byte(kVideoKey + "SHADOW_DIRECTION", at + 1068),
        Int(kVideoKey + "SHADOW_GRADIENT\t", at + 1072),
        {kVideoKey + "SHADOW_SINGLE", "RGB", "FF010203", InBlock(at + 1076, 0x010203)},
        {kVideoKey + "SHADOW_GRADIENT_BEGIN", "RGB", "FF040506", InBlock(at + 1080, 0x040506)},
        {kVideoKey + "SHADOW_GRADIENT_END", "RGB", "FF070809", InBlock(at + 1084, 0x070809)},
        Byte(kVideoKey + "SHADOW_GRADIENT_ANGLE", at + 1088),
        Byte(kVideoKey + "IN_DIRECTION", at + 1089),
        Int(kVideoKey + "IN_OFFSCREEN", at + 1092),
        Int(kVideoKey + "IN_FADE", at + 1096),
        Byte(kVideoKey + "OUT_DIRECTION", at + 1100),
        Int(kVideoKey + "OUT_OFFSCREEN", at + 1104),
        Int(kVideoKey + "OUT_FADE", at + 1108),
        Int(kVideoKey + "CUSTOM_MOTION_DIRTY", at + 1112),
        UInt(kVideoKey + "ZEPHI_FIX_STABILIZER_LEVEL", at + 1116),
        String(kVideoKey + "IMAGE_TEMP_FILE", at + 1120, original + u".tmp"),
        {"ORVI_VIDEO_USER_DATA_ZEPHIEFFECT_NAME", "UNSIGNED_CHAR", "Café", InBlock(at + 1640, "Caf\xE9")},
    };
}

KeyCases TimeCodeAndToolKeys(int multiCamId) {
    // Offsets are absolute because only the video clip's list uses these keys. The id's text
    // differs between the loaded and the saved file, while the block holds 1 in both cases. The
    // high half of the file time is listed first although it lies behind the low half.
    return {
        UInt(kVideoKey + "TIME_CODE_FILETIME_HI", 2152),
        UInt(kVideoKey + "TIME_CODE_FILETIME_LO", 2148),
        String(kVideoKey + "TIME_CODE_REMARK", 2156),
        Int(kVideoKey + "TIME_CODE_APPLY_DATECODE", 2676),
        Int(kVideoKey + "TIME_CODE_APPLY_TIMECODE", 2680),
        Int(kVideoKey + "TIME_CODE_APPLY_REMARK", 2684),
        Int(kVideoKey + "TIME_CODE_REMARKORDER", 2688),
        Int(kVideoKey + "TIME_POS_COMB_SEL", 2692),
        Int(kVideoKey + "TIME_CODE_DATE_FORMAT_IDX", 2696),
        Int(kVideoKey + "TIME_CODE_TIME_FORMAT_IDX", 2700),
        String(kVideoKey + "TIME_CODE_TEXT", 2704),
        Int(kVideoKey + "TIME_CODE_SHOW_TEXT", 3224),
        String(kVideoKey + "SWTORI_FILE", 3228),
        String(kVideoKey + "HISTORY_DB", 3748),
        String(kVideoKey + "ZEPHI_STYLE_NAME", 4268),
        String(kVideoKey + "KWTPRJ_PATH", 4788),
        Int(kVideoKey + "KWT_APPLY", 5308),
        {kVideoKey + "MULTICAM_ID", "INT", std::to_string(multiCamId), InBlock(5312, 1)},
        Long(kVideoKey + "MULTICAM_INPOINT", 5320),
        Long(kVideoKey + "MULTICAM_OUTPOINT", 5328),
        Int(kVideoKey + "MULTICAM_INDEX", 5336),
        Int(kVideoKey + "THEMEDESIGNER_USERCONTENT_ID", 5340),
        UInt(kVideoKey + "THEMEDESIGNER_USERCONTENT_PROPS", 5344),
        Long(kVideoKey + "THEMEDESIGNER_USERCONTENT_POS", 5352),
    };
}

/// A clip's speed becomes a time warp and leaves 1 in the block; only slides and SmartSound keep theirs there.
KeyCases MotionKeys(std::size_t at, float speed) {
    // A speed of 2.5 is written as "2.500000" and must be in the block as that float. The speed
    // comes before the mask key here although its field lies after it, since the list follows the
    // saved order.
    return {
        UInt(kVideoKey + "STABILIZER_REAL_TOLERANCE", at + 1956),
        UInt(kVideoKey + "STABILIZER_SHADOW_TOLERANCE", at + 1960),
        Int(kVideoKey + "APPLY_IMAGE", at + 1964),
        {kVideoKey + "SPEED", "FLOAT", std::to_string(speed), InBlock(at + 2120, speed)},
        Int(kVideoKey + "KEEP_MASK_ASPECT_RATIO", at + 2116),
        String(kVideoKey + "QYTEMPLATEID", at + 1968),
        String(kVideoKey + "QYPARENTTEMPLATEID", at + 2042),
        Int(kVideoKey + "AUTO_SET_FOCUS", at + 2124),
        Float(kVideoKey + "FX_COORD", at + 2128),
        Float(kVideoKey + "FY_COORD", at + 2132),
        Float(kVideoKey + "WIDTH", at + 2136),
        Float(kVideoKey + "HEIGHT", at + 2140),
        UInt(kVideoKey + "MOTION_STYLE", at + 2144),
    };
}

KeyCases ZephiEffect(std::size_t at) {
    // The first place covers four words: 1, the number of parameters (4), then the first
    // parameter. Each parameter is a word for its type and a word for its value: 1 for BOOL, 2 for
    // INT, 11 for FLOAT and 13 for RGB. A float is kept as its bits, so 1.0 is 0x3F800000.
    return {
        {"ZephiEffect_Param", "BOOL", "TRUE", InBlock(at + 1900, std::array{1, 4, 1, 1})},
        {"ZephiEffect_Param", "INT", "-5", InBlock(at + 1916, std::array{2, -5})},
        {"ZephiEffect_Param", "FLOAT", "1.000000", InBlock(at + 1924, std::array{11, 0x3F800000})},
        {"ZephiEffect_Param", "RGB", "FF102030", InBlock(at + 1932, std::array{13, 0x102030})},
    };
}

std::string ZephiEffectXml() {
    // XML is made from names, types and values alone, so the offset given here has no effect.
    return ElementXml("CLIP_EXTRA_DATA_ZEPHIEFFECT", "", KeysXml(ZephiEffect(0)));
}

TEST_F(UserDataRoundTrip, Video) {
    // Both files are written before the load, which keeps a path only if it can find the file.
    const Text mask = host.sandbox.Write("mask.png");
    const Text subtitles = host.sandbox.Write("film.srt");
    // Called with kCut for the file and the engine, and with 1 for the saved file, where the
    // timeline's object has a new id.
    const auto keys = [&](int multiCamId) {
        return RecordKeys(mask, subtitles) + LookKeys(0, film) + TimeCodeAndToolKeys(multiCamId) +
               Transitions(5364) +
               KeyCases{UInt(kVideoKey + "SPORTSCAM_EFFECT_ID", 5360),
                        Int(kVideoKey + "TEMP_ID_TYPE_IN_QY", 6732)} +
               MotionKeys(0, 1);
    };
    LoadClip("VIDEO", kFilm, ExtraDataXml(KeysXml(keys(kCut)) + ZephiEffectXml()),
             R"( MARKID="9" USERDATATYPE="19")");

    // The last key of the layout is a four-byte field at 6732, which brings the block to 6736
    // bytes.
    ASSERT_EQ(InfoAt(0).dwUserDataSize, 6736U);
    ExpectInEngine(InfoAt(0), keys(kCut) + ZephiEffect(0));

    // The film becomes object 0 of the new library, and the multi-camera timeline object 1.
    const SavedXml saved = host.Save();
    ExpectSaved(saved.First(kSavedExtraData), keys(1));
    // ExpectSaved passes over the effect's element when it checks the block's keys, so its
    // parameters are checked apart.
    ExpectSaved(saved.First(kSavedExtraData + "/CLIP_EXTRA_DATA_ZEPHIEFFECT"), ZephiEffect(0));
    EXPECT_EQ(saved.Value("LIBRARY/VIRTUALCUTSLOT/VIRTUALCUTOBJECT[ID=1]/@MOVIEID"), "1");
    EXPECT_EQ(saved.Count("TITLE/TIMELINE"), 2U);
    // The clip's name is the alias from the block, which String made from offset 12.
    EXPECT_EQ(saved.Value("TITLE/TIMELINE/TRACK/CLIP/@NAME"), "tëxt at 12");
    EXPECT_EQ(saved.Value("TITLE/TIMELINE/TRACK/CLIP/@MARKID"), "9");
    EXPECT_EQ(saved.Value("TITLE/TIMELINE/TRACK/CLIP/@USERDATATYPE"), "19");
}

TEST_F(UserDataRoundTrip, Audio) {
    const auto keys = [](int multiCamId) {
        // The first keys go to the record. The alias stands before the multi-camera keys because
        // the index key, for one, does not begin a block by itself and would be lost.
        return KeyCases{
            {"ORVI_AUDIO_NOICE_KEYFRAME_COUNT", "UNSIGNED_INT", "1", InRecord(196, 1)},
            {"ORVI_AUDIO_NOICE_REDUCE_KEYTIME_0", "INT", "3000000000", Behind(200, 0, Time{3'000'000'000})},
            {"AUDIO_NOICE_REDUCE_TYPE_0", "UNSIGNED_INT", "2", Behind(200, 8, 2)},
            {"ORVI_AUDIO_NOICE_REDUCE_MODE_DUMMY_0", "INT", "-3", Behind(200, 12, -3)},
            {"AUDIO_NOICE_REDUCE_STRENGTH_0", "FLOAT", "4.500000", Behind(200, 16, 4.5F)},
            {"ORVI_AUDIO_NOICE_REDUCE_DUMMY_STRENGTH_0", "INT", "-5", Behind(200, 20, -5)},
            {"AUDIO_REVERSE_FLAG", "BOOL", "TRUE", InRecord(208, 1)},
            {"ORVI_AUDIO_MKV_AUDIO", "INT", "6", InRecord(52, 6)},
            String("AUDIO_USER_DATA_ALIAS", 8),
            {"AUDIO_USER_DATA_SPEED_FACTOR", "FLOAT", "1.000000", InBlock(528, 1.0F)},
            UInt("AUDIO_USER_DATA_VRCLIP_INDEX", 532, "DWORD"),
            String("ORVI_AUDIO_USER_DATA_QYAUDIO_TEMPLATEKEY", 552),
            {"ORVI_AUDIO_USERDATA_MULTICAM_ID", "INT", std::to_string(multiCamId), InBlock(628, 1)},
            Long("ORVI_AUDIO_USERDATA_MULTICAM_INPOINT", 632),
            Long("ORVI_AUDIO_USERDATA_MULTICAM_OUTPOINT", 640),
            Int("ORVI_AUDIO_USERDATA_MULTICAM_INDEX", 648),
        };
    };
    // The mark and the scene range are attributes of the clip and not keys, but they end up in the
    // block as well, so they are checked by offset below.
    LoadClip("AUDIO", kSong, ExtraDataXml(KeysXml(keys(kCut))), R"( MARKID="9")" + RangeXml("SCENE", 5, 90));

    ASSERT_EQ(InfoAt(0).dwUserDataSize, 656U);
    ExpectInEngine(InfoAt(0), keys(kCut));
    // The block's type, 14, is set although the clip states none; the mark id follows it.
    ExpectAt(InfoAt(0), InBlock(0, std::array{14, 9}));
    // Start and stop of the scene are two 64-bit times, at 536 and 544.
    ExpectAt(InfoAt(0), InBlock(536, std::array<Time, 2>{5, 90}));

    const SavedXml saved = host.Save();
    ExpectSaved(saved.First(kSavedExtraData), keys(1));
    EXPECT_EQ(saved.Value("TITLE/TIMELINE/TRACK/CLIP/@SCENESTOP"), "90");
    EXPECT_EQ(saved.Value("TITLE/TIMELINE/TRACK/CLIP/@MARKID"), "9");
}

TEST_F(UserDataRoundTrip, SmartSound) {
    // SmartSound keeps its speed in the block, so a value made from the offset, 528.25, comes
    // back. The audio clip's list has to use 1.
    ExpectRoundTrip("SMARTSOUND", kSmartSound,
                    {String("AUDIO_USER_DATA_ALIAS", 8), Float("AUDIO_USER_DATA_SPEED_FACTOR", 528)}, 656);
    ExpectAt(InfoAt(0), InBlock(0, 23));
}

TEST_F(UserDataRoundTrip, VirtualCutOfEachStyleKind) {
    // The prefix is a parameter because the third kind names these three texts without the QPL_
    // that its other keys have.
    const auto texts = [](const std::string& prefix) {
        return KeyCases{String(prefix + "ZEPHISTYLE_NAME", 544),
                        String(prefix + "QUILLANDERAY_TEMPLATEID", 1064),
                        String(prefix + "QUILLANDERAY_PAR_TEMPLATEID", 1138)};
    };
    const auto kindAndAlias = [](const std::string& prefix, int kind) {
        return KeyCases{{prefix + "TYPE", "UNSIGNED_INT", std::to_string(kind), InBlock(8, kind)},
                        String(prefix + "ALIAS", 12)};
    };
    const std::string cut = "ORVI_VIRTUALCUT_USER_DATA_QPL_";
    // Kind 0 has a style at 2584, behind the transitions, and so a block of 2592 bytes. Its first
    // word is 16 without any key for it.
    ExpectRoundTrip("VIRTUALCUT", kCut,
                    KeyCases{Long(cut + "THUMBNAILTIME", 536), UInt(cut + "STYLE", 2584)} +
                        kindAndAlias(cut, 0) + texts(cut) + Transitions(1212),
                    2592);
    ExpectAt(InfoAt(0), InBlock(0, 16));

    // Kind 1 has no style, so the block ends at 2584. Its first word comes from a key of its own
    // and is returned as it was stored.
    ExpectRoundTrip("VIRTUALCUT", kCut,
                    KeyCases{UInt("ORVI_QPL_USERDATA_TYPE", 0), Long(cut + "THUMBNAILTIME", 536)} +
                        kindAndAlias(cut, 1) + texts(cut) + Transitions(1212),
                    2584);

    const std::string zephi = "ORVI_ZEPHICUT_3D_STYLE_USER_DATA_";
    // Kind 2 has a double at 2584 where kind 0 has its style, so the sizes are equal and the first
    // word, 38, tells them apart.
    ExpectRoundTrip("VIRTUALCUT", kCut,
                    KeyCases{Long(zephi + "QPL_THUMBNAILTIME", 536)} + kindAndAlias(zephi + "QPL_", 2) +
                        texts(zephi) +
                        KeyCases{{zephi + "ZEPHISTYLE_VERSION", "DOUBLE", "1.100000", InBlock(2584, 1.1)}} +
                        Transitions(1212),
                    2592);
    ExpectAt(InfoAt(0), InBlock(0, 38));
}

TEST_F(UserDataRoundTrip, ParticleStrokeAndTitles) {
    // Types 21 and 22 share the same key names, so only the clip's USERDATATYPE separates them; it
    // is checked in the block and in the saved file.
    for (const auto& [type, kind] : {std::pair{20, "PARTICLE"}, {40, "STROKE"}, {21, "TITLE"}, {22, "TITLE"}}) {
        const std::string prefix = std::string("ORVI_") + kind + "_USERDATA_";
        const bool isTitle = type == 21 || type == 22;
        // Two transitions of 684 bytes from 680 on end at 2048, which is the whole block for
        // particles and strokes.
        KeyCases keys =
            KeyCases{Float(prefix + "THUMBNAIL_PROGRESS", 8), String(prefix + "ALIAS", 12),
                     String(prefix + "QY_TEMPLATE_ID", 532), String(prefix + "QY_PARENT_TEMPLATE_ID", 606)} +
            Transitions(680);
        if (isTitle) {
            // Titles add two four-byte fields after the transitions, which makes 2056.
            keys =
                keys + KeyCases{Int(prefix + "USERCONTENT_ID", 2048), UInt(prefix + "USERCONTENT_PROP", 2052)};
        }
        ExpectRoundTrip("TEMPLATE", 0, keys, isTitle ? 2056 : 2048, AttributeXml("USERDATATYPE", type));
        ExpectAt(InfoAt(0), InBlock(0, type));
        EXPECT_EQ(host.Save().Value("TITLE/TIMELINE/TRACK/CLIP/@USERDATATYPE"), std::to_string(type));
    }
}

TEST_F(UserDataRoundTrip, PlugInTemplate) {
    constexpr GUID kSignature = MakeGuid("01234567-89AB-CDEF-0123-456789ABCDEF");
    // Installed before the load, so that the signature in the block can lead to this module.
    const Text module = modules.InstallTemplatePlugIn("effects/sparkle.dll", kSignature);
    const std::string prefix = "ORVI_3RDPARTY_TEMPLATE_USERDATA_";
    // The signature is 16 bytes at 532, hence 548. No attributes are passed, so the module name
    // checked below does not come from this test's input.
    ExpectRoundTrip(
        "3rdTEMPLATE", 0,
        {Float(prefix + "THUMBNAIL_PROGRESS", 8),
         String(prefix + "ALIAS", 12),
         {prefix + "SIGNATURE", "STRING", "01234567-89AB-CDEF-0123-456789ABCDEF", InBlock(532, kSignature)}},
        548);
    ExpectAt(InfoAt(0), InBlock(0, std::array{44, -1}));
    EXPECT_EQ(host.Save().Value("TITLE/TIMELINE/TRACK/CLIP/@MODLENAME"), ToUtf8(module));
}

TEST_F(UserDataRoundTrip, SlideShow) {
    // The slides' temporary file key names the photo's path with .tmp added, and this puts a file
    // there.
    host.sandbox.Write("photo.jpg.tmp");
    // A slide is an entry with its own type and path, followed at 528 by the same video data that
    // a video clip has. 528 and 6736 make the 7264 bytes from one slide to the next. The time code
    // and tool keys are left out.
    const auto slide = [this](std::size_t at) {
        return KeyCases{UInt("ORVI_QPL_USERDATA_TYPE", at), String("ORVI_QPL_USERDATA_FILEPATH", at + 8, film),
                        UInt("ORVI_VIDEO_USERDATA_TYPE", at + 528)} +
               LookKeys(at + 528, photo) + Transitions(at + 528 + 5364) + MotionKeys(at + 528, 2.5F);
    };
    // The second slide begins at 16 + 7264 = 7280 and the script at 14544. The script's two words
    // take eight bytes, so its data is at 14552.
    const KeyCases blocks[] = {
        slide(16),
        slide(7280),
        {{"ORVI_QPL_USERDATA_SCRIPT_BUFFER_SIZE", "UNSIGNED_INT", "3", InBlock(14544, std::array{1, 3})},
         {"ORVI_QPL_USERDATA_SCRIPT_BUFFER", "PBYTE", "YWIA", InBlock(14552, "ab")}},
    };
    // One element for each slide and a last one for the script. Only the second slide has an
    // effect, which shows that it is stored with the right entry.
    LoadClip("TEMPLATE", 0,
             ExtraDataXml(KeysXml(blocks[0])) + ExtraDataXml(KeysXml(blocks[1]) + ZephiEffectXml()) +
                 ExtraDataXml(KeysXml(blocks[2])),
             R"( USERDATATYPE="26")");

    // 24 is the 16-byte header and the script's two words, and 3 is the script itself: 14555 bytes
    // in all.
    ASSERT_EQ(InfoAt(0).dwUserDataSize, 3 + 2 * 7264 + 24U);
    // The fourth word is the number of slides; the script is not counted.
    ExpectAt(InfoAt(0), InBlock(0, std::array{26, 0, 0, 2}));
    ExpectInEngine(InfoAt(0), blocks[0] + blocks[1] + ZephiEffect(7280 + 528) + blocks[2]);

    const SavedXml saved = host.Save();
    // Slides are numbered from 0 in their order, and the script is marked with -1.
    ASSERT_THAT(saved.Values(kSavedExtraData + "/@ID"), ElementsAre("0", "1", "-1"));
    for (std::size_t i = 0; i < std::size(blocks); ++i) {
        ExpectSaved(saved.All(kSavedExtraData)[i], blocks[i]);
    }
    // The index counts from 0, so this is the second slide. Offsets play no part in the
    // comparison, so the list made for 0 serves here too.
    ExpectSaved(saved.First(kSavedExtraData + "[1]/CLIP_EXTRA_DATA_ZEPHIEFFECT"), ZephiEffect(0));
}

TEST(SlideShowBlock, OneThatItsSizeFieldCannotStateIsRefusedAsTooLargeForItsElement) {
    ClassFactories classes;
    LoadBudget budget(std::uint64_t{1} << 30);
    // Built directly, without a project or a file, since only the making of the block is tested.
    CEngineClipInfo record(RecordOrigin{classes, budget}, TYPE_TEMPLATE, 0, kSecond);
    // More than 4 GiB of entries, which are counted before any is made.
    constexpr std::size_t kEntries = (std::size_t{4} << 30) / sizeof(QplTemplateEntry) + 1;
    // The exception is caught by hand because the element it names is checked as well as its type.
    // Reaching the line after the call means that nothing was thrown, and fails the test.
    try {
        InitQplTemplateUserData(record, kEntries, {});
        ADD_FAILURE() << "a block of more than 4 GiB was made";
    } catch (const BudgetExceeded& exceeded) {
        EXPECT_EQ(exceeded.Element(), "CLIP_EXTRA_DATA");
    }
}

}  // namespace
}  // namespace orvi::test
