// Where prepared images go, and what they may be called.
#pragma once

#include <optional>

#include "base/text.h"

namespace orvi {

class SiblingModules;

/// The host's folder for prepared images, with its trailing separator; nothing unless it exists.
std::optional<Text> WorkingFolder(const SiblingModules& modules);

/// A free path in `folder`: the local time, `suffix`, a number where needed, and `extension`.
Text TimeStampedPath(TextView folder, TextView suffix, TextView extension);

/// The extension for a copy of `source`: its own when that is an image's.
TextView CopyExtension(TextView source);

/// Checks a path that a project names for a copy, and makes its folder (one level). A project may come from
/// anyone, so it can only have a new file made, at a full path, that is named like an image.
bool PrepareImageTarget(TextView target);

}  // namespace orvi
