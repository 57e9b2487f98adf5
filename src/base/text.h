// Wide text, and the fixed fields that records keep it in.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "orvi/types.h"

namespace orvi {

using Text = std::u16string;
using TextView = std::u16string_view;

/// A text from outside; null counts as empty.
constexpr TextView ViewOf(const char16_t* text) {
    return text != nullptr ? TextView(text) : TextView();
}

/// A text from outside that is kept to `length` units: it is read no further, so one that fills them needs no
/// terminator. Since the unit behind is not read, a last high surrogate is left out, as `CutText` would leave
/// out a pair that the cut splits. Null counts as empty.
TextView BoundedViewOf(const char16_t* text, std::size_t length = kFieldSize - 1);

/// The text before the first NUL.
template <class Char>
constexpr std::basic_string_view<Char> UpToNul(std::basic_string_view<Char> text) {
    return text.substr(0, text.find(Char{}));
}

/// The first `length` units at most; one fewer where the cut would split a surrogate pair.
TextView CutText(TextView text, std::size_t length = kFieldSize - 1);

/// The text of a fixed field, read no further than the field when its terminator is missing.
template <class Char, std::size_t N>
constexpr std::basic_string_view<Char> ReadField(const Char (&field)[N]) {
    return UpToNul(std::basic_string_view<Char>(field, N));
}

/// Fills a fixed field, cutting the text to fit and zeroing the rest. `text` may be a part of the field.
template <std::size_t N>
void WriteField(char16_t (&field)[N], TextView text) {
    const TextView kept = CutText(text, N - 1);
    std::fill(std::copy(kept.begin(), kept.end(), field), field + N, u'\0');
}

template <std::size_t N>
void WriteField(char (&field)[N], std::string_view text) {
    const std::string_view kept = text.substr(0, N - 1);
    std::fill(std::copy(kept.begin(), kept.end(), field), field + N, '\0');
}

/// A text that is cut to `MaxLength` units whenever it is set, without the memory of a fixed field.
template <std::size_t MaxLength>
class BoundedText {
public:
    BoundedText() = default;
    explicit BoundedText(TextView text) : m_text(CutText(text, MaxLength)) {}

    BoundedText& operator=(TextView text) {
        m_text = CutText(text, MaxLength);
        return *this;
    }

    operator TextView() const { return m_text; }  // NOLINT(google-explicit-constructor): it is a text
    const Text& str() const { return m_text; }
    const char16_t* c_str() const { return m_text.c_str(); }
    bool empty() const { return m_text.empty(); }
    void clear() { m_text.clear(); }

    friend bool operator==(const BoundedText& left, TextView right) { return left.m_text == right; }
    friend bool operator==(const BoundedText&, const BoundedText&) = default;

private:
    Text m_text;
};

using FieldText = BoundedText<kFieldSize - 1>;

/// Lets a hash table keyed by `Text` be searched with a view; use it with `std::equal_to<>`.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(TextView text) const { return std::hash<TextView>()(text); }
};

/// Simple case folding that also knows letters outside ASCII and no locale. For lookup keys only.
Text LowerCase(TextView text);

bool EqualsNoCase(TextView left, TextView right);

/// Folds ASCII letters only.
bool EqualsNoCase(std::string_view left, std::string_view right);

/// The parts, one after the other.
template <class... Parts>
Text Concat(const Parts&... parts) {
    Text text;
    (text.append(TextView(parts)), ...);
    return text;
}

}  // namespace orvi
