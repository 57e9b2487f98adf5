#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "orvi/modules/listed_file.h"
#include "orvi/types.h"

namespace orvi::standin {

/// A keyword and, after one blank, its value.
class ScriptLine {
public:
    explicit ScriptLine(std::u16string_view text) : m_text(text) {}

    const std::u16string& Text() const { return m_text; }
    std::u16string_view Keyword() const;

    /// Ends with a terminator.
    std::u16string_view Value() const;
    void SetValue(std::u16string_view value);

private:
    std::u16string m_text;
};

/// The one script format of the stand-in modules: lines of wide text. Whatever a module does not change comes
/// back byte for byte, also when it is no such text at all.
class Script {
public:
    Script() = default;

    static Script FromText(const char16_t* text);
    static Script FromBuffer(const void* buffer, std::uint32_t size);

    /// Reads UTF-8. A file that cannot be read gives a refused script.
    static Script FromFile(const char16_t* path);

    /// True for a script with the line "refuse".
    bool IsRefused() const;

    std::vector<ScriptLine>& Lines() { return m_lines; }

    /// The lines with one of the keywords, in their order.
    std::vector<ScriptLine*> Select(std::initializer_list<std::u16string_view> keywords);

    /// The value of the first line with a keyword; empty without one.
    std::u16string_view Get(std::u16string_view keyword);

    /// Changes the first line with a keyword. Without one, adds it unless the value is empty.
    void Set(std::u16string_view keyword, std::u16string_view value);

    std::string Bytes() const;

private:
    std::vector<ScriptLine> m_lines;
    std::string m_tail = std::string(sizeof(char16_t), '\0');  ///< the terminator and all that follows it
};

/// Answers a call of the pair that asks for a size with null, and then for that many bytes.
HRESULT HandOut(std::string_view bytes, void* buffer, std::uint32_t* size);

/// The same for the values of some lines, as a list of files.
HRESULT HandOut(const std::vector<ScriptLine*>& lines, ListedFile* files, std::int32_t* count);

/// The item at an index that a caller gave, or null.
template <class Items>
auto* ItemAt(Items& items, std::int64_t index) {
    return index >= 0 && index < std::ssize(items) ? &items[static_cast<std::size_t>(index)] : nullptr;
}

}  // namespace orvi::standin
