/*
 * Converts media paths between their stored forms and plain file paths, working on text alone. One
 * group of functions maps files of the fake-image folder to prefixed URIs and back, and refuses
 * URIs that would leave the folder. The other adds, splits and displays the "|NNNN" and "?NNNN"
 * suffixes; code that tests an extension strips these first.
 */
#include "project/media_path.h"

#include <algorithm>

#include "base/ascii.h"
#include "base/format.h"
#include "base/number_text.h"
#include "platform/path.h"

namespace orvi {
namespace {

constexpr char16_t kFirstMark = u'|';
constexpr char16_t kSecondMark = u'?';
constexpr std::size_t kSuffixDigits = 4;

std::int32_t NumberAfter(TextView path, std::size_t mark) {
    return mark != TextView::npos ? ParseInt(path.substr(mark + 1, kSuffixDigits)) : kNoStream;
}

void AppendSuffix(Text& path, char16_t mark, std::int32_t number) {
    if (number >= 0 && path.find(mark) == Text::npos) {
        path += mark;
        path += Format(u"{:04}", number);
    }
}

TextView Last4(TextView text) {
    // The minimum keeps the subtraction from wrapping: a text shorter than four characters comes
    // back whole.
    return text.substr(text.size() - std::min(text.size(), kSuffixDigits));
}

TextView WithoutLeadingZeros(TextView text) {
    // "0012" gives "12". For "0000" the search finds nothing, and the minimum turns that into the
    // empty text.
    return text.substr(std::min(text.size(), text.find_first_not_of(u'0')));
}

/// The prefix with something after it, whether or not that names a file of the folder.
bool IsFakeImageUri(TextView path) {
    return path.size() > kFakeImagePrefix.size() && HasFakeImagePrefix(path);
}

}  // namespace

bool HasFakeImagePrefix(TextView path) {
    // The length is tested first because `std::equal` reads as many characters of the path as the
    // prefix has.
    return path.size() >= kFakeImagePrefix.size() &&
           std::equal(kFakeImagePrefix.begin(), kFakeImagePrefix.end(), path.begin(),
                      [](char16_t left, char16_t right) { return AsciiLower(left) == AsciiLower(right); });
}

bool IsFakeImagePath(TextView path) {
    // The URI comes from a project file, so what follows the prefix may name nothing outside the folder.
    return IsFakeImageUri(path) && StaysInFolder(path.substr(kFakeImagePrefix.size()));
}

bool NamesNoFile(TextView fakeImageFolder, TextView path) {
    // The bare prefix counts as naming no file too, since `IsFakeImagePath` wants something after
    // it.
    return path.empty() || (HasFakeImagePrefix(path) && (fakeImageFolder.empty() || !IsFakeImagePath(path)));
}

Text ToFakeImagePath(TextView fakeImageFolder, TextView path) {
    const TextView name = FileNameOf(path);
    // Only the direct parent is compared, so a file in a sub-folder keeps its path. Both folders
    // get a trailing separator, so that it makes no difference whether one was given.
    if (fakeImageFolder.empty() || name.empty() ||
        PathKey(WithTrailingSeparator(ParentOf(path))) != PathKey(WithTrailingSeparator(fakeImageFolder))) {
        return Text(path);
    }
    return Concat(kFakeImagePrefix, name);
}

Text FromFakeImagePath(TextView fakeImageFolder, TextView path) {
    if (IsFakeImagePath(path) && !fakeImageFolder.empty()) {
        return JoinPath(fakeImageFolder, path.substr(kFakeImagePrefix.size()));
    }
    // Not the name of a file, nor one to be tried in the current folder.
    return IsFakeImageUri(path) ? Text() : Text(path);
}

StreamPath SplitStreamSuffix(TextView path) {
    const std::size_t first = path.find(kFirstMark);
    const std::size_t second = path.find(kSecondMark);
    // The marks may stand in either order. `npos` is the largest value, so a missing mark never
    // wins the minimum, and without marks the whole path is the file. "a.ts|0012?0003" gives
    // "a.ts", 12 and 3.
    return {path.substr(0, std::min(first, second)), NumberAfter(path, first), NumberAfter(path, second)};
}

Text AppendStreamSuffix(TextView path, std::int32_t first, std::int32_t second) {
    Text result(path);
    AppendSuffix(result, kFirstMark, first);
    AppendSuffix(result, kSecondMark, second);
    return result;
}

ProgramPath SplitProgramSuffix(TextView path) {
    const std::size_t mark = path.rfind(kFirstMark);
    if (mark == TextView::npos) {
        return {path, std::nullopt};
    }
    // The number is read from the end of the text, not from the mark, and so relies on four digits
    // closing the path, as in "a.vro|0012".
    return {path.substr(0, mark), ParseInt(Last4(path))};
}

std::int32_t NumberFromLast4(TextView text) {
    return ParseInt(WithoutLeadingZeros(Last4(text)));
}

bool IsMultiProgramFile(TextView path) {
    // With its suffix still on, "a.ts|0012" would not end in ".ts".
    const TextView file = SplitStreamSuffix(path).file;
    return HasExtension(file, u".vro") || HasExtension(file, u".ts");
}

Text MakeMediaDisplayName(TextView path) {
    const ProgramPath program = SplitProgramSuffix(path);
    const TextView name = FileNameOf(program.file);
    // Without a '|' there is no number, even if the name ends in digits. Program 0 leaves an empty
    // text and so shows no brackets.
    const TextView number = program.number ? WithoutLeadingZeros(Last4(path)) : TextView();
    return number.empty() ? Text(name) : Concat(name, u"(", number, u")");
}

bool IsNotKwsPath(TextView path) {
    return !HasExtension(SplitStreamSuffix(path).file, u".kws");
}

Text GetFileBesideProject(TextView projectPath, TextView path) {
    return projectPath.size() < kFieldSize ? JoinPath(ParentOf(projectPath), FileNameOf(path)) : Text();
}

bool IsFullFilePath(TextView path) {
    constexpr std::size_t kMaxPartLength = 255;
    const auto isPart = [](TextView part) { return !part.empty() && part.size() <= kMaxPartLength; };

    const PathParts parts = SplitPath(path);
    // A file directly under "/" has no folder part, and is still a full path.
    const bool liesInRoot = parts.drive == u"/" && parts.folder.empty();
    return isPart(parts.drive) && (liesInRoot || isPart(parts.folder)) && isPart(parts.stem) &&
           isPart(parts.extension);
}

}  // namespace orvi
