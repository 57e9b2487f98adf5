/*
 * Turns a typed field into a stored parameter and back, choosing by the type of the pointer in the
 * variant. A type added to `ParamFieldPointer` needs a branch in both functions, or they do not
 * compile.
 */
#include "engine/attributes/component_params.h"

#include "timeline/visit.h"

namespace orvi {

ORVI_PARAM_EX ParamOf(Name name, ParamFieldPointer field, DoubleForm form) {
    return std::visit(Overloaded{
                          [&](std::uint8_t* value) { return NewBoolParam(name, *value != 0); },
                          [&](std::int32_t* value) { return NewIntParam(name, *value); },
                          [&](std::uint32_t* value) { return NewUIntParam(name, *value); },
                          [&](std::int64_t* value) { return NewLongLongParam(name, *value); },
                          [&](double* value) {
                              // The form chooses only how the double is written; `SetField` reads
                              // both the same way.
                              return form == DoubleForm::SixDecimals
                                         ? NewDoubleParam(name, *value)
                                         : NewDoubleParamAs(name, kTypeDouble, *value);
                          },
                          [&](Rgb* color) { return NewRgbParamAs(name, kTypeColorRef, color->value); },
                      },
                      field);
}

void SetField(ParamFieldPointer field, const ORVI_PARAM_EX& param) {
    std::visit(Overloaded{
                   [&](std::uint8_t* value) { *value = param.GetBool() ? 1 : 0; },
                   [&](std::int32_t* value) { *value = param.GetInt(); },
                   [&](std::uint32_t* value) { *value = param.GetUInt(); },
                   [&](std::int64_t* value) { *value = param.GetInt64(); },
                   [&](double* value) { *value = param.GetDouble(); },
                   [&](Rgb* color) { color->value = param.GetRgb(); },
               },
               field);
}

}  // namespace orvi
