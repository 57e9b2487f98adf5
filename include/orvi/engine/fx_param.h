// Effects and transitions as a clip record carries them: keys of typed parameter values.
#pragma once

#include <cstddef>
#include <cstdint>

#include "orvi/types.h"

namespace orvi {

/// Says which member of `FxValue` a parameter uses.
enum class EngineParamType : std::uint32_t {
    None = 0,
    Bool = 1,       ///< `dwValue`, 0 or 1
    Int = 2,        ///< `nValue`
    UInt = 3,       ///< `dwValue`
    Char = 4,       ///< `cValue`
    UChar = 5,      ///< `byValue`
    Byte = 6,       ///< `byValue`
    Dword = 7,      ///< `dwValue`
    Long = 8,       ///< `nValue`
    LongLong = 9,   ///< `llValue`
    Type10 = 10,    ///< `dwValue`; only the engine knows its meaning
    Float = 11,     ///< `fValue`
    Double = 12,    ///< `dValue`
    Color = 13,     ///< `dwValue`, 0x00BBGGRR
    CharText = 14,  ///< `pszText`
    Type15 = 15,    ///< `bytes`; only the engine knows its meaning
    Rect = 16,      ///< `rect`
    Bytes = 17,     ///< `pBlock`
    WideText = 18,  ///< `pwszText`
    LogFont = 19,   ///< `font`
    Pointer = 20,   ///< `pBlock`
    Unknown = 0xFFFFFFFF,
};

/// The value area of a parameter. `{}` zeroes all of it.
union FxValue {
    std::uint8_t bytes[96];
    std::int8_t cValue;
    std::uint8_t byValue;
    std::int32_t nValue;
    std::uint32_t dwValue;
    std::int64_t llValue;
    float fValue;
    double dValue;
    RECT rect;
    LOGFONTW font;
    const char* pszText;         ///< ANSI, or null
    const char16_t* pwszText;    ///< or null
    const std::uint8_t* pBlock;  ///< its first 32-bit word is its whole size in bytes; or null
};

/// One typed parameter value.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the engine's own name, which hosts compile against
struct _FX_PARAM {
    EngineParamType ParamType;
    std::uint32_t ParamValid;
    FxValue Value;
};
static_assert(sizeof(_FX_PARAM) == 104 && offsetof(_FX_PARAM, Value) == 8);

/// The values of all parameters of an effect or a transition at one time.
struct ENGINE_FX_KEY {
    Time cnsTime;
    _FX_PARAM* pParams;  ///< `dwParamCount` values, in the order of the parameters
};
static_assert(sizeof(ENGINE_FX_KEY) == 16);

/// An effect on a clip, or the effect of an effect clip.
struct ENGINE_EFFECT_INFO {
    const char* FxID;  ///< ANSI
    std::uint32_t bValid;
    std::uint32_t dwParamCount;
    std::uint32_t dwKeyCount;
    std::uint32_t dwReserved1;
    ENGINE_FX_KEY* pKeys;
    std::uint32_t dwPreset;
    std::uint32_t dwReserved2;
};
static_assert(sizeof(ENGINE_EFFECT_INFO) == 40 && offsetof(ENGINE_EFFECT_INFO, pKeys) == 24);

/// The incoming or the outgoing transition of a clip.
struct ENGINE_TRANSITION_INFO {
    const char* FxID;  ///< ANSI; null when the clip has no such transition
    std::uint32_t bAddStill;
    std::uint32_t dwReserved;
    Time cnsTLBegin;
    Time cnsTLEnd;
    std::uint32_t dwParamCount;
    std::uint32_t dwKeyCount;
    ENGINE_FX_KEY* pKeys;
};
static_assert(sizeof(ENGINE_TRANSITION_INFO) == 48 && offsetof(ENGINE_TRANSITION_INFO, cnsTLBegin) == 16);

}  // namespace orvi
