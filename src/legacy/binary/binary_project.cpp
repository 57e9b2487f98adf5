#include "legacy/binary/binary_project.h"

#include <unordered_set>
#include <utility>

#include "base/format.h"
#include "base/result.h"
#include "legacy/binary/chunk_reader.h"
#include "legacy/binary/media_items.h"
#include "legacy/binary/storyboard_clips.h"
#include "legacy/track_layout.h"
#include "media/media_check.h"
#include "platform/clock.h"
#include "platform/file_system.h"

namespace orvi {
namespace {

constexpr TextView kLegacyStoryboardFile = u"SBLib.tmp";
constexpr TextView kLegacyMediaLibraryFile = u"MLib.tmp";

constexpr std::uint16_t kInformationTag = 0;

// Nothing makes use of the fields 1, 2 and 12.
constexpr ChunkField<ORVI_PROJECT_INFO> kInformationFields[] = {
    {7, kValue<&ORVI_PROJECT_INFO::szClass>},    {8, kValue<&ORVI_PROJECT_INFO::szAuthor>},
    {9, kValue<&ORVI_PROJECT_INFO::szCompany>},  {10, kValue<&ORVI_PROJECT_INFO::szProject>},
    {11, kValue<&ORVI_PROJECT_INFO::szKeyword>},
};

void ReadLegacyInformation(const HostLink& host, ByteView body, const LocalTime& created) {
    // Unlike a new project's record, this one has all its reserved fields zero.
    ORVI_PROJECT_INFO info{.dwAspectRatioX = 4, .dwAspectRatioY = 3, .nReserved = 0, .reserved3 = {}};
    ReadRecord(body, kInformationFields, info);
    WriteField(info.szCreateDate, Format(u"{}/{:2}/{:2}\t{:2}:{:2}:{:2}", created.year, created.month,
                                         created.day, created.hour, created.minute, created.second));
    host.CallHost(HostCallback_ProjectInformation, &info);
}

void Append(Bytes& file, const Chunk& chunk) {
    file.insert(file.end(), chunk.whole.begin(), chunk.whole.end());
}

void SplitChunks(const HostLink& host, TextView path, const WorkFolder& folder) {
    const std::optional<std::string> project = ReadWholeFile(path);
    const std::optional<LocalTime> created = FileCreationTime(path);
    if (!project || !created) {
        throw ResultError(E_FAIL);
    }

    Bytes storyboard;
    Bytes library;
    for (const Chunk& chunk : LegacyChunkReader(*project)) {
        switch (chunk.tag) {
            case kInformationTag:
                ReadLegacyInformation(host, chunk.body, *created);
                break;
            case StoryboardTag_Scene:
            case StoryboardTag_Board:
            case StoryboardTag_Audio:
                Append(storyboard, chunk);
                break;
            case kMediaLibraryTag:
                Append(library, chunk);
                break;
            default:
                break;
        }
    }
    folder.Write(kLegacyStoryboardFile, storyboard);
    folder.Write(kLegacyMediaLibraryFile, library);
}

void ImportLegacyStoryboard(BuildContext& context, std::string_view file,
                            std::unordered_set<Text> checkedMedia) {
    StoryboardBuild build(context, std::move(checkedMedia));
    for (const Chunk& chunk : LegacyChunkReader(file)) {
        if (context.media.relinker.IsAborted()) {
            break;
        }
        if (chunk.body.empty()) {
            continue;
        }
        // What goes past the budget is named by its record, as that of a document is by its element.
        if (chunk.tag == StoryboardTag_Scene) {
            const LoadBudget::ElementScope building(&context.budget, kSceneRecord);
            PushLegacyScene(build, ReadSceneRecord(context.media, chunk.body));
        } else if (chunk.tag == StoryboardTag_Audio) {
            const LoadBudget::ElementScope building(&context.budget, kAudioRecord);
            PushLegacyAudioClip(build, ReadAudioRecord(chunk.body));
        }
    }
}

}  // namespace

WorkFolder SplitLegacyProject(MediaContext& context, TextView path) {
    // A document would have set these, and those of the last one must not steer this load.
    context.state.traits.projectType = ProjectType_Timeline;
    context.state.traits.loadPhase = LoadPhase::LibraryAndTitle;

    WorkFolder folder;
    SplitChunks(context.host, path, folder);
    ImportLegacyMediaLibrary(context, folder.Take(kLegacyMediaLibraryFile));
    return folder;
}

void ImportLegacyStoryboardFile(BuildContext& context, const WorkFolder& folder) {
    const std::string storyboard = folder.Take(kLegacyStoryboardFile);
    std::unordered_set<Text> checkedMedia = ListedMediaPaths(context.media.sources);
    CheckMediaFiles(context.media);
    context.media.state.traits.loadPhase = LoadPhase::Building;
    if (context.media.relinker.IsAborted()) {
        return;
    }
    if (context.engine.GetTrackCount(kCurrentTimeline) <= 0) {
        CreateLegacyTrackLayout(context);
    }
    ImportLegacyStoryboard(context, storyboard, std::move(checkedMedia));
}

}  // namespace orvi
