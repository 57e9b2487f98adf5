/*
 * Reads registry values from files below the configuration folders. The root selects a list of
 * folders in order of precedence, and the first one with a readable file for the value wins.
 * Nothing is kept between calls, so a changed file or variable counts at the next reading.
 */
#include "platform/registry.h"

#include <cstdlib>
#include <vector>

#include "base/unicode.h"
#include "platform/file_system.h"
#include "platform/folders.h"
#include "platform/native_text.h"
#include "platform/path.h"

namespace orvi {
namespace {

/// The most important one first.
std::vector<Text> ConfigurationFoldersOf(HKEY root) {
    // Any other root leaves the list empty, and its values read as missing.
    std::vector<Text> folders;
    if (root == HKEY_CURRENT_USER) {
        folders.push_back(ConfigurationFolder());
    } else if (root == HKEY_LOCAL_MACHINE) {
        const char* variable = std::getenv("XDG_CONFIG_DIRS");
        std::string_view list = variable != nullptr && *variable != '\0' ? variable : "/etc/xdg";
        while (!list.empty()) {
            // An empty entry, as in "/a::/b", comes out as empty text and is dropped below with
            // the relative ones.
            const std::string_view folder = list.substr(0, list.find(':'));
            folders.push_back(FromNative(folder));
            // The last entry has no colon after it, so the step is limited to what is left.
            list.remove_prefix(std::min(folder.size() + 1, list.size()));
        }
    }
    // A relative one would let the current folder name modules to load.
    std::erase_if(folders, [](const Text& folder) { return !folder.starts_with(u'/'); });
    return folders;
}

}  // namespace

std::optional<Text> ReadRegistryValue(HKEY root, TextView key, TextView name) {
    for (const Text& folder : ConfigurationFoldersOf(root)) {
        // The folder begins with '/', so `JoinPath` turns the backslashes of a key into '/', and
        // each part becomes a folder.
        const Text keyFolder = JoinPath(JoinPath(folder, u"orvi/registry"), key);
        if (const std::optional<std::string> content = ReadWholeFile(JoinPath(keyFolder, name))) {
            // "abc\r\n" keeps 3 characters. With nothing but line ends the search gives npos, and
            // adding 1 wraps to 0, so the value is empty but present.
            return FromUtf8(std::string_view(*content).substr(0, content->find_last_not_of("\r\n") + 1));
        }
    }
    return std::nullopt;
}

}  // namespace orvi
