#pragma once

#include <cstdint>

#include "base/interface_ptr.h"
#include "engine/clip_arena.h"
#include "orvi/engine/clip_attributes.h"
#include "orvi/engine/clip_info.h"
#include "orvi/engine/edit_engine.h"
#include "platform/classes.h"

namespace orvi {

/// What the records of a load are made with: the engine's classes, and the budget that their memory counts
/// against.
struct RecordOrigin {
    ClassFactories& classes;
    LoadBudget& budget;
};

/// One clip on its way into or out of the engine: its record, the attribute object that carries the record, and
/// the memory behind whatever a builder hangs on the record.
class CEngineClipInfo {
public:
    /// A zeroed record with a new attribute object, which is null when the engine cannot make one.
    explicit CEngineClipInfo(ClassFactories& classes);
    explicit CEngineClipInfo(const RecordOrigin& origin);

    /// The same, as a valid record of a type with its place on the timeline.
    CEngineClipInfo(ClassFactories& classes, EngineClipType type, Time cnsBegin, Time cnsEnd);
    CEngineClipInfo(const RecordOrigin& origin, EngineClipType type, Time cnsBegin, Time cnsEnd);

    /// Takes over an attribute object and reads its record.
    explicit CEngineClipInfo(InterfacePtr<IKelvoClipAttributes> object);

    ENGINE_CLIP_INFO& Info() { return m_info; }
    const ENGINE_CLIP_INFO& Info() const { return m_info; }
    IKelvoClipAttributes* Object() const { return m_object.Get(); }
    ClipArena& Arena() { return m_arena; }

    /// Makes a zeroed user-data block and points the record at it.
    template <class Block>
    Block& MakeUserData() {
        Block& block = m_arena.Make<Block>();
        m_info.pUserData = &block;
        m_info.dwUserDataSize = sizeof(Block);
        return block;
    }

    /// Reads an engine clip. What the record then points to belongs to the attribute object, and is only for
    /// reading; the record may be changed and written back as it is.
    HRESULT ReadFromEngine(IKelvoEditEngine& engine, std::int32_t track, std::int32_t clip,
                           std::int32_t timeline = kCurrentTimeline);

    HRESULT ReadFromObject();
    HRESULT WriteToObject();

private:
    void Place(EngineClipType type, Time cnsBegin, Time cnsEnd);

    ENGINE_CLIP_INFO m_info{};
    InterfacePtr<IKelvoClipAttributes> m_object;
    ClipArena m_arena;
};

/// The record's user data when it has exactly the size of a `Block`, else null.
template <class Block>
Block* UserDataOf(const ENGINE_CLIP_INFO& info) {
    return info.dwUserDataSize == sizeof(Block) ? static_cast<Block*>(info.pUserData) : nullptr;
}

/// The beginning of the record's user data when that is large enough for a `Block`, else null.
template <class Block>
const Block* UserDataBeginning(const ENGINE_CLIP_INFO& info) {
    return info.dwUserDataSize >= sizeof(Block) ? static_cast<const Block*>(info.pUserData) : nullptr;
}

}  // namespace orvi
