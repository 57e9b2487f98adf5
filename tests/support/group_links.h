// The relation list that a host keeps in its group-link buffer, and what a load hands back of it.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "support/test_host.h"

namespace orvi::test {

/// A clip of the relation list, by its engine track and its position there.
struct LinkedClip {
    int track = 0;
    int position = 0;
};

/// The GROUPLINKINFO element of a TITLE whose buffer links each set of clips, stored as a host stores it:
/// without a terminator.
std::string GroupLinkInfoXml(std::initializer_list<std::vector<LinkedClip>> links);

/// The positions that the links of the replayed group-link buffer name, in order.
std::vector<std::string> LinkedPositions(const HostReports& reports);

}  // namespace orvi::test
