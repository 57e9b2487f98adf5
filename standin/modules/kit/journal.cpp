/*
 * Appends a module's events to the journal file and reads the settings that steer it. Both
 * environment variables are looked up again on each call, so a changed setting counts from the
 * next call on. Only the module's path is kept; its last part prefixes journal lines and selects
 * the settings meant for this module.
 */
#include "standin/modules/kit/journal.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <locale>
#include <sstream>

#include <dlfcn.h>

#include "standin/modules/kit/text.h"

namespace orvi::standin {
namespace {

constexpr char kJournalVariable[] = "ORVI_STANDIN_JOURNAL";
constexpr char kSettingsVariable[] = "ORVI_STANDIN_SETTINGS";

std::string_view ModuleName() {
    const std::string_view path = ModulePath();
    // Without a slash, rfind gives npos, and npos + 1 wraps to 0, so the whole path is the name.
    return path.substr(path.rfind('/') + 1);
}

struct Lifetime {
    Lifetime() { Note("load"); }
    ~Lifetime() { Note("unload"); }
};

const Lifetime kLifetime;

}  // namespace

const char* ModulePath() {
    static const char* const path = [] {
        Dl_info info{};
        // The address of an object in this module makes dladdr name the module's own file, not the
        // host program.
        return dladdr(&kLifetime, &info) != 0 ? info.dli_fname : "";
    }();
    return path;
}

std::vector<std::vector<std::string>> Settings(std::string_view name, std::string_view subject) {
    std::vector<std::vector<std::string>> found;
    if (const char* settings = std::getenv(kSettingsVariable)) {
        for (const std::string_view line : Split<char>(settings, '\n')) {
            const std::vector<std::string_view> fields = Split(line, '\t');
            // "fail", "a.so", "Process" gives {"Process"}. A line of just two fields gives an
            // empty list that still counts as found, which IsAbsent relies on.
            if (fields.size() >= 2 && fields[0] == name && fields[1] == subject) {
                found.emplace_back(fields.begin() + 2, fields.end());
            }
        }
    }
    return found;
}

bool IsAbsent() {
    return !Settings("absent", ModuleName()).empty();
}

namespace detail {

bool HasJournal() {
    return std::getenv(kJournalVariable) != nullptr;
}

void Record(std::string_view event) {
    // Callers check HasJournal first, because the variable must be set here. The temporary stream
    // closes with the statement, so each line is written out before the call goes on.
    std::ofstream(std::getenv(kJournalVariable), std::ios::app) << ModuleName() << ' ' << event << '\n';
}

bool MustFail(std::string_view operation) {
    const auto failures = Settings("fail", ModuleName());
    return std::any_of(failures.begin(), failures.end(),
                       [operation](const auto& fields) { return fields.at(0) == operation; });
}

}  // namespace detail

std::string Describe(std::string_view text) {
    return std::string(text);
}

std::string Describe(std::u16string_view text) {
    return ToUtf8(text);
}

std::string Describe(double number) {
    std::ostringstream text;
    // Keeps the decimal point whatever the global locale is. Integers arrive here too and get six
    // significant digits: 1234567 becomes "1.23457e+06".
    text.imbue(std::locale::classic());
    text << number;
    return text.str();
}

}  // namespace orvi::standin
