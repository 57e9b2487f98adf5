// The typed values and the keys, which effects and transitions have alike.
#include <functional>

#include "engine/effects/fx_fixture.h"

namespace orvi::test {
namespace {

using testing::Each;
using testing::ElementsAre;
using Type = EngineParamType;

// The texts must be spelled exactly as a save spells them, because the same strings serve as the
// input and as the expected output.
struct ValueCase {
    std::string typeName;
    Type type;
    std::vector<std::string> texts;  // of two keys, as a save writes them
    std::function<bool(const _FX_PARAM&)> isSecond;
};

// Makes a predicate that compares one member of the value exactly. The float rows can use it
// because 0.25 has an exact binary form and the text -0.1 has to give the same double as the
// literal.
template <auto Member, class Value>
auto Holds(Value value) {
    return [value](const _FX_PARAM& param) { return param.Value.*Member == value; };
}

std::vector<ValueCase> EveryTextForm() {
    // The size word is little-endian and counts itself: 0x0104 is 260, which is its own 4 bytes
    // and the 256 that 512 hex digits make.
    const std::string longBlock = "04010000" + std::string(512, 'e');
    // 92 bytes in hex: -12 in the first 4, then 24 of zero, the letter A in UTF-16 at byte 28, and
    // 62 of zero. That makes 8 + 48 + 4 + 124 = 184 digits, as many as the first key's text has.
    const std::string font = "f4ffffff" + std::string(48, '0') + "4100" + std::string(124, '0');
    // Only the second text of a row is tested by its predicate, so that is where the limits and
    // conversions stand: INT has its minimum, DWORD turns -2 into 0xFFFFFFFE, and COLORREF drops
    // the leading FF, which the save has to write again.
    return {
        {"BOOL", Type::Bool, {"FALSE", "TRUE"}, Holds<&FxValue::dwValue>(1U)},
        {"INT", Type::Int, {"7", "-2147483648"}, Holds<&FxValue::nValue>(INT32_MIN)},
        {"UNSIGNED_INT", Type::UInt, {"0", "4294967295"}, Holds<&FxValue::dwValue>(UINT32_MAX)},
        {"CHAR", Type::Char, {"65", "-3"}, Holds<&FxValue::cValue>(-3)},
        {"UCHAR", Type::UChar, {"1", "200"}, Holds<&FxValue::byValue>(200)},
        {"BYTE", Type::Byte, {"2", "255"}, Holds<&FxValue::byValue>(255)},
        {"DWORD", Type::Dword, {"3", "-2"}, Holds<&FxValue::dwValue>(0xFFFFFFFEU)},
        {"LONG", Type::Long, {"4", "-5"}, Holds<&FxValue::nValue>(-5)},
        {"LONGLONG", Type::LongLong, {"-1", "5000000000"}, Holds<&FxValue::llValue>(5'000'000'000)},
        {"FLOATL", Type::Float, {"0.000000", "0.250000"}, Holds<&FxValue::fValue>(0.25F)},
        {"DOUBLE", Type::Double, {"1.000000", "-0.100000"}, Holds<&FxValue::dValue>(-0.1)},
        {"COLORREF", Type::Color, {"FF000000", "FF563412"}, Holds<&FxValue::dwValue>(0x563412U)},
        {"PARAM_TYPE_CHAR_POINT",
         Type::CharText,
         {"", "café"},
         [](const _FX_PARAM& param) { return param.Value.pszText == std::string("caf\xE9"); }},
        {"PWCHAR",
         Type::WideText,
         {std::string(400, 'w'), "日本"},
         [](const _FX_PARAM& param) { return ViewOf(param.Value.pwszText) == u"日本"; }},
        {"PBYTE",
         Type::Bytes,
         {longBlock, "06000000abcd"},
         [](const _FX_PARAM& param) { return BlockOf(param) == Bytes{6, 0, 0, 0, 0xAB, 0xCD}; }},
        {"POINTER",
         Type::Pointer,
         {"", "BgAAAKvN"},
         [](const _FX_PARAM& param) { return BlockOf(param) == Bytes{6, 0, 0, 0, 0xAB, 0xCD}; }},
        {"LOGFONTW",
         Type::LogFont,
         {std::string(184, '0'), font},
         [](const _FX_PARAM& param) {
             return param.Value.font.metrics[0] == -12 && ReadField(param.Value.font.szFaceName) == u"A";
         }},
    };
}

class FxValues : public FxTest {
protected:
    /// Gives the parameters to an effect and to a transition, and calls `check` with what the engine has of
    /// each.
    template <class Check>
    void LoadBoth(const std::string& params, Check check) {
        // Both owners sit on one clip and come from one load, so a single save afterwards holds
        // them both.
        const VideoClipPart& video =
            LoadVideo(EffectXml("glow", params) + PreTransitionXml("plugin\\Fade", params));
        // Keeps pEffects[0] from being read when there is no effect. A failure returns from this
        // method only, and the calling test goes on.
        ASSERT_EQ(video.dwEffectCount, 1U);
        {
            // The inner block ends this trace before the transition is checked; without it a
            // failure there would carry both labels.
            SCOPED_TRACE("effect");
            check(video.pEffects[0]);
        }
        SCOPED_TRACE("transition");
        check(video.PreTransition);
    }
};

TEST_F(FxValues, EveryTypeReachesTheEngineAndComesBack) {
    const std::vector<ValueCase> cases = EveryTextForm();
    std::string params;
    for (const ValueCase& each : cases) {
        params += KeysXml(each.typeName, each.texts);
    }

    // The lambda is generic because effects and transitions arrive in different structs that name
    // their key fields alike.
    LoadBoth(params, [&](const auto& info) {
        // Asserted, because the loop below indexes the second key and one parameter for each case.
        ASSERT_EQ(std::tuple(info.dwKeyCount, info.dwParamCount), std::tuple(2U, cases.size()));
        EXPECT_EQ(info.pKeys[1].cnsTime, kKeyDistance);
        for (std::size_t index = 0; index < cases.size(); ++index) {
            const _FX_PARAM& param = info.pKeys[1].pParams[index];
            EXPECT_EQ(param.ParamType, cases[index].type) << cases[index].typeName;
            EXPECT_TRUE(cases[index].isSecond(param)) << cases[index].typeName;
        }
    });

    const SavedXml saved = host.Save();
    for (const std::string owner : {"EFFECT", "TRANSITION"}) {
        for (std::size_t index = 0; index < cases.size(); ++index) {
            // The index counts from 0, in the order in which the parameters were joined above.
            const std::string param =
                "TITLE/TIMELINE/TRACK/CLIP/" + owner + "/PARAM[" + std::to_string(index) + "]";
            EXPECT_EQ(saved.Value(param + "/@VALUETYPE"), cases[index].typeName) << param;
            EXPECT_EQ(saved.Values(param + "/LINEAR/@VALUE"), cases[index].texts) << param;
            EXPECT_THAT(saved.Values(param + "/LINEAR/@TIME"), ElementsAre("0", "5")) << param;
        }
    }
}

// Stored lengths are not believed. Both blocks of the first key claim 0x7FFFFFFF bytes but have 6,
// and both of the second are shorter than the size word itself.
TEST_F(FxValues, DamagedTextsNeverPointPastTheirBytes) {
    const std::string params =
        KeysXml("PBYTE", {"ffffff7f0102", "0a1b"}) + KeysXml("POINTER", {"////fwEC", "AQ=="}) +
        KeysXml("LOGFONTW", {"01", std::string(400, '1')}) + KeysXml("BOOL", {"true", "1"}) +
        KeysXml("RECT", {"1,2,3,4", "5"}) + KeysXml("Bool", {"TRUE", "TRUE"});

    LoadBoth(params, [](const auto& info) {
        const _FX_PARAM* first = info.pKeys[0].pParams;
        const _FX_PARAM* second = info.pKeys[1].pParams;
        for (const int block : {0, 1}) {
            // The size word has been cut to the 6 bytes that exist. BlockOf copies as many bytes
            // as that word says, so an uncorrected one would make the test read far past the
            // block.
            EXPECT_THAT(BlockOf(first[block]), ElementsAre(6, 0, 0, 0, 1, 2));
            EXPECT_EQ(second[block].Value.pBlock, nullptr);
        }
        // A font text that is too short fills the front of the value and leaves zeros behind it.
        EXPECT_EQ(first[2].Value.bytes[0], 1);
        EXPECT_THAT(ToBytes(ByteView(first[2].Value.bytes).subspan(1)), Each(0));
        // The 400 digits are 200 bytes, of which the font takes 92: byte 91 is the last 0x11, and
        // the rest of the value stays zero.
        EXPECT_THAT(ToBytes(ByteView(second[2].Value.bytes).subspan(91)), ElementsAre(0x11, 0, 0, 0, 0));
        // Names and words are matched by case: neither "true" for a BOOL nor the type name "Bool"
        // is understood, and RECT is no known type. They all give zero instead of failing the
        // load.
        for (const int zero : {3, 4, 5}) {
            EXPECT_THAT(first[zero].Value.bytes, Each(0)) << zero;
        }
    });
}

TEST_F(FxValues, TheFirstParameterCountsTheKeysAndTheLastTimesThem) {
    const std::string params =
        KeysXml("INT", {"1", "2"}) + KeysXml("INT", {"3"}) +
        ParamXml("", "", "INT", LinearXml(10, "4") + LinearXml(20, "5") + LinearXml(30, "6"));

    LoadBoth(params, [](const auto& info) {
        // The first parameter has two keys, so the third key of the last one, at 30 with the value
        // 6, is dropped.
        ASSERT_EQ(info.dwKeyCount, 2U);
        EXPECT_EQ(std::pair(info.pKeys[0].cnsTime, info.pKeys[1].cnsTime), (std::pair<Time, Time>(10, 20)));
        EXPECT_THAT(NumbersOf(info, 0), ElementsAre(1, 3, 4));
        // The second parameter has one key only, so its place in the second key is filled with 0.
        EXPECT_THAT(NumbersOf(info, 1), ElementsAre(2, 0, 5));
    });
    EXPECT_THAT(host.Save().Values("TITLE/TIMELINE/TRACK/CLIP/EFFECT/PARAM/@VALUETYPE"),
                ElementsAre("INT", "INT", "INT"));
}

TEST_F(FxValues, EveryTableThatFitsTheBudgetOfItsLoadKeepsEveryKey) {
    const struct {
        std::size_t params;
        std::size_t keys;
        std::size_t keysOfTheOthers;
    } cases[] = {{100, 100, 100}, {100, 100, 0}, {1000, 1100, 0}};
    // The tables have 10,000, 10,000 and 1,100,000 values. A parameter without keys of its own
    // still takes a place in each key.
    for (const auto& [params, keys, keysOfTheOthers] : cases) {
        const ENGINE_EFFECT_INFO& info = LoadEffect("glow", KeyTableXml(params, keys, keysOfTheOthers));
        EXPECT_EQ(info.dwKeyCount, keys) << params;
        EXPECT_EQ(info.dwParamCount, params);
    }
}

TEST_F(FxValues, ATablePastTheBudgetOfItsLoadFailsItAsMemoryThatRanOut) {
    constexpr std::size_t kHuge = 100'000;
    // The first table has 4,000,000 values. The second comes from 100,000 stored keys, but 100,000
    // parameters by 100,000 keys make 10,000,000,000 values, a product that would wrap in 32 bits.
    for (const std::string& params :
         {KeyTableXml(2000, 2000),
          KeysXml("INT", std::vector<std::string>(kHuge, "1")) + KeyTableXml(kHuge - 1, 0)}) {
        // Load() would clear the reports, but it also asserts S_OK, so a load that is meant to
        // fail is set up by hand.
        host.reports = {};
        project.tracks =
            TrackXml(kVideoTrack, ClipXml("VIDEO", kFilm, 0, kSecond, "", EffectXml("glow", params)));

        EXPECT_EQ(host.LoadText(project), E_OUTOFMEMORY);
        EXPECT_THAT(host.Notices(HostNotice_ProjectTooLarge), ElementsAre("EFFECT"));
    }
}

}  // namespace
}  // namespace orvi::test
