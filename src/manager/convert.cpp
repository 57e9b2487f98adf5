/*
 * Turns one project text into another in four variants, none of which builds a timeline. Convert
 * holds the frame they share: it reads the text into the workspace, reports the clips left out,
 * runs the passes it was given and writes the project out again. The variants differ in their
 * passes and in the order of these, and each one branches between old timelines and current ones.
 * The passes all work on the same media context and traits, so a change to the packing state
 * affects every pass after it.
 */
#include "manager/convert.h"

#include <optional>
#include <utility>

#include "base/scope_exit.h"
#include "host/budget_notice.h"
#include "legacy/upgrade/upgrade.h"
#include "media/library_fill.h"
#include "media/library_sources.h"
#include "media/media_check.h"
#include "media/relink/library_relink.h"
#include "media/relocate/timeline_files.h"
#include "media/search/search_index.h"
#include "project/document_reader.h"
#include "project/document_writer.h"

namespace orvi {
namespace {

/// A convert builds no timeline, so a clip that the reader left out stands where the project stores it: its
/// timeline's place among the TIMELINE elements and its track's among the TRACK elements. The text handed out
/// holds none of them.
void ReportLeftOutClips(const HostLink& host, const ProjectState& state) {
    for (const LeftOutClip& clip : state.leftOutClips) {
        host.ReportRejectedClip({.dwReason = RejectedClip_NotBuilt,
                                 .dwTimeline = clip.timeline,
                                 .dwTrack = clip.track,
                                 .cnsStart = clip.start});
    }
}

/// Reads the text, runs the passes over the project, and hands it out under the version that it came with.
template <class Passes>
HRESULT Convert(Workspace& work, TextView text, TextOutput output, Passes passes) {
    work.ResetProject();
    // Becomes true only when the text was parsed and the reader succeeded. If the read throws, the
    // assignment below never happens, so the scope exit still resets the project.
    bool read = false;
    {
        // What a read that ran out of memory made goes too.
        const ScopeExit unlessRead([&] {
            if (!read) {
                work.ResetProject();
            }
        });
        std::optional<XmlTree> tree = XmlTree::ParseText(text);
        read = tree && Succeeded(WithinBudget(work.host, [&] {
                   return ReadProjectDocument(work.state, work.host, std::move(*tree));
               }));
    }
    if (!read) {
        return E_FAIL;
    }
    // Installed only after a successful read, as a failed one has been reset already. It also runs
    // when a pass throws, and on the normal way out only after GetProjectXml has written the text
    // from the state.
    const ScopeExit finish([&] { work.FinishProject(); });
    ReportLeftOutClips(work.host, work.state);
    WithinBudget(work.host, [&] { passes(work.media, work.state.traits); });
    StartDocument(work.state, work.state.traits.version);
    return GetProjectXml(work.state, output.text, output.bytes);
}

// The old entries are freed first, so that the library holds just what the media sources give. The
// sources must therefore be built before this is called.
void RebuildLibraryFiles(MediaContext& media) {
    media.state.project.m_library.FreeMediaFileObjects();
    FillLibraryFromMediaSources(media);
}

// True for a value of exactly 1 that did not come from a document. A 1 that a document set gives
// false.
bool HostAskedToPack(const ProjectTraits& traits) {
    return traits.packed == 1 && !traits.packedByDocument;
}

}  // namespace

HRESULT ConvertProjectXml(Workspace& work, std::uint32_t pack, TextView text, TextOutput output) {
    return Convert(work, text, output, [&](MediaContext& media, ProjectTraits& traits) {
        // Declared before the passes, so the collect folder is cleared however they end.
        const ScopeExit stopCollecting([] { SetCollectFolder({}); });
        BuildMediaSources(media);
        // The sources above are built under the packing state that reading left. From here on the
        // caller's choice decides whether files are handed over or paths are moved.
        traits.SetPacked(pack);
        if (traits.IsPacked()) {
            HandOverLibraryFiles(media);
        }
        if (traits.HasOldTimelines()) {
            UpgradeOldTimelines(media);
        } else {
            RelocateTimelineFiles(media, work.engine);
        }
        RelinkLibraryMedia(media);
    });
}

HRESULT ReloadProjectFromXml(Workspace& work, TextView text, TextOutput output) {
    // BuildWholeProject sets this back to false once a build has reached the timelines.
    work.options.converted = true;
    return Convert(work, text, output, [](MediaContext& media, const ProjectTraits& traits) {
        BuildMediaSourcesForConversion(media);
        CheckMediaFilesForConversion(media);
        if (traits.HasOldTimelines()) {
            ConvertLegacyTimelines(media);
        } else {
            ValidateAllTimelines(media);
        }
        RebuildLibraryFiles(media);
    });
}

HRESULT FixUpProjectXml(Workspace& work, TextView text, TextOutput output) {
    work.options.converted = true;
    // Looks at the traits as they stand before this text is read, since Convert resets the project
    // and reads into the same state.
    if (HostAskedToPack(work.state.traits)) {
        return E_FAIL;
    }
    return Convert(work, text, output, [&](MediaContext& media, ProjectTraits& traits) {
        traits.SetPacked(0);
        // The library is relinked before the sources are built, the reverse of ConvertProjectXml.
        // The check and the rebuilt library come last, so they see the paths that the timeline
        // passes leave.
        RelinkLibraryMedia(media);
        BuildMediaSources(media);
        if (traits.HasOldTimelines()) {
            UpgradeOldProject(media);
        } else {
            FixUpTimelinesAfterLoad(media, work.engine);
        }
        CheckMediaFilesForConversion(media);
        RebuildLibraryFiles(media);
    });
}

HRESULT RelocateProjectXml(Workspace& work, TextView text, TextOutput output) {
    if (HostAskedToPack(work.state.traits)) {
        return E_FAIL;
    }
    // Lighter than FixUpProjectXml: it adds image sources only, and neither checks the media files
    // nor rebuilds the library's file entries.
    return Convert(work, text, output, [&](MediaContext& media, ProjectTraits& traits) {
        traits.SetPacked(0);
        RelinkLibraryMedia(media);
        AddImageSources(media);
        if (traits.HasOldTimelines()) {
            UpgradeOldProject(media);
        } else {
            RelocateTimelineFiles(media, work.engine);
        }
    });
}

}  // namespace orvi
