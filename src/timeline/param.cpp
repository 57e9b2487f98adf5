/*
 * Converts typed values to the text a parameter holds and back. The getters parse `m_szValue`
 * afresh on each call, and the setters overwrite it. The factories pair a name and a value type
 * with a text from the same helpers, so integers and colors take one form whether made or set
 * later. Key frames play no part: the factories leave `m_keys` empty, and the setters do not touch
 * it.
 */
#include "timeline/param.h"

#include <algorithm>
#include <utility>

#include "base/base64.h"
#include "base/format.h"
#include "base/number_text.h"
#include "platform/code_page.h"

namespace orvi {

std::int32_t ORVI_PARAM_EX::GetInt() const {
    return ParseInt(m_szValue);
}

std::uint32_t ORVI_PARAM_EX::GetUInt() const {
    return ParseUInt(m_szValue);
}

std::int64_t ORVI_PARAM_EX::GetInt64() const {
    return ParseInt64(m_szValue);
}

double ORVI_PARAM_EX::GetDouble() const {
    return ParseDouble(m_szValue);
}

std::uint32_t ORVI_PARAM_EX::GetRgb() const {
    return ParseHexColor(m_szValue);
}

bool ORVI_PARAM_EX::GetBool() const {
    return m_szValue == BoolText(true);
}

Bytes ORVI_PARAM_EX::GetBlob() const {
    // The type is tested first, so a number or string that happens to consist of Base64 characters
    // gives no bytes.
    return m_szValueType == kTypeBlob ? Base64Decode(m_szValue) : Bytes();
}

// Like the other setters, this leaves `m_szValueType` as it was; the caller must pick the setter
// that suits the type.
void ORVI_PARAM_EX::SetIntValue(std::int32_t value) {
    m_szValue = DecimalText(value);
}

void ORVI_PARAM_EX::SetUIntValue(std::uint32_t value) {
    m_szValue = DecimalText(value);
}

void ORVI_PARAM_EX::SetInt64Value(std::int64_t value) {
    m_szValue = DecimalText(value);
}

void ORVI_PARAM_EX::SetDoubleValue(double value) {
    m_szValue = GeneralText(value);
}

void ORVI_PARAM_EX::SetRgbValue(std::uint32_t color) {
    m_szValue = ColorText(color);
}

const ORVI_PARAM_EX* FindParam(const std::vector<ORVI_PARAM_EX>& params, TextView name) {
    // The search is linear and stops at the first match. The pointer returned goes into the
    // vector, so it is good only until the vector reallocates or that element moves.
    const auto param = std::ranges::find_if(params, [name](const auto& each) { return each.m_szName == name; });
    return param != params.end() ? &*param : nullptr;
}

ORVI_PARAM_EX* FindParam(std::vector<ORVI_PARAM_EX>& params, TextView name) {
    // `std::as_const` selects the const overload; without it this function would call itself
    // without end. Casting const away is legal because the vector came in as non-const.
    return const_cast<ORVI_PARAM_EX*>(FindParam(std::as_const(params), name));
}

TextView BoolText(bool value) {
    return value ? u"TRUE" : u"FALSE";
}

Text ColorText(std::uint32_t color) {
    // The top byte is masked off and replaced by the fixed prefix: 0x12345678 becomes "FF345678".
    return Format(u"FF{:06X}", color & 0xFFFFFF);
}

std::uint32_t ParseHexColor(TextView text) {
    constexpr std::size_t kDigits = 6;
    // "FF102030" has eight characters, so the first two are skipped and "102030" is parsed. The
    // `min` keeps a shorter text whole: for "ABC" the start is 3 - 3 = 0, where 3 - 6 would wrap
    // around and make `substr` throw.
    return ParseHex(text.substr(text.size() - std::min(text.size(), kDigits)));
}

ORVI_PARAM_EX NewBoolParam(Name name, bool value) {
    return {name, kTypeBool, Text(BoolText(value))};
}

ORVI_PARAM_EX NewByteParam(Name name, std::uint8_t value) {
    return NewUIntParamAs(name, kTypeByte, value);
}

ORVI_PARAM_EX NewIntParam(Name name, std::int32_t value) {
    return NewIntParamAs(name, kTypeInt, value);
}

ORVI_PARAM_EX NewUIntParam(Name name, std::uint32_t value) {
    return NewUIntParamAs(name, kTypeUInt, value);
}

ORVI_PARAM_EX NewLongLongParam(Name name, std::int64_t value) {
    return NewInt64ParamAs(name, kTypeLongLong, value);
}

ORVI_PARAM_EX NewRgbParam(Name name, std::uint32_t color) {
    return NewRgbParamAs(name, kTypeRgb, color);
}

ORVI_PARAM_EX NewBlobParam(Name name, ByteView bytes) {
    return {name, kTypeBlob, Base64Encode(bytes)};
}

ORVI_PARAM_EX NewFloatParam(Name name, float value) {
    return {name, kTypeFloat, FixedText(value)};
}

ORVI_PARAM_EX NewDoubleParam(Name name, double value) {
    // 0.5 is stored as "0.500000" here, but as "0.5" by `SetDoubleValue` and `NewDoubleParamAs`,
    // which use the general form.
    return {name, kTypeDouble, FixedText(value)};
}

ORVI_PARAM_EX NewStringParam(Name name, TextView text) {
    return {name, kTypeString, Text(CutText(text))};
}

ORVI_PARAM_EX NewNarrowTextParam(Name name, std::string_view ansiText) {
    // Widening comes before the cut, so the limit applies to the wide text and not to the bytes of
    // the narrow one.
    return {name, kTypeNarrowText, Text(CutText(AnsiToWide(ansiText)))};
}

ORVI_PARAM_EX NewIntParamAs(Name name, Name type, std::int32_t value) {
    return {name, type, DecimalText(value)};
}

ORVI_PARAM_EX NewUIntParamAs(Name name, Name type, std::uint32_t value) {
    return {name, type, DecimalText(value)};
}

ORVI_PARAM_EX NewInt64ParamAs(Name name, Name type, std::int64_t value) {
    return {name, type, DecimalText(value)};
}

ORVI_PARAM_EX NewDoubleParamAs(Name name, Name type, double value) {
    return {name, type, GeneralText(value)};
}

ORVI_PARAM_EX NewRgbParamAs(Name name, Name type, std::uint32_t color) {
    return {name, type, ColorText(color)};
}

}  // namespace orvi
