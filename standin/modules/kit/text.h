// Text and files, as far as the stand-in modules need them.
#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "standin/engine/utf8.h"

namespace orvi::standin {

/// Gives the empty text for one that is not well formed.
std::u16string FromUtf8(std::string_view text);

/// Takes either separator, but knows no drives.
std::string NativePath(std::u16string_view path);

std::optional<std::string> ReadFile(const std::string& path);

/// The parts between the separators; one more than there are separators.
template <class Char>
std::vector<std::basic_string_view<Char>> Split(std::basic_string_view<Char> text, Char separator) {
    std::vector<std::basic_string_view<Char>> parts;
    for (std::size_t begin = 0; begin <= text.size();) {
        const std::size_t end = std::min(text.find(separator, begin), text.size());
        parts.push_back(text.substr(begin, end - begin));
        begin = end + 1;
    }
    return parts;
}

template <std::size_t N>
void FillField(char16_t (&field)[N], std::u16string_view text) {
    field[text.copy(field, N - 1)] = u'\0';
}

}  // namespace orvi::standin
