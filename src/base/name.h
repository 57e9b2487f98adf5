// A long project repeats a few hundred names a million times, so they are shared instead of copied.
#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "base/text.h"

namespace orvi {

/// A text that outlives its users: a literal, or an entry of a `NamePool`.
class Name {
public:
    constexpr Name() = default;
    consteval Name(const char16_t* literal) : m_text(literal) {}  // NOLINT(google-explicit-constructor)

    constexpr operator TextView() const { return m_text; }  // NOLINT(google-explicit-constructor): it is a text
    constexpr TextView view() const { return m_text; }

    friend constexpr bool operator==(Name left, TextView right) { return left.m_text == right; }

    // A template, so that a literal on the right is compared as a view and does not become a name.
    template <std::same_as<Name> Other>
    friend constexpr bool operator==(Name left, Other right) {
        return left.m_text == right.view();
    }

private:
    friend class NamePool;

    TextView m_text;
};

/// Owns the names that are no literals. They stay valid for as long as the pool lives, also when it is moved.
class NamePool {
public:
    NamePool() = default;
    NamePool(NamePool&&) = default;
    NamePool& operator=(NamePool&&) = default;

    Name Intern(std::string_view utf8);
    Name Intern(TextView text);

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
    };

    std::unordered_set<Text, TextHash, std::equal_to<>> m_names;
    std::unordered_map<std::string, Name, Hash, std::equal_to<>> m_namesByUtf8;
};

}  // namespace orvi
