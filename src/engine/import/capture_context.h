#pragma once

#include "media/media_context.h"
#include "orvi/engine/edit_engine.h"

namespace orvi {

/// One capture of the engine's timelines: what it draws on, and what it notes on the way.
struct CaptureContext {
    IKelvoEditEngine& engine;
    MediaContext& media;

    bool lostContent = false;  ///< a track or a clip could not be read and is missing from the capture

    ClassFactories& Classes() const { return media.modules.Classes(); }
    MediaLibrary& Library() const { return media.state.project.m_library; }
    NamePool& Names() const { return media.state.project.m_names; }
};

}  // namespace orvi
