/*
 * Splits, joins and compares paths purely as text. `DriveLength` and `FileNameStart` find the two
 * cuts that the splitting functions share, and the views they return point into the caller's text.
 * The joining functions build new text and pass it through `Finished`, which settles the
 * separators by the first character.
 */
#include "platform/path.h"

#include "base/ascii.h"

namespace orvi {
namespace {

constexpr TextView kSeparators = u"\\/";

// "/a" gives 1, "C:\a" gives 2, and "\a" or "a" gives 0.
std::size_t DriveLength(TextView path) {
    if (path.starts_with(u'/')) {
        return 1;
    }
    return path.size() >= 2 && path[1] == u':' && IsAsciiLetter(path[0]) ? 2 : 0;
}

std::size_t FileNameStart(TextView path) {
    const std::size_t separator = path.find_last_of(kSeparators);
    // In "C:a" the name starts at 2, after the drive. The result is at least the drive's length,
    // which `SplitPath` relies on when it subtracts.
    return separator == TextView::npos ? DriveLength(path) : separator + 1;
}

char16_t SeparatorOf(TextView path) {
    return path.starts_with(u'/') ? u'/' : u'\\';
}

/// A path that begins with '/' gets '/' throughout; any other stays as it is stored.
Text Finished(Text path) {
    if (path.starts_with(u'/')) {
        std::replace(path.begin(), path.end(), u'\\', u'/');
    }
    return path;
}

}  // namespace

PathParts SplitPath(TextView path) {
    const std::size_t driveLength = DriveLength(path);
    const std::size_t nameStart = FileNameStart(path);
    const TextView name = path.substr(nameStart);
    // Without a dot the position is clamped to the end, which leaves the extension empty.
    // "a.tar.gz" splits into "a.tar" and ".gz", and ".config" is all extension.
    const std::size_t dot = std::min(name.rfind(u'.'), name.size());
    return {path.substr(0, driveLength), path.substr(driveLength, nameStart - driveLength), name.substr(0, dot),
            name.substr(dot)};
}

TextView FileNameOf(TextView path) {
    return path.substr(FileNameStart(path));
}

TextView ExtensionOf(TextView path) {
    return SplitPath(path).extension;
}

bool HasExtension(TextView path, TextView extension) {
    return EqualsNoCase(ExtensionOf(path), extension);
}

TextView DriveAndFolderOf(TextView path) {
    return path.substr(0, FileNameStart(path));
}

TextView ParentOf(TextView path) {
    std::size_t rootLength = DriveLength(path);
    // The separator after "C:" belongs to the root, so "C:\a" has the parent "C:\" and not "C:".
    // For "/" the drive length already covers it.
    if (!path.starts_with(u'/') && rootLength < path.size() && IsSeparator(path[rootLength])) {
        ++rootLength;
    }
    const auto withoutTrailingSeparators = [rootLength](TextView text) {
        while (text.size() > rootLength && IsSeparator(text.back())) {
            text.remove_suffix(1);
        }
        return text;
    };
    // Trimmed twice: "/usr/lib/" becomes "/usr/lib", then "/usr/", then "/usr". Without the first
    // trim the last component would be empty and the result "/usr/lib".
    return withoutTrailingSeparators(DriveAndFolderOf(withoutTrailingSeparators(path)));
}

bool IsRelativePath(TextView path) {
    // "C:a" and "\a" both count as not relative.
    return DriveLength(path) == 0 && !path.starts_with(u'\\');
}

bool StaysInFolder(TextView path) {
    // The added separators let one search find ".." at the start, in the middle and at the end,
    // while "a..b" passes. "a/../b" is refused too, as nothing is resolved.
    return IsRelativePath(path) && Concat(u"\\", PathKey(path), u"\\").find(u"\\..\\") == Text::npos;
}

Text JoinPath(TextView folder, TextView name) {
    if (folder.empty()) {
        return Text(name);
    }
    // "/opt" and "/a" give "/opt/a"; a name of separators alone becomes empty.
    name.remove_prefix(std::min(name.find_first_not_of(kSeparators), name.size()));
    return Finished(WithTrailingSeparator(folder).append(name));
}

Text ConcatPath(TextView prefix, TextView rest) {
    return Finished(Concat(prefix, rest));
}

Text WithTrailingSeparator(TextView folder) {
    // The backslash is only provisional: `Finished` turns "/opt\" into "/opt/".
    return ConcatPath(folder, folder.empty() || IsSeparator(folder.back()) ? u"" : u"\\");
}

Text NormalizeSeparators(TextView path) {
    Text normal(path);
    std::replace_if(normal.begin(), normal.end(), IsSeparator, SeparatorOf(path));
    return normal;
}

Text PathKey(TextView path) {
    Text key = LowerCase(path);
    std::replace(key.begin(), key.end(), u'/', u'\\');
    return key;
}

}  // namespace orvi
