/*
 * Treats the files that a template clip names in three places: its script, its blocks of user data
 * and, for a style, the resource of its 3D scene. The user data type decides which of these are
 * walked. RelocateTemplateFiles packs or moves, ValidateTemplateFiles asks for missing files, and
 * FixUpTemplateFiles does both for a moved project. Scripts are rewritten by other modules and
 * come back as a WalkedScript, which the clip takes over under conditions that differ from pass to
 * pass.
 */
#include "media/relocate/template_files.h"

#include <optional>
#include <utility>

#include "base/base64.h"
#include "base/task_memory.h"
#include "media/relink/base_folder.h"
#include "media/relink/file_reference.h"
#include "media/scripts/module_data.h"
#include "media/scripts/slide_show_media.h"
#include "media/scripts/template_media.h"
#include "orvi/engine/user_data.h"
#include "platform/path.h"

namespace orvi {
namespace {

constexpr TextView kEntryPathKey = u"ORVI_QPL_USERDATA_FILEPATH";
constexpr TextView kSlideShowKey = u"ORVI_QPL_USERDATA_SCRIPT_BUFFER";
constexpr TextView kSlideShowSizeKey = u"ORVI_QPL_USERDATA_SCRIPT_BUFFER_SIZE";

bool HasType(const ORVI_CLIP_Template& clip, EngineUserDataType type) {
    return clip.m_nUserDataType == static_cast<std::int32_t>(type);
}

bool IsStyle(const ORVI_CLIP_Template& clip) {
    return HasType(clip, EngineUserDataType::QplTemplate);
}

bool IsTitleOrParticle(const ORVI_CLIP_Template& clip) {
    return HasType(clip, EngineUserDataType::Title) || HasType(clip, EngineUserDataType::Particle);
}

/// Calls `treat(Text&)` for each file that a block of user data names.
template <class Treat>
void ForEachFile(ORVI_CLIP_EXTRA_DATA_EX& block, Treat treat) {
    // Only two keys count as files, and empty values are passed over. `treat` gets the stored
    // value itself, so assigning to it changes the clip.
    for (ORVI_PARAM_EX& param : block.m_params) {
        if ((param.m_szName == kOriginalFileNameKey || param.m_szName == kEntryPathKey) &&
            !param.m_szValue.empty()) {
            treat(param.m_szValue);
        }
    }
}

/// Whether the stored size of a slide show is set from its script when no slide has moved.
enum class SlideShowSize : bool { KeptUnlessMoved, FromScript };

void RelinkSlideShow(MediaContext& context, ORVI_CLIP_EXTRA_DATA_EX& block, TextView folder,
                     SlideShowSize sizeRule = SlideShowSize::KeptUnlessMoved) {
    ORVI_PARAM_EX* script = FindParam(block.m_params, kSlideShowKey);
    ORVI_PARAM_EX* size = FindParam(block.m_params, kSlideShowSizeKey);
    // Script and size belong together; with either missing, the block is left as it is.
    if (script == nullptr || size == nullptr) {
        return;
    }
    Bytes slides = Base64Decode(script->m_szValue);
    std::optional<Bytes> relinked = RelinkSlideShowMedia(context, slides, folder);
    if (relinked) {
        script->m_szValue = Base64Encode(*relinked);
        // The new script replaces the old one before the size is taken. `relinked` still tests
        // true after the move, because moving out of the value does not empty the optional.
        slides = std::move(*relinked);
    }
    if (relinked || sizeRule == SlideShowSize::FromScript) {
        // Counts the decoded bytes, not the Base64 text: a script of 300 bytes is stored as 400
        // characters with size 300.
        size->SetUIntValue(static_cast<std::uint32_t>(slides.size()));
    }
}

/// Takes whatever a walk has left: nothing, when the module refused the script.
void TakeScript(ORVI_CLIP_Template& clip, WalkedScript walked) {
    if (walked.HasRun()) {
        clip.m_script = std::move(walked.script);
    }
}

// Stricter than TakeScript: a script that ran without a change is not copied back.
void TakeScriptIfRewritten(ORVI_CLIP_Template& clip, WalkedScript walked) {
    if (walked.IsRewritten()) {
        clip.m_script = std::move(walked.script);
    }
}

/// The resource file of the script that the scene has loaded, or an empty text.
Text ResourcePathOf(Scene3D& scene) {
    ListedFile file;
    return scene.GetResourcePath(&file) ? Text(ReadField(file.szPath)) : Text();
}

void CollectStyleResource(MediaContext& context, const ORVI_CLIP_Template& clip) {
    Scene3D* scene = context.modules.Ensure3DScene();
    // The scene knows the resource only after loading the script. The host's new path is not
    // written back to the clip.
    if (scene != nullptr && scene->LoadScript(TerminatedScript(clip.m_script).c_str())) {
        if (const Text resource = ResourcePathOf(*scene); !resource.empty()) {
            context.relinker.HandOver(resource);
        }
    }
}

void MoveStyleResource(MediaContext& context, ORVI_CLIP_Template& clip) {
    Scene3D* scene = context.modules.Ensure3DScene();
    // Editing is switched on before the script is loaded; if either step fails, the clip's script
    // stays unchanged.
    if (scene == nullptr || !scene->SetOption(Scene3D::kOptionEditScript, 1) ||
        !scene->LoadScript(TerminatedScript(clip.m_script).c_str())) {
        return;
    }
    if (const Text resource = ResourcePathOf(*scene); !resource.empty()) {
        scene->SetResourcePath(FieldText(InBaseFolder(context, resource)).c_str());
    }

    char16_t* text = nullptr;
    std::uint32_t size = 0;
    const bool written = scene->GetScript(&text, &size);
    // Takes ownership of the text before any check, so it is released even when the call failed or
    // the size is rejected.
    const TaskMemory<char16_t> script(text);
    // Empty or oversized text is ignored and leaves the clip with the script it had.
    if (written && script != nullptr && size > 0 && size <= kMaxModuleBufferSize) {
        clip.m_script = ToBytes(ViewOf(script.get(), size));
    }
}

void RelocateTemplateBuffer(MediaContext& context, ORVI_CLIP_Template& clip) {
    // Older projects keep their script untouched in this pass.
    if (context.state.traits.since0500) {
        TakeScript(clip,
                   RelocateTemplateMedia(context, clip.m_script, RegisterImages::No, &clip.m_szSubFolderPath));
    }
}

void RebaseTemplateBuffer(MediaContext& context, ORVI_CLIP_Template& clip) {
    TakeScriptIfRewritten(clip, RelinkTemplateMediaForProject(context, clip.m_script, clip.m_szSubFolderPath));
}

bool RelocateStyleFiles(MediaContext& context, ORVI_CLIP_Template& clip) {
    if (context.IsPacked()) {
        // Comes before the script is walked, so that the resource is looked up from the script as
        // stored.
        CollectStyleResource(context, clip);
    }
    if (context.state.traits.since0500) {
        WalkedScript walked = RelocateStyleScriptMedia(context, clip.m_script);
        // Read before `walked` is moved away. A refusal still lets TakeScript store a script that
        // has run, but ends the work before the extra data is touched.
        const bool refused = walked.IsRefused();
        TakeScript(clip, std::move(walked));
        if (refused) {
            return false;
        }
    }
    for (ORVI_CLIP_EXTRA_DATA_EX& block : clip.m_extraData) {
        if (context.IsPacked()) {
            ForEachFile(block, [&](Text& path) {
                // If the host declines, the old path stays; if it accepts without naming one, the
                // bare file name is stored.
                path = context.relinker.RelinkOrFileName(HostCallback_RelinkMediaFile, path).value_or(path);
            });
        } else {
            ForEachFile(block, [&](Text& path) { path = InBaseFolder(context, path); });
            RelinkSlideShow(context, block, context.folders.base);
        }
    }
    return true;
}

void ValidateStyleFiles(MediaContext& context, ORVI_CLIP_Template& clip) {
    // The order matters: MoveStyleResource loads the clip's script, so it has to see the one with
    // the relinked media.
    TakeScriptIfRewritten(clip, RelinkStyleScriptMedia(context, clip.m_script));
    MoveStyleResource(context, clip);
    for (ORVI_CLIP_EXTRA_DATA_EX& block : clip.m_extraData) {
        ForEachFile(block, [&](Text& path) {
            // With base "E:\new", "D:\old\a.jpg" becomes "E:\new\a.jpg". If nothing lies there the
            // host is asked, and without an answer the new path is stored all the same.
            const Text candidate = InBaseFolder(context, path);
            path = LocateIfMissing(context.relinker, candidate).value_or(candidate);
        });
        RelinkSlideShow(context, block, context.folders.base);
    }
}

}  // namespace

bool RelocateTemplateFiles(MediaContext& context, ORVI_CLIP_Template& clip) {
    if (IsStyle(clip)) {
        return RelocateStyleFiles(context, clip);
    }
    if (IsTitleOrParticle(clip)) {
        RelocateTemplateBuffer(context, clip);
    }
    return true;
}

void ValidateTemplateFiles(MediaContext& context, ORVI_CLIP_Template& clip) {
    // An empty script ends the check here, and the extra data is not looked at either.
    if (clip.m_script.empty()) {
        return;
    }
    if (context.state.traits.since0500) {
        if (WalkedScript walked = RelinkTemplateMedia(context, clip.m_script); !walked.script.empty()) {
            clip.m_script = std::move(walked.script);
        }
    }

    // The slides are expected where the host has found the first of the clip's files.
    std::optional<Text> newFolder;
    for (ORVI_CLIP_EXTRA_DATA_EX& block : clip.m_extraData) {
        ForEachFile(block, [&](Text& path) {
            if (std::optional<Text> located = LocateIfMissing(context.relinker, path)) {
                path = std::move(*located);
                // Evaluated after `path` has its new value, and a folder already found is kept. It
                // also carries over to later blocks: if the second of three blocks has the first
                // located file, the slide shows of the second and third are relinked, while the
                // first block is left alone.
                newFolder = newFolder.value_or(Text(DriveAndFolderOf(path)));
            }
        });
        // A stored size that disagrees with the script would cut it short when the clip is built.
        if (newFolder) {
            RelinkSlideShow(context, block, *newFolder, SlideShowSize::FromScript);
        }
    }
}

// Titles and particles have just their script rebased, with no question to the host from here;
// other types pass through unchanged.
void FixUpTemplateFiles(MediaContext& context, ORVI_CLIP_Template& clip) {
    if (IsStyle(clip)) {
        ValidateStyleFiles(context, clip);
    } else if (IsTitleOrParticle(clip)) {
        RebaseTemplateBuffer(context, clip);
    }
}

}  // namespace orvi
