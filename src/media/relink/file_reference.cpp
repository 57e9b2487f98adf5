/*
 * Works out where a single file goes: while packed, the answer comes from the host through the
 * relinker, otherwise from the base folder. RelocateFileReference and RelocateLooseFile make that
 * choice; RelinkMedium and LocateIfMissing put their question to the host in either case. The
 * collect folder is state on the host's side, so a file that enters one has to leave it before the
 * next file is handed over.
 */
#include "media/relink/file_reference.h"

#include <algorithm>

#include "media/relink/base_folder.h"
#include "media/search/search_index.h"
#include "platform/file_system.h"
#include "platform/path.h"
#include "project/media_path.h"

namespace orvi {
namespace {

constexpr TextView kDescribedExtensions[] = {u".fbx", u".xml", u".bin"};
constexpr TextView kDescriptionSuffix = u"_desc.xml";

/// The "|NNNN" that the path of a multi-program file ends in; empty for any other path.
TextView TitleSuffixOf(TextView path) {
    // One bar and four more characters: "a.ts|0012" gives "|0012". The result is a view into
    // `path` and lives no longer than that text.
    constexpr std::size_t kLength = 5;
    const TextView suffix = path.substr(SplitProgramSuffix(path).file.size());
    return suffix.size() == kLength && IsMultiProgramFile(path) ? suffix : TextView();
}

Text CollectFile(MediaContext& context, TextView path) {
    // With nobody to decline the file, the project keeps it.
    if (!context.host.HasCallback()) {
        return Text(path);
    }
    if (const std::optional<Text> subFolder = FindIndexedMedia(path)) {
        context.relinker.EnterCollectFolder(*subFolder);
    }
    // A declined file gives an empty path, while one accepted without a new path gives its bare
    // name.
    return context.relinker.RelinkOrFileName(HostCallback_RelinkFile, path).value_or(Text());
}

}  // namespace

std::optional<Text> RelinkMedium(Relinker& relinker, HostCallbackCode code, TextView path) {
    const TextView suffix = TitleSuffixOf(path);
    std::optional<Text> relinked = relinker.RelinkOrFileName(code, path.substr(0, path.size() - suffix.size()));
    if (relinked) {
        relinked->append(suffix);
    }
    return relinked;
}

std::optional<Text> LocateIfMissing(Relinker& relinker, TextView path) {
    if (!IsFullFilePath(path) || PathExists(path)) {
        return std::nullopt;
    }
    Text located = relinker.LocateMissingFile(path);
    return located.empty() ? std::nullopt : std::optional(std::move(located));
}

Text RelocateFileReference(MediaContext& context, TextView path) {
    // Leaving first keeps a folder that an earlier file entered from applying to this one.
    context.relinker.LeaveCollectFolder();
    Text relocated;
    if (!path.empty()) {
        relocated =
            context.IsPacked() ? CollectFile(context, path) : UnpackedPath(context, NormalizeSeparators(path));
    }
    context.relinker.LeaveCollectFolder();
    return relocated;
}

void RelocateCompanionDescFile(MediaContext& context, TextView path) {
    const auto isExtension = [&](TextView extension) { return HasExtension(path, extension); };
    if (!context.IsPacked() || std::ranges::none_of(kDescribedExtensions, isExtension)) {
        return;
    }
    // "C:\m\car.fbx" leads to "C:\m\car_desc.xml". The path that the host gives for it is dropped,
    // as the caller has nowhere to store it.
    const Text description = Concat(DriveAndFolderOf(path), SplitPath(path).stem, kDescriptionSuffix);
    if (PathExists(description)) {
        RelocateFileReference(context, description);
    }
}

Text RelocateLooseFile(MediaContext& context, TextView path) {
    if (path.empty()) {
        return {};
    }
    if (context.IsPacked()) {
        return context.relinker.HandOver(path).value_or(Text(path));
    }
    return IsRelativePath(path) ? JoinPath(context.folders.base, path) : InBaseFolder(context, path);
}

}  // namespace orvi
