/*
 * Parses the text of one key frame into the engine's value, with the parameter type choosing both
 * the parser and the field that is written. Numbers are stored in the value itself, while texts
 * and most binary data are copied into the arena and pointed to. The rules decide just two things:
 * whether the key frame's valid flag counts, and whether an empty 8-bit text becomes null.
 */
#include "engine/effects/fx_value.h"

#include <algorithm>
#include <cstring>

#include "base/base64.h"
#include "base/hex.h"
#include "base/number_text.h"
#include "platform/code_page.h"

namespace orvi {
namespace {

/// The engine reads as far as the size word says, so the word is cut to the bytes that are there.
const std::uint8_t* StoreBlock(ByteView bytes, ClipArena& arena) {
    std::uint32_t size = 0;
    // Data too short for the size word gives null instead of a block.
    if (bytes.size() < sizeof size) {
        return nullptr;
    }
    std::memcpy(&size, bytes.data(), sizeof size);
    // The size counts the word itself: of 12 bytes, a word of 100 is cut to 12, while a word of 8
    // stays 8.
    size = static_cast<std::uint32_t>(std::min<std::size_t>(size, bytes.size()));
    std::uint8_t* block = arena.CopyBytes(bytes);
    std::memcpy(block, &size, sizeof size);
    return block;
}

FxValue ParseValue(EngineParamType type, TextView text, ValueRules rules, ClipArena& arena) {
    FxValue value{};
    switch (type) {
        case EngineParamType::Bool:
            // Any text other than the one for true counts as false.
            value.dwValue = text == BoolText(true) ? 1 : 0;
            break;
        case EngineParamType::Int:
        case EngineParamType::Long:
            value.nValue = ParseInt(text);
            break;
        case EngineParamType::UInt:
        case EngineParamType::Dword:
            value.dwValue = ParseUInt(text);
            break;
        case EngineParamType::Char:
        case EngineParamType::UChar:
        case EngineParamType::Byte:
            // The number is cut to its low eight bits, so 300 becomes 44 and -1 becomes 255.
            value.byValue = static_cast<std::uint8_t>(ParseInt(text));
            break;
        case EngineParamType::LongLong:
            value.llValue = ParseInt64(text);
            break;
        case EngineParamType::Float:
            value.fValue = ParseFloat(text);
            break;
        case EngineParamType::Double:
            value.dValue = ParseDouble(text);
            break;
        case EngineParamType::Color:
            value.dwValue = ParseHexColor(text);
            break;
        case EngineParamType::CharText:
            value.pszText =
                text.empty() && rules == ValueRules::Old ? nullptr : arena.CopyText(WideToAnsi(text));
            break;
        case EngineParamType::WideText:
            value.pwszText = arena.CopyText(text);
            break;
        case EngineParamType::Bytes:
            value.pBlock = StoreBlock(HexDecode(text), arena);
            break;
        case EngineParamType::Pointer:
            value.pBlock = StoreBlock(Base64Decode(text), arena);
            break;
        case EngineParamType::LogFont:
            // Two hex digits make a byte, so cutting the text first keeps the decoded data within
            // one LOGFONTW. A shorter text leaves the remaining bytes zero.
            std::ranges::copy(HexDecode(text.substr(0, 2 * sizeof(LOGFONTW))), value.bytes);
            break;
        default:  // The other types have no text form.
            break;
    }
    return value;
}

}  // namespace

_FX_PARAM ParseParamValue(EngineParamType type, const ORVI_LINEAR_EX& frame, ValueRules rules,
                          ClipArena& arena) {
    const auto valid = static_cast<std::uint32_t>(rules == ValueRules::Current ? frame.m_bValid : 1);
    return {type, valid, ParseValue(type, frame.m_szValue, rules, arena)};
}

}  // namespace orvi
