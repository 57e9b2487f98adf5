/*
 * Converts typed values to a type name and a text, and back. The constructor chosen by the
 * argument's type fixes both texts, while each getter parses the value text on demand without
 * looking at the type name. One table links type names and enum values in both directions.
 */
#include "timeline/attribute.h"

#include <algorithm>
#include <iterator>

#include "base/guid.h"
#include "base/number_text.h"

namespace orvi {
namespace {

struct VarType {
    TextView name;
    AttributeVarType type;
};

// Unknown has no row, as it is the answer for a type name not found here.
constexpr VarType kVarTypes[] = {
    {u"INT32", AttributeVarType::Int32},   {u"UINT32", AttributeVarType::UInt32},
    {u"INT64", AttributeVarType::Int64},   {u"UINT64", AttributeVarType::UInt64},
    {u"DOUBLE", AttributeVarType::Double}, {u"GUID", AttributeVarType::Guid},
    {u"STRING", AttributeVarType::String}, {u"BLOB", AttributeVarType::Blob},
};

// Runs at compile time only, so a type without a row stops the build: dereferencing the end of the
// table is not a constant expression.
consteval TextView NameOf(AttributeVarType type) {
    return std::ranges::find(kVarTypes, type, &VarType::type)->name;
}

}  // namespace

// The value stays unset, so GetString gives an empty text for a blob and the numeric getters give
// 0.
ORVI_ATTRIBUTE_PARAM_EX::ORVI_ATTRIBUTE_PARAM_EX(TextView name)
    : m_szName(name), m_szType(NameOf(AttributeVarType::Blob)) {}

ORVI_ATTRIBUTE_PARAM_EX::ORVI_ATTRIBUTE_PARAM_EX(TextView name, TextView value)
    : m_szName(name), m_szType(NameOf(AttributeVarType::String)), m_szValue(value) {}

// The width of the argument picks the stored type: an int32 of -5 is kept as "INT32" and "-5", an
// int64 of -5 as "INT64" and "-5".
ORVI_ATTRIBUTE_PARAM_EX::ORVI_ATTRIBUTE_PARAM_EX(TextView name, std::int32_t value)
    : m_szName(name), m_szType(NameOf(AttributeVarType::Int32)), m_szValue(DecimalText(value)) {}

ORVI_ATTRIBUTE_PARAM_EX::ORVI_ATTRIBUTE_PARAM_EX(TextView name, std::uint32_t value)
    : m_szName(name), m_szType(NameOf(AttributeVarType::UInt32)), m_szValue(DecimalText(value)) {}

ORVI_ATTRIBUTE_PARAM_EX::ORVI_ATTRIBUTE_PARAM_EX(TextView name, std::int64_t value)
    : m_szName(name), m_szType(NameOf(AttributeVarType::Int64)), m_szValue(DecimalText(value)) {}

ORVI_ATTRIBUTE_PARAM_EX::ORVI_ATTRIBUTE_PARAM_EX(TextView name, std::uint64_t value)
    : m_szName(name), m_szType(NameOf(AttributeVarType::UInt64)), m_szValue(DecimalText(value)) {}

// The text is all that is kept, so GetDouble may return a slightly different number than was
// passed in: 1234567 loses its last digit.
ORVI_ATTRIBUTE_PARAM_EX::ORVI_ATTRIBUTE_PARAM_EX(TextView name, double value)
    : m_szName(name), m_szType(NameOf(AttributeVarType::Double)), m_szValue(GeneralText(value)) {}

ORVI_ATTRIBUTE_PARAM_EX::ORVI_ATTRIBUTE_PARAM_EX(TextView name, const GUID& value)
    : m_szName(name), m_szType(NameOf(AttributeVarType::Guid)), m_szValue(GuidToText(value)) {}

AttributeVarType ORVI_ATTRIBUTE_PARAM_EX::GetVarType() const {
    // An unset type equals no name in the table and so ends as Unknown, like an unfamiliar one.
    const auto* row =
        std::ranges::find_if(kVarTypes, [this](const auto& each) { return m_szType == each.name; });
    return row != std::end(kVarTypes) ? row->type : AttributeVarType::Unknown;
}

// Gives the stored text whatever the type, so an INT32 of 7 reads as "7".
Text ORVI_ATTRIBUTE_PARAM_EX::GetString() const {
    return m_szValue.value_or(Text());
}

std::int32_t ORVI_ATTRIBUTE_PARAM_EX::GetInt32() const {
    return m_szValue ? ParseInt(*m_szValue) : 0;
}

std::uint32_t ORVI_ATTRIBUTE_PARAM_EX::GetUInt32() const {
    return m_szValue ? ParseUInt(*m_szValue) : 0;
}

std::int64_t ORVI_ATTRIBUTE_PARAM_EX::GetInt64() const {
    return m_szValue ? ParseInt64(*m_szValue) : 0;
}

std::uint64_t ORVI_ATTRIBUTE_PARAM_EX::GetUInt64() const {
    return m_szValue ? ParseUInt64(*m_szValue) : 0;
}

double ORVI_ATTRIBUTE_PARAM_EX::GetDouble() const {
    return m_szValue ? ParseDouble(*m_szValue) : 0;
}

// A missing value gives a GUID of all zeros.
GUID ORVI_ATTRIBUTE_PARAM_EX::GetGuid() const {
    return m_szValue ? TextToGuid(*m_szValue) : GUID{};
}

}  // namespace orvi
