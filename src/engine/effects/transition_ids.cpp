/*
 * Rewrites the id of a transition that stands for one variant into the id of its family, and
 * appends a parameter with the variant's number. The families are a constant table, which is
 * turned round on first use into a map from each full variant id to its family and number. The
 * test and the conversion both look in that map, so they agree on what can be converted. No family
 * name is also a variant name, so a converted transition is not found again and a second
 * conversion leaves it alone.
 */
#include "engine/effects/transition_ids.h"

#include <cstdint>
#include <unordered_map>
#include <utility>

#include "timeline/value_text.h"

namespace orvi {
namespace {

// Grid fills all six places, so a row may have no empty name to end it.
constexpr std::uint32_t kMaxVariants = 6;

struct Family {
    TextView name;
    // The place in the row is the number that the conversion writes, so reordering names or
    // inserting one changes that value. Places that a row leaves out are empty and end it.
    TextView variants[kMaxVariants];  ///< by their numbers
    TextView module = u"HOV_PlugIn.dll";

    // For BoxOut this gives HOV_PlugIn.dll\DSP_TR_BoxOut.
    Text IdOf(TextView transition) const { return Concat(module, u"\\DSP_TR_", transition); }
};

constexpr Family kFamilies[] = {
    {u"BlurLine", {u"BlurUp", u"BlurDown", u"BlurLeft", u"BlurRight"}},
    {u"Box", {u"BoxIn", u"BoxOut"}},
    {u"Center", {u"CenterCurl", u"CenterRoll"}},
    {u"Collapse", {u"Collapse1", u"Collapse2", u"Collapse3", u"Collapse4"}},
    {u"3DChainReact", {u"3DChainReactLeft", u"3DChainReactRight"}},
    {u"DissolveType", {u"Dissolve1", u"Dissolve2", u"Dissolve3"}},
    {u"3DDominotes", {u"3DDominotesLeft", u"3DDominotesRight"}},
    {u"FilmScroll", {u"FilmScroll1", u"FilmScroll2"}},
    {u"3DFlip", {u"3DFlipUp", u"3DFlipDown", u"3DFlipLeft", u"3DFlipRight"}},
    {u"3DFold", {u"3DFold1", u"3DFold2"}},
    {u"3DFragments", {u"3DFragmentsCCW", u"3DFragmentsCW", u"3DFragmentsH"}},
    {u"3DFlipTwo", {u"3DFullFlip", u"3DHandspring", u"3DHeadTail"}},
    {u"Grid",
     {u"GridCircle", u"GridDiagonal", u"GridFalling", u"GridRandom", u"GridSequential", u"GridSliding"},
     u"HOV_PlugIn_2.dll"},
    {u"PinWheel", {u"PinWheel1", u"PinWheel2", u"PinWheel3"}},
    {u"Ripple", {u"Ripple1", u"Ripple2", u"Ripple3"}},
    {u"3DSeism", {u"3DSeism1", u"3DSeism2"}},
    {u"Shove", {u"ShoveUp", u"ShoveDown", u"ShoveLeft", u"ShoveRight"}},
    {u"Shutter", {u"ShutterUp", u"ShutterDown", u"ShutterLeft", u"ShutterRight"}},
    {u"Slices", {u"SlicesH1", u"SlicesH2", u"SlicesV1", u"SlicesV2"}},
    {u"Slide", {u"SlideUp", u"SlideDown", u"SlideLeft", u"SlideRight"}},
    {u"SlideSpin", {u"SlideSpin1", u"SlideSpin2"}},
    {u"SpinHorizontal", {u"SpinLeft", u"SpinRight"}},
    {u"Splices", {u"SplicesH", u"SplicesV"}},
    {u"Swap", {u"SwapUp", u"SwapDown", u"SwapLeft", u"SwapRight"}},
    {u"Swing", {u"SwingUp", u"SwingDown", u"SwingLeft", u"SwingRight"}},
    {u"Threshold", {u"Threshold1", u"Threshold2"}},
    {u"Twist", {u"HTwistS", u"VTwistS"}},
    {u"3DTyphoon", {u"3DTyphoonUp", u"3DTyphoonDown", u"3DTyphoonLeft", u"3DTyphoonRight"}},
    {u"WaveWipe", {u"WaveWipeUp", u"WaveWipeDown", u"WaveWipeLeft", u"WaveWipeRight"}},
    {u"WipeClock", {u"WipeCCW", u"WipeCW"}},
    {u"Wipe", {u"WipeUp", u"WipeDown", u"WipeLeft", u"WipeRight"}},
    {u"DirtyWipe", {u"DirtyWipeUp", u"DirtyWipeDown", u"DirtyWipeLeft", u"DirtyWipeRight"}},
    {u"WipeSoft", {u"WipeSoftUp", u"WipeSoftDown", u"WipeSoftLeft", u"WipeSoftRight"}},
};

struct Variant {
    const Family* family;
    std::uint32_t number;
};

using TransitionIdTable = std::unordered_map<Text, Variant>;

TransitionIdTable IndexVariants() {
    TransitionIdTable table;
    for (const Family& family : kFamilies) {
        // Box stops at number 2, its first empty name. Grid stops at the limit, which is tested
        // first to stay inside the array.
        for (std::uint32_t number = 0; number < kMaxVariants && !family.variants[number].empty(); ++number) {
            // The pointer into kFamilies stays valid, because that array lasts as long as the
            // program.
            table.emplace(family.IdOf(family.variants[number]), Variant{&family, number});
        }
    }
    return table;
}

const TransitionIdTable& Variants() {
    static const TransitionIdTable kTable = IndexVariants();
    return kTable;
}

}  // namespace

bool BecomesItsFamily(const ORVI_TRANSITION_EX& transition) {
    // The conversion takes its key times from the first parameter, so there must be one.
    return !transition.m_params.empty() && Variants().contains(transition.m_szGuid.str());
}

void ConvertTransitionId(ORVI_TRANSITION_EX& transition) {
    if (!BecomesItsFamily(transition)) {
        return;
    }
    const auto row = Variants().find(transition.m_szGuid.str());
    const auto [family, number] = row->second;
    // This refers into m_params, where push_back may move the elements, so the times are copied
    // before that.
    const std::vector<ORVI_LINEAR_EX>& frames = transition.m_params.front().m_keys;
    ORVI_PARAM_EX variant = ParamFromEngine({EngineParamType::UInt, 1, {.dwValue = number}}, frames.size());
    for (std::size_t key = 0; key < frames.size(); ++key) {
        variant.m_keys[key].m_cnsTime = frames[key].m_cnsTime;
    }
    transition.m_params.push_back(std::move(variant));
    // SlideLeft, the third name in its row, ends as Slide with 2 in its last parameter.
    transition.m_szGuid = family->IdOf(family->name);
}

}  // namespace orvi
