/*
 * Loads effects from project XML and checks the engine records built from them, in two tests after
 * or against a save as well. Most input gives each parameter two equal keys, so that a correction
 * or default applied to the first key alone is noticed. What a plug-in offers is registered on the
 * fixture's modules before the load, because loading compares the stored parameters with it and
 * fills in the rest. The last test skips the XML and asks for the defaults directly.
 */
#include <array>

#include "engine/effects/fx_fixture.h"
#include "engine/effects/plug_in_params.h"
#include "host/sibling_modules.h"

namespace orvi::test {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::ElementsAreArray;
using Type = EngineParamType;

constexpr char kColorAdjustment[] = "HOV_PlugIn.dll\\DSP_CO_ColorAdj";
constexpr char kMosaic[] = "HOV_PlugIn.dll\\DSP_VI_Mosaic";

/// Parameters with two equal keys each: "TRUE" is a switch, anything else a number.
std::string ParamsXml(const std::vector<std::string>& values) {
    std::string params;
    for (const std::string& value : values) {
        params += KeysXml(value == "TRUE" ? "BOOL" : "INT", {value, value});
    }
    return params;
}

using EffectExport = FxTest;

TEST_F(EffectExport, EffectClipKeepsItsFlagsAndItsKeys) {
    // The second key is switched off by itself, apart from the VALID="0" of the whole effect, so
    // the two flags cannot be confused.
    const std::string keys = LinearXml(0, "1") + R"(<LINEAR TIME="9" VALUE="2" VALID="0"/>)";
    const std::string effect =
        ElementXml("EFFECT", R"(GUID="glow" VALID="0" PRESET="4")", ParamXml("", "", "INT", keys));
    Load(TrackXml(kEffectTrack, ClipXml("EFFECT", 0, 0, kSecond, "", effect)));

    const ENGINE_EFFECT_INFO& info = InfoAt(0).effect;
    EXPECT_STREQ(info.FxID, "glow");
    EXPECT_EQ(std::tuple(info.bValid, info.dwPreset, info.dwKeyCount), std::tuple(0U, 4U, 2U));

    const SavedXml saved = host.Save();
    const std::string path = "TITLE/TIMELINE/TRACK/CLIP/EFFECT/";
    EXPECT_EQ(saved.Value(path + "@GUID"), "glow");
    EXPECT_EQ(saved.Value(path + "@VALID"), "0");
    EXPECT_EQ(saved.Value(path + "@PRESET"), "4");
    // The switched-off key is saved with its flag and not dropped, just as it still counted in
    // dwKeyCount.
    EXPECT_THAT(saved.Values(path + "PARAM/LINEAR/@VALID"), ElementsAre("1", "0"));
}

TEST_F(EffectExport, PlugInTemplateKeepsItsModuleEffectAndTransitionThroughASave) {
    // The same GUID appears in the extra data of the clip below. It is the link through which the
    // record gets the path of this module.
    const Text module =
        modules.InstallTemplatePlugIn("titles/a.dll", MakeGuid("11111111-2222-3333-4444-555555555555"));
    const std::string children = EffectXml("glow", ParamsXml({"7"})) +
                                 PreTransitionXml("wipe", ParamsXml({"8"})) +
                                 ExtraDataXml(ParamXml("ORVI_3RDPARTY_TEMPLATE_USERDATA_SIGNATURE",
                                                       "11111111-2222-3333-4444-555555555555"));
    Load(TrackXml(kVideoTrack, ClipXml("3rdTEMPLATE", 0, 0, kSecond, "", children)));

    // Everything below reads the records of this second load, so a value lost in either the export
    // or the import fails the test.
    ASSERT_EQ(host.LoadText(host.SaveText()), S_OK);

    ASSERT_EQ(InfoAt(0).dwClipType, TYPE_3RDPARTY_TEMPLATE);
    const TemplateClipPart& part = InfoAt(0).templ;
    EXPECT_EQ(ViewOf(part.pwszModuleName), module);
    // Stops the test on wrong counts, since the next lines dereference pEffects and read the
    // second key.
    ASSERT_EQ(std::tuple(part.dwEffectCount, part.PreTransition.dwKeyCount), std::tuple(1U, 2U));
    EXPECT_THAT(NumbersOf(*part.pEffects, 1), ElementsAre(7));
    EXPECT_THAT(NumbersOf(part.PreTransition, 1), ElementsAre(8));
}

TEST_F(EffectExport, ParametersThatThePlugInGainedGetItsDefaultsInEveryKey) {
    std::array<std::uint8_t, 200> oversized{};
    oversized.fill(7);
    // This parameter takes the position of the stored one, so its default of 99 must not appear;
    // the record keeps the stored 1.
    modules.AddEffectParameter("glow", PlugInParamType::Int, 99);
    modules.AddEffectParameter("glow", PlugInParamType::Inline10, oversized);
    modules.AddEffectParameter("glow", PlugInParamType::Double, 0.5);
    modules.AddEffectParameter("glow", PlugInParamType::Block13, std::uint16_t{0x0201});
    modules.AddEffectParameter("glow", PlugInParamType::String, "abc");
    modules.AddEffectParameter("glow", PlugInParamType::WideString, u"def");
    modules.AddEffectParameterBytes("glow", PlugInParamType::Pointer, Bytes{5, 0, 0, 0, 9});
    modules.AddEffectParameterBytes("glow", PlugInParamType::WideString, {});
    // A type without an engine counterpart still takes its place in the list, as an invalid
    // parameter of type None, so positions stay in step with the plug-in.
    modules.AddEffectParameter("glow", static_cast<PlugInParamType>(11), 1);

    const ENGINE_EFFECT_INFO& info = LoadEffect("glow", ParamsXml({"1"}));

    // One stored parameter and eight gained ones. The spans below rely on these counts, hence
    // ASSERT.
    ASSERT_EQ(std::tuple(info.dwKeyCount, info.dwParamCount), std::tuple(2U, 9U));
    for (const ENGINE_FX_KEY& key : SpanOf(info.pKeys, 2)) {
        const _FX_PARAM* params = key.pParams;
        std::vector<std::pair<Type, std::uint32_t>> kinds;
        for (const _FX_PARAM& param : SpanOf(params, 9)) {
            kinds.emplace_back(param.ParamType, param.ParamValid);
        }
        EXPECT_EQ(kinds, (decltype(kinds){{Type::Int, 1},
                                          {Type::Type15, 1},
                                          {Type::Double, 1},
                                          {Type::Bytes, 1},
                                          {Type::CharText, 1},
                                          {Type::WideText, 1},
                                          {Type::Pointer, 1},
                                          {Type::WideText, 1},
                                          {Type::None, 0}}));
        EXPECT_EQ(params[0].Value.nValue, 1);
        // The default has to fill the inline field to its last byte.
        EXPECT_THAT(params[1].Value.bytes, Each(7));
        EXPECT_EQ(params[2].Value.dValue, 0.5);
        // A block starts with its size in four little-endian bytes, and the size includes them: 4
        // + 2 = 6, then 0x0201 with the low byte first.
        EXPECT_THAT(BlockOf(params[3]), ElementsAre(6, 0, 0, 0, 1, 2));
        EXPECT_STREQ(params[4].Value.pszText, "abc");
        EXPECT_EQ(ViewOf(params[5].Value.pwszText), u"def");
        // The default of the pointer type already begins with its own size, 5, so it is taken over
        // without a second one in front.
        EXPECT_THAT(BlockOf(params[6]), ElementsAre(5, 0, 0, 0, 9));
        // An empty default gives a null text pointer although the parameter is marked valid, so
        // readers have to allow for null.
        EXPECT_EQ(params[7].Value.pwszText, nullptr);
    }
    const std::vector<std::string> calls = modules.Calls(kPlugInHostModule);
    // The plug-in has to be shut down before it is destroyed, and these must be the last two calls
    // made to the module.
    EXPECT_THAT(std::vector(calls.end() - 2, calls.end()), ElementsAre("Shutdown glow", "DestroyPlugIn"));

    // With no stored parameters there are no keys to complete, so none of the nine defaults is
    // added.
    EXPECT_EQ(LoadEffect("glow", "").dwParamCount, 0U);
    modules.MakeFail(kPlugInHostModule, "GetInfo");
    // When the plug-in cannot describe itself, the stored parameter is kept and nothing is added.
    EXPECT_EQ(LoadEffect("glow", ParamsXml({"1"})).dwParamCount, 1U);
}

TEST_F(EffectExport, SwitchesAreResetAndOldVersionsCorrected) {
    for (int index = 0; index < 9; ++index) {
        // Defaults run from 100 to 108, so a number in the result tells which plug-in position it
        // came from.
        modules.AddEffectParameter(kMosaic, PlugInParamType::Int, 100 + index);
    }
    // A stored switch in the second place is reset for the first two effects, but a number there,
    // such as 5, stays. Version 1 of the color adjustment also has its eighth number negated, if
    // there is one. Mosaic 2 with six numbers gets a 0 at index 4, which moves 5 and 6 along; the
    // defaults of positions 6 and 7 follow as 106 and 107. Version 3 gets no such insertion, nor
    // does version 1 with eight numbers.
    const struct {
        std::string id;
        int version;
        std::vector<std::string> stored;
        std::vector<std::int32_t> expected;
    } cases[] = {
        {"HOV_PlugIn_3.dll\\Hov_Dsp_Co_Temperature", 3, {"TRUE", "TRUE"}, {1, 0}},
        {"HOV_PlugIn_3.dll\\Hov_Dsp_Co_WhiteBalance", 3, {"TRUE", "TRUE"}, {1, 0}},
        {"HOV_PlugIn_3.dll\\Hov_Dsp_Co_WhiteBalance", 3, {"TRUE", "5"}, {1, 5}},
        {kColorAdjustment, 1, {"1", "2", "3", "4", "5", "TRUE", "7", "8"}, {1, 2, 3, 4, 5, 0, 7, -8}},
        {kColorAdjustment, 2, {"1", "2", "3", "4", "5", "TRUE", "7", "8"}, {1, 2, 3, 4, 5, 0, 7, 8}},
        {kColorAdjustment, 1, {"1", "2"}, {1, 2}},
        {kMosaic, 2, {"1", "2", "3", "4", "5", "6"}, {1, 2, 3, 4, 0, 5, 6, 106, 107}},
        {kMosaic, 3, {"1", "2", "3", "4", "5", "6"}, {1, 2, 3, 4, 5, 6, 106, 107, 108}},
        {kMosaic, 1, {"1", "2", "3", "4", "5", "6", "7", "8"}, {1, 2, 3, 4, 5, 6, 7, 8, 108}},
    };
    for (const auto& each : cases) {
        const ENGINE_EFFECT_INFO& info = LoadEffect(each.id, ParamsXml(each.stored), each.version);
        for (const std::size_t key : {0U, 1U}) {
            EXPECT_THAT(NumbersOf(info, key), ElementsAreArray(each.expected))
                << each.id << ' ' << each.version;
        }
    }
    // The stored numbers all go in as INT, so the Bool type shows that index 4 holds the inserted
    // switch and that the stored 5 has moved on.
    EXPECT_EQ(LoadEffect(kMosaic, ParamsXml({"1", "2", "3", "4", "5"}), 1).pKeys->pParams[4].ParamType,
              Type::Bool);
}

TEST_F(EffectExport, DefaultsAreOneKeyOfThePlugInsNumbers) {
    modules.AddEffectParameter("glow", PlugInParamType::Rgb, 0x123456);
    modules.AddEffectParameter("glow", PlugInParamType::String, "abc");
    modules.MakeEffectUnknown("rare");
    SiblingModules siblings;
    // Declared before the records that are filled with its help, so it outlives the raw key
    // pointers they carry.
    ClipArena arena;

    const ENGINE_EFFECT_INFO info = GetEffectDefaultParams(siblings, u"glow", arena);
    ASSERT_EQ(info.dwKeyCount, 1U);
    // Only numbers are taken over: the color keeps its value, while the text becomes a 0 of type
    // None and still holds its position.
    EXPECT_THAT(NumbersOf(info, 0), ElementsAre(0x123456, 0));
    EXPECT_EQ(info.pKeys->pParams[0].ParamType, Type::Color);
    EXPECT_EQ(info.pKeys->pParams[1].ParamType, Type::None);

    const ENGINE_EFFECT_INFO unknown = GetEffectDefaultParams(siblings, u"rare", arena);
    EXPECT_STREQ(unknown.FxID, "rare");
    // An unknown effect still gets its name but has no keys, so pKeys must be checked before it is
    // read.
    EXPECT_EQ(unknown.pKeys, nullptr);
}

}  // namespace
}  // namespace orvi::test
