/*
 * Edits the picture-in-picture buffer of a clip by loading it into the module's host object,
 * changing the file records there and reading the buffer back. WalkPiPBuffer fixes that order, and
 * its two callers supply what a new path is and what happens to motion frames. The host object
 * serves one clip after another, so nothing may be read from it before this clip's buffer is in.
 */
#include "media/relocate/pip_files.h"

#include <optional>
#include <utility>
#include <vector>

#include "media/relink/base_folder.h"
#include "media/scripts/module_data.h"
#include "media/search/search_index.h"
#include "platform/file_system.h"
#include "platform/path.h"

namespace orvi {
namespace {

// True only if `newPath` gave a path. A record that cannot be read or names no file is left alone.
template <class Record, class NewPath>
bool RelocateRecord(PiPHost& host, HRESULT (PiPHost::*get)(Record*), HRESULT (PiPHost::*set)(const Record*),
                    NewPath newPath) {
    Record record;
    if (Failed((host.*get)(&record)) || ReadField(record.szPath).empty()) {
        return false;
    }
    const std::optional<Text> path = newPath(ReadField(record.szPath));
    if (path) {
        WriteField(record.szPath, *path);
        (host.*set)(&record);
    }
    return path.has_value();
}

std::vector<ListedFile> ReadMotionFrames(PiPHost& host) {
    std::vector<ListedFile> frames(static_cast<std::size_t>(CheckedCount(host.GetMotionFrameCount())));
    std::int32_t index = 0;
    for (ListedFile& frame : frames) {
        host.GetMotionFrameFile(index++, &frame);
    }
    return frames;
}

/// `newPath` gives each of the two files its new path, if any. `treatFrames` gets those of a motion picture.
template <class NewPath, class TreatFrames>
void WalkPiPBuffer(MediaContext& context, ORVI_CLIP_Video& clip, NewPath newPath, TreatFrames treatFrames) {
    Bytes& buffer = clip.m_pipParam;
    PiPHost* host = buffer.empty() ? nullptr : context.modules.EnsurePiPHost(context.state.traits.aspect);
    // A host that refuses the buffer may still hold that of another clip.
    if (host == nullptr ||
        Failed(host->SetParamBuffer(buffer.data(), static_cast<std::uint32_t>(buffer.size())))) {
        return;
    }

    bool changed = RelocateRecord(*host, &PiPHost::GetMainFileRecord, &PiPHost::SetMainFileRecord, newPath);
    // The second record is treated whether or not the first changed; a short-circuiting "or" would
    // skip it.
    changed |= RelocateRecord(*host, &PiPHost::GetSecondFileRecord, &PiPHost::SetSecondFileRecord, newPath);
    if (clip.m_bMotionPicture != 0) {
        // For a motion picture the buffer is read back even if neither record changed, since the
        // frames may have.
        treatFrames(*host, ReadMotionFrames(*host));
    } else if (!changed) {
        return;
    }

    const auto read = [host](void* bytes, std::uint32_t* size) { return host->GetParamBuffer(bytes, size); };
    // If the module gives no buffer, the clip keeps its old one.
    if (std::optional<Bytes> rewritten = ReadModuleBuffer(read)) {
        buffer = std::move(*rewritten);
    }
}

}  // namespace

void RelocatePiPFiles(MediaContext& context, ORVI_CLIP_Video& clip, TextView subFolder) {
    const auto newPath = [&](TextView path) -> std::optional<Text> {
        // With base "E:\new", a stored "a.png" becomes "E:\new\a.png" if that file exists;
        // otherwise the record keeps its stored path.
        Text moved = JoinPath(context.folders.base, path);
        return IsFile(moved) ? std::optional(std::move(moved)) : std::nullopt;
    };
    WalkPiPBuffer(context, clip, newPath, [&](PiPHost& host, const std::vector<ListedFile>& frames) {
        // Just the folder of the frames changes; their list goes back as it was read.
        host.SetMotionFrameFolder(PackSubFolder(context, subFolder).c_str());
        host.SetMotionFrameFiles(frames.data(), static_cast<std::int32_t>(frames.size()));
    });
}

void CollectPiPFiles(MediaContext& context, ORVI_CLIP_Video& clip) {
    const auto newPath = [&](TextView path) {
        return IsFolder(path) ? std::nullopt : context.relinker.HandOver(path);
    };
    WalkPiPBuffer(context, clip, newPath, [&](PiPHost& /*host*/, const std::vector<ListedFile>& frames) {
        // Frame names are resolved against the folder of the clip's original file: beside
        // "D:\shots\001.jpg", frame "002.jpg" is "D:\shots\002.jpg". The host's answers are
        // dropped, so the frame list stays as stored.
        const Text original = clip.GetOriginalFileName();
        for (const ListedFile& frame : frames) {
            context.relinker.HandOver(
                ResolveZippedMedia(JoinPath(ParentOf(original), ReadField(frame.szPath))));
        }
    });
}

}  // namespace orvi
