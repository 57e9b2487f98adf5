#pragma once

#include <functional>
#include <unordered_set>
#include <vector>

#include "base/text.h"

namespace orvi {

/// The files that a project's clips use, each once, in order of first use.
class UsedMediaList {
public:
    void Add(TextView path) {
        if (!m_known.contains(path)) {
            m_paths.emplace_back(path);
            m_known.emplace(path);
        }
    }

    const std::vector<Text>& Paths() const { return m_paths; }

private:
    std::vector<Text> m_paths;
    std::unordered_set<Text, TextHash, std::equal_to<>> m_known;
};

}  // namespace orvi
