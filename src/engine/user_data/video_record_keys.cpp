// The keys that stand for fields of a video record. Their spellings and value types are those that stored
// projects have, odd as some are.
#include <algorithm>
#include <cstring>
#include <optional>

#include "base/base64.h"
#include "base/hex.h"
#include "engine/user_data/key_family.h"
#include "engine/user_data/video_keys.h"
#include "platform/file_system.h"
#include "platform/path.h"

namespace orvi {
namespace {

using Video = VideoClipPart;

void ReadMotion(Video& video, const KeyInput& input) {
    // Two hex digits make one byte, so `0A1B` gives a size of 2. The size comes from the decoded
    // data and not from `VIDEO_MOTIONPARAM_SIZE`, whose row has no reader, so it cannot disagree
    // with the buffer. The bytes are copied into the arena because the record keeps a pointer to
    // them after this function returns.
    const Bytes motion = HexDecode(input.Value());
    video.pMotionParam = input.arena.CopyBytes(motion);
    video.dwMotionParamSize = static_cast<std::uint32_t>(motion.size());
}

void WriteMotion(const Video& video, const KeyOutput& output) {
    output.Put(HexEncode(ViewOf(video.pMotionParam, video.dwMotionParamSize)));
}

/// From before the stabilizer had key frames: a mode stands for a single one.
void ReadStabilizerMode(Video& video, const KeyInput& input) {
    // Any mode but 0 makes an array of one key, and 0 makes an empty one. Pointer and count are
    // both replaced, so key frames read earlier no longer belong to the record.
    const std::span<StabilizerKey> keys =
        input.arena.MakeArray<StabilizerKey>(input.param.GetInt() != 0 ? 1 : 0);
    video.pStabilizerKeys = keys.data();
    video.dwStabilizerKeyCount = static_cast<std::uint32_t>(keys.size());
}

void ReadStabilizerAngle(Video& video, const KeyInput& input) {
    // The angle goes to the first key, so the mode has to be read before it. With mode 0 or no
    // mode there may be no key, and the angle is dropped.
    if (video.pStabilizerKeys != nullptr) {
        video.pStabilizerKeys->fAngle = ParseFloat(input.Value());
    }
}

/// A mask that has gone is looked for beside the clip's file.
void ReadMask(Video& video, const KeyInput& input) {
    std::optional<Text> mask = ExistingPath(input.Value());
    const TextView name = FileNameOf(input.Value());
    // With the mask `D:/old/m.png` gone and the clip at `E:/trip/a.mp4`, this tries
    // `E:/trip/m.png`. The record's file name must therefore be set before its keys are read. If
    // neither file exists, the mask field stays as it was.
    if (!mask && !name.empty() && video.pwszFileName != nullptr) {
        mask = ExistingPath(JoinPath(ParentOf(video.pwszFileName), name));
    }
    if (mask) {
        video.pwszMaskFile = input.arena.CopyText(*mask);
    }
}

// Has no second place to look, unlike `ReadMask`: a path that has gone leaves the field unchanged.
void ReadSubtitlePath(Video& video, const KeyInput& input) {
    if (const std::optional<Text> path = ExistingPath(input.Value())) {
        video.pwszSubtitlePath = input.arena.CopyText(*path);
    }
}

// Takes the member as a template argument, so one writer serves the mask and the subtitle. A null
// path writes no key at all, not an empty one.
template <const char16_t* Video::*Path>
void WritePath(const Video& video, const KeyOutput& output) {
    if (video.*Path != nullptr) {
        output.Put(video.*Path);
    }
}

/// The size never comes to exceed a script that has been read.
void ReadScriptSize(Video& video, const KeyInput& input) {
    // Before the script is read the size is taken as it is, and `ReadScript` trims it. Afterwards
    // it can only shrink: with 80 bytes in use, a size of 200 stays at 80 and one of 50 becomes
    // 50.
    const std::uint32_t size = input.param.GetUInt();
    video.dwScriptBufferSize = video.pScriptBuffer != nullptr ? std::min(size, video.dwScriptBufferSize) : size;
}

void ReadScript(Video& video, const KeyInput& input) {
    // A size of 0 means that there is no script to take, so the size key has to come first. A
    // stored size of 100 with 80 decoded bytes ends as 80, and a stored 50 stays 50 although all
    // 80 bytes are copied. A reader that goes by the size thus stays inside the buffer.
    if (video.dwScriptBufferSize != 0) {
        const Bytes script = Base64Decode(input.Value());
        video.pScriptBuffer = input.arena.CopyBytes(script);
        video.dwScriptBufferSize =
            static_cast<std::uint32_t>(std::min<std::size_t>(video.dwScriptBufferSize, script.size()));
    }
}

void WriteScript(const Video& video, const KeyOutput& output) {
    if (video.pScriptBuffer != nullptr) {
        output.Put(Base64Encode(ViewOf(video.pScriptBuffer, video.dwScriptBufferSize)));
    }
}

/// A field that is written only with a script.
template <auto Member>
struct ScriptField : Field<Member> {
    // Hides only `Write`; the times are read whether or not there is a script.
    static void Write(const Video& video, const KeyOutput& output) {
        if (video.pScriptBuffer != nullptr) {
            Field<Member>::Write(video, output);
        }
    }
};

/// It is a number, but written like a colour.
void ReadSubtitleType(Video& video, const KeyInput& input) {
    // The value type that came with the parameter decides how its text is parsed, so both a colour
    // and a plain number are accepted. A save uses the colour form.
    video.dwSubtitleType = input.param.m_szValueType == kTypeRgb ? input.param.GetRgb() : input.param.GetUInt();
}

void ReadFont(Video& video, const KeyInput& input) {
    // An empty result leaves the font as it was. The copy is bounded by the shorter side: 10
    // decoded bytes change the first 10 of the structure and leave the rest, and surplus bytes are
    // ignored.
    if (const Bytes font = Base64Decode(input.Value()); !font.empty()) {
        std::memcpy(&video.SubtitleFont, font.data(), std::min(font.size(), sizeof video.SubtitleFont));
    }
}

void WriteFont(const Video& video, const KeyOutput& output) {
    // Stores the raw bytes of the structure, so its layout is part of the project format. A moved
    // or resized member would make stored fonts load wrongly.
    output.Put(Base64Encode(ViewOf(&video.SubtitleFont, sizeof video.SubtitleFont)));
}

constexpr Key<PrismwardenKey> kPrismwardenRows[] = {
    {u"ORVI_VIDEO_PRISMWARDEN_KEYTIME", kTypeInt, Field<&PrismwardenKey::cnsTime>()},
    {u"VIDEO_PRISMWARDEN_MODE", kTypeUInt, Field<&PrismwardenKey::nMode>()},
    {u"ORVI_VIDEO_PRISMWARDEN_DUMMY_MODE", kTypeInt, Field<&PrismwardenKey::nDummyMode>()},
    {u"VIDEO_PRISMWARDEN_STRENGTH", kTypeFloat, Field<&PrismwardenKey::fStrength>()},
    {u"ORVI_VIDEO_PRISMWARDEN_DUMMY_STRENGTH", kTypeInt, Field<&PrismwardenKey::nDummyStrength>()},
};

// `ReadStabilizerMode` and `ReadStabilizerAngle` fill this same array from the keys that have no
// key frames.
constexpr Key<StabilizerKey> kStabilizerRows[] = {
    {u"ORVI_VIDEO_STABLIZER_KEYTIME", kTypeInt, Field<&StabilizerKey::cnsTime>()},
    {u"ORVI_VIDEO_STABLIZER_KEY_LEVEL", kTypeInt, Field<&StabilizerKey::nLevel>()},
    {u"ORVI_VIDEO_STABLIZER_KEY_ANGLE", kTypeFloat, Field<&StabilizerKey::fAngle>()},
};

constexpr Key<DenoiseKey> kDenoiseRows[] = {
    {u"ORVI_VIDEO_DENOISE_KEYTIME", kTypeInt, Field<&DenoiseKey::cnsTime>()},
    {u"VIDEO_DENOISE_STRENGTH", kTypeFloat, Field<&DenoiseKey::fStrength>()},
};

// Uses the structure of the denoise keys under other names, so the two effects need separate rows.
constexpr Key<DenoiseKey> kVqhdRows[] = {
    {u"ORVI_VIDEO_VQHD_KEYTIME", kTypeInt, Field<&DenoiseKey::cnsTime>()},
    {u"VIDEO_VQHD_STRENGTH", kTypeFloat, Field<&DenoiseKey::fStrength>()},
};

constexpr Key<DepthKey> kDepthRows[] = {
    {u"ORVI_VIDEO_VQ3D_KEYTIME", kTypeInt, Field<&DepthKey::cnsTime>()},
    {u"ORVI_VIDEO_VQ3D_SCENE_DEPTH", kTypeInt, Field<&DepthKey::nSceneDepth>()},
};

constexpr Key<StereoAdjustKey> kStereoAdjustRows[] = {
    {u"ORVI_VIDEO_S3DADJUST_KEYTIME", kTypeInt, Field<&StereoAdjustKey::cnsTime>()},
    {u"ORVI_VIDEO_S3DADJUST_H_ADJ_PARAM", kTypeFloat, Field<&StereoAdjustKey::fHorizontal>()},
    {u"ORVI_VIDEO_S3DADJUST_V_ADJ_PARAM", kTypeFloat, Field<&StereoAdjustKey::fVertical>()},
    {u"ORVI_VIDEO_S3DADJUST_H_DUMMY_PARAM", kTypeBool, Field<&StereoAdjustKey::nHorizontalDummy>()},
    {u"ORVI_VIDEO_S3DADJUST_V_DUMMY_PARAM", kTypeBool, Field<&StereoAdjustKey::nVerticalDummy>()},
};

// The order carries meaning: the stabilizer's mode stands before its angle, and the script's size
// before the script, because the later reader needs what the earlier one set. A `nullptr` reader
// marks a key that is saved but ignored on load, while a row with just a reader, such as
// `VIDEO_STABLIZER_MODE`, is accepted on load and has no writer.
constexpr Key<Video> kRecordRows[] = {
    {u"ORVI_VIDEO_PRISMWARDEN_KEYFRAME_COUNT", kTypeUInt,
     Family<&Video::dwPrismwardenKeyCount, &Video::pPrismwardenKeys, kPrismwardenRows>()},
    {u"VIDEO_MOTIONPARAM", kTypeInt, ReadMotion, WriteMotion},
    {u"VIDEO_MOTIONPARAM_SIZE", kTypeInt, nullptr, Field<&Video::dwMotionParamSize>::Write},
    {u"ORVI_VIDEO_STABLIZER_KEYFRAME_COUNT", kTypeUInt,
     Family<&Video::dwStabilizerKeyCount, &Video::pStabilizerKeys, kStabilizerRows>()},
    {u"VIDEO_STABLIZER_MODE", ReadStabilizerMode},
    {u"VIDEO_STABLIZER_ANGLE", ReadStabilizerAngle},
    {u"VIDEO_ASPECTRATIO_X", kTypeInt, Field<&Video::AspectRatioX>()},
    {u"VIDEO_ASPECTRATIO_Y", kTypeInt, Field<&Video::AspectRatioY>()},
    {u"ORVI_VIDEO_DENOISE_KEYFRAME_COUNT", kTypeUInt,
     Family<&Video::dwDenoiseKeyCount, &Video::pDenoiseKeys, kDenoiseRows>()},
    {u"VIDEO_REVERSE_FLAG", kTypeBool, Flag<&Video::bReverse>()},
    {u"VIDEO_VQMOTION_FLAG", kTypeBool, Flag<&Video::bVqMotion>()},
    {u"ORVI_VIDEO_VQHD_KEYFRAME_COUNT", kTypeUInt,
     Family<&Video::dwVqhdKeyCount, &Video::pVqhdKeys, kVqhdRows>()},
    {u"VIDEO_ROTATE_ANGLE", kTypeInt, Field<&Video::iRotateAngle>()},
    {u"ORVI_VIDEO_MASK_NAME", kTypeString, ReadMask, WritePath<&Video::pwszMaskFile>},
    {u"ORVI_VIDEO_SCRIPTBUF_SIZE", kTypeUInt, ReadScriptSize, Field<&Video::dwScriptBufferSize>::Write},
    {u"ORVI_VIDEO_SCRIPTBUF", kTypeString, ReadScript, WriteScript},
    {u"ORVI_VIDEO_SCRIPTBUF_BEGTIME", kTypeUInt, ScriptField<&Video::cnsScriptBegin>()},
    {u"ORVI_VIDEO_SCRIPTBUF_ENDTIME", kTypeUInt, ScriptField<&Video::cnsScriptEnd>()},
    {u"ORVI_VIDEO_VQ3D_KEYFRAME_COUNT", kTypeUInt,
     Family<&Video::dwVq3dKeyCount, &Video::pVq3dKeys, kDepthRows>()},
    {u"VIDEO_SRCSTEREOTYPE", kTypeInt, Field<&Video::dwSrcStereoType>()},
    {u"VIDEO_MKVSUBTITLE", kTypeInt, Field<&Video::dwMkvSubtitle>()},
    {u"VIDEO_MKVVIDEO", kTypeInt, Field<&Video::dwMkvVideo>()},
    {u"VIDEO_SUBTITLETYPE", kTypeRgb, ReadSubtitleType, Color<&Video::dwSubtitleType>::Write},
    {u"VIDEO_SUBTITL_PATH", kTypeString, ReadSubtitlePath, WritePath<&Video::pwszSubtitlePath>},
    {u"VIDEO_SUBTITL_FONT", kTypeString, ReadFont, WriteFont},
    {u"VIDEO_SUBTITL_COLOR", kTypeRgb, Color<&Video::dwSubtitleColor>()},
    {u"ORVI_VIDEO_S3DADJUST_KEYFRAME_COUNT", kTypeUInt,
     Family<&Video::dwS3dAdjustKeyCount, &Video::pS3dAdjustKeys, kStereoAdjustRows>()},
    // A project always opens without the split view.
    {u"ORVI_VIDEO_BSPLIT_VIEW", kTypeInt, nullptr, Field<&Video::bSplitView>::Write},
};

}  // namespace

constinit const KeyTable<VideoClipPart> kVideoRecordKeys(kRecordRows);

}  // namespace orvi
