#include "platform/code_page.h"

#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstdlib>

#include <iconv.h>

#include "base/ascii.h"
#include "base/code_point.h"
#include "base/unicode.h"

namespace orvi {
namespace {

constexpr const char* kWideEncoding = std::endian::native == std::endian::little ? "UTF-16LE" : "UTF-16BE";
constexpr const char* kDefaultCodePage = "CP1252";

/// A few bytes of this range are no characters in CP1252. They stand for the control of the same number, so
/// that any bytes come back as they were.
constexpr bool IsUpperControl(char32_t character) {
    return character >= 0x80 && character <= 0x9F;
}

class Converter {
public:
    enum class Direction { ToWide, ToAnsi };

    explicit Converter(Direction direction) {
        const char* variable = std::getenv("ORVI_ANSI_CODE_PAGE");
        // An empty name would mean the encoding of the host's locale.
        const std::string name = variable != nullptr && *variable != '\0' ? variable : kDefaultCodePage;
        for (const std::string& candidate : {name, "CP" + name, std::string(kDefaultCodePage)}) {
            m_handle = direction == Direction::ToWide ? iconv_open(kWideEncoding, candidate.c_str())
                                                      : iconv_open(candidate.c_str(), kWideEncoding);
            if (IsOpen()) {
                break;
            }
        }
    }

    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    ~Converter() {
        if (IsOpen()) {
            iconv_close(m_handle);
        }
    }

    /// Converts the front of `input` onto `output`, up to the first character that does not convert.
    template <class From, class To>
    void Take(std::basic_string_view<From>& input, std::basic_string<To>& output) {
        if (!IsOpen()) {
            return;
        }
        // iconv only reads its input, whatever its signature says.
        char* in = const_cast<char*>(reinterpret_cast<const char*>(input.data()));
        std::size_t inLeft = input.size() * sizeof(From);
        while (Step(&in, &inLeft, output) == E2BIG) {
        }
        // Some code pages hold a letter back until they know that no accent follows.
        Step(nullptr, nullptr, output);
        input.remove_prefix(input.size() - inLeft / sizeof(From));
    }

private:
    bool IsOpen() const { return reinterpret_cast<std::intptr_t>(m_handle) != -1; }

    /// Gives the error number, or 0.
    template <class To>
    int Step(char** in, std::size_t* inLeft, std::basic_string<To>& output) {
        To buffer[4096];
        char* out = reinterpret_cast<char*>(buffer);
        std::size_t outLeft = sizeof buffer;
        const int error =
            iconv(m_handle, in, inLeft, &out, &outLeft) == static_cast<std::size_t>(-1) ? errno : 0;
        output.append(buffer, (sizeof buffer - outLeft) / sizeof(To));
        return error;
    }

    iconv_t m_handle = nullptr;
};

}  // namespace

Text AnsiToWide(std::string_view text) {
    if (IsAscii(text)) {
        return FromUtf8(text);
    }
    Converter converter(Converter::Direction::ToWide);
    Text wide;
    wide.reserve(text.size());
    for (converter.Take(text, wide); !text.empty(); converter.Take(text, wide)) {
        const char32_t byte = static_cast<unsigned char>(text.front());
        wide += static_cast<char16_t>(byte < 0x80 || IsUpperControl(byte) ? byte : kReplacementCharacter);
        text.remove_prefix(1);
    }
    return wide;
}

std::string WideToAnsi(TextView text) {
    if (IsAscii(text)) {
        return ToUtf8(text);
    }
    Converter converter(Converter::Direction::ToAnsi);
    std::string ansi;
    ansi.reserve(text.size());
    for (converter.Take(text, ansi); !text.empty(); converter.Take(text, ansi)) {
        const CodePoint character = FirstCodePoint(text);
        ansi += character.value < 0x80 || IsUpperControl(character.value) ? static_cast<char>(character.value)
                                                                          : '?';
        text.remove_prefix(character.length);
    }
    return ansi;
}

}  // namespace orvi
