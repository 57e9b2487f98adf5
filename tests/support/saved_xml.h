#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "xml/tree.h"

namespace orvi::test {

/// Questions about an XML text. A path starts below the root element, and each of its steps takes every child
/// of that name: "TITLE/TIMELINE/TRACK". A step may pick one by its place from 0, "TRACK[1]", or those with a
/// value, "PARAM[NAME=VIDEO_ROTATE_ANGLE]". A last step "@START" names an attribute.
class SavedXml {
public:
    /// The test fails when the UTF-8 text does not parse.
    explicit SavedXml(std::string_view text);

    std::vector<XmlNode> All(std::string_view path) const;
    /// Empty when there is none.
    XmlNode First(std::string_view path) const;
    std::size_t Count(std::string_view path) const { return All(path).size(); }

    /// The attribute's value on every element that has it.
    std::vector<std::string> Values(std::string_view path) const;
    /// The first of them, or "(absent)".
    std::string Value(std::string_view path) const;

private:
    XmlTree m_tree;
};

}  // namespace orvi::test
