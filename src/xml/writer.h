#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/text.h"
#include "xml/name.h"
#include "xml/node.h"
#include "xml/tree.h"

namespace orvi {

/// Writes a document as UTF-8, piece by piece, so that a long project never stands in memory twice.
///
/// Whatever is written reads back the same, here and in a strict parser; a character that XML cannot hold
/// becomes U+FFFD. A name that is no XML name, an attribute after content and nesting too deep to be read throw
/// `ResultError(E_INVALIDARG)`.
class XmlWriter {
public:
    /// Takes the output in pieces that never split a character.
    using Sink = std::function<void(std::string_view)>;

    explicit XmlWriter(Sink sink);

    /// An empty `encoding` is left out.
    void Declaration(std::string_view encoding);

    /// Writes an element; `body` writes its attributes first and then its content.
    template <class Body>
    void Element(std::string_view name, Body&& body) {
        Open(name);
        body();
        Close(name);
    }

    /// False inside an element that lies as deep as a document may nest.
    bool CanNest() const { return m_depth < XmlTree::kMaxDepth; }

    void Attribute(std::string_view name, TextView value);

    /// "%d" or "%u", by the type.
    template <std::integral Integer>
        requires(!std::same_as<Integer, bool>)
    void SetNumericAttribute(std::string_view name, Integer value) {
        if constexpr (std::signed_integral<Integer>) {
            SignedAttribute(name, value);
        } else {
            UnsignedAttribute(name, value);
        }
    }

    /// "%g".
    void SetNumericAttribute(std::string_view name, double value);

    /// "TRUE" or "FALSE".
    void FlagAttribute(std::string_view name, bool value);

    void Content(TextView text);

    /// Writes an attribute, or a node with all below it, as it stands in its tree.
    void Copy(XmlAttribute attribute);
    void Copy(XmlNode node);
    void CopyChildren(XmlNode parent);

    /// Hands the rest to the sink.
    void Finish();

private:
    struct EscapeTable;

    void Open(std::string_view name);
    void Close(std::string_view name);
    void SignedAttribute(std::string_view name, std::int64_t value);
    void UnsignedAttribute(std::string_view name, std::uint64_t value);

    void BeginAttribute(std::string_view name);
    void EndStartTag();
    void CopyText(std::string_view text, bool isWholeContent);
    void CopyComment(std::string_view comment);

    template <class Char>
    void PutContent(std::basic_string_view<Char> text);
    template <class Char>
    void PutEscaped(std::basic_string_view<Char> text, const EscapeTable& table);
    void Put(std::string_view markup);
    /// The place for the next `size` bytes at most.
    char* Reserve(std::size_t size);

    Sink m_sink;
    std::vector<char> m_buffer;
    std::size_t m_used = 0;
    int m_depth = 0;
    bool m_inStartTag = false;
};

}  // namespace orvi
