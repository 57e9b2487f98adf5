// The forms that a media path takes on top of an ordinary path. Nothing here touches the file system.
#pragma once

#include <cstdint>
#include <optional>

#include "base/text.h"

namespace orvi {

/// Followed by a file name, it stands for that file in the host's fake-image folder.
inline constexpr TextView kFakeImagePrefix = u"ORVI://FakeImage//";

/// The path and the name of the audio medium that has no file.
inline constexpr TextView kAudioDummy = u"AUDIO_DUMMY";

/// True for a text that begins with the whole prefix, whatever the case of its letters. A text that is only a
/// beginning of it, such as "ORVI:", may be the name of a file.
bool HasFakeImagePrefix(TextView path);

/// True for a URI that names a file of the fake-image folder or of a sub-folder of it.
bool IsFakeImagePath(TextView path);

/// True for a medium's path that names no file: the empty text, a text with the fake-image prefix that is no
/// URI of a file of the folder, such as one that would lead out of it, and any URI while there is no folder.
/// Such a medium is missing.
bool NamesNoFile(TextView fakeImageFolder, TextView path);

/// The fake-image URI of a file that lies directly in the folder; any other path as it is.
Text ToFakeImagePath(TextView fakeImageFolder, TextView path);

/// The file that a fake-image URI stands for, sub-folders included; the empty text for a URI that would lead
/// out of the folder, and for any URI while there is no folder; any other path as it is.
Text FromFakeImagePath(TextView fakeImageFolder, TextView path);

inline constexpr std::int32_t kNoStream = -1;

/// A path without its suffixes "|NNNN" and "?NNNN", and their numbers.
struct StreamPath {
    TextView file;  ///< a part of the text that was split
    std::int32_t first = kNoStream;
    std::int32_t second = kNoStream;
};

StreamPath SplitStreamSuffix(TextView path);

/// Adds each suffix whose number is not negative and whose mark the path does not hold yet.
Text AppendStreamSuffix(TextView path, std::int32_t first, std::int32_t second = kNoStream);

/// A path cut at its last '|'.
struct ProgramPath {
    TextView file;                       ///< a part of the text that was split
    std::optional<std::int32_t> number;  ///< nothing without a '|'
};

ProgramPath SplitProgramSuffix(TextView path);

/// The number that the last four characters spell.
std::int32_t NumberFromLast4(TextView text);

/// True for a ".vro" or ".ts" file, whatever suffixes follow.
bool IsMultiProgramFile(TextView path);

/// "clip.vro(12)" for a path that ends in "clip.vro|0012"; program 0 has no number.
Text MakeMediaDisplayName(TextView path);

/// False for a ".kws" file, whatever suffixes follow.
bool IsNotKwsPath(TextView path);

/// The file of the same name in the project's folder; empty when the project path is too long for a field.
Text GetFileBesideProject(TextView projectPath, TextView path);

/// True for a path with a drive, a folder, a name and an extension.
bool IsFullFilePath(TextView path);

}  // namespace orvi
