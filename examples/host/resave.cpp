/*
 * Saves a loaded project anew, or refuses to when something would be lost. `Resave` first checks
 * the load report, then has the manager capture the timelines from the engine, hands back the
 * parts that only the report holds, and writes the file last. Each failure before that throws, so
 * OUT is not touched until everything is in place.
 */
#include <stdexcept>

#include "commands.h"
#include "host.h"
#include "text.h"

namespace orvi::example {
namespace {

// Only failures throw. `S_FALSE` counts as a success and passes, which is why `Resave` tests the
// capture for it separately.
void Require(HRESULT result, const std::string& failure) {
    if (Failed(result)) {
        throw std::runtime_error(failure);
    }
}

template <class Names>
std::string Listed(const Names& names) {
    std::string list;
    for (const std::string& name : names) {
        list += (list.empty() ? "" : ", ") + name;
    }
    return list;
}

/// A save would lose the files of missing media and every clip that did not reach the engine.
void RefuseLosses(const LoadReport& report) {
    // Both reasons are gathered before throwing, so that the user learns of missing media and lost
    // clips in one run.
    std::string reasons;
    if (!report.missingMedia.empty()) {
        reasons = "media are missing: " + Listed(report.missingMedia);
    }
    if (!report.lostClips.empty()) {
        reasons +=
            (reasons.empty() ? "" : "; and ") + std::string("clips would be lost: ") + Listed(report.lostClips);
    }
    if (!reasons.empty()) {
        throw std::runtime_error("nothing saved, since " + reasons);
    }
}

/// The library goes in first, so that the captured clips find their media in it.
HRESULT CaptureTimelines(CORVIMgr& manager, const LoadReport& report) {
    for (const LibraryEntry& kept : report.library) {
        // The entry's arrays still belong to `kept`, which lives in the report throughout the
        // call.
        const ORVI_MEDIA_ENTRY entry = kept.Entry();
        Require(manager.AddMediaSource(&entry), "cannot hand back the media");
    }
    return manager.NewProject();
}

void HandBackTheRest(CORVIMgr& manager, const LoadReport& report) {
    Require(manager.SetProjectInformation(&report.information), "cannot hand back the information");
    for (const ORVI_CHAPTER_POINT& point : report.chapterPoints) {
        Require(manager.AddChapterPoint(&point), "cannot hand back the chapter points");
    }
    for (const ORVI_PLAYLIST_POINT& point : report.playlistPoints) {
        Require(manager.AddPlaylistPoint(&point), "cannot hand back the playlist points");
    }
    for (const auto& [kind, bytes] : report.infoBuffers) {
        Require(manager.SetInfoBuffer(bytes.data(), static_cast<std::uint32_t>(bytes.size()), kind),
                "cannot hand back the info buffers");
    }
}

}  // namespace

void Resave(const std::filesystem::path& from, const std::filesystem::path& to, std::ostream& out) {
    // The manager and the report below are references into this object, so it has to outlive their
    // use.
    Host host(from);
    CORVIMgr& manager = host.Manager();
    const LoadReport& report = host.Report();
    RefuseLosses(report);

    // Of a project without timelines the manager has kept the media.
    const HRESULT captured = report.projectType == ProjectType_Legacy ? manager.NewLegacyProject()
                                                                      : CaptureTimelines(manager, report);
    Require(captured, "cannot capture the project");
    if (captured == S_FALSE) {
        throw std::runtime_error("nothing saved, since a track or a clip would be lost");
    }
    HandBackTheRest(manager, report);
    Require(manager.SaveProjectFile(WidePath(to).c_str()), "cannot write " + to.string());

    // Notices do not hold up a save, unlike missing media and lost clips. They are printed only
    // once the file has been written.
    for (const std::string& notice : report.notices) {
        out << "Note: " << notice << '\n';
    }
    out << "Saved " << Printable(to.string()) << '\n';
}

}  // namespace orvi::example
