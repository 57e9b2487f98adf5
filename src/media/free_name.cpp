/*
 * Tries a name plain and then with rising numbers until a test calls it free. Folder creation
 * passes a test that makes the folder itself, so finding a name and claiming it are a single step.
 */
#include "media/free_name.h"

#include "base/number_text.h"
#include "platform/file_system.h"
#include "platform/path.h"

namespace orvi {

bool IsPathTaken(TextView path) {
    return PathExists(path) || IsLink(path);
}

Text FirstFreeName(TextView stem, TextView extension, Numbering numbering,
                   const std::function<bool(TextView)>& isTaken) {
    const bool spaced = numbering == Numbering::SpacedFromOne;
    Text name = Concat(stem, extension);
    for (std::uint64_t number = spaced ? 1 : 0; isTaken(name); ++number) {
        name = Concat(stem, spaced ? u" (" : u"(", DecimalText(number), u")", extension);
    }
    return name;
}

std::optional<Text> MakeNewPrivateFolder(TextView parent, TextView name, FolderCache* cache) {
    const Text prefix = WithTrailingSeparator(parent);
    if (prefix.empty() || !MakeFolderWithParents(prefix)) {
        return std::nullopt;
    }
    bool made = false;
    // A failed creation counts as taken only if something is at the path. Any other failure ends
    // the search with `made` false instead of numbering on without end.
    const auto isTaken = [&made, cache](TextView path) {
        made = MakePrivateFolder(path, cache);
        return !made && IsPathTaken(path);
    };
    Text folder = FirstFreeName(ConcatPath(prefix, name), {}, Numbering::FromZero, isTaken);
    return made ? std::optional(std::move(folder)) : std::nullopt;
}

}  // namespace orvi
