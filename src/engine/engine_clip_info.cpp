/*
 * Moves a clip record between memory and the engine by way of an attribute object. Reading takes
 * two steps, engine to object and object to record; writing reaches only the object, and handing
 * that to the engine is left to the caller. The object may be null after construction, so reads
 * and writes test it and return E_FAIL.
 */
#include "engine/engine_clip_info.h"

#include <utility>

namespace orvi {

CEngineClipInfo::CEngineClipInfo(ClassFactories& classes)
    : m_object(classes.Create<IKelvoClipAttributes>(IKelvoClipAttributes::kClassId)) {}

// Unlike the constructor above, this one ties the arena to the budget of the load.
CEngineClipInfo::CEngineClipInfo(const RecordOrigin& origin)
    : m_object(origin.classes.Create<IKelvoClipAttributes>(IKelvoClipAttributes::kClassId)),
      m_arena(&origin.budget) {}

CEngineClipInfo::CEngineClipInfo(ClassFactories& classes, EngineClipType type, Time cnsBegin, Time cnsEnd)
    : CEngineClipInfo(classes) {
    Place(type, cnsBegin, cnsEnd);
}

CEngineClipInfo::CEngineClipInfo(const RecordOrigin& origin, EngineClipType type, Time cnsBegin, Time cnsEnd)
    : CEngineClipInfo(origin) {
    Place(type, cnsBegin, cnsEnd);
}

void CEngineClipInfo::Place(EngineClipType type, Time cnsBegin, Time cnsEnd) {
    m_info.cnsTLBegin = cnsBegin;
    m_info.cnsTLEnd = cnsEnd;
    m_info.dwClipType = type;
    m_info.bValid = 1;
}

// The result of the read is dropped; with a null object the record stays zeroed.
CEngineClipInfo::CEngineClipInfo(InterfacePtr<IKelvoClipAttributes> object) : m_object(std::move(object)) {
    ReadFromObject();
}

HRESULT CEngineClipInfo::ReadFromEngine(IKelvoEditEngine& engine, std::int32_t track, std::int32_t clip,
                                        std::int32_t timeline) {
    if (!m_object) {
        return E_FAIL;
    }
    const HRESULT result = engine.GetClipInfo(track, clip, m_object.Get(), timeline);
    return Failed(result) ? result : ReadFromObject();
}

HRESULT CEngineClipInfo::ReadFromObject() {
    return m_object ? m_object->GetClipInfo(&m_info) : E_FAIL;
}

HRESULT CEngineClipInfo::WriteToObject() {
    return m_object ? m_object->SetClipInfo(&m_info, 0) : E_FAIL;
}

}  // namespace orvi
