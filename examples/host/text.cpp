/*
 * Turns project text and times into strings that fit on one line of output.
 */
#include "text.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "standin/engine/utf8.h"

namespace orvi::example {

std::string Printable(std::string text) {
    // Taking each byte as unsigned keeps the bytes of multi-byte UTF-8 characters, 0x80 and up,
    // from counting as below a blank.
    std::ranges::replace_if(
        text, [](unsigned char c) { return c < ' ' || c == 0x7F; }, ' ');
    return text;
}

std::string Printable(const char16_t* text) {
    return text != nullptr ? Printable(standin::ToUtf8(text)) : std::string();
}

std::string Clock(Time time) {
    const long long seconds = std::llabs(time / kSecond);
    char text[32];
    // The division drops fractions, so the sign needs a full second: -1.5 s gives -00:00:01, but
    // -0.5 s gives 00:00:00.
    std::snprintf(text, sizeof text, "%s%02lld:%02lld:%02lld", time <= -kSecond ? "-" : "", seconds / 3600,
                  seconds / 60 % 60, seconds % 60);
    return text;
}

}  // namespace orvi::example
