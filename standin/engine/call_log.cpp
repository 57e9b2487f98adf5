#include "standin/engine/call_log.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "standin/engine/utf8.h"

namespace orvi::standin {
namespace {

std::string LineOf(const Call& call) {
    return call.name + '(' + call.arguments + ')';
}

}  // namespace

CallLog& Calls() {
    static CallLog log;
    return log;
}

void CallLog::Record() {
    m_calls.clear();
    m_recording = true;
}

// Keeps the order of the calls and lists a call once even if several prefixes fit.
std::vector<std::string> CallLog::Lines(std::initializer_list<std::string_view> prefixes) const {
    std::vector<std::string> lines;
    for (const Call& call : m_calls) {
        if (std::ranges::any_of(prefixes,
                                [&](std::string_view prefix) { return call.name.starts_with(prefix); })) {
            lines.push_back(LineOf(call));
        }
    }
    return lines;
}

std::vector<std::string> CallLog::EngineLines() const {
    std::vector<std::string> lines;
    for (const Call& call : m_calls) {
        // A dot marks a call on another object: InsertClip stays, MediaInfo.Open is left out.
        if (call.name.find('.') == std::string::npos) {
            lines.push_back(LineOf(call));
        }
    }
    return lines;
}

// Takes the exact name and sees recorded calls only, so it gives zero before Record.
std::size_t CallLog::Count(std::string_view name) const {
    return static_cast<std::size_t>(std::ranges::count(m_calls, name, &Call::name));
}

// Counting starts at zero here, whatever was called before. Requests add up until Recover.
void CallLog::FailNth(std::string_view name, std::size_t n) {
    m_failures.push_back({std::string(name), n, 0});
}

bool CallLog::IsWithheld(const GUID& iid) const {
    return std::ranges::find(m_withheld, iid) != m_withheld.end();
}

void CallLog::Recover() {
    m_failures.clear();
    m_withheld.clear();
    m_failedCalls = 0;
}

bool CallLog::IsDue(std::string_view name) {
    bool due = false;
    // No early exit, since every matching entry has to count this call. With the second Open and
    // the third call of any name both set to fail, the calls Close, Open, Open meet both at once,
    // and m_failedCalls rises by one.
    for (Failure& failure : m_failures) {
        if (failure.name.empty() || failure.name == name) {
            ++failure.seen;
            due = due || failure.nth == kEvery || failure.nth == failure.seen;
        }
    }
    m_failedCalls += due ? 1 : 0;
    return due;
}

std::string CallLog::Describe(double number) {
    char digits[32];
    // Six significant digits: 1234567 becomes 1.23457e+06.
    return {digits, std::to_chars(digits, std::end(digits), number, std::chars_format::general, 6).ptr};
}

std::string CallLog::Describe(const char* text) {
    return text != nullptr ? '"' + std::string(text) + '"' : "null";
}

std::string CallLog::Describe(const char16_t* text) {
    return text != nullptr ? '"' + ToUtf8(text) + '"' : "null";
}

std::string CallLog::Describe(const GUID& guid) {
    const auto& tail = guid.Data4;
    // 32 digits, four dashes and the terminator.
    char text[37];
    std::snprintf(text, sizeof text, "%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X", guid.Data1, guid.Data2,
                  guid.Data3, tail[0], tail[1], tail[2], tail[3], tail[4], tail[5], tail[6], tail[7]);
    return text;
}

}  // namespace orvi::standin
