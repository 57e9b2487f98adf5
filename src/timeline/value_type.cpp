/*
 * Translates between the engine's parameter types and their stored names with one table, searched
 * from the top in both directions. Some types have several names and one name has two types, so a
 * translation there and back can end at a different value, and the order of the rows decides
 * which.
 */
#include "timeline/value_type.h"

#include <algorithm>
#include <iterator>

#include "timeline/param.h"

namespace orvi {
namespace {

struct ValueType {
    Name name;
    EngineParamType type;
};

// The first row that fits counts, in either direction.
constexpr ValueType kValueTypes[] = {
    {kTypeBool, EngineParamType::Bool},
    {kTypeInt, EngineParamType::Int},
    {kTypeUInt, EngineParamType::UInt},
    {u"CHAR", EngineParamType::Char},
    {u"UCHAR", EngineParamType::UChar},
    {kTypeNarrowText, EngineParamType::UChar},
    {kTypeByte, EngineParamType::Byte},
    {kTypeDword, EngineParamType::Dword},
    {u"LONG", EngineParamType::Long},
    {kTypeLongLong, EngineParamType::LongLong},
    {kTypeLongLong, EngineParamType::Type10},
    {u"FLOATL", EngineParamType::Float},
    {kTypeFloat, EngineParamType::Float},
    {kTypeDouble, EngineParamType::Double},
    {kTypeColorRef, EngineParamType::Color},
    {kTypeRgb, EngineParamType::Color},
    {u"PARAM_TYPE_CHAR_POINT", EngineParamType::CharText},
    {u"RECT", EngineParamType::Rect},
    {kTypeBlob, EngineParamType::Bytes},
    {u"PWCHAR", EngineParamType::WideText},
    {u"LOGFONTW", EngineParamType::LogFont},
    {u"POINTER", EngineParamType::Pointer},
};

// Stored projects spell it so.
constexpr Name kUnknownTypeName = u"UNKNOW PARAMTYPE";

}  // namespace

EngineParamType ParamTypeFromName(TextView name) {
    // "LONGLONG" gives `LongLong`, as its row precedes the one for `Type10`.
    const auto* row = std::ranges::find_if(kValueTypes, [name](const auto& each) { return each.name == name; });
    return row != std::end(kValueTypes) ? row->type : EngineParamType::Unknown;
}

Name ParamTypeName(EngineParamType type) {
    // Compares the `type` column alone. `Color` gives "COLORREF", so a name "RGB" that is turned
    // into a type and back comes out changed.
    const auto* row = std::ranges::find(kValueTypes, type, &ValueType::type);
    // The fallback name has no row either, so it reads back as `Unknown`.
    return row != std::end(kValueTypes) ? row->name : kUnknownTypeName;
}

}  // namespace orvi
