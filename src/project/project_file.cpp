#include "project/project_file.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <utility>

#include "base/ascii.h"
#include "base/unicode.h"
#include "platform/code_page.h"
#include "platform/file_system.h"
#include "project/document_reader.h"

namespace orvi {
namespace {

constexpr std::string_view kUtf16LittleEndianMark = "\xFF\xFE";
constexpr std::string_view kUtf16BigEndianMark = "\xFE\xFF";
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kSeparator = "separator";

using Word = std::uint64_t;

/// True when all eight bytes are below 7F: adding 1 carries exactly that byte into its top bit.
bool IsPlainAscii(const char* bytes) {
    constexpr Word kOnes = 0x0101010101010101;
    constexpr Word kTopBits = 0x8080808080808080;
    Word word = 0;
    std::memcpy(&word, bytes, sizeof word);
    return ((word | (word + kOnes)) & kTopBits) == 0;
}

bool IsContinuation(char byte) {
    return (static_cast<std::uint8_t>(byte) & 0xC0) == 0x80;
}

/// The length of the sequence that the bytes begin with; 0 when they begin with none.
std::size_t SequenceLength(std::string_view bytes) {
    constexpr std::size_t kLongest = 6;
    const auto lead = static_cast<std::uint8_t>(bytes.front());
    if (lead < 0x7F) {
        return 1;
    }
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length < 2 || length > std::min(kLongest, bytes.size())) {
        return 0;
    }
    const std::string_view tail = bytes.substr(1, length - 1);
    return std::all_of(tail.begin(), tail.end(), IsContinuation) ? length : 0;
}

enum class HeaderEnd { Separator, Binary, EndOfFile };

/// Takes tokens off the front of the text, and leaves it at the document that follows the separator.
template <class Char>
HeaderEnd SkipHeader(std::basic_string_view<Char>& text) {
    for (text = SkipBlanks(text); !text.empty();) {
        if (text.front() == 0) {
            return HeaderEnd::Binary;
        }
        const auto tokenEnd = std::find_if(text.begin(), text.end(), IsBlank<Char>);
        const bool isSeparator = std::equal(text.begin(), tokenEnd, kSeparator.begin(), kSeparator.end());
        text = SkipBlanks<Char>({tokenEnd, text.end()});
        if (isSeparator) {
            return HeaderEnd::Separator;
        }
    }
    return HeaderEnd::EndOfFile;
}

struct ParsedFile {
    std::optional<XmlTree> tree;
    bool isLegacyBinary = false;
};

// A project can be very large, so the bytes go as soon as their text is there.
void Discard(std::string& bytes) {
    std::string().swap(bytes);
}

/// A last odd byte holds no unit, and is dropped.
Text Utf16Units(std::string bytes, std::endian order) {
    Text units(bytes.size() / sizeof(char16_t), u'\0');
    std::memcpy(units.data(), bytes.data(), units.size() * sizeof(char16_t));
    Discard(bytes);
    if (order != std::endian::native) {
        constexpr int kByte = 8;
        for (char16_t& unit : units) {
            unit = static_cast<char16_t>(unit << kByte | unit >> kByte);
        }
    }
    return units;
}

ParsedFile ParseUtf16(std::string bytes, std::endian order) {
    const Text units = Utf16Units(std::move(bytes), order);

    // The separator has to lie within the first field's worth of text, the byte-order mark included.
    TextView text = UpToNul(TextView(units));
    if (text.substr(0, kFieldSize - 1).find(FromUtf8(kSeparator)) == TextView::npos) {
        return {};
    }
    text.remove_prefix(1);
    if (SkipHeader(text) != HeaderEnd::Separator) {
        return {};
    }
    return {XmlTree::ParseText(text)};
}

ParsedFile ParseAnsi(std::string bytes) {
    std::string_view rest = bytes;
    if (const HeaderEnd end = SkipHeader(rest); end != HeaderEnd::Separator) {
        return {std::nullopt, end == HeaderEnd::Binary};
    }
    const Text text = AnsiToWide(UpToNul(rest));
    Discard(bytes);
    return {XmlTree::ParseText(text)};
}

ParsedFile ParseFile(std::string bytes) {
    switch (DetectFileEncoding(bytes)) {
        case FileEncoding::Utf16LittleEndian:
            return ParseUtf16(std::move(bytes), std::endian::little);
        case FileEncoding::Utf16BigEndian:
            return ParseUtf16(std::move(bytes), std::endian::big);
        case FileEncoding::Utf8:  // Such a file has no header.
            return {XmlTree::ParseBytes(std::move(bytes))};
        case FileEncoding::Ansi:
            return ParseAnsi(std::move(bytes));
        case FileEncoding::Refused:
            break;
    }
    return {};
}

}  // namespace

bool IsValidUtf8(std::string_view bytes) {
    while (!bytes.empty()) {
        const bool isPlainWord = bytes.size() >= sizeof(Word) && IsPlainAscii(bytes.data());
        const std::size_t length = isPlainWord ? sizeof(Word) : SequenceLength(bytes);
        if (length == 0) {
            return false;
        }
        bytes.remove_prefix(length);
    }
    return true;
}

FileEncoding DetectFileEncoding(std::string_view bytes) {
    if (bytes.starts_with(kUtf16LittleEndianMark)) {
        return FileEncoding::Utf16LittleEndian;
    }
    // Read as chunks, it would begin with the tag FFFE, which names none of the chunks that a binary project is
    // read for: the split would only skip it, as it skips every tag that it does not know. So the mark is taken
    // for what it says.
    if (bytes.starts_with(kUtf16BigEndianMark)) {
        return FileEncoding::Utf16BigEndian;
    }
    if (bytes.starts_with(kUtf8Mark)) {
        return FileEncoding::Refused;
    }
    return IsValidUtf8(bytes) ? FileEncoding::Utf8 : FileEncoding::Ansi;
}

FileReadResult ReadProjectFile(ProjectState& state, const HostLink& host, TextView path) {
    // A file that cannot be read fares as an empty one does.
    return ReadProjectBytes(state, host, path, ReadWholeFile(path).value_or(std::string()));
}

FileReadResult ReadProjectBytes(ProjectState& state, const HostLink& host, TextView path, std::string bytes) {
    const std::size_t fileBytes = bytes.size();
    ParsedFile file = ParseFile(std::move(bytes));
    state.traits.legacyBinary = file.isLegacyBinary;
    if (file.isLegacyBinary) {
        state.budget = LoadBudget(fileBytes);
        host.CallHost(HostCallback_LegacyProject);
        return FileReadResult::LegacyBinary;
    }
    if (!file.tree) {
        host.SendText(HostCallback_XmlError, path);
        return FileReadResult::Failed;
    }
    const HRESULT result = ReadProjectDocument(state, host, std::move(*file.tree));
    return Succeeded(result) ? FileReadResult::Read : FileReadResult::Failed;
}

}  // namespace orvi
