#include "media/media_check.h"

#include <iterator>

#include "media/media_entry.h"
#include "media/media_probe.h"
#include "media/scripts/template_media.h"
#include "platform/file_system.h"
#include "project/media_path.h"

namespace orvi {
namespace {

constexpr std::uint32_t kSilentAudioSubtype = 1;

// The parameter of the callbacks that ask about a missing file.
constexpr std::uint32_t kMissing = 0;

enum class Verdict { Keep, Drop };

bool FileIsThere(const MediaContext& context, const ORVI_MEDIA_SOURCE& source) {
    return PathExists(SplitProgramSuffix(source.m_szPath).file, &context.listings);
}

Verdict ConfirmMedia(const HostLink& host, const ORVI_MEDIA_SOURCE& source) {
    const bool refused =
        host.HasCallback() && host.SendNumber(HostCallback_ConfirmMedia, source.m_types.dwVideoSubtype) == 0;
    return refused ? Verdict::Drop : Verdict::Keep;
}

/// Probes the file that the host has answered with, and says whether that settles the question. The media of a
/// binary project have no stored kind to go by.
bool ProbeAnswer(MediaContext& context, ORVI_MEDIA_SOURCE& source, std::uint32_t storedKind) {
    return ProbeMediaFile(context, source.m_szPath, source) ||
           (!context.state.traits.legacyBinary && source.m_types.dwKind == storedKind);
}

void NoteOldPath(MediaContext& context, TextView oldPath, const ORVI_MEDIA_SOURCE& source) {
    if (context.state.traits.legacyBinary) {
        context.sources.AddRelinkedPath(oldPath, source);
    }
}

// The check of a load.

/// True when the host's answers have led to a file.
bool AskForMedium(MediaContext& context, ORVI_MEDIA_SOURCE& source) {
    const std::uint32_t storedKind = source.m_types.dwKind;
    const auto asking = context.relinker.AskingAbout(source);
    ORVI_MEDIA_ENTRY entry = EntryDescribing(source);
    while (source.m_bAsk && context.relinker.TakesQuestions() &&
           context.host.SendMediaEntry(HostCallback_MediaMissing, kMissing, entry) != 0) {
        if (ProbeAnswer(context, source, storedKind)) {
            return FileIsThere(context, source);
        }
    }
    source.m_bAsk = false;
    return false;
}

void CheckMissingMedium(MediaContext& context, ORVI_MEDIA_SOURCE& source) {
    if (context.relinker.SkipsMissing()) {
        source.m_bAsk = source.m_bProbed = false;
    } else if (source.m_bAsk) {
        const FieldText oldPath = source.m_szPath;
        source.m_bProbed = AskForMedium(context, source);
        // Instead of naming another file the host may have brought this one back, say by mounting its disk.
        source.m_bExists = source.m_bProbed && !source.m_bLocated;
        NoteOldPath(context, oldPath, source);
    }
}

Verdict CheckMedium(MediaContext& context, ORVI_MEDIA_SOURCE& source) {
    source.m_bExists = false;
    // A medium that names no file is missing, and there is nothing to ask about.
    if (context.NamesNoFile(source.m_szPath)) {
        source.m_bProbed = false;
        return Verdict::Keep;
    }
    if (HasFakeImagePrefix(source.m_szPath)) {
        source.m_bProbed = true;
        return Verdict::Keep;
    }
    const bool isPlaceholder = source.m_szPath == kAudioDummy;
    if (isPlaceholder) {
        source.m_types.dwAudioSubtype = kSilentAudioSubtype;
    }
    if (!FileIsThere(context, source)) {
        CheckMissingMedium(context, source);
        return Verdict::Keep;
    }

    source.m_bExists = true;
    // A binary project stores no kinds, and without one the host would be told neither the type nor the scenes.
    source.m_bProbed = context.state.traits.legacyBinary ? ProbeMediaFile(context, source.m_szPath, source)
                                                         : ProbeIfIncomplete(context, source);
    if (isPlaceholder || !ReportMediaSource(context.host, source)) {
        return Verdict::Keep;
    }
    source.m_bProbed |= ProbeMediaFile(context, source.m_szPath, source);
    return ConfirmMedia(context.host, source);
}

// The check of a convert.

/// Also takes the file of the same name beside the project. A fake image is one of the fake-image folder by
/// now.
bool IsMediaSourceAvailable(const MediaContext& context, ORVI_MEDIA_SOURCE& source) {
    if (HasFakeImagePrefix(source.m_szPath) || FileIsThere(context, source)) {
        return true;
    }
    const TextView path = source.m_szPath;
    const TextView file = SplitProgramSuffix(path).file;
    const Text beside = GetFileBesideProject(context.folders.projectFile, file);
    if (!PathExists(beside, &context.listings)) {
        return false;
    }
    source.m_szPath = Concat(beside, path.substr(file.size()));
    return true;
}

Verdict AskForMediumInConversion(MediaContext& context, ORVI_MEDIA_SOURCE& source) {
    const std::uint32_t storedKind = source.m_types.dwKind;
    const auto asking = context.relinker.AskingAbout(source);
    ORVI_MEDIA_ENTRY entry = EntryNaming(source);
    while (context.relinker.TakesQuestions() &&
           context.host.SendMediaEntry(HostCallback_MediaSource, kMissing, entry) != 0) {
        // A skipped file keeps its place in the library with an empty path, for the clips that refer to it.
        const bool settled = ProbeAnswer(context, source, storedKind);
        if (ConfirmMedia(context.host, source) == Verdict::Drop) {
            return Verdict::Drop;
        }
        if (settled) {
            return Verdict::Keep;
        }
    }
    return Verdict::Drop;
}

Verdict CheckMediumForConversion(MediaContext& context, ORVI_MEDIA_SOURCE& source) {
    // Kept for the clips that refer to it, as the host left it. The load takes it for no file on the same
    // terms.
    if (context.NamesNoFile(source.m_szPath)) {
        source.m_bExists = source.m_bProbed = false;
        return Verdict::Keep;
    }
    if (source.m_szPath == kAudioDummy) {
        source.m_types.dwAudioSubtype = kSilentAudioSubtype;
        return Verdict::Keep;
    }
    const Verdict verdict = IsMediaSourceAvailable(context, source) ? ConfirmMedia(context.host, source)
                                                                    : AskForMediumInConversion(context, source);
    source.m_bExists = source.m_bProbed = verdict == Verdict::Keep;
    return verdict;
}

void RelinkLibraryTemplates(MediaContext& context) {
    context.Library().m_templates.EditEach([&](CORVITemplateObject& object) {
        const WalkedScript walked = RelinkTemplateMedia(context, TextToBytes(object.m_szScript));
        if (walked.HasRun()) {
            object.m_szScript = BytesToText(walked.script);
        }
    });
}

}  // namespace

void CheckMediaFiles(MediaContext& context) {
    MediaSourceTable& sources = context.sources;
    for (auto source = sources.begin(); source != sources.end() && !context.relinker.IsAborted();) {
        source = CheckMedium(context, *source) == Verdict::Keep ? std::next(source) : sources.Remove(source);
    }
    if (context.relinker.IsAborted()) {
        return;
    }
    for (const FieldText& name : sources.ExtraMedia()) {
        ReportExtraMedia(context.host, name);
    }
    context.host.CallHost(HostCallback_MediaCheckDone);
}

void CheckMediaFilesForConversion(MediaContext& context) {
    MediaSourceTable& sources = context.sources;
    for (auto source = sources.end(); source != sources.begin();) {
        --source;
        if (CheckMediumForConversion(context, *source) == Verdict::Drop) {
            source = sources.Remove(source);
        }
    }
    RelinkLibraryTemplates(context);
}

}  // namespace orvi
