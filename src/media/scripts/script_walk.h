// The one walk through a script in the template host. What becomes of each file is up to the rules.
#pragma once

#include <functional>
#include <optional>

#include "base/bytes.h"
#include "base/geometry.h"
#include "base/text.h"
#include "media/scripts/template_media.h"
#include "orvi/modules/template_host.h"

namespace orvi {

struct ScriptRules {
    /// The module first rewrites the script for this folder.
    std::optional<Text> rebaseFolder;
    /// The module lays the script out for frames of this shape.
    std::optional<AspectRatio> outputAspect;
    /// The list also names the files that only a package needs.
    bool listsPackedFiles = false;

    /// The new path of a picture.
    std::function<Text(TextView path)> picture;
    /// The new path of a listed file; nothing leaves the file out of the list that goes back.
    std::function<std::optional<Text>(TextView path, TemplateObjectKind kind)> listedFile;
    /// Optional: runs after the last listed file.
    std::function<void()> endOfList;
    /// Optional: the new path of a single file, when it gets one.
    std::function<std::optional<Text>(TextView path)> singleFile;
};

/// The rules never see an empty path.
WalkedScript WalkScript(TemplateHost& host, ByteView script, const ScriptRules& rules);

}  // namespace orvi
