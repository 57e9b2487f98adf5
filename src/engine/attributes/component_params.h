// What the components share: each is stored as an extended property of parameters.
#pragma once

#include <cstddef>
#include <cstdint>
#include <variant>

#include "engine/attributes/named_field.h"
#include "timeline/clip.h"

namespace orvi {

/// A colour, 0x00BBGGRR.
struct Rgb {
    std::uint32_t value = 0;
};

/// The type of a field gives the value type of its parameter. A byte is a switch.
using ParamFieldPointer =
    std::variant<std::uint8_t*, std::int32_t*, std::uint32_t*, std::int64_t*, double*, Rgb*>;

template <class Record>
using ParamField = NamedField<Record, ParamFieldPointer>;

enum class DoubleForm {
    SixDecimals,
    SixDigits,
};

ORVI_PARAM_EX ParamOf(Name name, ParamFieldPointer field, DoubleForm form);

/// Reads the value as the field's type, whatever type the parameter claims.
void SetField(ParamFieldPointer field, const ORVI_PARAM_EX& param);

/// Calls `operation` with each member that is a `Member`, in order.
template <class Member, class Operation>
void ForEachMember(const ORVI_EXTEND_PROPERTY_EX& property, Operation&& operation) {
    for (const PropertyMember& member : property.m_members) {
        if (const auto* found = std::get_if<Member>(&member)) {
            operation(*found);
        }
    }
}

}  // namespace orvi
