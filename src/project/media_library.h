#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/text.h"
#include "project/library_slot.h"
#include "project/media_objects.h"

namespace orvi {

/// An engine timeline that a captured clip plays, and that therefore becomes a timeline of the project.
struct VirtualCutMapEntry {
    std::uint32_t m_nObjectId = 0;
    std::uint32_t m_nEngineTimeline = 0;
    std::uint32_t m_nMovieId = 0;
};

/// The media that a project uses. Every lookup is indexed and gives the first match in slot order, or null.
class MediaLibrary {
public:
    ORVI_LIBRARY_SLOT<CORVIVideoObject> m_videos;
    ORVI_LIBRARY_SLOT<CORVIAudioObject> m_audios;
    ORVI_LIBRARY_SLOT<CORVIImageObject> m_images;
    ORVI_LIBRARY_SLOT<CORVIColorObject> m_colors;
    ORVI_LIBRARY_SLOT<CORVISmartSoundObject> m_smartSounds;
    ORVI_LIBRARY_SLOT<CORVIVirtualCutObject> m_virtualCuts;
    ORVI_LIBRARY_SLOT<CORVITemplateObject> m_templates;
    ORVI_LIBRARY_SLOT<CORVISubFolderObject> m_subFolders;

    /// In order of registration. It grows while its timelines are captured, so walk it by position.
    std::vector<VirtualCutMapEntry> m_virtualCutMap;

    /// Looks in the video, the audio and the image slot, in this order.
    const CORVIMediaFileObject* FindMediaFileObject(std::uint32_t id) const;
    const CORVIColorObject* FindColorObject(std::uint32_t id) const { return m_colors.Find(id); }
    const CORVISmartSoundObject* FindSmartSoundObject(std::uint32_t id) const { return m_smartSounds.Find(id); }
    const CORVITemplateObject* FindTemplateObject(std::uint32_t id) const { return m_templates.Find(id); }
    bool IsTemplateObject(std::uint32_t id) const { return m_templates.Find(id) != nullptr; }
    bool IsVirtualCutObject(std::uint32_t id) const { return m_virtualCuts.Find(id) != nullptr; }

    /// The path of a video, audio or image object, cut to a field.
    std::optional<TextView> GetMediaPathById(std::uint32_t id) const;

    /// The engine timeline that a virtual cut plays when its project is built into `targetTimeline`; -1 for an
    /// ID that names no virtual cut.
    std::int32_t GetVirtualCutTimeline(std::uint32_t id, std::uint32_t targetTimeline) const;

    /// Also takes the path with the suffix of `program` for a multi-program file, and for any other file with
    /// that of `stream` when it is above 0.
    const CORVIVideoObject* FindEnabledVideo(TextView path, std::int32_t program, std::int32_t stream) const;

    /// For an empty path, the placeholder matches as well, whatever its flag.
    const CORVIAudioObject* FindEnabledAudio(TextView path) const;
    const CORVIImageObject* FindEnabledImageNoCase(TextView path) const;
    const CORVIColorObject* FindColorByValue(std::uint32_t color) const;
    /// Colours of one value and different names are different colours.
    const CORVIColorObject* FindNamedColor(std::uint32_t color, TextView name) const;

    /// Enables or disables a video, audio or image object; false when none has that ID.
    bool SetMediaFlagById(std::uint32_t id, bool enabled);

    /// Empties the video, image and audio slots.
    void FreeMediaFileObjects() noexcept;

    /// The count of all objects, raised until no object has it.
    std::uint32_t NextMediaObjectId();

    // These give the ID of the object found or added. A new file object is enabled, and so is found again, only
    // in a packed project.
    std::uint32_t FindOrAddVideoObject(TextView path, std::int32_t program, std::int32_t stream, bool packed);
    std::uint32_t FindOrAddImageObject(TextView path, bool packed);
    /// An empty path asks for the placeholder.
    std::uint32_t FindOrAddAudioObject(TextView path, bool packed);
    std::uint32_t FindOrAddColorObject(std::uint32_t color, TextView name);
    std::uint32_t FindOrAddSmartSoundObject(TextView path);
    std::uint32_t FindOrAddVirtualCutObject(std::uint32_t engineTimeline);

private:
    template <class Object>
    Object NewObject(bool enabled);

    std::uint32_t m_lastNewId = 0;  // Spares each search the run of taken IDs that the one before it passed.
};

}  // namespace orvi
