/*
 * Decides where prepared images are put and which paths are acceptable for them. One list of
 * extensions serves both the choice of a copy's extension and the check of a target path.
 */
#include "media/image/image_names.h"

#include <algorithm>

#include "base/format.h"
#include "host/sibling_modules.h"
#include "media/free_name.h"
#include "platform/clock.h"
#include "platform/file_system.h"
#include "platform/path.h"

namespace orvi {
namespace {

constexpr TextView kImageExtensions[] = {u".jpg", u".jpeg", u".jpe", u".jfif", u".jps", u".mpo",
                                         u".png", u".gif",  u".bmp", u".dib",  u".tif", u".tiff"};

bool IsNamedLikeImage(TextView path) {
    return std::ranges::any_of(kImageExtensions,
                               [path](TextView extension) { return HasExtension(path, extension); });
}

// Month to second are padded to two digits, so names of different times sort in order as plain
// text.
Text TimeStampName() {
    const LocalTime now = LocalTimeNow();
    return Format(u"{}-{:02}-{:02}-{:02}-{:02}-{:02}", now.year, now.month, now.day, now.hour, now.minute,
                  now.second);
}

}  // namespace

std::optional<Text> WorkingFolder(const SiblingModules& modules) {
    const Text& folder = modules.SlideShowPath();
    if (!IsFolder(folder)) {
        return std::nullopt;
    }
    return WithTrailingSeparator(SpelledAsOnDisk(folder));
}

Text TimeStampedPath(TextView folder, TextView suffix, TextView extension) {
    // The stamp is only exact to the second, so two files made within one second need the number
    // to stay apart.
    return FirstFreeName(ConcatPath(folder, Concat(TimeStampName(), suffix)), extension, Numbering::FromZero);
}

TextView CopyExtension(TextView source) {
    return IsNamedLikeImage(source) ? ExtensionOf(source) : u".jpg";
}

bool PrepareImageTarget(TextView target) {
    // A path with a NUL inside is refused: "a.txt", NUL, ".jpg" ends like an image, yet a call
    // that stops at the NUL would open a.txt. The folder is made last, so a path that fails a
    // check leaves nothing on disk.
    return IsNamedLikeImage(target) && !IsRelativePath(target) && UpToNul(target) == target &&
           !IsPathTaken(target) && MakeFolder(ParentOf(target));
}

}  // namespace orvi
