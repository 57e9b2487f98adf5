#pragma once

#include "base/text.h"
#include "orvi/types.h"

namespace orvi {

struct MediaContext;
struct VideoUserData;

/// Makes the missing image of a slide from its original: a corrected or reduced copy at `target`, or the output
/// of an effect plug-in at the image working file. S_OK also when there is nothing to make; E_FAIL when the
/// original is not found, or the reduced copy or the plug-in's output could not be written.
HRESULT PrepareImageSource(MediaContext& context, TextView target, const VideoUserData& userData);

}  // namespace orvi
