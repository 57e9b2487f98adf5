#pragma once

#include <map>
#include <set>

#include "base/text.h"

namespace orvi {

/// The folder that a project's files are gathered in. Each first-level name gets a folder of its own there, so
/// that nothing already in it is overwritten.
class CollectFolder {
public:
    CollectFolder() = default;
    explicit CollectFolder(TextView path);

    /// Where the files of a relative key go; the key itself when there is no collect folder.
    Text MakeUniqueDestination(TextView relativeKey);

private:
    Text m_path;
    std::map<Text, Text, std::less<>> m_destinations;  ///< by first-level name
    std::set<Text, std::less<>> m_reserved;            ///< given out, though perhaps not made yet
};

}  // namespace orvi
