// Questions about the file of a video or audio record. Each opens the file and leaves it closed.
#pragma once

#include <cstdint>
#include <optional>

#include "orvi/engine/clip_info.h"
#include "orvi/records.h"

namespace orvi {

class SiblingModules;

/// In place of a kind or subtype that could not be read.
inline constexpr std::uint32_t kNoProbeAnswer = 255;

/// A `MediaKind`. Records without a file are told by their type.
std::uint32_t GetClipMediaKind(SiblingModules& modules, const ENGINE_CLIP_INFO& info);

/// The kind with the subtypes; only a video file has a media subtype, which is 0 otherwise.
MediaTypes GetClipMediaInfo(SiblingModules& modules, const ENGINE_CLIP_INFO& info);

std::optional<Time> GetClipMediaDuration(SiblingModules& modules, const ENGINE_CLIP_INFO& info);

/// In quarter turns; of video records only.
std::optional<std::uint32_t> GetClipRotation(SiblingModules& modules, const ENGINE_CLIP_INFO& info);

}  // namespace orvi
