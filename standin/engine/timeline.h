// What the stand-in engine stores. Tests read and change it directly.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "orvi/engine/edit_engine.h"
#include "standin/engine/arena.h"
#include "standin/engine/clip_content.h"
#include "standin/engine/transition.h"

namespace orvi::standin {

struct VolumeKey {
    Time time;
    float gain;

    friend bool operator==(const VolumeKey&, const VolumeKey&) = default;
};

struct Clip : ClipContent {
    std::vector<VolumeKey> volumeKeys;
    std::uint32_t mute = 0;
};

struct Track {
    /// Appends a deep copy of a record.
    Clip& Add(const ENGINE_CLIP_INFO& info);

    EngineTrackType type = EngineTrackType::None;
    std::uint32_t state = 1;
    float gain = 1.0F;
    std::deque<Clip> clips;
    std::vector<Ref<Transition>> waitingTransitions;  ///< for the next clip that is inserted
};

/// A deep copy of a 3D-template record.
class Template3D {
public:
    explicit Template3D(const ENGINE_3DTEMPLATE_INFO& info);

    const ENGINE_3DTEMPLATE_INFO& Info() const { return m_info; }

private:
    ENGINE_3DTEMPLATE_INFO m_info;
    Arena m_arena;
};

struct CachePaths {
    std::u16string video;
    std::u16string audio;
};

struct Timeline {
    /// Appends an empty track.
    Track& Add(EngineTrackType type);

    /// Where the last clip ends.
    Time Length() const;

    std::deque<Track> tracks;
    std::shared_ptr<const Template3D> template3D;
    CachePaths cachePaths;
};

}  // namespace orvi::standin
