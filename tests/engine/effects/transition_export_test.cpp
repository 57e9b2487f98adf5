#include "engine/effects/transition_export.h"

#include "engine/effects/fx_fixture.h"
#include "orvi/engine/transitions.h"

namespace orvi::test {
namespace {

using standin::Calls;
using testing::ElementsAre;

// One parameter with three keys, at 0, 5 and 10.
const std::string kRamp = KeysXml("FLOAT", {"0", "0.5", "1"});

using TransitionExport = FxTest;

// The family takes the place of the stored name, and the variant's number goes in behind the
// stored parameter, which makes two of them while the keys stay three.
TEST_F(TransitionExport, VariantBecomesItsFamilyWithOneMoreParameter) {
    const std::tuple<std::string, std::string, std::uint32_t> cases[] = {
        {"HOV_PlugIn.dll\\DSP_TR_BlurUp", "HOV_PlugIn.dll\\DSP_TR_BlurLine", 0},
        {"HOV_PlugIn.dll\\DSP_TR_WipeLeft", "HOV_PlugIn.dll\\DSP_TR_Wipe", 2},
        {"HOV_PlugIn_2.dll\\DSP_TR_GridSliding", "HOV_PlugIn_2.dll\\DSP_TR_Grid", 5},
        {"HOV_PlugIn.dll\\DSP_TR_WipeSoftRight", "HOV_PlugIn.dll\\DSP_TR_WipeSoft", 3},
    };
    for (const auto& [stored, family, variant] : cases) {
        const ENGINE_TRANSITION_INFO& info = LoadVideo(PreTransitionXml(stored, kRamp)).PreTransition;
        EXPECT_STREQ(info.FxID, family.c_str());
        ASSERT_EQ(std::tuple(info.dwParamCount, info.dwKeyCount), std::tuple(2U, 3U)) << stored;
        // The number does not change over time, yet it has to stand in every key, since each key
        // holds a value for each parameter.
        for (const Time key : {0, 1, 2}) {
            const _FX_PARAM& added = info.pKeys[key].pParams[1];
            EXPECT_EQ(std::tuple(info.pKeys[key].cnsTime, added.ParamType, added.Value.dwValue),
                      std::tuple(key * kKeyDistance, EngineParamType::UInt, variant));
        }
    }
}

TEST_F(TransitionExport, OtherIdentifiersStayUnlessTheyDoNotSuitTheTrack) {
    // The rows come close to a variant without being one: without a parameter the name stays,
    // "wipeleft" differs in case, and GridSliding stands under another library than the one that
    // has it as a variant. A parameter without keys is dropped. On an audio track a video
    // transition becomes a linear fade and loses its parameters.
    const struct {
        bool isAudio;
        std::string stored;
        std::string params;
        std::string expected;
        std::uint32_t paramCount;
    } cases[] = {
        {false, "HOV_PlugIn.dll\\DSP_TR_WipeLeft", "", "HOV_PlugIn.dll\\DSP_TR_WipeLeft", 0},
        {false, "HOV_PlugIn.dll\\DSP_TR_wipeleft", kRamp, "HOV_PlugIn.dll\\DSP_TR_wipeleft", 1},
        {false, "HOV_PlugIn.dll\\DSP_TR_GridSliding", kRamp, "HOV_PlugIn.dll\\DSP_TR_GridSliding", 1},
        {false, "HOV_PlugIn.dll\\DSP_TR_Wipe", KeysXml("INT", {}), "HOV_PlugIn.dll\\DSP_TR_Wipe", 0},
        {false, "", kRamp, "HOV_PlugIn.dll\\DSP_TR_Fade", 1},
        {true, "KELVO_AudTr_Smooth", kRamp, "KELVO_AudTr_Smooth", 1},
        {true, "HOV_PlugIn.dll\\DSP_TR_Fade", kRamp, "KELVO_AudTr_LinearFade", 0},
    };
    for (const auto& each : cases) {
        const std::string transition = PreTransitionXml(each.stored, each.params);
        // The kind of track, the kind of clip and the part that is read below have to agree, so
        // all of them hang on isAudio.
        Load(each.isAudio ? TrackXml(kAudioTrack, ClipXml("AUDIO", kSong, 0, kSecond, "", transition))
                          : TrackXml(kVideoTrack, ClipXml("VIDEO", kFilm, 0, kSecond, "", transition)));
        const ENGINE_TRANSITION_INFO& info =
            each.isAudio ? InfoAt(0).audio.PreTransition : InfoAt(0).video.PreTransition;
        EXPECT_STREQ(info.FxID, each.expected.c_str());
        EXPECT_EQ(info.dwParamCount, each.paramCount) << each.stored;
    }
}

TEST_F(TransitionExport, ATransitionCountsAgainstTheBudgetOfItsLoadAsTheEffectsDo) {
    // Two tables of 1,000 by 1,000 fit, in every load; one of them with a table of 2,000 parameters does not.
    const std::string table = KeyTableXml(1000, 1000);
    // The second pass shows that the budget starts afresh: each load takes 2,000,000 values, and a
    // sum carried over would reach 4,000,000.
    for (int load = 0; load < 2; ++load) {
        const VideoClipPart& video =
            LoadVideo(EffectXml("glow", table) + PreTransitionXml("plugin\\Fade", table));
        ASSERT_EQ(video.dwEffectCount, 1U);
        EXPECT_EQ(std::pair(video.pEffects->dwKeyCount, video.PreTransition.dwKeyCount),
                  std::pair(1000U, 1000U));
    }

    host.reports = {};
    // 1,000,000 values for the effect and 2,000 by 1,000 for the transition make 3,000,000. The
    // effect is paid for first and fits, so the notice names the transition.
    project.tracks =
        TrackXml(kVideoTrack,
                 ClipXml("VIDEO", kFilm, 0, kSecond, "",
                         EffectXml("glow", table) + PreTransitionXml("plugin\\Fade", KeyTableXml(2000, 1000))));
    EXPECT_EQ(host.LoadText(project), E_OUTOFMEMORY);
    EXPECT_THAT(host.Notices(HostNotice_ProjectTooLarge), ElementsAre("TRANSITION"));
}

TEST_F(TransitionExport, OnlyAVariantIsCopiedOnItsWayToTheEngineAndItsCopyIsPaidFor) {
    // The stop must not be 0, because a transition without length is not given to the engine at
    // all.
    ORVI_TRANSITION_EX transition{.m_cnsStop = kSecond};
    transition.m_params.resize(1000, ORVI_PARAM_EX{.m_keys = {ORVI_LINEAR_EX{}}});
    // The least budget in which the transition goes into the engine.
    const auto needs = [&](TextView id) {
        // Only the identifier changes between the two searches, so the difference of their results
        // is the price of being a variant.
        transition.m_szGuid = id;
        std::uint64_t low = 0;
        // The upper bound is taken to be enough without being tried. If it were not, the search
        // would end on it.
        std::uint64_t high = std::uint64_t{1} << 30;
        // Each budget below `low` has failed and `high` is enough, so they meet at the least one
        // that works, after about 30 tries.
        while (low < high) {
            const std::uint64_t middle = low + (high - low) / 2;
            // Each try gets a new clip, so nothing that an earlier try left behind is in the way.
            Load(TrackXml(kVideoTrack, ClipXml("VIDEO", kFilm, 0, kSecond)));
            LoadBudget budget = LoadBudget::Exactly(middle);
            try {
                PushTransition(host.engine, transition, 0, TransitionKind::Video, budget);
                high = middle;
            } catch (const BudgetExceeded& exceeded) {
                EXPECT_EQ(exceeded.Element(), "TRANSITION");
                // The middle itself has failed, so the search goes on above it; without the + 1 it
                // would not end once the two are neighbours.
                low = middle + 1;
            }
        }
        return low;
    };
    const std::uint64_t family = needs(u"HOV_PlugIn.dll\\DSP_TR_Wipe");
    const std::uint64_t variant = needs(u"HOV_PlugIn.dll\\DSP_TR_WipeLeft");
    // Shows that the search measured something: 1,000 parameters cannot cost less than a unit
    // each.
    EXPECT_GT(family, 1000U);
    // Beside the column of the variant's number, the copy that takes it.
    EXPECT_GE(variant - family, 1000 * (sizeof(ORVI_PARAM_EX) + sizeof(ORVI_LINEAR_EX))) << family;
}

TEST_F(TransitionExport, EngineSeesTheChainInOrder) {
    // One parameter with one key lets each step of the chain appear once.
    LoadVideo(PreTransitionXml("plugin\\Fade", KeysXml("INT", {"7"})));
    // The parameter set is applied last, once its values are in. The prefix "Param" takes in the
    // calls of the set, the key and the value.
    EXPECT_THAT(CallNames({"Transition.", "Param"}),
                ElementsAre("Transition.SetState", "Transition.SetEffectId", "Transition.GetParamSet",
                            "ParamSet.Init", "ParamSet.GetParamCount", "ParamSet.GetKey", "ParamKey.SetTime",
                            "ParamKey.GetParam", "ParamValue.SetInt", "Transition.ApplyParamSet"));
}

TEST_F(TransitionExport, ClipGoesInWhateverBecomesOfItsTransition) {
    // Start and stop are both 0 here.
    EXPECT_EQ(LoadVideo(PreTransitionXml("plugin\\Fade", kRamp, 0)).PreTransition.FxID, nullptr);

    LoadVideo(PreTransitionXml("plugin\\Fade", kRamp));
    // The names are copied before the first pass, so the new recording that each load starts does
    // not disturb the loop. A name that was logged twice is tried twice.
    for (const std::string& call : CallNames({"Model.", "Timeline.", "Track.", "Transition.", "Param"})) {
        Calls().Fail(call);
        EXPECT_EQ(ViewOf(LoadVideo(PreTransitionXml("plugin\\Fade", kRamp)).pwszFileName), film) << call;
        // Without this the failures would add up and the next pass would no longer test one call
        // alone.
        Calls().Recover();
    }
    // An interface that cannot be had costs the transition, too, and not the clip.
    Calls().Withhold(IKelvoEditModel::kIid);
    EXPECT_EQ(LoadVideo(PreTransitionXml("plugin\\Fade", kRamp)).PreTransition.FxID, nullptr);
}

}  // namespace
}  // namespace orvi::test
