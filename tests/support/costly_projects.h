// Projects whose files are small beside what a load would build of them: counts and tables that a file claims
// without storing them, stored tables that a build copies many times, and records of a few bytes that each make
// a block of thousands.
#pragma once

#include <string>
#include <vector>

#include "base/text.h"

namespace orvi::test {

struct CostlyProject {
    std::string name;
    std::string text;
    bool fits = false;    ///< in the budget of a load
    std::string element;  ///< that the load names when it does not fit, where the test knows it
};

/// A table of `params` parameters of which only the first has key frames, `keys` of them; the others are empty
/// elements.
std::string SparseTableXml(std::size_t params, std::size_t keys);

/// A slide show of `slides` slides without a key, which makes a block of 7,264 bytes for each.
std::string EmptySlidesXml(TextView film, std::size_t slides);

/// A film of `scenes` empty scenes: 9 bytes of text for each, read into 64 bytes and then into an entry of the
/// media source table of 544.
std::string EmptyScenesXml(TextView film, std::size_t scenes);

/// A chapter of `points` empty entry points: 13 bytes of text for a record of 536.
std::string EmptyChapterPointsXml(std::size_t points);

/// Every one of them, with the film of library object 0 at `film`.
std::vector<CostlyProject> CostlyProjects(TextView film);

}  // namespace orvi::test
