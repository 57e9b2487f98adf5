// The names that a project gives the engine's parameter types.
#pragma once

#include "base/name.h"
#include "base/text.h"
#include "orvi/engine/fx_param.h"

namespace orvi {

/// Compares with case; `EngineParamType::Unknown` for any other name.
EngineParamType ParamTypeFromName(TextView name);

Name ParamTypeName(EngineParamType type);

}  // namespace orvi
