// What the files of this layer share about pugixml. No other layer includes this.
#pragma once

#include <cstddef>
#include <new>
#include <string_view>

#include <pugixml.hpp>

#include "base/ascii.h"
#include "xml/node.h"

namespace orvi {

// What pugixml allocates for a node and for an attribute: eight pointers' worth and five.
inline constexpr std::size_t kNodeBytes = 8 * sizeof(void*);
inline constexpr std::size_t kAttributeBytes = 5 * sizeof(void*);

inline pugi::xml_node ToPugi(XmlNode node) {
    return pugi::xml_node(node.Handle());
}

inline XmlNode FromPugi(pugi::xml_node node) {
    return XmlNode(node.internal_object());
}

inline bool IsText(pugi::xml_node node) {
    const pugi::xml_node_type type = node.type();
    return type == pugi::node_pcdata || type == pugi::node_cdata;
}

/// The blanks of an element that holds nothing else. They are kept as its content, but are not its child.
inline bool IsLoneBlanks(pugi::xml_node node) {
    return node.type() == pugi::node_pcdata && !node.next_sibling() && !node.previous_sibling() &&
           SkipBlanks(std::string_view(node.value())).empty();
}

/// pugixml tells of a failed allocation by an empty result.
template <class Result>
Result Allocated(Result result) {
    if (!result) {
        throw std::bad_alloc();
    }
    return result;
}

}  // namespace orvi
