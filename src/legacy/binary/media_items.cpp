/*
 * Reads the media library of a binary project into the table of media sources. The first chunk has
 * to be the library; each item chunk in it becomes one source with its path, display name and
 * scenes, and other chunks are skipped. Memory is charged to the load budget as the records are
 * built.
 */
#include "legacy/binary/media_items.h"

#include "base/load_budget.h"
#include "legacy/binary/chunk_reader.h"
#include "legacy/binary/storyboard_records.h"
#include "platform/path.h"

namespace orvi {
namespace {

constexpr std::uint16_t kItemTag = 0x6100;
constexpr std::uint16_t kItemPathTag = 0x6101;
constexpr std::uint16_t kItemSceneTag = 0x6200;

constexpr ChunkField<ORVI_MEDIA_SCENE> kSceneFields[] = {
    {0x6201, kValue<&ORVI_MEDIA_SCENE::szName>},
    {0x6202, kValue<&ORVI_MEDIA_SCENE::cnsStart>},
    {0x6203, kValue<&ORVI_MEDIA_SCENE::cnsStop>},
    {0x6204, kValue<&ORVI_MEDIA_SCENE::bPreCut>},
};

/// Nothing for an item whose path is there but empty.
std::optional<ORVI_MEDIA_SOURCE> ReadLegacyMediaItem(ByteView body, LoadBudget& budget) {
    ORVI_MEDIA_SOURCE source;
    source.m_bAsk = true;
    for (const Chunk& chunk : LegacyChunkReader(body)) {
        if (chunk.tag == kItemPathTag) {
            source.m_szPath = BytesToText(chunk.body);
            source.m_szDisplayName = FileNameOf(source.m_szPath);
            // An empty path drops the whole item, with any scenes read before it. An item without
            // a path chunk is still kept.
            if (source.m_szPath.empty()) {
                return std::nullopt;
            }
        } else if (chunk.tag == kItemSceneTag) {
            // Each scene chunk adds a scene, whereas a repeated path chunk replaces the path.
            ReadRecord(chunk.body, kSceneFields, AppendWithin(budget, kSceneRecord, source.m_scenes));
        }
    }
    return source;
}

}  // namespace

void ImportLegacyMediaLibrary(MediaContext& context, std::string_view file) {
    const std::optional<Chunk> library = LegacyChunkReader(file).Next();
    if (!library || library->tag != kMediaLibraryTag) {
        return;
    }
    for (const Chunk& chunk : LegacyChunkReader(library->body)) {
        if (chunk.tag != kItemTag) {
            continue;
        }
        LoadBudget& budget = context.state.budget;
        {
            const LoadBudget::ElementScope building(&budget, kMediaRecord);
            // Charged before the item is read, so a budget that runs out is noticed before the
            // record is built.
            budget.Take(MediaSourceTable::kBytesPerRecord);
        }
        if (std::optional<ORVI_MEDIA_SOURCE> source = ReadLegacyMediaItem(chunk.body, budget)) {
            context.sources.Append(std::move(*source));
        } else if (context.relinker.IsAborted()) {
            // Sources appended before this point stay in the table.
            return;
        }
    }
}

}  // namespace orvi
