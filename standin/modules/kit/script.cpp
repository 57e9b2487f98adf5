/*
 * Parses a buffer, text or file into lines, lets a module read and change values by keyword, and
 * joins the lines again. Bytes that follow the text are carried along in the tail, so an unchanged
 * buffer comes back identical. The two HandOut functions then pass results to callers in a size
 * query followed by a fill.
 */
#include "standin/modules/kit/script.h"

#include <algorithm>

#include "standin/modules/kit/text.h"

namespace orvi::standin {
namespace {

constexpr char16_t kRefusal[] = u"refuse";

}  // namespace

std::u16string_view ScriptLine::Keyword() const {
    // Without a blank, find gives npos and the whole line is the keyword.
    return std::u16string_view(m_text).substr(0, m_text.find(u' '));
}

std::u16string_view ScriptLine::Value() const {
    // The limit keeps substr from throwing on a line without a blank: for "refuse" the start would
    // be 7, but the size is 6.
    return std::u16string_view(m_text).substr(std::min(Keyword().size() + 1, m_text.size()));
}

void ScriptLine::SetValue(std::u16string_view value) {
    // Setting an equal value must not touch the line: "frame" with an empty value would otherwise
    // become "frame " and no longer match its original bytes.
    if (value != Value()) {
        m_text = std::u16string(Keyword()).append(u" ").append(value);
    }
}

Script Script::FromText(const char16_t* text) {
    Script script;
    for (const std::u16string_view line : Split<char16_t>(text != nullptr ? text : u"", u'\n')) {
        script.m_lines.emplace_back(line);
    }
    return script;
}

Script Script::FromBuffer(const void* buffer, std::uint32_t size) {
    const std::string_view bytes(static_cast<const char*>(buffer), buffer != nullptr ? size : 0);
    std::u16string text(bytes.size() / sizeof(char16_t), u'\0');
    // Copying the bytes avoids reading char16_t from a buffer that may not be aligned for it.
    bytes.copy(reinterpret_cast<char*>(text.data()), text.size() * sizeof(char16_t));

    Script script = FromText(text.c_str());
    // The tail starts at the terminator, or after the last whole unit if there is none. Seven
    // bytes without a terminator give three units and a tail of one byte.
    script.m_tail = bytes.substr(std::min(text.find(u'\0'), text.size()) * sizeof(char16_t));
    return script;
}

Script Script::FromFile(const char16_t* path) {
    const std::optional<std::string> content = ReadFile(NativePath(path));
    return FromText(content ? FromUtf8(*content).c_str() : kRefusal);
}

bool Script::IsRefused() const {
    return std::any_of(m_lines.begin(), m_lines.end(),
                       [](const ScriptLine& line) { return line.Text() == kRefusal; });
}

// The pointers lead into m_lines, so they hold only until a line is added or the script is
// replaced.
std::vector<ScriptLine*> Script::Select(std::initializer_list<std::u16string_view> keywords) {
    std::vector<ScriptLine*> selected;
    for (ScriptLine& line : m_lines) {
        if (std::find(keywords.begin(), keywords.end(), line.Keyword()) != keywords.end()) {
            selected.push_back(&line);
        }
    }
    return selected;
}

std::u16string_view Script::Get(std::u16string_view keyword) {
    const std::vector<ScriptLine*> lines = Select({keyword});
    return lines.empty() ? std::u16string_view() : lines.front()->Value();
}

void Script::Set(std::u16string_view keyword, std::u16string_view value) {
    if (const std::vector<ScriptLine*> lines = Select({keyword}); !lines.empty()) {
        lines.front()->SetValue(value);
    } else if (!value.empty()) {
        // The new line first holds just the keyword; SetValue then adds the blank and the value.
        m_lines.emplace_back(keyword).SetValue(value);
    }
}

std::string Script::Bytes() const {
    std::u16string text;
    for (const ScriptLine& line : m_lines) {
        text.append(&line == m_lines.data() ? u"" : u"\n").append(line.Text());
    }
    return std::string(reinterpret_cast<const char*>(text.data()), text.size() * sizeof(char16_t)) + m_tail;
}

// On entry with a buffer, size is its capacity; on success it becomes the number of bytes. A
// buffer that is too small is left unwritten and size unchanged.
HRESULT HandOut(std::string_view bytes, void* buffer, std::uint32_t* size) {
    if (buffer != nullptr) {
        if (*size < bytes.size()) {
            return E_INVALIDARG;
        }
        bytes.copy(static_cast<char*>(buffer), bytes.size());
    }
    *size = static_cast<std::uint32_t>(bytes.size());
    return S_OK;
}

HRESULT HandOut(const std::vector<ScriptLine*>& lines, ListedFile* files, std::int32_t* count) {
    if (files != nullptr) {
        if (*count < std::ssize(lines)) {
            return E_INVALIDARG;
        }
        for (std::size_t i = 0; i < lines.size(); ++i) {
            // A path longer than the field is cut to fit, with its terminator kept.
            FillField(files[i].szPath, lines[i]->Value());
        }
    }
    *count = static_cast<std::int32_t>(lines.size());
    return S_OK;
}

}  // namespace orvi::standin
