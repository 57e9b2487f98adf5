/*
 * Reads the stored parameters of main video clips, picture-in-picture clips and their placements
 * into an engine record and its user data. Each entry point wraps the record in a Fields object
 * and runs one key table over the parameters, whose rules write straight to the record or park a
 * value in Fields. Parked values are used after the last key, since the key frame or type that
 * they belong to may not be settled earlier. Buffers and most texts that the record points to are
 * copied into its arena.
 */
#include "legacy/build/video_keys.h"

#include "base/hex.h"
#include "engine/media_fill.h"
#include "engine/media_probe.h"
#include "engine/user_data/key_rules.h"
#include "legacy/build/one_key.h"
#include "legacy/build/picture_keys.h"
#include "legacy/build/template_params.h"
#include "media/enhance_mode.h"
#include "media/relink/base_folder.h"
#include "platform/file_system.h"

namespace orvi {
namespace {

/// What the tables fill: the record, its user data, and the values that are put to use after the last key.
struct Fields {
    // Both references are borrowed, so a Fields object lives only for one call. The numbers start
    // at 0, which is also what a key frame gets when its strength or angle is not stored.
    const MediaContext& media;
    VideoRecord& video;
    float enhanceStrength = 0;
    float stabilizerAngle = 0;
    float denoiseStrength = 0;
    float vqhdStrength = 0;
    std::uint32_t objectType = 0;

    // NOLINTBEGIN(google-explicit-constructor): a rule finds its field through these
    operator VideoClipPart&() const { return video.Video(); }
    operator VideoUserData&() const { return video.userData; }
    // NOLINTEND(google-explicit-constructor)
};

using Part = VideoClipPart;
using Data = VideoUserData;

bool HasOriginalFile(const Fields& fields) {
    // Looks at the name in the user data at the moment of the call, so the answer depends on
    // whether the original file key has been read yet.
    return PathExists(ReadField(fields.video.userData.szOriginalFileName));
}

/// A flag that holds only while the original file, as read so far, exists.
template <auto Member>
void ReadFlagOfOriginal(Fields& fields, const KeyInput& input) {
    // A stored true becomes false when the file is gone; a stored false does so without a look at
    // the disk.
    fields.video.userData.*Member = input.param.GetBool() && HasOriginalFile(fields);
}

void ReadOriginalFile(Fields& fields, const KeyInput& input) {
    auto& original = fields.video.userData.szOriginalFileName;
    // In a packed project the path is moved under the base folder without a check that the file
    // exists. Otherwise a missing file clears the name, which also overwrites one that was there
    // before.
    if (fields.media.IsPacked()) {
        WriteField(original, UnderBaseFolder(fields.media, input.Value()));
    } else {
        WriteField(original, PathExists(input.Value()) ? input.Value() : TextView());
    }
}

/// The main video stores the copy that it played as the original, so the two change places.
void ReadPlayedFile(Fields& fields, const KeyInput& input) {
    // The exchange needs a stored file that exists outside a packed project; in the other cases
    // the value is just the original's name.
    if (fields.media.IsPacked() || !PathExists(input.Value())) {
        return ReadOriginalFile(fields, input);
    }
    // Has to come before pwszFileName changes, because the file named there until now is the one
    // to remember as the original. With A in the record and B stored, A becomes the original and B
    // is played.
    RememberOriginalFile(fields.video.Info());
    // In this one stretch mode the record goes on playing the file that it already names, though
    // that file has been remembered as the original all the same.
    if (Part& part = fields.video.Video();
        part.StretchMode != EngineStretchMode::PreserveAspectRatioNoLetterbox) {
        part.pwszFileName = input.arena.CopyText(input.Value());
    }
}

void ReadZephiEffectName(Fields& fields, const KeyInput& input) {
    // Without the original file the name is not read, and the field keeps what it had.
    if (HasOriginalFile(fields)) {
        Field<&Data::szZephiEffectName>::Read(fields, input);
    }
}

void ReadMotionParam(Fields& fields, const KeyInput& input) {
    const Bytes bytes = HexDecode(input.Value());
    // The arena owns the copy, so the pointer stays good after the local bytes are gone. The size
    // counts decoded bytes, half the number of hexadecimal digits.
    fields.video.Video().pMotionParam = input.arena.CopyBytes(bytes);
    fields.video.Video().dwMotionParamSize = static_cast<std::uint32_t>(bytes.size());
}

void ReadMaskFile(Fields& fields, const KeyInput& input) {
    // An empty value leaves the mask pointer alone instead of pointing it at an empty text.
    if (!input.Value().empty()) {
        fields.video.Video().pwszMaskFile = input.arena.CopyText(input.Value());
    }
}

void ReadEnhanceMode(Fields& fields, const KeyInput& input) {
    // The flag is translated first, and one that yields mode 0 creates no key frame, so a stored
    // strength then has nowhere to go. Otherwise the mode is set at once and the strength follows
    // in CompleteKeyFrames.
    if (const std::uint32_t mode = EnhanceModeFromFlag(input.param.GetUInt()); mode != 0) {
        Part& part = fields.video.Video();
        MakeOneKey(part.dwPrismwardenKeyCount, part.pPrismwardenKeys, input.arena).nMode =
            static_cast<std::int32_t>(mode);
    }
}

/// A correction that mode 1 turns on.
template <auto Count, auto Keys>
void ReadMode(Fields& fields, const KeyInput& input) {
    // Other modes do nothing, so a key frame that is already in the record stays.
    if (input.param.GetInt() == 1) {
        MakeOneKey(fields.video.Video().*Count, fields.video.Video().*Keys, input.arena);
    }
}

constexpr auto kReadDenoiseMode = ReadMode<&Part::dwDenoiseKeyCount, &Part::pDenoiseKeys>;
constexpr auto kReadVqhdMode = ReadMode<&Part::dwVqhdKeyCount, &Part::pVqhdKeys>;

/// Any other mode turns this one off again.
void ReadStabilizerMode(Fields& fields, const KeyInput& input) {
    // Cleared before the mode is looked at: a record that holds a key frame and then reads mode 0
    // ends with none, while mode 1 starts again with a fresh one.
    fields.video.Video().dwStabilizerKeyCount = 0;
    fields.video.Video().pStabilizerKeys = nullptr;
    ReadMode<&Part::dwStabilizerKeyCount, &Part::pStabilizerKeys>(fields, input);
}

void ReadPiPScript(Fields& fields, const KeyInput& input) {
    // The script is in the value of the parameter's last key, not in that of the parameter itself.
    // Without keys the buffer stays as it was.
    if (!input.param.m_keys.empty()) {
        const Bytes script = TextToBytes(input.param.m_keys.back().m_szValue);
        fields.video.Video().pPipBuffer = input.arena.CopyBytes(script);
        fields.video.Video().dwPipBufferSize = static_cast<std::uint32_t>(script.size());
    }
}

// Shared by the main video and the picture-in-picture table, so these names are understood in both
// kinds of clip.
constexpr Key<Fields> kAspectRows[] = {
    {u"VIDEO_ASPECTRATIO_X", Field<&Part::AspectRatioX>()},
    {u"VIDEO_ASPECTRATIO_Y", Field<&Part::AspectRatioY>()},
};

// The three rows after the original file depend on the name that it leaves in the user data. The
// strength and angle rows only park their values in Fields, whereas the mode rows create the key
// frames that take them.
constexpr Key<Fields> kVideoRows[] = {
    {kOriginalFileParam, ReadPlayedFile},
    {kImageResizeParam, ReadFlagOfOriginal<&Data::bApplyImage>},
    {kAutoSetFocusParam, ReadFlagOfOriginal<&Data::bAutoSetFocus>},
    {kZephiEffectNameParam, ReadZephiEffectName},
    {u"VIDEO_USER_DATA_STAB_REAL_TOLRANCE", Field<&Data::dwStabilizerRealTolerance>()},
    {u"VIDEO_USER_DATA_STAB_SHADOW_TOLRANCE", Field<&Data::dwStabilizerShadowTolerance>()},
    {u"VIDEO_USER_DATA_SPEED_FACTOR", Field<&Data::fSpeedFactor>()},
    {u"VIDEO_PRISMWARDEN_FLAG", ReadEnhanceMode},
    {u"VIDEO_PRISMWARDEN_STRENGTH", Field<&Fields::enhanceStrength>()},
    {u"VIDEO_STABLIZER_MODE", ReadStabilizerMode},
    {u"VIDEO_STABLIZER_ANGLE", Field<&Fields::stabilizerAngle>()},
    {u"VIDEO_DENOISE_MODE", kReadDenoiseMode},
    {u"VIDEO_DENOISE_STRENGTH", Field<&Fields::denoiseStrength>()},
    {u"VIDEO_VQHD_MODE", kReadVqhdMode},
    {u"VIDEO_VQHD_STRENGTH", Field<&Fields::vqhdStrength>()},
    {u"VIDEO_VQMOTION_FLAG", Flag<&Part::bVqMotion>()},
    {u"VIDEO_REVERSE_FLAG", Flag<&Part::bReverse>()},
    {u"VIDEO_ROTATE_ANGLE", Field<&Part::iRotateAngle>()},
    {u"VIDEO_MOTIONPARAM", ReadMotionParam},
};

// Here the original file goes through ReadOriginalFile, so unlike in the main video the file that
// the record plays is not exchanged. The stabilizer level lands in the user data, from where
// CompleteKeyFrames copies it into the key frame.
constexpr Key<Fields> kPiPRows[] = {
    {u"PINP_USER_DATA_ALIAS", Field<&Data::szAlias>()},
    {u"PINP_USER_DATA_ALPHA_MASK", ReadMaskFile},
    {u"PINP_USER_DATA_ORI_FILENAME", ReadOriginalFile},
    {u"PINP_USER_DATA_IMAGE_RESIZE", ReadFlagOfOriginal<&Data::bApplyImage>},
    {u"PINP_USER_DATA_AUTOFIX_FLAG", Field<&Data::dwAutoFixFlag>()},
    {u"PINP_USER_DATA_REFOCUS_LEVEL", Field<&Data::dwZephiFocusLevel>()},
    {u"PINP_USER_DATA_STABILIZER_LEVEL", Field<&Data::dwZephiFixStabilizerLevel>()},
    {u"PINP_USER_DATA_OBJECT_TYPE", Field<&Fields::objectType>()},
    {u"PINP_USER_DATA_SPEED_FACTOR", Field<&Data::fSpeedFactor>()},
    {u"PINP_ASPECTRATIO_X", Field<&Part::AspectRatioX>()},
    {u"PINP_ASPECTRATIO_Y", Field<&Part::AspectRatioY>()},
    {u"PINP_PRISMWARDEN_MODE", ReadEnhanceMode},
    {u"PINP_PRISMWARDEN_STRENGTH", Field<&Fields::enhanceStrength>()},
    {u"PINP_STABLIZER_MODE", ReadStabilizerMode},
    {u"PINP_STABLIZER_ANGLE", Field<&Fields::stabilizerAngle>()},
    {u"PINP_DENOISE_MODE", kReadDenoiseMode},
    {u"PINP_DENOISE_STRENGTH", Field<&Fields::denoiseStrength>()},
    {u"PINP_VQHD_MODE", kReadVqhdMode},
    {u"PINP_VQHD_STRENGTH", Field<&Fields::vqhdStrength>()},
    {u"PINP_VQMOTION_FLAG", Flag<&Part::bVqMotion>()},
    {u"PINP_REVERSE_FLAG", Flag<&Part::bReverse>()},
    {u"PINP_ROTATE_ANGLE", Field<&Part::iRotateAngle>()},
};

// Apart from the script, which goes into the video part, these rows fill the user data alone.
constexpr Key<Fields> kPlacementRows[] = {
    {u"ZNT_SCRIPT_BUFFER", ReadPiPScript},
    {u"ID_PIP_KEEP_ASPECTRATIO", Flag<&Data::bKeepAspectRatio>()},
    {u"ID_PIP_SHADOW_DISTANCE", Field<&Data::fShadowDistance>()},
    {u"ID_PIP_SHADOW_DIRECTION", Field<&Data::byShadowDirection>()},
    {u"ID_PIP_SHADOW_GRADIENT", Flag<&Data::bShadowGradient>()},
    {u"ID_PIP_SHADOW_SINGLE", Color<&Data::dwShadowColor>()},
    {u"ID_PIP_SHADOW_GRADIENT_BEGIN", Color<&Data::dwShadowGradientBegin>()},
    {u"ID_PIP_SHADOW_GRADIENT_END", Color<&Data::dwShadowGradientEnd>()},
    {u"ID_PIP_SHADOW_GRADIENT_ANGLE", Field<&Data::byShadowGradientAngle>()},
    {u"ID_PIP_IN_DIRECTION", Field<&Data::byInDirection>()},
    {u"ID_PIP_OUT_DIRECTION", Field<&Data::byOutDirection>()},
    {u"ID_PIP_IN_OFFSCREEN", Flag<&Data::bInOffScreen>()},
    {u"ID_PIP_OUT_OFFSCREEN", Flag<&Data::bOutOffScreen>()},
    {u"ID_PIP_IN_FADE", Flag<&Data::bInFade>()},
    {u"ID_PIP_OUT_FADE", Flag<&Data::bOutFade>()},
    {u"ID_PIP_KEEP_MASK_ASPECT_RATIO", Flag<&Data::bKeepMaskAspectRatio>()},
    {u"ID_PIP_QYTEMPLATEID", Field<&Data::szQyTemplateId>()},
    {u"ID_PIP_QYPARENTTEMPLATEID", Field<&Data::szQyParentTemplateId>()},
};

constexpr KeyTable<Fields> kVideoKeys(kPictureRows<Fields>, kVideoRows, kAspectRows);
constexpr KeyTable<Fields> kPiPKeys(kPiPRows, kAspectRows);
constexpr KeyTable<Fields> kPlacementKeys(kPlacementRows);

// A null pointer means that the mode was off or not stored, and the parked value is dropped. Doing
// this after the last key makes the order of mode and strength irrelevant: strength 0.5 before
// mode 1 gives the same key frame as after it.
void CompleteKeyFrames(const Fields& fields) {
    const Part& part = fields.video.Video();
    if (part.pPrismwardenKeys != nullptr) {
        part.pPrismwardenKeys->fStrength = fields.enhanceStrength;
    }
    if (part.pStabilizerKeys != nullptr) {
        // A tolerance is stored beside the angle, but the engine has no use for it.
        part.pStabilizerKeys->nLevel =
            static_cast<std::int32_t>(fields.video.userData.dwZephiFixStabilizerLevel);
        // Parked during reading like the strengths, while the level above comes from the user
        // data.
        part.pStabilizerKeys->fAngle = fields.stabilizerAngle;
    }
    if (part.pDenoiseKeys != nullptr) {
        part.pDenoiseKeys->fStrength = fields.denoiseStrength;
    }
    if (part.pVqhdKeys != nullptr) {
        part.pVqhdKeys->fStrength = fields.vqhdStrength;
    }
}

// Ties a stored object type to the user data type that it gives.
struct PiPObjectType {
    std::uint32_t stored;
    std::optional<std::uint32_t> mediaKind;  ///< that stands for it when none is stored
    EngineUserDataType userDataType;
};

// The last row has no media kind, and an empty optional equals no value, so it is chosen only by a
// stored 4096.
constexpr PiPObjectType kPiPObjectTypes[] = {
    {1, MediaKind_Video, EngineUserDataType::Video},
    {4, MediaKind_Image, EngineUserDataType::VideoWithoutDuration},
    {8, MediaKind_Color, EngineUserDataType::Color},
    {4096, std::nullopt, EngineUserDataType::PiPObject},
};

void SetPiPUserDataType(const Fields& fields) {
    // 0 stands for no stored type, and only then is the clip's medium asked for. A stored 4 gives
    // VideoWithoutDuration directly; with nothing stored, a clip found to be an image gives the
    // same.
    const bool isStored = fields.objectType != 0;
    const std::uint32_t kind =
        isStored ? kNoProbeAnswer : GetClipMediaKind(fields.media.modules, fields.video.Info());
    for (const PiPObjectType& type : kPiPObjectTypes) {
        // When no row matches, dwType keeps the value that it had.
        if (type.stored == fields.objectType || type.mediaKind == kind) {
            fields.video.userData.dwType = type.userDataType;
        }
    }
}

}  // namespace

void VideoUserDataFromParams(const MediaContext& media, VideoRecord& video,
                             const ORVI_CLIP_EXTRA_DATA& extraData) {
    // Starts from zeros for each clip, so no strength carries over from the one before.
    Fields fields{media, video};
    kVideoKeys.ReadParams(fields, extraData.m_params, video.record.Arena());
    CompleteKeyFrames(fields);
}

void PiPUserDataFromParams(const MediaContext& media, VideoRecord& video,
                           const ORVI_CLIP_EXTRA_DATA& extraData) {
    Fields fields{media, video};
    kPiPKeys.ReadParams(fields, extraData.m_params, video.record.Arena());
    CompleteKeyFrames(fields);
    // Needs the finished table run, because the stored object type is among the parked values.
    SetPiPUserDataType(fields);
}

void PiPPlacementFromParams(const MediaContext& media, VideoRecord& video, const ORVI_TRANSITION& placement) {
    Fields fields{media, video};
    // None of these rows creates a key frame or parks a value, so there is nothing to complete but
    // the parent identifier, which may be stored before or after the template's own.
    kPlacementKeys.ReadParams(fields, placement.m_params, video.record.Arena());
    CompleteParentTemplateId(video.userData);
}

}  // namespace orvi
