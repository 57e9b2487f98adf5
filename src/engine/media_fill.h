// The steps by which the builders of every project version give a video or audio record its medium.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/engine_clip_info.h"
#include "media/image/clean_copy.h"
#include "media/media_source.h"
#include "orvi/engine/user_data.h"
#include "project/media_objects.h"

namespace orvi {

/// Begins a video record: its aspect ratio is unknown, and it gets the default user data of a video file.
VideoUserData& BeginVideoRecord(CEngineClipInfo& record);

bool IsAspectUnknown(const VideoClipPart& video);

/// Makes a video record a clip of the library's colour called `name`, or a black one when `color` is null. The
/// colour's own name goes where a clip keeps the name of its original file, so that a save names the colour.
void SetColorClip(CEngineClipInfo& record, const CORVIColorObject* color, TextView name);

/// Sets the file of a video record, and the program that the path's suffix names or else the stream.
void SetVideoFile(CEngineClipInfo& record, TextView path, std::uint32_t stream);

/// Sets the file of an audio record, and the stream that the path's suffix names. For a multi-program file
/// the suffix names a program instead, for which the record has no field; it is returned.
std::optional<std::uint32_t> SetAudioFile(CEngineClipInfo& record, TextView path);

/// Copies the file name of a video record to the original file name of its user data.
void RememberOriginalFile(ENGINE_CLIP_INFO& info);

/// The mode that `text` names; else that which suits the kind of medium.
EngineStretchMode ChooseStretchMode(TextView text, std::uint32_t mediaKind);

void SetPanoVisionMode(VideoClipPart& video, std::int32_t mode);

/// Takes over the medium's aspect ratio when it is a video whose format the engine cannot tell it from.
void SetAspectFromSource(VideoClipPart& video, const ORVI_MEDIA_SOURCE& source);

/// The corrections that a video record asks for when it shows a still image.
ImageCorrections ImageCorrectionsOf(const ENGINE_CLIP_INFO& info);

/// The file that has those corrections in it, made if need be; empty when the record asks for none.
Text CorrectedImage(MediaContext& media, const ENGINE_CLIP_INFO& info, const VideoUserData& userData);
/// When `prepared` exists, a video record plays it and remembers its own file as the original. Otherwise the
/// record keeps its file, as the original too, and is no longer marked as corrected.
void PlayPreparedImage(CEngineClipInfo& record, TextView prepared);

}  // namespace orvi
