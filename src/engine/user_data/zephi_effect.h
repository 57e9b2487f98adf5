// The Zephi effect of a picture: a name among its keys, and up to six values in a list of their own.
#pragma once

#include <vector>

#include "base/text.h"
#include "engine/user_data/key_table.h"
#include "orvi/engine/user_data.h"

namespace orvi {

/// A name that is not empty also marks the effect as present.
void SetZephiEffectName(VideoUserData& userData, TextView name);

/// Takes the first six.
void ReadZephiEffectParams(VideoUserData& userData, ParamSpan params);

/// None unless the effect is present.
std::vector<ORVI_PARAM_EX> ZephiEffectParamsOf(const VideoUserData& userData);

}  // namespace orvi
