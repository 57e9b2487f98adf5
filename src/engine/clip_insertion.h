// The one way by which a clip gets into the engine, and the one by which it is changed there.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/build_context.h"
#include "engine/engine_clip_info.h"

namespace orvi {

/// A place on the selected timeline, or in a collage.
struct ClipPlace {
    std::int32_t track = 0;  ///< in a collage, the index of the source
    std::int32_t position = 0;
    IUnknown* collage = nullptr;  ///< the layout that gets the clip instead of the engine
};

/// Where the builders differ on the way in.
struct InsertSteps {
    bool testTime = true;  ///< a clip beyond 100 hours is left out
    bool snap = true;      ///< when the load snaps at all
    /// Runs after the snapping, unless the clip is left out before; false leaves it out.
    std::function<bool(ENGINE_CLIP_INFO&)> correct = nullptr;
    /// False for a record that stands for no clip of the project, such as the empty sound that keeps an
    /// overlay's paired track in step with it: the host hears nothing of that one.
    bool isStored = true;
    /// The track that the project stores the clip on, when that is not the engine track: its ID in a project
    /// older than version 800, the place of its element among its timeline's in a later one.
    std::optional<std::uint32_t> storedTrack;
};

/// Tests and snaps the record's times, corrects it, gives it its colour grading and its speed, and inserts it.
/// The clip went in exactly when the result is a success; one for a negative track never does. Unless it is no
/// stored clip, the host is told where it stood when it is left out, and where it was to go when the engine
/// or a collage refuses it.
HRESULT InsertEngineClip(BuildContext& context, CEngineClipInfo& record, const ClipPlace& place,
                         const InsertSteps& steps = {});

/// Tells the host of a stored clip that no builder makes into an engine clip, on the track that the project
/// names by `storedTrack`, at the start that the project stores. After an abort the host hears of no more
/// clips.
void ReportClipNotBuilt(BuildContext& context, std::uint32_t storedTrack, Time start);

/// Writes back a record that was read from the selected timeline and then changed.
HRESULT UpdateEngineClip(BuildContext& context, CEngineClipInfo& record, const ClipPlace& place);

}  // namespace orvi
