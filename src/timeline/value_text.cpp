/*
 * Turns the engine's values into the texts that a project stores. `ParamType` decides which member
 * of the value is read and which text form it gets; the key frame and parameter builders rest on
 * that one conversion. Packed effect values take another path: they arrive as 32 raw bits and go
 * through the parameter factories.
 */
#include "timeline/value_text.h"

#include <bit>
#include <cstring>

#include "base/base64.h"
#include "base/bytes.h"
#include "base/hex.h"
#include "base/number_text.h"
#include "platform/code_page.h"
#include "timeline/value_type.h"

namespace orvi {
namespace {

constexpr Name kZephiEffectParamName = u"ZephiEffect_Param";

}  // namespace

// The view borrows the block and includes the four size bytes: a stated size of 12 means those 4
// and 8 more. The caller must pass a block that is as long as it states.
ByteView SizedBlock(const std::uint8_t* block) {
    if (block == nullptr) {
        return {};
    }
    std::uint32_t size = 0;
    // Copied rather than read through a cast pointer, since a byte block need not be aligned for a
    // 32-bit number.
    std::memcpy(&size, block, sizeof size);
    return {block, size};
}

Text ParamValueToText(const _FX_PARAM& value) {
    const FxValue& area = value.Value;
    switch (value.ParamType) {
        case EngineParamType::Bool:
            return Text(BoolText(area.dwValue != 0));
        case EngineParamType::Int:
        case EngineParamType::Dword:
        case EngineParamType::Long:
        case EngineParamType::Type10:
            return DecimalText(area.nValue);
        case EngineParamType::UInt:
            return DecimalText(area.dwValue);
        case EngineParamType::Char:
            return DecimalText(area.cValue);
        case EngineParamType::UChar:
        case EngineParamType::Byte:
            return DecimalText(area.byValue);
        case EngineParamType::LongLong:
            return DecimalText(area.llValue);
        case EngineParamType::Float:
            return FixedText(area.fValue);
        case EngineParamType::Double:
            return FixedText(area.dValue);
        case EngineParamType::Color:
            return ColorText(area.dwValue);
        case EngineParamType::CharText:
            return area.pszText != nullptr ? AnsiToWide(area.pszText) : Text();
        case EngineParamType::WideText:
            return Text(ViewOf(area.pwszText));
        case EngineParamType::Bytes:
            // The size prefix is encoded along with the data, here and for `Pointer` below.
            return HexEncode(SizedBlock(area.pBlock));
        case EngineParamType::LogFont:
            return HexEncode(ViewOf(&area.font, sizeof area.font));
        case EngineParamType::Pointer:
            return Base64Encode(SizedBlock(area.pBlock));
        default:
            // `Rect` ends here as well: it has a type name, but its text stays empty.
            return {};
    }
}

ORVI_LINEAR_EX KeyFromEngine(Time cnsTime, const _FX_PARAM& value) {
    return {cnsTime, ParamValueToText(value), static_cast<std::int32_t>(value.ParamValid)};
}

ORVI_PARAM_EX ParamFromEngine(const _FX_PARAM& value, std::size_t keyCount) {
    ORVI_PARAM_EX param{.m_szValueType = ParamTypeName(value.ParamType)};
    // The value goes into the key frames alone, and `m_szValue` stays empty. With a `keyCount` of
    // 0 just the type is kept.
    param.m_keys.assign(keyCount, KeyFromEngine(0, value));
    return param;
}

ORVI_PARAM_EX FillZephiEffectParam(EngineParamType type, std::uint32_t bits) {
    switch (type) {
        case EngineParamType::Bool:
            return NewBoolParam(kZephiEffectParamName, bits != 0);
        case EngineParamType::Int:
            // The bits are taken as signed: 0xFFFFFFFF is stored as "-1".
            return NewIntParam(kZephiEffectParamName, static_cast<std::int32_t>(bits));
        case EngineParamType::Float:
            // Reinterprets the bits instead of converting the number: 0x3F800000 is 1.0 and is
            // stored as "1.000000", where a `static_cast` would give 1065353216.
            return NewFloatParam(kZephiEffectParamName, std::bit_cast<float>(bits));
        case EngineParamType::Color:
            return NewRgbParam(kZephiEffectParamName, bits);
        default:
            return {kZephiEffectParamName};
    }
}

}  // namespace orvi
