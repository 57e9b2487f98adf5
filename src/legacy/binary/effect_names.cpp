/*
 * Turns the effect numbers of a binary project into the identifiers that the plug-in host knows.
 * There is a table for each of the three kinds of effect, and the place of a name in its table is
 * its number, counted from 500 for video effects and from 0 for titles and transitions. Each
 * public function only picks the table and the base, while the shared lookup checks the range and
 * puts the module name in front. Nothing here keeps state, so the calls may come in any order.
 */
#include "legacy/binary/effect_names.h"

#include <span>

namespace orvi {
namespace {

// Goes in front of every name that is found, so the tables hold only the part after it. The
// doubled backslash is a single character in the text.
constexpr TextView kModule = u"HOV_PlugIn.dll\\";
// The number of the first entry in the table below, which is subtracted before the lookup. With 21
// entries the table covers 500 to 520, and the last one is the colour adjustment that the scene
// builder asks for by its number. Numbers 505 to 508 share one name, and the repeats must stay to
// keep the later entries in place.
constexpr std::int32_t kFirstVideoEffect = 500;

// clang-format off
constexpr TextView kVideoEffects[] = {
    /* 500 */ u"DSP_VI_Blur", u"DSP_VI_Emboss", u"DSP_VI_XRay",
    /* 503 */ u"DSP_VI_Delay", u"DSP_VI_Skip", u"DSP_VI_Swing",
    /* 506 */ u"DSP_VI_Swing", u"DSP_VI_Swing", u"DSP_VI_Swing",
    /* 509 */ u"DSP_VI_Ripple", u"DSP_VI_Edge", u"DSP_VI_TvWall",
    /* 512 */ u"DSP_VI_ZoomIn", u"DSP_VI_ZoomOut", u"DSP_VI_Mosaic",
    /* 515 */ u"DSP_VI_Grid", u"DSP_VI_ColorFocus", u"DSP_VI_Focus",
    /* 518 */ u"DSP_VI_Spotlight", u"DSP_VI_Noise", u"DSP_CO_ColorAdj",
};

// The index is the stored number itself, so an entry that is added or removed anywhere but at the
// end renames all that follow. The number before each row is that of its first entry. Valid
// numbers are 0 to 52, and 4 is a real identifier, not the empty text of an unknown number.
constexpr TextView kTitleEffects[] = {
    /*   0 */ u"DSP_TI_WipeUp", u"DSP_TI_WipeDown", u"DSP_TI_WipeLeft",
    /*   3 */ u"DSP_TI_WipeRight", u"DSP_TI_NoEffect", u"DSP_TI_RollerCoasterLeft",
    /*   6 */ u"DSP_TI_RollerCoasterRight", u"DSP_TI_SwarmLeft", u"DSP_TI_SwarmRight",
    /*   9 */ u"DSP_TI_HideUp", u"DSP_TI_HideDown", u"DSP_TI_HideLeft",
    /*  12 */ u"DSP_TI_HideRight", u"DSP_TI_Flocking", u"DSP_TI_Unite",
    /*  15 */ u"DSP_TI_SoloUp", u"DSP_TI_SoloDown", u"DSP_TI_SoloLeft",
    /*  18 */ u"DSP_TI_SoloRight", u"DSP_TI_SlideUp", u"DSP_TI_SlideDown",
    /*  21 */ u"DSP_TI_SlideLeft", u"DSP_TI_SlideRight", u"DSP_TI_AmplifyH",
    /*  24 */ u"DSP_TI_AmplifyV", u"DSP_TI_Swirl", u"DSP_TI_RotateCW",
    /*  27 */ u"DSP_TI_RotateCCW", u"DSP_TI_Spiral", u"DSP_TI_Popup1",
    /*  30 */ u"DSP_TI_Popup2", u"DSP_TI_Popup3", u"DSP_TI_Assembly",
    /*  33 */ u"DSP_TI_Magnets1", u"DSP_TI_Magnets2", u"DSP_TI_Icicles",
    /*  36 */ u"DSP_TI_DoubleVisionH", u"DSP_TI_DoubleVisionV", u"DSP_TI_TranceUp",
    /*  39 */ u"DSP_TI_TranceDown", u"DSP_TI_TranceLeft", u"DSP_TI_TranceRight",
    /*  42 */ u"DSP_TI_TranceCenter", u"DSP_TI_TranceCW", u"DSP_TI_TranceCCW",
    /*  45 */ u"DSP_TI_March", u"DSP_TI_Glitter", u"DSP_TI_Twinkle",
    /*  48 */ u"DSP_TI_Wave", u"DSP_TI_WindshieldRight", u"DSP_TI_WindshieldLeft",
    /*  51 */ u"DSP_TI_RollingRight", u"DSP_TI_RollingLeft",
};

// Indexed like the titles, with valid numbers 0 to 118. Number 54 likewise gives an identifier of
// its own and not an empty text.
constexpr TextView kTransitions[] = {
    /*   0 */ u"DSP_TR_WormHole", u"DSP_TR_DirtyWipeUp", u"DSP_TR_DirtyWipeDown",
    /*   3 */ u"DSP_TR_DirtyWipeLeft", u"DSP_TR_DirtyWipeRight", u"DSP_TR_SlideSpin1",
    /*   6 */ u"DSP_TR_SpinRight", u"DSP_TR_WaveWipeUp", u"DSP_TR_WaveWipeDown",
    /*   9 */ u"DSP_TR_WaveWipeLeft", u"DSP_TR_WaveWipeRight", u"DSP_TR_Mirror",
    /*  12 */ u"DSP_TR_ColorSplit", u"DSP_TR_RainDropS", u"DSP_TR_Wave",
    /*  15 */ u"DSP_TR_3DFlipRight", u"DSP_TR_3DFlipLeft", u"DSP_TR_3DFlipUp",
    /*  18 */ u"DSP_TR_3DFlipDown", u"DSP_TR_3DFullFlip", u"DSP_TR_3DHandspring",
    /*  21 */ u"DSP_TR_3DHeadTail", u"DSP_TR_3DDominotesRight", u"DSP_TR_3DDominotesLeft",
    /*  24 */ u"DSP_TR_3DChainReactRight", u"DSP_TR_3DChainReactLeft", u"DSP_TR_3DFragmentsCW",
    /*  27 */ u"DSP_TR_3DFragmentsCCW", u"DSP_TR_3DFragmentsH", u"DSP_TR_3DZephiBlocksS",
    /*  30 */ u"DSP_TR_3DSeism1", u"DSP_TR_3DSeism2", u"DSP_TR_3DFold1",
    /*  33 */ u"DSP_TR_3DTyphoonUp", u"DSP_TR_3DTyphoonDown", u"DSP_TR_3DTyphoonLeft",
    /*  36 */ u"DSP_TR_3DTyphoonRight", u"DSP_TR_Burn", u"DSP_TR_Laser",
    /*  39 */ u"DSP_TR_PageCurl", u"DSP_TR_PageFold", u"DSP_TR_PageRoll",
    /*  42 */ u"DSP_TR_CenterCurl", u"DSP_TR_CenterRoll", u"DSP_TR_Collapse1",
    /*  45 */ u"DSP_TR_Collapse2", u"DSP_TR_Collapse3", u"DSP_TR_Collapse4",
    /*  48 */ u"DSP_TR_BlizzardS", u"DSP_TR_GranulateS", u"DSP_TR_BrokenGlass",
    /*  51 */ u"DSP_TR_Dissolve1", u"DSP_TR_Dissolve2", u"DSP_TR_Dissolve3",
    /*  54 */ u"DSP_TR_NoEffect", u"DSP_TR_XRay", u"DSP_TR_Fade",
    /*  57 */ u"DSP_TR_Glare", u"DSP_TR_PinWheel3", u"DSP_TR_PinWheel2",
    /*  60 */ u"DSP_TR_PinWheel1", u"DSP_TR_WipeCW", u"DSP_TR_WipeCCW",
    /*  63 */ u"DSP_TR_WipeCenter", u"DSP_TR_ShoveUp", u"DSP_TR_ShoveDown",
    /*  66 */ u"DSP_TR_ShoveLeft", u"DSP_TR_ShoveRight", u"DSP_TR_SlideUp",
    /*  69 */ u"DSP_TR_SlideDown", u"DSP_TR_SlideLeft", u"DSP_TR_SlideRight",
    /*  72 */ u"DSP_TR_WipeUp", u"DSP_TR_WipeDown", u"DSP_TR_WipeLeft",
    /*  75 */ u"DSP_TR_WipeRight", u"DSP_TR_SwapLeft", u"DSP_TR_SwapRight",
    /*  78 */ u"DSP_TR_SwapUp", u"DSP_TR_SwapDown", u"DSP_TR_BoxIn",
    /*  81 */ u"DSP_TR_BoxOut", u"DSP_TR_WipeSoftDown", u"DSP_TR_WipeSoftUp",
    /*  84 */ u"DSP_TR_WipeSoftLeft", u"DSP_TR_WipeSoftRight", u"DSP_TR_SplicesV",
    /*  87 */ u"DSP_TR_SplicesH", u"DSP_TR_SlicesV1", u"DSP_TR_SlicesH1",
    /*  90 */ u"DSP_TR_SlicesV2", u"DSP_TR_SlicesH2", u"DSP_TR_ShutterUp",
    /*  93 */ u"DSP_TR_ShutterDown", u"DSP_TR_ShutterLeft", u"DSP_TR_ShutterRight",
    /*  96 */ u"DSP_TR_BlurUp", u"DSP_TR_BlurDown", u"DSP_TR_BlurLeft",
    /*  99 */ u"DSP_TR_BlurRight", u"DSP_TR_FilmScroll1", u"DSP_TR_Ripple1",
    /* 102 */ u"DSP_TR_Drain", u"DSP_TR_Interfere", u"DSP_TR_Door",
    /* 105 */ u"DSP_TR_Swinging", u"DSP_TR_SwingUp", u"DSP_TR_SwingDown",
    /* 108 */ u"DSP_TR_SwingLeft", u"DSP_TR_SwingRight", u"DSP_TR_VTwistS",
    /* 111 */ u"DSP_TR_HTwistS", u"DSP_TR_FullTwistS", u"DSP_TR_Cross",
    /* 114 */ u"DSP_TR_SlideSpin2", u"DSP_TR_3DFold2", u"DSP_TR_FilmScroll2",
    /* 117 */ u"DSP_TR_Ripple2", u"DSP_TR_Ripple3",
};
// clang-format on

Text LookUp(std::span<const TextView> names, std::int64_t index) {
    // The sign is tested before the cast, since a negative index would become a huge unsigned one.
    // The size is taken as a signed number so that both sides compare as signed. An index equal to
    // the size is already out of range, and gives an empty text without the module name.
    return index >= 0 && index < std::ssize(names) ? Concat(kModule, names[static_cast<std::size_t>(index)])
                                                   : Text();
}

}  // namespace

// The scene builder takes an empty result as a number that names no effect, and reports the bare
// number to the host instead of building a clip.
Text LegacyVideoEffectName(std::int32_t number) {
    // Widened before the subtraction, so that even the lowest 32-bit number cannot overflow. 512
    // becomes index 12 and gives DSP_VI_ZoomIn behind the module name, while 499 becomes -1 and
    // 521 becomes 21, which both give an empty text.
    return LookUp(kVideoEffects, std::int64_t{number} - kFirstVideoEffect);
}

// Zero is a valid number here and gives DSP_TI_WipeUp, so it cannot stand for a title without an
// effect.
Text LegacyTitleEffectName(std::int32_t number) {
    return LookUp(kTitleEffects, number);
}

// Number 118 gives DSP_TR_Ripple3, the last entry, and 119 gives an empty text.
Text LegacyTransitionName(std::int32_t number) {
    return LookUp(kTransitions, number);
}

}  // namespace orvi
