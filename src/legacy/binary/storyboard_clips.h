// From the records of a storyboard to the engine's clips.
#pragma once

#include "legacy/binary/storyboard_build.h"

namespace orvi {

/// Appends the scene's picture with its own sound, then its effect and its added sound if it has them.
void PushLegacyScene(StoryboardBuild& build, const LegacySceneRecord& scene);

/// The sound of the scene's own medium, which goes with the record of its picture.
void PushLegacySceneAudio(StoryboardBuild& build, const LegacySceneRecord& scene,
                          const ENGINE_CLIP_INFO& picture);

/// The sound that was added to a scene.
void PushLegacySceneAudioEntry(StoryboardBuild& build, const LegacySceneRecord& scene, Time sceneBegin);

/// A sound that belongs to no scene.
void PushLegacyAudioClip(StoryboardBuild& build, const LegacyAudioRecord& audio);

}  // namespace orvi
