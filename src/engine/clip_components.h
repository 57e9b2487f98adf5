// Reaching the components of a clip by their interface.
#pragma once

#include "base/interface_ptr.h"
#include "orvi/engine/components.h"

namespace orvi {

/// Empty when the clip has no component of that kind.
template <class Component>
InterfacePtr<Component> ComponentOf(IKelvoClipAttributes& object) {
    InterfacePtr<Component> component;
    object.GetComponent(Component::kKind, Component::kIid, component.ReceiveVoid());
    return component;
}

/// Replaces the clip's component of that kind, if it has one.
template <class Component>
void AttachComponent(IKelvoClipAttributes& object, Component& component) {
    object.SetComponent(Component::kKind, &component, 1);
}

}  // namespace orvi
