/*
 * Runs a script through the template host module so that the caller's rules can replace the paths
 * in it. The steps depend on their order: rewriting for a folder and setting the output format
 * come before the script is loaded, then its objects are visited, and the result is read back
 * while the script is still open. Pictures and single files are changed object by object, whereas
 * a file list is exchanged as a whole. The outcome tells a refused script from one whose result
 * could not be fetched.
 */
#include "media/scripts/script_walk.h"

#include <utility>
#include <vector>

#include "base/scope_exit.h"
#include "media/scripts/module_data.h"

namespace orvi {
namespace {

using Outcome = WalkedScript::Outcome;

constexpr RECT kOutputBounds{0, 0, 320, 320};

/// The script itself when the module does not rewrite it.
Text RebaseScript(TemplateHost& host, const Text& script, const Text& folder) {
    // Failure and an empty answer both lead to the original script, so a rebase that fails does
    // not stop the walk.
    const std::optional<Bytes> rebased = ReadModuleBuffer([&](void* buffer, std::uint32_t* size) {
        return host.RebaseScript(script.c_str(), folder.c_str(), buffer, size);
    });
    return rebased ? TerminatedScript(*rebased) : script;
}

void SetOutputFormat(TemplateHost& host, AspectRatio aspect) {
    RECT frame = kOutputBounds;
    FitRectToAspect(frame, kOutputBounds, aspect, false);
    // Only the size of the fitted frame counts, not its position: a top of 70 and a bottom of 250
    // give a height of 180.
    const TemplateOutputFormat format{.dwWidth = static_cast<std::uint32_t>(frame.right - frame.left),
                                      .dwHeight = static_cast<std::uint32_t>(frame.bottom - frame.top),
                                      .dwAspectX = aspect.x,
                                      .dwAspectY = aspect.y};
    host.InitOutputFormat(&format);
    host.SetOutputFormat(&format);
}

// A new file may make the module place the picture afresh, so its rectangle is put back.
void WalkPicture(TemplateObject& object, const ScriptRules& rules) {
    RECT place{};
    object.GetRect(&place);
    TemplateFileRecord record;
    if (Failed(object.GetFileRecord(&record))) {
        return;
    }
    if (const TextView path = ReadField(record.szPath); !path.empty()) {
        WriteField(record.szPath, rules.picture(path));
    }
    object.SetFileRecord(&record);
    // A rectangle that was empty, or that GetRect did not fill in, is not written back.
    if (place.right > place.left && place.bottom > place.top) {
        object.SetRect(&place);
    }
}

void WalkSingleFile(TemplateObject& object, const ScriptRules& rules) {
    ListedFile file;
    if (Failed(object.GetFilePath(0, &file)) || ReadField(file.szPath).empty()) {
        return;
    }
    // Nothing from the rule leaves the object untouched.
    if (const std::optional<Text> path = rules.singleFile(ReadField(file.szPath))) {
        object.SetFilePath(0, FieldText(*path).c_str());
    }
}

void WalkFileList(TemplateHost& host, TemplateObjectKind kind, const ScriptRules& rules) {
    const bool extended = rules.listsPackedFiles && kind == TemplateObjectKind::FileListEx;
    const std::vector<ListedFile> files = ReadModuleFileList([&](ListedFile* list, std::int32_t* count) {
        return Succeeded(extended ? host.GetFileListEx(list, count) : host.GetFileList(list, count));
    });

    std::vector<TemplateFilePair> pairs;
    for (const ListedFile& file : files) {
        // Every listed file gets a pair, even one that the rule leaves out or whose path is empty.
        // Three files with the second left out send three pairs, the second with nothing written
        // to it.
        TemplateFilePair& pair = pairs.emplace_back();
        const TextView oldPath = ReadField(file.szPath);
        if (const auto newPath = oldPath.empty() ? std::nullopt : rules.listedFile(oldPath, kind)) {
            WriteField(pair.szOldPath, oldPath);
            WriteField(pair.szNewPath, *newPath);
        }
    }
    if (rules.endOfList) {
        rules.endOfList();
    }
    host.SetFileList(pairs.data(), static_cast<std::int32_t>(pairs.size()));
}

void WalkObjects(TemplateHost& host, const ScriptRules& rules) {
    const std::int32_t count = CheckedCount(host.GetObjectCount());
    for (std::int32_t index = 0; index < count; ++index) {
        TemplateObjectKind kind{};
        TemplateObject* object = nullptr;
        if (Failed(host.GetObject(index, &kind, &object))) {
            continue;
        }
        // A list is exchanged through the host, so no object is needed, and the walk ends with it:
        // later objects are not visited.
        if (kind == TemplateObjectKind::FileList || kind == TemplateObjectKind::FileListEx) {
            // The list is that of the whole script.
            WalkFileList(host, kind, rules);
            return;
        }
        if (object != nullptr && kind == TemplateObjectKind::Picture) {
            WalkPicture(*object, rules);
        } else if (object != nullptr && kind == TemplateObjectKind::SingleFile && rules.singleFile) {
            WalkSingleFile(*object, rules);
        }
    }
}

WalkedScript ReadScriptBack(TemplateHost& host) {
    const auto read = [&](void* buffer, std::uint32_t* size) { return host.GetScript(buffer, size, 0); };
    std::uint32_t size = 0;
    if (Failed(read(nullptr, &size))) {
        return {Outcome::Refused};
    }
    // A module that does not deliver what it has announced is no reason to lose the script.
    std::optional<Bytes> script = FillModuleBuffer(size, read);
    return script ? WalkedScript{Outcome::Rewritten, std::move(*script)} : WalkedScript{Outcome::NotRun};
}

}  // namespace

WalkedScript WalkScript(TemplateHost& host, ByteView script, const ScriptRules& rules) {
    Text text = TerminatedScript(script);
    if (rules.rebaseFolder) {
        text = RebaseScript(host, text, *rules.rebaseFolder);
    }
    if (rules.outputAspect) {
        SetOutputFormat(host, *rules.outputAspect);
    }
    // Success codes other than S_OK count as a refusal too.
    if (host.LoadScript(text.c_str(), 0) != S_OK) {
        return {Outcome::Refused};
    }
    // Set up only after a load that worked, and run after the return value is made, so the script
    // is still open while it is read back.
    const ScopeExit closing([&] { host.CloseScript(); });
    WalkObjects(host, rules);
    return ReadScriptBack(host);
}

}  // namespace orvi
