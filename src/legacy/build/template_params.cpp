/*
 * Turns the stored parameters of a template effect into an engine record and puts that record on a
 * track. The script goes from stored text to bytes, through relinking, and into the record's arena
 * once the last parameter has been read. InsertTemplateEffect then adds the playing range to the
 * same record before it hands it to the engine.
 */
#include "legacy/build/template_params.h"

#include <algorithm>
#include <optional>

#include "base/hex.h"
#include "base/number_text.h"
#include "base/saturating.h"
#include "media/scripts/template_media.h"

namespace orvi {
namespace {

struct StoredScript {
    Bytes bytes;
    std::optional<std::size_t> statedSize;

    // The stated size can shorten the script but not lengthen it: of 10 bytes, a stated 6 gives 6,
    // while a stated 20 or none gives all 10.
    ByteView View() const {
        return ByteView(bytes).first(std::min(bytes.size(), statedSize.value_or(bytes.size())));
    }
};

void ReadScript(OldBuild& build, const ORVI_PARAM& param, StoredScript& script) {
    script.bytes = ScriptOf(build, param);
    // The files of a script that is stored as text are looked for only when a package is opened.
    const bool isText = build.Traits().since0500;
    const bool isRewritten = (!isText || build.Media().IsPacked()) && RelinkScript(build, script.bytes);
    if (isText || isRewritten) {
        // Rewritten paths can change the length, so a size read before the script would cut it at
        // the wrong place.
        script.statedSize.reset();
    }
}

}  // namespace

Bytes ScriptOf(const OldBuild& build, const ORVI_PARAM& param) {
    return build.Traits().since0500 ? TextToBytes(param.m_szValue) : HexDecode(param.m_szValue);
}

bool RelinkScript(OldBuild& build, Bytes& script) {
    MediaContext& media = build.Media();
    WalkedScript walked =
        media.IsPacked() ? RebaseTemplateMedia(media, script) : RelinkTemplateMedia(media, script);
    // An empty result stands for no change, so the caller's bytes are left untouched.
    if (walked.script.empty()) {
        return false;
    }
    script = std::move(walked.script);
    return true;
}

void ReadTemplateParams(OldBuild& build, const ORVI_EFFECT& effect, const TemplateIdParams& idParams,
                        CEngineClipInfo& record, TemplateUserData& userData) {
    StoredScript script;
    for (const ORVI_PARAM& param : effect.m_params) {
        const TextView name = param.m_szName;
        if (name == kScriptParam) {
            ReadScript(build, param, script);
        } else if (name == u"TEMPLATE_BUFFER_SIZE") {
            script.statedSize = param.GetUInt();
        } else if (name == u"TEMPLATE_PROGRESS") {
            userData.fThumbnailProgress = ParseFloat(param.m_szValue);
        } else if (name == u"TEMPLATE_ALIAS") {
            WriteField(userData.szAlias, param.m_szValue);
        } else if (name == idParams.id) {
            WriteField(userData.szQyTemplateId, param.m_szValue);
        } else if (name == idParams.parentId) {
            WriteField(userData.szQyParentTemplateId, param.m_szValue);
        }
    }
    // Waits for the end of the loop, because the parent may be stored before the identifier that
    // it falls back on.
    CompleteParentTemplateId(userData);

    TemplateClipPart& part = record.Info().templ;
    part.pScriptBuffer = record.Arena().CopyBytes(script.View());
    part.dwScriptBufferSize = static_cast<std::uint32_t>(script.View().size());
}

bool InsertTemplateEffect(OldBuild& build, const ORVI_EFFECT& effect, CEngineClipInfo& record,
                          const ClipPlace& place, TextView alias, std::size_t count, const InsertSteps& steps) {
    // Nothing is announced for a track that is not there, but the host hears of what stays out.
    if (place.track >= 0) {
        build.Host().SendTemplateInfo(alias, static_cast<std::uint32_t>(count),
                                      static_cast<std::uint32_t>(place.position));
        record.Info().templ.cnsInPoint = 0;
        // The range counts from the script's own beginning: an effect from 500 to 800 plays its
        // script from 0 to 300.
        record.Info().templ.cnsOutPoint = SaturatingSubtract(effect.m_cnsStop, effect.m_cnsStart);
    }
    return Succeeded(InsertEngineClip(build.context, record, place, steps));
}

}  // namespace orvi
