// The clip attributes that a project stores: their names there, and their keys in the engine.
#pragma once

#include "base/text.h"
#include "orvi/types.h"

namespace orvi {

// The keys that have rules of their own.
inline constexpr GUID kVQColKeyframeCountKey = MakeGuid("59BE9E02-4201-4685-830A-2FECEB5D3617");
inline constexpr GUID kVQColKeyframeKey = MakeGuid("46812AD3-841D-466C-9989-1A43AE0240BB");
inline constexpr GUID kCamera360KeyframeCountKey = MakeGuid("76F27848-0AA0-47D0-A2B9-BC023007FBF5");
inline constexpr GUID kCamera360KeyframeKey = MakeGuid("A17BC9E7-853C-4321-9C57-D56C6DD1963A");
inline constexpr GUID kCamera360InitParmKey = MakeGuid("0EFC6EC3-1BA8-4BC7-877F-0F9E2723D186");
inline constexpr GUID kCamera360CanvasShiftKey = MakeGuid("275B8978-E05B-4AF5-B8B3-7B6B10E29C49");
inline constexpr GUID kCamera360PreCanvasShiftKey = MakeGuid("7A7457E7-8BA8-4673-8782-794592428DDE");
inline constexpr GUID kLinkedUsageKey = MakeGuid("0DCEA08A-01B8-47B5-8CF6-8238761CFB8E");
inline constexpr GUID kLutPathKey = MakeGuid("6EDFC55B-E7E7-45E0-B2B5-99E386F11B9D");

/// The key of exactly that name; the zero GUID for an unknown name.
GUID AttributeGuidFromName(TextView name);

/// Empty for an unknown key.
TextView AttributeNameFromGuid(const GUID& key);

}  // namespace orvi
