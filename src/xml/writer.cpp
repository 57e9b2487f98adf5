/*
 * Turns calls for elements, attributes and text, or nodes of a parsed tree, into UTF-8 markup
 * gathered in one buffer, which goes to the sink when the next piece does not fit. Names and
 * punctuation pass through Put, values through PutEscaped, and both take their room from Reserve.
 * A start tag stays open until content, a child or the element's end arrives; m_inStartTag tells
 * whether attributes may still come. The caller has to end with Finish, or the last buffer is not
 * handed over.
 */
#include "xml/writer.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <utility>

#include "base/code_point.h"
#include "base/number_text.h"
#include "base/result.h"
#include "xml/pugi_nodes.h"

namespace orvi {
namespace {

constexpr std::size_t kBufferSize = std::size_t{64} * 1024;

// Text is escaped a run at a time, so that the room in the buffer is not checked for each character.
constexpr std::size_t kRunLength = 512;
// The longest are &quot; and &#127; and a UTF-8 character takes four bytes at most, so a full run
// needs no more than 512 * 6 = 3072 bytes.
constexpr std::size_t kLongestEscape = 6;
// Both 18446744073709551615 and -9223372036854775808 take 20 characters, and to_chars adds no
// terminator.
constexpr std::size_t kLongestInteger = 20;

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

constexpr bool XmlCanHold(char32_t character) {
    return character != 0xFFFE && character != 0xFFFF;
}

template <class Char>
bool IsAllXmlBlanks(std::basic_string_view<Char> text) {
    return std::all_of(text.begin(), text.end(),
                       [](Char unit) { return unit == ' ' || unit == '\t' || unit == '\n' || unit == '\r'; });
}

}  // namespace

/// What stands for each ASCII character; nothing for one that stands for itself.
struct XmlWriter::EscapeTable {
    static const EscapeTable kComment;
    static const EscapeTable kContent;
    static const EscapeTable kBlankContent;
    static const EscapeTable kAttribute;

    constexpr EscapeTable With(char character, std::string_view escape) const {
        EscapeTable table = *this;
        table.escapes[static_cast<unsigned char>(character)] = escape;
        return table;
    }

    std::array<std::string_view, 128> escapes;
};

// A comment can hold no references. A raw DEL would make the project reader take the file for ANSI.
constexpr XmlWriter::EscapeTable XmlWriter::EscapeTable::kComment = [] {
    EscapeTable table{};
    for (std::size_t i = 0; i < table.escapes.size(); ++i) {
        table.escapes[i] = i < ' ' || i == 0x7F ? kReplacement : std::string_view();
    }
    return table.With('\t', {}).With('\n', {}).With('\r', {});
}();
// A parser turns a raw carriage return into a line feed, so content carries it as a reference.
// Each table builds on an earlier one, so the order of these definitions matters.
constexpr XmlWriter::EscapeTable XmlWriter::EscapeTable::kContent =
    kComment.With('&', "&amp;").With('<', "&lt;").With('>', "&gt;").With('\r', "&#13;").With('\x7F', "&#127;");
// Parsers make spaces of raw tabs and line feeds in an attribute value; references keep them.
constexpr XmlWriter::EscapeTable XmlWriter::EscapeTable::kAttribute =
    kContent.With('"', "&quot;").With('\t', "&#9;").With('\n', "&#10;");
constexpr XmlWriter::EscapeTable XmlWriter::EscapeTable::kBlankContent = kAttribute.With(' ', "&#32;");

XmlWriter::XmlWriter(Sink sink) : m_sink(std::move(sink)), m_buffer(kBufferSize) {}

// Only gives room: the caller writes there and then moves m_used itself. The pointer holds until
// the next call, which may empty or reallocate the buffer.
inline char* XmlWriter::Reserve(std::size_t size) {
    if (m_buffer.size() - m_used < size) {
        Finish();
        // Grows only for a single piece longer than the whole buffer; Finish has set m_used to
        // zero, so that piece starts at the front.
        m_buffer.resize(std::max(m_buffer.size(), size));
    }
    return m_buffer.data() + m_used;
}

inline void XmlWriter::Put(std::string_view markup) {
    std::memcpy(Reserve(markup.size()), markup.data(), markup.size());
    m_used += markup.size();
}

// Copies plain characters, replaces ASCII ones that have an escape, and decodes the rest to write
// them as UTF-8. Works alike for UTF-8 and UTF-16 input.
template <class Char>
void XmlWriter::PutEscaped(std::basic_string_view<Char> text, const EscapeTable& table) {
    const auto isPlain = [&table](Char unit) {
        const auto code = static_cast<std::make_unsigned_t<Char>>(unit);
        return code < table.escapes.size() && table.escapes[code].empty();
    };
    while (!text.empty()) {
        const std::size_t run = std::min(text.size(), kRunLength);
        char* out = Reserve(run * kLongestEscape);
        std::size_t at = 0;
        while (at < run) {
            // Most characters stand for themselves, and pass in a loop of their own.
            for (; at < run && isPlain(text[at]); ++at) {
                *out++ = static_cast<char>(text[at]);
            }
            if (at == run) {
                break;
            }
            const auto unit = static_cast<std::make_unsigned_t<Char>>(text[at]);
            if (unit >= table.escapes.size()) {
                const CodePoint character = FirstCodePoint(text.substr(at));
                out = PutCodePoint(out, XmlCanHold(character.value) ? character.value : kReplacementCharacter);
                // A character that starts at the end of a run may reach past it, so at can exceed
                // run. It is still written whole, which keeps a flush from splitting it.
                at += character.length;
            } else {
                const std::string_view escape = table.escapes[unit];
                out = std::copy(escape.begin(), escape.end(), out);
                ++at;
            }
        }
        m_used = static_cast<std::size_t>(out - m_buffer.data());
        text.remove_prefix(at);
    }
}

// An empty text leaves the start tag open, so the element can still take attributes or end as
// <a/>. Blanks are judged per call: "a" followed by " " gives a&#32;.
template <class Char>
void XmlWriter::PutContent(std::basic_string_view<Char> text) {
    if (!text.empty()) {
        EndStartTag();
        // Parsers take nothing but raw blanks for indentation.
        PutEscaped(text, IsAllXmlBlanks(text) ? EscapeTable::kBlankContent : EscapeTable::kContent);
    }
}

void XmlWriter::Declaration(std::string_view encoding) {
    Put("<?xml version=\"1.0\"");
    if (!encoding.empty()) {
        Put(" encoding=\"");
        Put(encoding);
        Put("\"");
    }
    Put("?>");
}

void XmlWriter::Attribute(std::string_view name, TextView value) {
    BeginAttribute(name);
    PutEscaped(value, EscapeTable::kAttribute);
    Put("\"");
}

void XmlWriter::SetNumericAttribute(std::string_view name, double value) {
    Attribute(name, GeneralText(value));
}

void XmlWriter::FlagAttribute(std::string_view name, bool value) {
    Attribute(name, value ? u"TRUE" : u"FALSE");
}

void XmlWriter::Content(TextView text) {
    PutContent(text);
}

void XmlWriter::Copy(XmlAttribute attribute) {
    if (attribute) {
        BeginAttribute(attribute.Name());
        PutEscaped(attribute.Value(), EscapeTable::kAttribute);
        Put("\"");
    }
}

// A node that is no element, text or comment, such as the document, gives only its children; an
// empty node writes nothing.
void XmlWriter::Copy(XmlNode node) {
    const pugi::xml_node source = ToPugi(node);
    if (node.IsElement()) {
        Element(node.Name(), [&] {
            for (const XmlAttribute attribute : node.Attributes()) {
                Copy(attribute);
            }
            CopyChildren(node);
        });
    } else if (IsText(source)) {
        PutContent<char>(source.value());
    } else if (source.type() == pugi::node_comment) {
        CopyComment(source.value());
    } else {
        CopyChildren(node);
    }
}

void XmlWriter::CopyChildren(XmlNode parent) {
    // Neighbouring texts read back as one, so they are written as one.
    std::string text;
    // Stays true only if no other kind of child turns up, and lets blanks that are an element's
    // whole content stay raw. In <a>&#32;<b/></a> the blank comes before b, so it is written as a
    // reference again.
    bool onlyText = true;
    for (const pugi::xml_node child : ToPugi(parent).children()) {
        if (IsText(child)) {
            text += child.value();
        } else {
            onlyText = false;
            // The gathered text has to go out before the child to keep the order; the exchange
            // empties it for the texts that follow.
            CopyText(std::exchange(text, {}), onlyText);
            Copy(FromPugi(child));
        }
    }
    CopyText(text, onlyText);
}

void XmlWriter::Finish() {
    if (m_used > 0) {
        // m_used is zero before the sink runs, so bytes are not offered twice if it throws. The
        // view is good only during the call, since the buffer is reused.
        m_sink({m_buffer.data(), std::exchange(m_used, 0)});
    }
}

void XmlWriter::Open(std::string_view name) {
    // Checked before anything is written, so a refused element leaves the output and the depth as
    // they were. The root opens at depth 0 and the deepest element at 255, the same 256 levels
    // that parsing accepts.
    if (!IsXmlName(name) || !CanNest()) {
        throw ResultError(E_INVALIDARG);
    }
    EndStartTag();
    Put("<");
    Put(name);
    m_inStartTag = true;
    ++m_depth;
}

void XmlWriter::Close(std::string_view name) {
    --m_depth;
    // A tag still open means that the element got no content. Clearing the flag also matters to
    // the parent, which must not take attributes after this child.
    if (std::exchange(m_inStartTag, false)) {
        Put("/>");
        return;
    }
    Put("</");
    Put(name);
    Put(">");
}

void XmlWriter::SignedAttribute(std::string_view name, std::int64_t value) {
    BeginAttribute(name);
    char digits[kLongestInteger];
    Put({digits, std::to_chars(std::begin(digits), std::end(digits), value).ptr});
    Put("\"");
}

void XmlWriter::UnsignedAttribute(std::string_view name, std::uint64_t value) {
    BeginAttribute(name);
    char digits[kLongestInteger];
    Put({digits, std::to_chars(std::begin(digits), std::end(digits), value).ptr});
    Put("\"");
}

// Leaves the value open after its first quote; the caller writes the value and the closing quote.
void XmlWriter::BeginAttribute(std::string_view name) {
    if (!m_inStartTag || !IsXmlName(name)) {
        throw ResultError(E_INVALIDARG);
    }
    Put(" ");
    Put(name);
    Put("=\"");
}

void XmlWriter::EndStartTag() {
    if (std::exchange(m_inStartTag, false)) {
        Put(">");
    }
}

void XmlWriter::CopyText(std::string_view text, bool isWholeContent) {
    if (isWholeContent && !text.empty()) {
        // The layout of an empty element stays layout.
        EndStartTag();
        PutEscaped(text, EscapeTable::kContent);
    } else {
        PutContent(text);
    }
}

void XmlWriter::CopyComment(std::string_view comment) {
    // XML allows no two dashes in a row there and none at the end; pugixml reads both.
    std::string allowed;
    for (std::size_t i = 0; i < comment.size(); ++i) {
        allowed += comment[i];
        // A space follows each dash that has another dash or the end after it: a--b becomes a- -b,
        // and a- gets a space at its end.
        if (comment[i] == '-' && (i + 1 == comment.size() || comment[i + 1] == '-')) {
            allowed += ' ';
        }
    }
    EndStartTag();
    Put("<!--");
    PutEscaped<char>(allowed, EscapeTable::kComment);
    Put("-->");
}

}  // namespace orvi
