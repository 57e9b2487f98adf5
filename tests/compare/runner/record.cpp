/*
 * Turns what a scenario reports into text that is the same wherever the scenario ran. The
 * constructor hides the work folder in both spellings of its separators, and what callers hide
 * later comes after that. Text given to the record passes through Clean, which applies the
 * replacements in that order, and is then flushed to the file.
 */
#include "record.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace orvi::compare {
namespace {

// The search goes on behind the inserted text, so a replacement that contains `from` is not
// replaced again. `from` must not be empty, as an empty text is found at every position.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

}  // namespace

Record::Record(const std::filesystem::path& file, const std::filesystem::path& work)
    : m_file(file, std::ios::binary) {
    if (!m_file) {
        throw std::runtime_error("cannot write " + file.string());
    }
    std::string backslashed = work.string();
    std::ranges::replace(backslashed, '/', '\\');
    Hide(work.string(), "$WORK");
    Hide(std::move(backslashed), "$WORK");
}

// Each call is cleaned by itself, so a hidden text that is split over two calls stays visible.
Record& Record::operator<<(std::string_view text) {
    m_file << Clean(std::string(text)) << std::flush;
    return *this;
}

std::string Record::Clean(std::string text) const {
    for (const auto& [hidden, name] : m_hidden) {
        ReplaceAll(text, hidden, name);
    }
    return text;
}

std::string DateText(std::time_t seconds) {
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[80];
    std::snprintf(text, sizeof text, "%d/%2d/%2d %2d:%2d:%2d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    return text;
}

std::string Hex(std::uint32_t code) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X", code);
    return text;
}

}  // namespace orvi::compare
