// What the CLIP element of each kind holds. The reader takes the common attributes and children of every kind,
// but a kind writes only its own choice of them.
#pragma once

#include <concepts>
#include <string_view>
#include <tuple>

#include "timeline/clip.h"
#include "xml/attribute_table.h"

namespace orvi::clip_format {

// Holds for derived kinds too: ORVI_CLIP_3rdTemplate derives from ORVI_CLIP_Template, so a rule
// that names the template covers both.
template <class Kind, class... Kinds>
concept OneOf = (std::derived_from<Kind, Kinds> || ...);

// Lets a table entry depend on the kind at compile time. With false the entry is still read, but
// left out on saving.
constexpr Form WrittenIf(bool written) {
    return written ? Form::Plain : Form::ReadOnly;
}

inline constexpr Attribute<ClipSound> kSound[] = {
    {"FGAIN", &ClipSound::m_fGain, Form::Fixed},
    {"BFADIN", &ClipSound::m_bFadeIn},
    {"BFADOUT", &ClipSound::m_bFadeOut},
    {"FADINDUR", &ClipSound::m_cnsFadeInDuration},
    {"FADOUTDUR", &ClipSound::m_cnsFadeOutDuration},
};

inline constexpr Attribute<ClipPiP> kPiP[] = {
    {"PIPPARAMSIZE", "PIPPARAM", &ClipPiP::m_pipParam},
};

// The kinds share these two attributes but not the form of the number: a virtual cut uses
// Form::Plain, both template kinds use Form::Signed.
template <Form NumberForm>
inline constexpr Attribute<ClipAspect> kAspect[2] = {
    {"ASPECTRATIO_X", &ClipAspect::m_dwAspectX, NumberForm},
    {"ASPECTRATIO_Y", &ClipAspect::m_dwAspectY, NumberForm},
};

// MARKID is also in kCommon, but as read-only there. The entry here is what makes a video clip
// save it, at this place in the order; kAudio does the same for audio clips.
inline constexpr Attribute<ORVI_CLIP_Video> kVideo[] = {
    {"USERDATATYPE", &ORVI_CLIP_Video::m_nUserDataType},
    {"MARKID", &ORVI_CLIP_Video::m_nMarkId},
    {"ISMOTIONPIC", &ORVI_CLIP_Video::m_bMotionPicture},
    {"REFVIDEOPATH", &ORVI_CLIP_Video::m_szRefVideoPath},
};

inline constexpr Attribute<ORVI_CLIP_Audio> kAudio[] = {
    {"MARKID", &ORVI_CLIP_Audio::m_nMarkId},
};

inline constexpr Attribute<ORVI_CLIP_SmartSound> kSmartSound[] = {
    {"VFLAG", &ORVI_CLIP_SmartSound::m_dwVFlag},
};

inline constexpr Attribute<ORVI_CLIP_Effect> kEffect[] = {
    {"EFFECTVALID", &ORVI_CLIP_Effect::m_bEffectValid},
};

inline constexpr Attribute<ORVI_CLIP_Template> kTemplate[] = {
    {"USERDATATYPE", &ORVI_CLIP_Template::m_nUserDataType},
    {"SUBFOLDERPATH", &ORVI_CLIP_Template::m_szSubFolderPath},
};

// Kept apart from kTemplate because the PiP attributes are written between the two.
inline constexpr Attribute<ORVI_CLIP_Template> kScript[] = {
    {"SCRIPTBUFFERSIZE", "SCRIPTBUFFER", &ORVI_CLIP_Template::m_script},
};

// The attribute goes by exactly this spelling in saved projects, so a change here would lose their
// module names.
inline constexpr Attribute<ORVI_CLIP_3rdTemplate> kModule[] = {
    {"MODLENAME", &ORVI_CLIP_3rdTemplate::m_szModuleName},
};

/// The tag that names a kind, and the tables of the attributes that follow the common ones, in written order.
template <class Kind>
struct Of;

template <>
struct Of<ORVI_CLIP_Video> {
    static constexpr TextView kTag = u"ORVI_CLIP_VIDEO";
    // std::tie holds references to the tables, so each keeps its array length in its type, which
    // ForEachTable deduces. The order of the arguments is the order in the saved element.
    static constexpr auto kTables = std::tie(kPiP, kVideo);
};

template <>
struct Of<ORVI_CLIP_Audio> {
    static constexpr TextView kTag = u"ORVI_CLIP_AUDIO";
    static constexpr auto kTables = std::tie(kSound, kAudio);
};

template <>
struct Of<ORVI_CLIP_SmartSound> {
    static constexpr TextView kTag = u"ORVI_CLIP_SMARTSOUND";
    static constexpr auto kTables = std::tie(kSound, kSmartSound);
};

template <>
struct Of<ORVI_CLIP_Effect> {
    static constexpr TextView kTag = u"ORVI_CLIP_EFFECT";
    static constexpr auto kTables = std::tie(kEffect);
};

template <>
struct Of<ORVI_CLIP_VirtualCut> {
    static constexpr TextView kTag = u"ORVI_CLIP_VIRTUALCUT";
    static constexpr auto kTables = std::tie(kSound, kAspect<Form::Plain>, kPiP);
};

template <>
struct Of<ORVI_CLIP_Template> {
    static constexpr TextView kTag = u"ORVI_CLIP_TEMPLATE";
    static constexpr auto kTables = std::tie(kAspect<Form::Signed>, kTemplate, kPiP, kScript);
};

template <>
struct Of<ORVI_CLIP_3rdTemplate> {
    static constexpr TextView kTag = u"ORVI_CLIP_3rdTEMPLATE";
    // kModule goes between the aspect and the template's own attributes, so this kind spells out
    // the whole list. The tables of ORVI_CLIP_Template fit because the clip converts to that base.
    static constexpr auto kTables = std::tie(kAspect<Form::Signed>, kModule, kTemplate, kPiP, kScript);
};

inline constexpr std::string_view kTagAttribute = "ORVI_CLIP_NAME";

// The tag follows from the type alone, so the clip isn't needed; the parameter is there for the
// signature that the attribute table calls.
template <class Kind>
void WriteTag(const ORVI_CLIP_EX& /*clip*/, std::string_view name, XmlWriter& writer) {
    writer.Attribute(name, Of<Kind>::kTag);
}

template <class Kind>
constexpr bool kHasMedia = !OneOf<Kind, ORVI_CLIP_Effect>;

// Leaves out ORVI_CLIP_3rdTemplate as well, since OneOf accepts derived kinds.
template <class Kind>
constexpr bool kHasPanoVision = !OneOf<Kind, ORVI_CLIP_Effect, ORVI_CLIP_Template>;

// Every kind has the same fourteen entries, so reading takes them all, while the form decides what
// is saved. An effect clip writes six, ID to STOP; a template writes twelve, up to STRETCHMODE; a
// video clip writes thirteen. The tag has no member to be read into, as NewClipFor has used it by
// then to choose the kind.
template <class Kind>
constexpr Attribute<ORVI_CLIP_EX> kCommon[14] = {
    {"ID", &ORVI_CLIP_EX::m_nId},
    {"IDREF", &ORVI_CLIP_EX::m_nIdRef},
    {"NAME", &ORVI_CLIP_EX::m_szName},
    {kTagAttribute, nullptr, WriteTag<Kind>},
    {"START", &ORVI_CLIP_EX::m_cnsStart},
    {"STOP", &ORVI_CLIP_EX::m_cnsStop},
    {"SCENESTART", &ORVI_CLIP_EX::m_cnsSceneStart, WrittenIf(kHasMedia<Kind>)},
    {"SCENESTOP", &ORVI_CLIP_EX::m_cnsSceneStop, WrittenIf(kHasMedia<Kind>)},
    {"MEDIASTART", &ORVI_CLIP_EX::m_cnsMediaStart, WrittenIf(kHasMedia<Kind>)},
    {"MEDIASTOP", &ORVI_CLIP_EX::m_cnsMediaStop, WrittenIf(kHasMedia<Kind>)},
    {"MUTE", &ORVI_CLIP_EX::m_bMute, WrittenIf(kHasMedia<Kind>)},
    {"STRETCHMODE", &ORVI_CLIP_EX::m_szStretchMode, WrittenIf(kHasMedia<Kind>)},
    {"PANOVISIONMODE", &ORVI_CLIP_EX::m_nPanoVisionMode, WrittenIf(kHasPanoVision<Kind>)},
    {"MARKID", &ORVI_CLIP_EX::m_nMarkId, Form::ReadOnly},
};

}  // namespace orvi::clip_format
