/*
 * Parses an XML text once and answers path queries on the tree. All starts with the root and
 * replaces the current nodes by their matching children, step by step; the other queries build on
 * its result. Nodes come in document order.
 */
#include "support/saved_xml.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "base/unicode.h"

namespace orvi::test {
namespace {

constexpr auto kNone = std::string_view::npos;

/// Takes the first step off a path. A condition may hold slashes.
std::string_view TakeStep(std::string_view& path) {
    // When a bracket opens before the next slash, the search for the slash starts at the closing
    // bracket: PARAM[NAME=a/b]/LINEAR gives PARAM[NAME=a/b] as its first step.
    const std::size_t from = path.find('[') < path.find('/') ? path.find(']') : 0;
    const std::string_view step = path.substr(0, path.find('/', from));
    // The slash goes too; the last step has none, hence the limit.
    path.remove_prefix(std::min(step.size() + 1, path.size()));
    return step;
}

bool Meets(XmlNode node, std::size_t place, std::string_view condition) {
    if (const std::size_t equals = condition.find('='); equals != kNone) {
        return node.FindAttribute(condition.substr(0, equals)).Value() == condition.substr(equals + 1);
    }
    return condition.empty() || condition == std::to_string(place);
}

std::vector<XmlNode> Follow(const std::vector<XmlNode>& parents, std::string_view step) {
    const std::size_t bracket = step.find('[');
    // Leaves out both brackets: for TRACK[1], 8 - 5 - 2 leaves one character.
    const std::string_view condition =
        bracket != kNone ? step.substr(bracket + 1, step.size() - bracket - 2) : "";
    std::vector<XmlNode> found;
    for (const XmlNode parent : parents) {
        std::size_t place = 0;
        for (const XmlNode child : parent.Children()) {
            // The place counts only children of the right name and starts again for each parent,
            // so TIMELINE/TRACK[1] takes the second track of every timeline.
            if (child.Is(step.substr(0, bracket)) && Meets(child, place++, condition)) {
                found.push_back(child);
            }
        }
    }
    return found;
}

}  // namespace

SavedXml::SavedXml(std::string_view text) {
    if (std::optional<XmlTree> tree = XmlTree::ParseText(FromUtf8(text))) {
        m_tree = std::move(*tree);
    } else {
        ADD_FAILURE() << "not an XML document: " << text.substr(0, 200);
    }
}

std::vector<XmlNode> SavedXml::All(std::string_view path) const {
    std::vector<XmlNode> nodes = {m_tree.Root()};
    while (!path.empty()) {
        nodes = Follow(nodes, TakeStep(path));
    }
    return nodes;
}

XmlNode SavedXml::First(std::string_view path) const {
    const std::vector<XmlNode> nodes = All(path);
    return nodes.empty() ? XmlNode() : nodes.front();
}

std::vector<std::string> SavedXml::Values(std::string_view path) const {
    // The path must contain an @. What precedes it may end in a slash or be empty; an empty one
    // means the root element.
    const std::size_t at = path.rfind('@');
    std::vector<std::string> values;
    for (const XmlNode node : All(path.substr(0, at))) {
        if (const XmlAttribute attribute = node.FindAttribute(path.substr(at + 1))) {
            values.emplace_back(attribute.Value());
        }
    }
    return values;
}

std::string SavedXml::Value(std::string_view path) const {
    const std::vector<std::string> values = Values(path);
    return values.empty() ? "(absent)" : values.front();
}

}  // namespace orvi::test
