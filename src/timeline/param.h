// Named values held as text: the parameters of effects and transitions, and the user data of clips.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "base/name.h"
#include "base/text.h"
#include "orvi/types.h"

namespace orvi {

// The value types that the factories give.
inline constexpr Name kTypeBool = u"BOOL";
inline constexpr Name kTypeInt = u"INT";
inline constexpr Name kTypeUInt = u"UNSIGNED_INT";
inline constexpr Name kTypeNarrowText = u"UNSIGNED_CHAR";
inline constexpr Name kTypeByte = u"BYTE";
inline constexpr Name kTypeDword = u"DWORD";
inline constexpr Name kTypeLongLong = u"LONGLONG";
inline constexpr Name kTypeFloat = u"FLOAT";
inline constexpr Name kTypeDouble = u"DOUBLE";
inline constexpr Name kTypeColorRef = u"COLORREF";
inline constexpr Name kTypeRgb = u"RGB";
inline constexpr Name kTypeString = u"STRING";
inline constexpr Name kTypeBlob = u"PBYTE";

/// A key frame of a parameter.
struct ORVI_LINEAR_EX {
    Time m_cnsTime = 0;
    Text m_szValue;
    std::int32_t m_bValid = 1;
};

/// A text that is not set is empty. The getters give 0 for a text that holds no number.
struct ORVI_PARAM_EX {
    Name m_szName;
    Name m_szValueType;
    Text m_szValue;
    std::vector<ORVI_LINEAR_EX> m_keys;

    std::int32_t GetInt() const;
    std::uint32_t GetUInt() const;
    std::int64_t GetInt64() const;
    double GetDouble() const;
    std::uint32_t GetRgb() const;
    /// True for exactly "TRUE".
    bool GetBool() const;
    /// The bytes of a Base64 value; empty unless the value type is "PBYTE".
    Bytes GetBlob() const;

    void SetIntValue(std::int32_t value);
    void SetUIntValue(std::uint32_t value);
    void SetInt64Value(std::int64_t value);
    /// Keeps six significant digits.
    void SetDoubleValue(double value);
    void SetRgbValue(std::uint32_t color);
};

/// The first parameter of exactly that name, or null.
ORVI_PARAM_EX* FindParam(std::vector<ORVI_PARAM_EX>& params, TextView name);
const ORVI_PARAM_EX* FindParam(const std::vector<ORVI_PARAM_EX>& params, TextView name);

/// "TRUE" or "FALSE".
TextView BoolText(bool value);

/// "FF" and the low 24 bits in upper-case hexadecimal.
Text ColorText(std::uint32_t color);

/// The last six characters as a hexadecimal number; 0 without digits.
std::uint32_t ParseHexColor(TextView text);

ORVI_PARAM_EX NewBoolParam(Name name, bool value);
ORVI_PARAM_EX NewByteParam(Name name, std::uint8_t value);
ORVI_PARAM_EX NewIntParam(Name name, std::int32_t value);
ORVI_PARAM_EX NewUIntParam(Name name, std::uint32_t value);
ORVI_PARAM_EX NewLongLongParam(Name name, std::int64_t value);
ORVI_PARAM_EX NewRgbParam(Name name, std::uint32_t color);
ORVI_PARAM_EX NewBlobParam(Name name, ByteView bytes);

// With six decimals.
ORVI_PARAM_EX NewFloatParam(Name name, float value);
ORVI_PARAM_EX NewDoubleParam(Name name, double value);

// Cut to the length of a fixed field.
ORVI_PARAM_EX NewStringParam(Name name, TextView text);
ORVI_PARAM_EX NewNarrowTextParam(Name name, std::string_view ansiText);

// Under a value type of the caller's choice, in the forms of the setters.
ORVI_PARAM_EX NewIntParamAs(Name name, Name type, std::int32_t value);
ORVI_PARAM_EX NewUIntParamAs(Name name, Name type, std::uint32_t value);
ORVI_PARAM_EX NewInt64ParamAs(Name name, Name type, std::int64_t value);
ORVI_PARAM_EX NewDoubleParamAs(Name name, Name type, double value);
ORVI_PARAM_EX NewRgbParamAs(Name name, Name type, std::uint32_t color);

}  // namespace orvi
