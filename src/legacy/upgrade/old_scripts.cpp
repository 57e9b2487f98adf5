/*
 * Rewrites the file paths that old templates, titles and particles carry, both in clip user data
 * and inside their scripts. The upgrade functions send plain paths through NewPathOf and scripts
 * through RelocateTemplateMedia, while the RelinkLegacy functions go through LocateIfMissing and
 * RelinkTemplateMedia. Both groups share RelinkSlideShow and RewriteScripts, which store a script
 * together with its size, so the two values have to change together. All edits are made in place.
 */
#include "legacy/upgrade/old_scripts.h"

#include <algorithm>

#include "base/hex.h"
#include "legacy/build/picture_keys.h"
#include "legacy/build/slide_show_params.h"
#include "legacy/build/template_params.h"
#include "legacy/upgrade/original_files.h"
#include "media/relink/file_reference.h"
#include "media/scripts/slide_show_media.h"
#include "media/scripts/template_media.h"
#include "platform/path.h"
#include "project/media_path.h"

namespace orvi {
namespace {

constexpr TextView kScriptSizeParam = u"TEMPLATE_BUFFER_SIZE";

bool NamesFile(const ORVI_PARAM& param) {
    return param.m_szName == kOriginalFileParam || param.m_szName == kSlidePathParam;
}

// The slide show script is stored as hex text, but its size parameter counts the bytes before
// encoding: 10 bytes become 20 hex digits and a size of 10. A block that lacks either parameter is
// left alone, as is one for which RelinkSlideShowMedia gives no result.
void RelinkSlideShow(MediaContext& context, ORVI_CLIP_EXTRA_DATA& block, TextView folder) {
    ORVI_PARAM* script = FindParam(block.m_params, kSlideShowParam);
    ORVI_PARAM* size = FindParam(block.m_params, kSlideShowSizeParam);
    if (script == nullptr || size == nullptr) {
        return;
    }
    if (const std::optional<Bytes> relinked =
            RelinkSlideShowMedia(context, SlideScriptFromParams(block), folder)) {
        script->m_szValue = HexEncode(*relinked);
        size->SetUIntValue(static_cast<std::uint32_t>(relinked->size()));
    }
}

/// Replaces each script by what `walk(ByteView)` makes of it. Before version 500 scripts are no text, and stay.
template <class Walk>
void RewriteScripts(const MediaContext& context, std::vector<ORVI_EFFECT>& effects, Walk walk) {
    if (!context.state.traits.since0500) {
        return;
    }
    for (ORVI_EFFECT& effect : effects) {
        ORVI_PARAM* size = nullptr;
        for (ORVI_PARAM& param : effect.m_params) {
            if (param.m_szName == kScriptSizeParam) {
                // A script is rewritten only when its size parameter comes earlier in the same
                // effect. The pointer stays valid because the loop changes values but adds no
                // parameters.
                size = &param;
            } else if (param.m_szName == kScriptParam && size != nullptr) {
                // A walk that has not run leaves text and size as they were. An empty result is
                // stored with the size max(0, 2) = 2.
                if (const WalkedScript walked = walk(TextToBytes(param.m_szValue)); walked.HasRun()) {
                    param.m_szValue = BytesToText(walked.script);
                    // An empty script still has its terminator.
                    size->SetUIntValue(
                        static_cast<std::uint32_t>(std::max(walked.script.size(), sizeof(char16_t))));
                }
            }
        }
    }
}

}  // namespace

// Unlike the scripts in effects, this one has no size parameter to update.
void UpgradeTemplateObject(MediaContext& context, std::uint32_t id) {
    context.Library().m_templates.Edit(id, [&](CORVITemplateObject& object) {
        const WalkedScript walked =
            RelocateTemplateMedia(context, TextToBytes(object.m_szScript), RegisterImages::Yes);
        if (walked.HasRun()) {
            object.m_szScript = BytesToText(walked.script);
        }
    });
}

void UpgradeTemplateClip(MediaContext& context, ORVI_CLIP& clip) {
    for (ORVI_CLIP_EXTRA_DATA& block : clip.m_extraData) {
        for (ORVI_PARAM& param : block.m_params) {
            // A path that names no file is kept as stored, as nothing can be done with it.
            if (NamesFile(param) && !context.NamesNoFile(param.m_szValue)) {
                // Packed, a file that the host declines leaves an empty value here.
                param.m_szValue = NewPathOf(context, HostCallback_RelinkMediaFile, param.m_szValue);
            }
        }
        if (!context.IsPacked()) {
            RelinkSlideShow(context, block, context.folders.base);
        }
    }
}

void ConvertTemplateBuffer(MediaContext& context, std::vector<ORVI_EFFECT>& effects) {
    RewriteScripts(context, effects,
                   [&](ByteView script) { return RelocateTemplateMedia(context, script, RegisterImages::No); });
}

void RelinkLegacyTemplateClip(MediaContext& context, ORVI_CLIP& clip) {
    // The slides are expected where the host has found the first of the clip's files.
    std::optional<Text> newFolder;
    for (ORVI_CLIP_EXTRA_DATA& block : clip.m_extraData) {
        bool changed = false;
        for (ORVI_PARAM& param : block.m_params) {
            if (!NamesFile(param)) {
                continue;
            }
            if (std::optional<Text> located = LocateIfMissing(context.relinker, param.m_szValue)) {
                param.m_szValue = std::move(*located);
                // The value already holds the located path, so this is the new folder. The first
                // hit wins across all blocks: files located in D:\a and then in E:\b leave D:\a as
                // the folder.
                newFolder = newFolder.value_or(Text(DriveAndFolderOf(param.m_szValue)));
                changed = true;
            }
        }
        // The flag is set only after newFolder has a value, so the dereference finds one. A block
        // without a located file keeps its slide show, even when an earlier block has set the
        // folder.
        if (changed) {
            RelinkSlideShow(context, block, *newFolder);
        }
    }
}

void RelinkLegacyTemplateBuffer(MediaContext& context, std::vector<ORVI_EFFECT>& effects) {
    RewriteScripts(context, effects, [&](ByteView script) { return RelinkTemplateMedia(context, script); });
}

}  // namespace orvi
