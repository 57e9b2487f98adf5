#include "standin/engine/clip_record.h"

#include <algorithm>
#include <span>

namespace orvi::standin {
namespace {

/// Copies an array and gives the copy's elements.
template <class T>
std::span<T> KeepArray(Arena& arena, T*& elements, std::uint32_t count) {
    arena.Keep(elements, count);
    return {elements, elements != nullptr ? count : 0};
}

std::uint32_t SizeOfBlock(const std::uint8_t* block) {
    std::uint32_t size = 0;
    if (block != nullptr) {
        std::memcpy(&size, block, sizeof size);
    }
    return std::max<std::uint32_t>(size, sizeof size);
}

/// An effect or a transition.
template <class Fx>
void KeepFx(Arena& arena, Fx& fx) {
    arena.KeepText(fx.FxID);
    for (ENGINE_FX_KEY& key : KeepArray(arena, fx.pKeys, fx.dwKeyCount)) {
        for (_FX_PARAM& param : KeepArray(arena, key.pParams, fx.dwParamCount)) {
            KeepValue(arena, param);
        }
    }
}

/// What all parts that show a picture have.
template <class Part>
void KeepPicture(Arena& arena, Part& part) {
    arena.Keep(part.pPipBuffer, part.dwPipBufferSize);
    for (ENGINE_EFFECT_INFO& effect : KeepArray(arena, part.pEffects, part.dwEffectCount)) {
        KeepFx(arena, effect);
    }
}

void KeepVideo(Arena& arena, VideoClipPart& video) {
    KeepPicture(arena, video);
    arena.KeepText(video.pwszFileName);
    arena.KeepText(video.pwszMaskFile);
    arena.KeepText(video.pwszSubtitlePath);
    arena.Keep(video.pScriptBuffer, video.dwScriptBufferSize);
    arena.Keep(video.pMotionParam, video.dwMotionParamSize);
    arena.Keep(video.pPrismwardenKeys, video.dwPrismwardenKeyCount);
    arena.Keep(video.pStabilizerKeys, video.dwStabilizerKeyCount);
    arena.Keep(video.pDenoiseKeys, video.dwDenoiseKeyCount);
    arena.Keep(video.pVqhdKeys, video.dwVqhdKeyCount);
    arena.Keep(video.pVq3dKeys, video.dwVq3dKeyCount);
    arena.Keep(video.pS3dAdjustKeys, video.dwS3dAdjustKeyCount);
}

/// Calls `visit` with the incoming and the outgoing transition, for the kinds of clip that have them.
template <class Visit>
void VisitTransitions(ENGINE_CLIP_INFO& info, Visit visit) {
    switch (info.dwClipType) {
        case TYPE_MASTER_VIDEO:
            return visit(info.video.PreTransition, info.video.PostTransition);
        case TYPE_AUDIO:
            return visit(info.audio.PreTransition, info.audio.PostTransition);
        case TYPE_TEMPLATE:
        case TYPE_3RDPARTY_TEMPLATE:
            return visit(info.templ.PreTransition, info.templ.PostTransition);
        case TYPE_VIRTUALCUT:
            return visit(info.virtualCut.PreTransition, info.virtualCut.PostTransition);
        default:
            return;
    }
}

}  // namespace

void KeepValue(Arena& arena, _FX_PARAM& param) {
    switch (param.ParamType) {
        case EngineParamType::CharText:
            return arena.KeepText(param.Value.pszText);
        case EngineParamType::WideText:
            return arena.KeepText(param.Value.pwszText);
        case EngineParamType::Bytes:
        case EngineParamType::Pointer:
            return arena.Keep(param.Value.pBlock, SizeOfBlock(param.Value.pBlock));
        default:
            return;
    }
}

ClipRecord::ClipRecord(const ENGINE_CLIP_INFO& info) : m_info(info) {
    m_arena.Keep(m_info.pUserData, m_info.dwUserDataSize);
    VisitTransitions(m_info, [this](ENGINE_TRANSITION_INFO& incoming, ENGINE_TRANSITION_INFO& outgoing) {
        KeepFx(m_arena, incoming);
        KeepFx(m_arena, outgoing);
    });
    switch (m_info.dwClipType) {
        case TYPE_MASTER_VIDEO:
            KeepVideo(m_arena, m_info.video);
            m_colorGrading = Ref<IUnknown>::Share(reinterpret_cast<IUnknown*>(m_info.video.pColorGradingClip));
            break;
        case TYPE_AUDIO:
            m_arena.KeepText(m_info.audio.pwszFileName);
            m_arena.Keep(m_info.audio.pNoiseKeys, m_info.audio.dwNoiseKeyCount);
            break;
        case TYPE_EFFECT:
            KeepFx(m_arena, m_info.effect);
            break;
        case TYPE_SMARTSOUND:
            m_arena.KeepText(m_info.smartSound.pwszFileName);
            break;
        case TYPE_TEMPLATE:
        case TYPE_3RDPARTY_TEMPLATE:
            KeepPicture(m_arena, m_info.templ);
            m_arena.Keep(m_info.templ.pScriptBuffer, m_info.templ.dwScriptBufferSize);
            m_arena.KeepText(m_info.templ.pwszModuleName);
            break;
        case TYPE_VIRTUALCUT:
            KeepPicture(m_arena, m_info.virtualCut);
            break;
        default:
            break;
    }
}

ClipRecord::ClipRecord(std::shared_ptr<const ClipRecord> base, const ENGINE_TRANSITION_INFO* incoming,
                       const ENGINE_TRANSITION_INFO* outgoing)
    : m_info(base->Info()), m_base(std::move(base)) {
    const auto replace = [this](ENGINE_TRANSITION_INFO& own, const ENGINE_TRANSITION_INFO* given) {
        if (given != nullptr) {
            own = *given;
            KeepFx(m_arena, own);
        }
    };
    VisitTransitions(m_info, [&](ENGINE_TRANSITION_INFO& ownIncoming, ENGINE_TRANSITION_INFO& ownOutgoing) {
        replace(ownIncoming, incoming);
        replace(ownOutgoing, outgoing);
    });
}

}  // namespace orvi::standin
