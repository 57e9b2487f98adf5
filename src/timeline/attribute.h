// The typed items that the engine keeps with each clip, held as text.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/text.h"
#include "orvi/engine/clip_attributes.h"
#include "orvi/types.h"

namespace orvi {

/// The getters give zero for a value that is missing or does not parse.
struct ORVI_ATTRIBUTE_PARAM_EX {
    ORVI_ATTRIBUTE_PARAM_EX() = default;
    /// A blob. It has no value; nested attributes hold its content.
    explicit ORVI_ATTRIBUTE_PARAM_EX(TextView name);
    ORVI_ATTRIBUTE_PARAM_EX(TextView name, TextView value);
    ORVI_ATTRIBUTE_PARAM_EX(TextView name, std::int32_t value);
    ORVI_ATTRIBUTE_PARAM_EX(TextView name, std::uint32_t value);
    ORVI_ATTRIBUTE_PARAM_EX(TextView name, std::int64_t value);
    ORVI_ATTRIBUTE_PARAM_EX(TextView name, std::uint64_t value);
    /// Keeps six significant digits.
    ORVI_ATTRIBUTE_PARAM_EX(TextView name, double value);
    ORVI_ATTRIBUTE_PARAM_EX(TextView name, const GUID& value);

    AttributeVarType GetVarType() const;
    Text GetString() const;
    std::int32_t GetInt32() const;
    std::uint32_t GetUInt32() const;
    std::int64_t GetInt64() const;
    std::uint64_t GetUInt64() const;
    double GetDouble() const;
    GUID GetGuid() const;

    /// Also the name of its element.
    Text m_szName;
    std::optional<Text> m_szType;
    std::optional<Text> m_szValue;
    std::vector<ORVI_ATTRIBUTE_PARAM_EX> m_attributes;
};

struct ORVI_ATTRIBUTES_EX {
    std::vector<ORVI_ATTRIBUTE_PARAM_EX> m_attributes;
};

}  // namespace orvi
