// Project files: their encodings, and the text header that may stand before the document.
#pragma once

#include <string>
#include <string_view>

#include "base/text.h"
#include "host/host_link.h"
#include "project/project_state.h"

namespace orvi {

enum class FileEncoding {
    Refused,            ///< UTF-8 with a byte-order mark
    Utf16LittleEndian,  ///< with a byte-order mark
    Utf16BigEndian,     ///< with a byte-order mark
    Utf8,
    Ansi,
};

FileEncoding DetectFileEncoding(std::string_view bytes);

/// Checks only the shape of sequences, of up to six bytes. Byte 7F makes a file ANSI, so it counts as invalid.
bool IsValidUtf8(std::string_view bytes);

enum class FileReadResult {
    Read,
    Failed,
    LegacyBinary,  ///< the host has been told; the file itself is left to the caller
};

/// Reads a project file into a state that has been reset. The host is told of a file that is missing or holds
/// no document.
FileReadResult ReadProjectFile(ProjectState& state, const HostLink& host, TextView path);

/// The same for the content of the file at `path`.
FileReadResult ReadProjectBytes(ProjectState& state, const HostLink& host, TextView path, std::string bytes);

}  // namespace orvi
