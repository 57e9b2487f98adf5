// What an attribute object and a clip on a timeline both hold.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "orvi/engine/clip_attributes.h"
#include "standin/engine/clip_record.h"
#include "standin/engine/object.h"

namespace orvi::standin {

using Blob = std::vector<std::uint8_t>;
using ItemValue =
    std::variant<std::uint32_t, std::uint64_t, std::int32_t, std::int64_t, double, GUID, std::u16string, Blob>;

struct ClipItem {
    GUID key;
    ItemValue value;
};

/// A component that is copied with its clip. Any other is shared between the copies.
struct Copyable {
    virtual Ref<IUnknown> Copy() const = 0;

protected:
    ~Copyable() = default;
};

struct ClipComponent {
    ClipComponent(ComponentKind componentKind, Ref<IUnknown> component);
    ClipComponent(const ClipComponent& other);
    ClipComponent(ClipComponent&&) noexcept = default;
    ClipComponent& operator=(const ClipComponent& other) { return *this = ClipComponent(other); }
    ClipComponent& operator=(ClipComponent&&) noexcept = default;

    ComponentKind kind;
    Ref<IUnknown> object;
};

/// A value: changing a copy leaves the original alone.
struct ClipContent {
    /// All zero while there is no record.
    const ENGINE_CLIP_INFO& Info() const;
    void SetInfo(const ENGINE_CLIP_INFO& info) { record = std::make_shared<const ClipRecord>(info); }

    /// Null when the block is absent or too short.
    template <class Block>
    const Block* UserData() const {
        return Info().dwUserDataSize >= sizeof(Block) ? static_cast<const Block*>(Info().pUserData) : nullptr;
    }

    const ItemValue* FindItem(const GUID& key) const;
    void SetItem(const GUID& key, ItemValue value);

    /// Empty when the item is absent or of another type.
    template <class T>
    std::optional<T> Item(const GUID& key) const {
        const T* value = std::get_if<T>(FindItem(key));
        return value != nullptr ? std::optional(*value) : std::nullopt;
    }

    IUnknown* FindComponent(ComponentKind kind) const;
    void SetComponent(ComponentKind kind, IUnknown& component);

    /// The `TimeWarp`, `LensCorrection` or `CollageLayout`; null when there is none.
    template <class T>
    T* Component() const {
        return dynamic_cast<T*>(FindComponent(T::kKind));
    }

    /// Gives the clip a new, empty component of one of these classes.
    template <class T>
    T& AddComponent() {
        SetComponent(T::kKind, *Make<T>()->Unknown());
        return *Component<T>();
    }

    std::shared_ptr<const ClipRecord> record;
    std::vector<ClipItem> items;  ///< in the order in which they were first set
    std::vector<ClipComponent> components;
};

}  // namespace orvi::standin
