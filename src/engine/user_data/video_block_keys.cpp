// The keys that stand for fields of a `VideoUserData`, on a clip or in a slide show.
#include "engine/user_data/defaults.h"
#include "engine/user_data/key_rules.h"
#include "engine/user_data/video_keys.h"
#include "engine/user_data/zephi_effect.h"
#include "platform/file_system.h"
#include "timeline/clip.h"

namespace orvi {
namespace {

using Data = VideoUserData;

/// A colour clip holds the name of its colour in the field, and a save stores no file for it there.
bool IsColor(const Data& data) {
    // No row in this file reads `dwType`, so it has to be set before the keys are read.
    return data.dwType == EngineUserDataType::Color;
}

/// The field only ever names a file that exists, so the keys that depend on that need not look again. A colour
/// keeps its name unless the key names a file.
void ReadOriginalFile(Data& data, const KeyInput& input) {
    // Three outcomes are possible. A path that exists is stored. A path that has gone empties the
    // field of a video or picture, so an older name does not linger. For a colour the field is
    // left alone, so a colour named `Red` is still `Red` after a key whose file is missing.
    const std::optional<Text> file = ExistingPath(CutText(input.Value()));
    if (file || !IsColor(data)) {
        WriteField(data.szOriginalFileName, file.value_or(Text()));
    }
}

/// A colour clip has no file to wait for: it keeps what was stored.
bool HasOriginalFile(const Data& data) {
    // The first character is enough to tell, because `ReadOriginalFile` writes an empty text when
    // the file is missing.
    return data.szOriginalFileName[0] != u'\0' || IsColor(data);
}

/// A field that reads as 0 unless the original file came before it and exists.
template <auto Member>
struct NeedsOriginal : Field<Member> {
    // Hides the `Read` of `Field` and keeps its `Write`, so a save stores the field as it stands.
    // With a stored 1, the field becomes 1 if the original file was found and 0 if it was not. It
    // also becomes 0 if the file's key comes later in the parameters, unless the clip is a colour.
    static void Read(Data& data, const KeyInput& input) {
        data.*Member = HasOriginalFile(data) ? input.param.GetUInt() : 0;
    }
};

// Without an original file the name is left untouched, where `NeedsOriginal` would set its field
// to 0.
void ReadZephiEffectName(Data& data, const KeyInput& input) {
    if (HasOriginalFile(data)) {
        SetZephiEffectName(data, input.Value());
    }
}

/// A field that is not written while it has the value `None`.
template <auto Member, auto None>
struct Optional : Field<Member> {
    // Hides only the `Write` of `Field`; reading is unchanged. With `None` as 0, an id of 0 adds
    // no key to the project and an id of 7 is written as usual.
    static void Write(const Data& data, const KeyOutput& output) {
        if (data.*Member != None) {
            Field<Member>::Write(data, output);
        }
    }
};

// The original file's row has to stay ahead of the effect name here and of the `NeedsOriginal`
// rows in `kMotionRows`, since their readers look at the field it fills. `ID_PIP_IN_FADE` is a
// second name for the field of `ORVI_VIDEO_USERDATA_IN_FADE` and carries no value type.
constexpr Key<Data> kLookRows[] = {
    {u"ORVI_VIDEO_USERDATA_KEEP_ASPECTRATIO", kTypeInt, Field<&Data::bKeepAspectRatio>()},
    {u"ORVI_VIDEO_USERDATA_ALIAS", kTypeString, Field<&Data::szAlias>()},
    {kOriginalFileNameKey, kTypeString, ReadOriginalFile, Field<&Data::szOriginalFileName>::Write},
    {u"ORVI_VIDEO_USERDATA_AUTO_FIX_FLAG", kTypeUInt, Field<&Data::dwAutoFixFlag>()},
    {u"ORVI_VIDEO_USERDATA_ZEPHI_FOCUS_LEV", kTypeUInt, Field<&Data::dwZephiFocusLevel>()},
    {u"ORVI_VIDEO_USERDATA_APPLY_STRETCH", kTypeInt, Field<&Data::bApplyStretch>()},
    {u"ORVI_VIDEO_USERDATA_SHADOW_DISTANCE", kTypeFloat, Field<&Data::fShadowDistance>()},
    {u"ORVI_VIDEO_USERDATA_SHADOW_DIRECTION", kTypeByte, Field<&Data::byShadowDirection>()},
    // Stored projects carry the trailing tab, so it is part of the key.
    {u"ORVI_VIDEO_USERDATA_SHADOW_GRADIENT\t", kTypeInt, Field<&Data::bShadowGradient>()},
    {u"ORVI_VIDEO_USERDATA_SHADOW_SINGLE", kTypeRgb, Color<&Data::dwShadowColor>()},
    {u"ORVI_VIDEO_USERDATA_SHADOW_GRADIENT_BEGIN", kTypeRgb, Color<&Data::dwShadowGradientBegin>()},
    {u"ORVI_VIDEO_USERDATA_SHADOW_GRADIENT_END", kTypeRgb, Color<&Data::dwShadowGradientEnd>()},
    {u"ORVI_VIDEO_USERDATA_SHADOW_GRADIENT_ANGLE", kTypeByte, Field<&Data::byShadowGradientAngle>()},
    {u"ORVI_VIDEO_USERDATA_IN_DIRECTION", kTypeByte, Field<&Data::byInDirection>()},
    {u"ORVI_VIDEO_USERDATA_IN_OFFSCREEN", kTypeInt, Field<&Data::bInOffScreen>()},
    {u"ORVI_VIDEO_USERDATA_IN_FADE", kTypeInt, Field<&Data::bInFade>()},
    {u"ID_PIP_IN_FADE", Field<&Data::bInFade>()},
    {u"ORVI_VIDEO_USERDATA_OUT_DIRECTION", kTypeByte, Field<&Data::byOutDirection>()},
    {u"ORVI_VIDEO_USERDATA_OUT_OFFSCREEN", kTypeInt, Field<&Data::bOutOffScreen>()},
    {u"ORVI_VIDEO_USERDATA_OUT_FADE", kTypeInt, Field<&Data::bOutFade>()},
    {u"ORVI_VIDEO_USERDATA_CUSTOM_MOTION_DIRTY", kTypeInt, Field<&Data::bCustomMotionDirty>()},
    {u"ORVI_VIDEO_USERDATA_ZEPHI_FIX_STABILIZER_LEVEL", kTypeUInt, Field<&Data::dwZephiFixStabilizerLevel>()},
    {u"ORVI_VIDEO_USERDATA_IMAGE_TEMP_FILE", kTypeString, Field<&Data::szImageTempFile>()},
    {u"ORVI_VIDEO_USER_DATA_ZEPHIEFFECT_NAME", kTypeNarrowText, ReadZephiEffectName,
     Field<&Data::szZephiEffectName>::Write},
};

// The file time is a 64-bit number kept as two 32-bit halves: its value is high times 4294967296
// plus low, so high 1 and low 5 stand for 4294967301. Neither half means anything without the
// other. These rows belong to video clips; the slide table leaves them out.
constexpr Key<Data> kTimeCodeRows[] = {
    {u"ORVI_VIDEO_USERDATA_TIME_CODE_FILETIME_HI", kTypeUInt, Field<&Data::dwTimeCodeFileTimeHigh>()},
    {u"ORVI_VIDEO_USERDATA_TIME_CODE_FILETIME_LO", kTypeUInt, Field<&Data::dwTimeCodeFileTimeLow>()},
    {u"ORVI_VIDEO_USERDATA_TIME_CODE_REMARK", kTypeString, Field<&Data::szTimeCodeRemark>()},
    {u"ORVI_VIDEO_USERDATA_TIME_CODE_APPLY_DATECODE", kTypeInt, Field<&Data::bApplyDateCode>()},
    {u"ORVI_VIDEO_USERDATA_TIME_CODE_APPLY_TIMECODE", kTypeInt, Field<&Data::bApplyTimeCode>()},
    {u"ORVI_VIDEO_USERDATA_TIME_CODE_APPLY_REMARK", kTypeInt, Field<&Data::bApplyRemark>()},
    {u"ORVI_VIDEO_USERDATA_TIME_CODE_REMARKORDER", kTypeInt, Field<&Data::dwRemarkOrder>()},
    {u"ORVI_VIDEO_USERDATA_TIME_POS_COMB_SEL", kTypeInt, Field<&Data::dwPositionCombination>()},
    {u"ORVI_VIDEO_USERDATA_TIME_CODE_DATE_FORMAT_IDX", kTypeInt, Field<&Data::dwDateFormatIndex>()},
    {u"ORVI_VIDEO_USERDATA_TIME_CODE_TIME_FORMAT_IDX", kTypeInt, Field<&Data::dwTimeFormatIndex>()},
    {u"ORVI_VIDEO_USERDATA_TIME_CODE_TEXT", kTypeString, Field<&Data::szTimeCodeText>()},
    {u"ORVI_VIDEO_USERDATA_TIME_CODE_SHOW_TEXT", kTypeInt, Field<&Data::bShowTimeCodeText>()},
};

/// What the host's other tools note on a clip.
constexpr Key<Data> kToolRows[] = {
    {u"ORVI_VIDEO_USERDATA_SWTORI_FILE", kTypeString, Field<&Data::szSwtOriginalFile>()},
    {u"ORVI_VIDEO_USERDATA_HISTORY_DB", kTypeString, Field<&Data::szHistoryDatabase>()},
    {u"ORVI_VIDEO_USERDATA_ZEPHI_STYLE_NAME", kTypeString, Field<&Data::szZephiStyleName>()},
    {u"ORVI_VIDEO_USERDATA_KWTPRJ_PATH", kTypeString, Field<&Data::szColorGradingPath>()},
    {u"ORVI_VIDEO_USERDATA_KWT_APPLY", kTypeInt, Field<&Data::bApplyColorGrading>()},
    {u"ORVI_VIDEO_USERDATA_MULTICAM_ID", kTypeInt, Field<&Data::nMultiCamTimeline>()},
    {u"ORVI_VIDEO_USERDATA_MULTICAM_INPOINT", kTypeLongLong, Field<&Data::cnsMultiCamInPoint>()},
    {u"ORVI_VIDEO_USERDATA_MULTICAM_OUTPOINT", kTypeLongLong, Field<&Data::cnsMultiCamOutPoint>()},
    {u"ORVI_VIDEO_USERDATA_MULTICAM_INDEX", kTypeInt, Field<&Data::nMultiCamIndex>()},
    {u"ORVI_VIDEO_USERDATA_THEMEDESIGNER_USERCONTENT_ID", kTypeInt, Field<&Data::nUserContentId>()},
    {u"ORVI_VIDEO_USERDATA_THEMEDESIGNER_USERCONTENT_PROPS", kTypeUInt, Field<&Data::dwUserContentProps>()},
    {u"ORVI_VIDEO_USERDATA_THEMEDESIGNER_USERCONTENT_POS", kTypeLongLong, Field<&Data::cnsUserContentPos>()},
};

// The value at which each key is left out differs: 0 for the effect id, `kUnset` for the template
// type. A template type of 0 is therefore a real value and is written.
constexpr Key<Data> kOptionalRows[] = {
    {u"ORVI_VIDEO_USERDATA_SPORTSCAM_EFFECT_ID", kTypeUInt, Optional<&Data::dwSportsCamEffectId, 0U>()},
    {u"ORVI_VIDEO_USERDATA_TEMP_ID_TYPE_IN_QY", kTypeInt, Optional<&Data::nTemplateIdType, kUnset>()},
};

// Shared by video clips and slides. The rows for applying the image and for auto focus depend on
// the original file, which `kLookRows` reads; both tables below therefore list `kLookRows` first.
constexpr Key<Data> kMotionRows[] = {
    {u"ORVI_VIDEO_USERDATA_STABILIZER_REAL_TOLERANCE", kTypeUInt, Field<&Data::dwStabilizerRealTolerance>()},
    {u"ORVI_VIDEO_USERDATA_STABILIZER_SHADOW_TOLERANCE", kTypeUInt,
     Field<&Data::dwStabilizerShadowTolerance>()},
    {u"ORVI_VIDEO_USERDATA_APPLY_IMAGE", kTypeInt, NeedsOriginal<&Data::bApplyImage>()},
    {u"ORVI_VIDEO_USERDATA_SPEED", kTypeFloat, Field<&Data::fSpeedFactor>()},
    {u"ORVI_VIDEO_USERDATA_KEEP_MASK_ASPECT_RATIO", kTypeInt, Field<&Data::bKeepMaskAspectRatio>()},
    {u"ORVI_VIDEO_USERDATA_QYTEMPLATEID", kTypeString, Field<&Data::szQyTemplateId>()},
    {u"ORVI_VIDEO_USERDATA_QYPARENTTEMPLATEID", kTypeString, Field<&Data::szQyParentTemplateId>()},
    {u"ORVI_VIDEO_USERDATA_AUTO_SET_FOCUS", kTypeInt, NeedsOriginal<&Data::bAutoSetFocus>()},
    {u"ORVI_VIDEO_USERDATA_FX_COORD", kTypeFloat, Field<&Data::fFocusX>()},
    {u"ORVI_VIDEO_USERDATA_FY_COORD", kTypeFloat, Field<&Data::fFocusY>()},
    {u"ORVI_VIDEO_USERDATA_WIDTH", kTypeFloat, Field<&Data::fFocusWidth>()},
    {u"ORVI_VIDEO_USERDATA_HEIGHT", kTypeFloat, Field<&Data::fFocusHeight>()},
    {u"ORVI_VIDEO_USERDATA_MOTION_STYLE", kTypeUInt, Field<&Data::dwMotionStyle>()},
};

// Another name for the original file, accepted in slides. It goes through the same reader, so a
// missing file is treated alike under both names. The row has no writer, and a save uses the key
// in `kLookRows`.
constexpr Key<Data> kOldSlideRows[] = {
    {u"VIDEO_USER_DATA_ORI_FILENAME", ReadOriginalFile},
};

}  // namespace

// `NeedsOriginal` acts only when its key is present, so this repeats the rule for a block whose
// key was absent. Call it once the file name is final, because a name set afterwards does not
// bring the focus back. A colour keeps its setting, as it counts as having its original.
void SettleAutoSetFocus(VideoUserData& data) {
    if (!HasOriginalFile(data)) {
        data.bAutoSetFocus = 0;
    }
}

// The `extern` declaration in the header gives this table external linkage, which a `const` at
// namespace scope would otherwise lack. `constinit` makes the compiler reject a table that needs
// work at start-up, so static objects in other files can use it whatever the order of
// initialization.
constinit const KeyTable<Data> kVideoUserDataKeys(kLookRows, kTimeCodeRows, kToolRows, kTransitionRows<Data>,
                                                  kOptionalRows, kMotionRows);

// Has no time code, tool or optional rows, so those fields of a slide are neither loaded nor saved
// through this table. A new row in one of the shared groups reaches slides as well as video clips.
constinit const KeyTable<Data> kSlideUserDataKeys(kLookRows, kTransitionRows<Data>, kMotionRows, kOldSlideRows);

}  // namespace orvi
