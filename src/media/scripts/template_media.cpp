/*
 * Supplies the rules that decide what becomes of each path in a template or style script, and
 * starts the walks that apply them. The public functions choose the rules, in several cases by
 * whether the project is packed, and the walk calls them for pictures, listed files and single
 * files. Only RebaseTemplateMedia does without a host callback. The rules share the relinker,
 * whose collect folder and abort state carry over from one file to the next. They hold references,
 * so they are built and used within a single call.
 */
#include "media/scripts/template_media.h"

#include <optional>
#include <utility>

#include "media/relink/base_folder.h"
#include "media/scripts/script_walk.h"
#include "media/search/search_index.h"
#include "platform/file_system.h"
#include "platform/path.h"

namespace orvi {
namespace {

Text NonEmptyOr(Text path, TextView otherwise) {
    return path.empty() ? Text(otherwise) : std::move(path);
}

/// The candidate when it exists or the host knows no better.
Text AskIfMissing(Relinker& relinker, const Text& candidate) {
    if (PathExists(candidate) || !relinker.TakesQuestions()) {
        return candidate;
    }
    return NonEmptyOr(relinker.LocateMissingFile(candidate), candidate);
}

/// The candidate when it exists or the search folders hold no file for `path`.
Text SearchIfMissing(TextView candidate, TextView path) {
    // The two may differ: the candidate is tested for existence, while `path` gives the name to
    // search for.
    return PathExists(candidate) ? Text(candidate) : NonEmptyOr(FindByFileName(path), candidate);
}

/// Asks once. A file that the host gives up gets the path that it passed, if it is listed, and else none; one
/// that it fails to find keeps its own.
Text AskOnce(Relinker& relinker, TextView path, TemplateObjectKind kind) {
    // After an abort the host is asked nothing more, and the remaining files keep their paths.
    if (relinker.IsAborted()) {
        return Text(path);
    }
    Relinker::LocateAnswer answer = relinker.AskWhereFileIs(path);
    if (!answer.lookAgain) {
        return kind == TemplateObjectKind::Picture ? Text() : std::move(answer.path);
    }
    return PathExists(answer.path) ? std::move(answer.path) : Text(path);
}

Text HandOverOrKeep(Relinker& relinker, TextView path) {
    return relinker.HandOver(path).value_or(Text(path));
}

/// A single file of a project that has moved.
std::optional<Text> MoveSingleFile(const MediaContext& context, TextView path) {
    if (IsIndexedMedia(path) || PathExists(path)) {
        return std::nullopt;
    }
    return InBaseFolder(context, path);
}

// The rules of each walk. They refer to the context, and so must not outlive it.

ScriptRules HandOverRules(Relinker& relinker) {
    // A capture of a reference parameter refers to the relinker itself, which outlives this
    // function; a captured local or by-value parameter would not.
    return {
        .picture = [&](TextView path) { return HandOverOrKeep(relinker, path); },
        .listedFile = [&](TextView path, TemplateObjectKind) { return HandOverOrKeep(relinker, path); },
    };
}

ScriptRules FindMissingRules(Relinker& relinker) {
    const auto picture = [&](TextView path) {
        return relinker.SkipsMissing() || PathExists(path)
                   ? Text(path)
                   : AskOnce(relinker, path, TemplateObjectKind::Picture);
    };
    const auto listedFile = [&](TextView path, TemplateObjectKind kind) {
        // The template host reads a zipped file by itself.
        if (PathExists(path) || ZipHoldsFile(path)) {
            return Text(path);
        }
        // Indexed media are only searched for here, never asked about, and keep their path if the
        // search finds nothing.
        if (IsIndexedMedia(path)) {
            return SearchIfMissing(path, path);
        }
        // An empty text is not the same as nothing: the list gets a pair with the old path and an
        // empty new one, whereas nothing would leave the pair without either.
        return relinker.SkipsMissing() || FileNameOf(path).empty() ? Text() : AskOnce(relinker, path, kind);
    };
    return {.picture = picture, .listedFile = listedFile};
}

ScriptRules OpenPackageRules(MediaContext& context) {
    const auto picture = [&](TextView path) {
        return AskIfMissing(context.relinker, InBaseFolder(context, path));
    };
    // `picture` is copied, since the local does not live as long as the rules.
    const auto listedFile = [&context, picture](TextView path, TemplateObjectKind kind) {
        if (kind == TemplateObjectKind::FileList) {
            return IsIndexedMedia(path) ? SearchIfMissing(path, path) : picture(path);
        }
        const Text candidate = InBaseFolder(context, path);
        const bool asks = context.relinker.TakesQuestions() && !PathExists(candidate);
        // Unlike in the branch above, an empty answer from the host is used as it is, with no
        // return to the candidate.
        return asks ? context.relinker.LocateMissingFile(candidate) : candidate;
    };
    return {.rebaseFolder = context.folders.base, .picture = picture, .listedFile = listedFile};
}

ScriptRules MoveRules(const MediaContext& context) {
    const auto listedFile = [&](TextView path, TemplateObjectKind kind) {
        if (!IsIndexedMedia(path)) {
            return InBaseFolder(context, path);
        }
        // The search goes by the old path in both cases. For the FileList kind the old path is
        // also what is tested and kept as the fallback; other kinds use the place in the base
        // folder.
        return SearchIfMissing(kind == TemplateObjectKind::FileList ? Text(path) : InBaseFolder(context, path),
                               path);
    };
    return {
        .rebaseFolder = context.folders.base,
        .picture = [&](TextView path) { return InBaseFolder(context, path); },
        .listedFile = listedFile,
        .singleFile = [&](TextView path) { return MoveSingleFile(context, path); },
    };
}

void RegisterImage(MediaContext& context, TextView path, RegisterImages registerImages) {
    if (registerImages == RegisterImages::Yes) {
        context.Library().FindOrAddImageObject(path, context.IsPacked());
    }
}

std::optional<Text> PackListedFile(MediaContext& context, TextView path, RegisterImages registerImages,
                                   Text* firstSubFolder) {
    // The folder entered for one file stays open on return, so it is left here before the next
    // file and by `endOfList` after the last.
    context.relinker.LeaveCollectFolder();
    const Text file = ResolveZippedMedia(path);
    if (!IsValidFile(file)) {
        return std::nullopt;
    }
    const std::optional<Text> subFolder = FindIndexedMedia(file);
    if (subFolder) {
        context.relinker.EnterCollectFolder(*subFolder);
        // Only the first sub-folder is kept: files from A and then B leave A. The caller's text
        // has to be empty at the start for that.
        if (firstSubFolder != nullptr && firstSubFolder->empty()) {
            *firstSubFolder = *subFolder;
        }
    }
    const std::optional<Text> relinked = context.relinker.AskToRelink(HostCallback_RelinkFile, file);
    // Indexed media, and files for which the host gives no path, are not registered.
    if (relinked && !subFolder) {
        RegisterImage(context, file, registerImages);
    }
    // A declined file keeps the path from the script, not the resolved one.
    return NonEmptyOr(relinked.value_or(Text()), path);
}

ScriptRules PackRules(MediaContext& context, RegisterImages registerImages, Text* firstSubFolder) {
    const auto listedFile = [=, &context](TextView path, TemplateObjectKind) {
        return PackListedFile(context, path, registerImages, firstSubFolder);
    };
    // It keeps its path, of which only the file name counts when the package is opened.
    const auto singleFile = [=, &context](TextView path) -> std::optional<Text> {
        if (!IsIndexedMedia(path)) {
            context.relinker.HandOver(path);
            RegisterImage(context, path, registerImages);
        }
        return std::nullopt;
    };
    return {
        .listsPackedFiles = true,
        .picture = [&](TextView path) { return HandOverOrKeep(context.relinker, path); },
        .listedFile = listedFile,
        .endOfList = [&] { context.relinker.LeaveCollectFolder(); },
        .singleFile = singleFile,
    };
}

Text FixUpListedFile(MediaContext& context, TextView path, TextView subFolder) {
    if (IsValidFile(path)) {
        return Text(path);
    }
    const Text candidate = InBaseFolder(context, path, subFolder);
    // The sub-folder is only that of the script's first indexed file. The host has packed the others where
    // their relative paths say, or in the base folder.
    const bool namesItsFolder = IsRelativePath(path) && FileNameOf(path) != path;
    // The places are tried in this order. For `x\a.png` the first is its own relative place under
    // the base folder; plain `a.png` names no folder, so its first place is blank.
    for (const Text& place :
         {namesItsFolder ? UnderBaseFolder(context, path) : Text(), candidate, InBaseFolder(context, path)}) {
        if (IsFile(place)) {
            return place;
        }
    }
    // Either the new path or the old one may hold the name of an indexed folder.
    const Text indexed = SearchIfMissing(candidate, candidate);
    // The old path is searched for only if the new one led to no existing file, and the host is
    // asked last.
    return AskIfMissing(context.relinker, SearchIfMissing(indexed, path));
}

ScriptRules FixUpRules(MediaContext& context, TextView subFolder) {
    const auto singleFile = [&](TextView path) -> std::optional<Text> {
        if (!context.IsPacked()) {
            return MoveSingleFile(context, path);
        }
        return IsIndexedMedia(path) ? std::nullopt : context.relinker.HandOver(path);
    };
    // The list rule copies `subFolder`, a parameter that ends with this function. The text that
    // the view refers to must still live until the walk is over.
    return {
        .rebaseFolder = PackSubFolder(context, subFolder),
        .picture = [&](TextView path) { return AskIfMissing(context.relinker, InBaseFolder(context, path)); },
        .listedFile = [=, &context](TextView path,
                                    TemplateObjectKind) { return FixUpListedFile(context, path, subFolder); },
        .singleFile = singleFile,
    };
}

// Without a template host the result is a default WalkedScript and no rule is called.
WalkedScript Walk(MediaContext& context, ByteView script, const ScriptRules& rules) {
    TemplateHost* host = context.modules.EnsureTemplateHost();
    return host != nullptr ? WalkScript(*host, script, rules) : WalkedScript();
}

WalkedScript WalkWithHost(MediaContext& context, ByteView script, const ScriptRules& rules) {
    return context.host.HasCallback() ? Walk(context, script, rules) : WalkedScript();
}

}  // namespace

WalkedScript RelinkTemplateMedia(MediaContext& context, ByteView script) {
    return WalkWithHost(
        context, script,
        context.IsPacked() ? HandOverRules(context.relinker) : FindMissingRules(context.relinker));
}

WalkedScript RebaseTemplateMedia(MediaContext& context, ByteView script) {
    // Outside a package nothing is walked. No callback is required, since these rules ask only
    // when the relinker takes questions.
    return context.IsPacked() ? Walk(context, script, OpenPackageRules(context)) : WalkedScript();
}

WalkedScript RelocateTemplateMedia(MediaContext& context, ByteView script, RegisterImages registerImages,
                                   Text* subFolder) {
    return WalkWithHost(
        context, script,
        context.IsPacked() ? PackRules(context, registerImages, subFolder) : MoveRules(context));
}

WalkedScript RelinkTemplateMediaForProject(MediaContext& context, ByteView script, TextView subFolder) {
    ScriptRules rules = FixUpRules(context, subFolder);
    // Only this walk sets a shape, so here the module gets the project's aspect before it loads
    // the script.
    rules.outputAspect = context.state.traits.aspect;
    return WalkWithHost(context, script, rules);
}

WalkedScript RelocateStyleScriptMedia(MediaContext& context, ByteView script) {
    ScriptRules rules =
        context.IsPacked() ? PackRules(context, RegisterImages::Yes, nullptr) : MoveRules(context);
    // Only the moving rules bring a rebase folder; the packing rules have none. Without
    // `singleFile` the walk passes single files by.
    rules.rebaseFolder.reset();
    rules.singleFile = nullptr;
    return WalkWithHost(context, script, rules);
}

WalkedScript RelinkStyleScriptMedia(MediaContext& context, ByteView script) {
    // Unlike in RelocateStyleScriptMedia, the rules stay whole: the script is rebased and single
    // files are treated.
    return WalkWithHost(context, script, FixUpRules(context, {}));
}

}  // namespace orvi
