#include "standin/engine/clip_content.h"

#include <algorithm>

namespace orvi::standin {
namespace {

Ref<IUnknown> CopyOrShare(const Ref<IUnknown>& component) {
    const auto* copyable = dynamic_cast<const Copyable*>(component.Get());
    return copyable != nullptr ? copyable->Copy() : component;
}

}  // namespace

ClipComponent::ClipComponent(ComponentKind componentKind, Ref<IUnknown> component)
    : kind(componentKind), object(std::move(component)) {}

ClipComponent::ClipComponent(const ClipComponent& other)
    : kind(other.kind), object(CopyOrShare(other.object)) {}

const ENGINE_CLIP_INFO& ClipContent::Info() const {
    static constexpr ENGINE_CLIP_INFO kEmpty{};
    return record ? record->Info() : kEmpty;
}

const ItemValue* ClipContent::FindItem(const GUID& key) const {
    const auto item = std::ranges::find(items, key, &ClipItem::key);
    return item != items.end() ? &item->value : nullptr;
}

void ClipContent::SetItem(const GUID& key, ItemValue value) {
    if (const auto item = std::ranges::find(items, key, &ClipItem::key); item != items.end()) {
        item->value = std::move(value);
    } else {
        items.push_back({key, std::move(value)});
    }
}

IUnknown* ClipContent::FindComponent(ComponentKind kind) const {
    const auto component = std::ranges::find(components, kind, &ClipComponent::kind);
    return component != components.end() ? component->object.Get() : nullptr;
}

void ClipContent::SetComponent(ComponentKind kind, IUnknown& component) {
    Ref<IUnknown> object = Ref<IUnknown>::Share(&component);
    if (const auto old = std::ranges::find(components, kind, &ClipComponent::kind); old != components.end()) {
        old->object = std::move(object);
    } else {
        components.emplace_back(kind, std::move(object));
    }
}

}  // namespace orvi::standin
