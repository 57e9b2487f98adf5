/*
 * Repairs a slide show script through the slide client module: it loads the script, gives missing
 * files a new path slide by slide, and reads the script back. The client holds the loaded script
 * as shared state, so loading has to succeed before any slide is touched. The script is fetched
 * only if a file was missing.
 */
#include "media/scripts/slide_show_media.h"

#include <algorithm>
#include <iterator>

#include "media/scripts/module_data.h"
#include "media/search/search_index.h"
#include "platform/file_system.h"
#include "platform/path.h"

namespace orvi {
namespace {

/// True when a file of the slide was missing.
bool RelinkSlide(SlideClient& client, std::int32_t slide, TextView folder) {
    SlideRecord record;
    if (Failed(client.GetSlide(slide, &record))) {
        return false;
    }
    bool anyMissing = false;
    // Bounded by the record's array as well, whatever count the client reports.
    for (std::uint32_t file = 0; file < record.dwFileCount && file < std::size(record.files); ++file) {
        const TextView path = ReadField(record.files[file].szPath);
        if (path.empty() || PathExists(path)) {
            continue;
        }
        // Set before the search, so the script is read back even if no replacement turns up.
        anyMissing = true;
        const FieldText candidate(IsIndexedMedia(path) ? FindByFileName(path)
                                                       : ConcatPath(folder, FileNameOf(path)));
        if (PathExists(candidate)) {
            client.SetSlideFile(slide, file, candidate.c_str());
        }
    }
    return anyMissing;
}

}  // namespace

std::optional<Bytes> RelinkSlideShowMedia(MediaContext& context, ByteView script, TextView folder) {
    if (script.empty()) {
        return std::nullopt;
    }
    SlideClient* client = context.modules.EnsureSlideClient(context.state.traits.aspect);
    // A client that refuses the script may still hold the one before.
    if (client == nullptr || Failed(client->LoadScriptBuffer(TerminatedScript(script).c_str(),
                                                             static_cast<std::uint32_t>(script.size())))) {
        return std::nullopt;
    }

    bool anyMissing = false;
    const std::int32_t slideCount = CheckedCount(client->GetSlideCount());
    for (std::int32_t slide = 0; slide < slideCount; ++slide) {
        // `|=` still calls for each slide; `||` would stop relinking after the first with a
        // missing file.
        anyMissing |= RelinkSlide(*client, slide, folder);
    }
    if (!anyMissing) {
        return std::nullopt;
    }
    return ReadModuleBuffer(
        [&](void* buffer, std::uint32_t* size) { return client->GetScriptBuffer(buffer, size); });
}

}  // namespace orvi
