/*
 * Carries a stored clip's attributes and extended properties over to the engine's attribute
 * object. `AttributesToEngine` sets the plain items first through `SetItem` and then the blobs,
 * because a blob's entry count is read back from the object. `ComponentsToEngine` takes the
 * component already on the clip or creates one, fills it from the property and then attaches it.
 * The results of single item calls are dropped, so one rejected attribute does not stop the rest.
 */
#include "engine/attributes/attribute_export.h"

#include "engine/attributes/components.h"
#include "engine/attributes/key_frame_blobs.h"
#include "engine/clip_components.h"
#include "timeline/attribute_names.h"

namespace orvi {
namespace {

HRESULT SetItem(IKelvoClipAttributes& object, const GUID& key, const ORVI_ATTRIBUTE_PARAM_EX& attribute) {
    switch (attribute.GetVarType()) {
        case AttributeVarType::Int32:
            return object.SetInt32(key, attribute.GetInt32());
        case AttributeVarType::UInt32:
            return object.SetUInt32(key, attribute.GetUInt32());
        case AttributeVarType::Int64:
            return object.SetInt64(key, attribute.GetInt64());
        case AttributeVarType::UInt64:
            return object.SetUInt64(key, attribute.GetUInt64());
        case AttributeVarType::Double:
            return object.SetDouble(key, attribute.GetDouble());
        case AttributeVarType::Guid:
            return object.SetGuid(key, attribute.GetGuid());
        case AttributeVarType::String:
            return object.SetString(key, attribute.GetString().c_str());
        default:
            // Blobs land here in the first pass and wait for the second. S_FALSE is a success
            // code, so this does not count as a failure.
            return S_FALSE;
    }
}

/// The clip's own component, or else a new one; empty when neither can be had.
template <class Component>
InterfacePtr<Component> ComponentFor(BuildContext& context, IKelvoClipAttributes& object) {
    InterfacePtr<Component> component = ComponentOf<Component>(object);
    // Creation is tried only when the clip has no component of this type; one already there is
    // filled further, not replaced.
    return component ? component : context.Classes().Create<Component>(Component::kClassId);
}

/// A new lens correction starts with the sensor factor of this machine.
InterfacePtr<IKelvoLensCorrection> LensCorrectionFor(BuildContext& context, IKelvoClipAttributes& object) {
    if (auto existing = ComponentOf<IKelvoLensCorrection>(object)) {
        return existing;
    }
    auto lens = context.Classes().Create<IKelvoLensCorrection>(IKelvoLensCorrection::kClassId);
    if (lens) {
        // Done before the stored property is applied, and only for a new object: an existing one
        // keeps the factor it has.
        lens->SetDstSensorFactor(context.media.modules.EnsureLensProfileCatalog().GetLensProfileServerValue());
    }
    return lens;
}

void ComponentToEngine(BuildContext& context, const ORVI_EXTEND_PROPERTY_EX& property,
                       IKelvoClipAttributes& object) {
    // The stored id picks the component and the property's name plays no part. An id that matches
    // no case adds nothing.
    switch (static_cast<ComponentKind>(property.m_nId)) {
        case ComponentKind::TimeWarp:
            if (const auto warp = ComponentFor<IKelvoTimeWarp>(context, object)) {
                TimeWarpToEngine(property, *warp);
                AttachComponent(object, *warp);
            }
            break;
        case ComponentKind::LensCorrection:
            if (const auto lens = LensCorrectionFor(context, object)) {
                LensCorrectionToEngine(context.media, property, *lens);
                AttachComponent(object, *lens);
            }
            break;
        case ComponentKind::Collage:
            if (const auto layout = ComponentFor<IKelvoCollageLayout>(context, object);
                layout && CollageToEngine(context, property, *layout)) {
                // Reached only when `CollageToEngine` gives true. A new layout whose border could
                // not be made is let go unattached, and the clip goes on without it.
                AttachComponent(object, *layout);
            }
            break;
        default:
            break;
    }
}

}  // namespace

void AttributesToEngine(const ORVI_CLIP_EX& clip, IKelvoClipAttributes& object) {
    if (clip.m_attributeGroups.empty()) {
        return;
    }
    const std::vector<ORVI_ATTRIBUTE_PARAM_EX>& attributes = clip.m_attributeGroups.front().m_attributes;
    for (const ORVI_ATTRIBUTE_PARAM_EX& attribute : attributes) {
        if (const GUID key = AttributeGuidFromName(attribute.m_szName); key != GUID{}) {
            SetItem(object, key, attribute);
        }
    }
    // Blobs come last, since they need the items that count their entries.
    for (const ORVI_ATTRIBUTE_PARAM_EX& attribute : attributes) {
        if (attribute.GetVarType() == AttributeVarType::Blob) {
            // The key goes in unchecked, as `VisitLayout` does nothing for a key without a layout.
            KeyframeBlobToEngine(attribute, object, AttributeGuidFromName(attribute.m_szName));
        }
    }
}

void ComponentsToEngine(BuildContext& context, const ORVI_CLIP_EX& clip, IKelvoClipAttributes& object) {
    for (const ORVI_EXTEND_PROPERTY_EX& property : clip.m_properties) {
        ComponentToEngine(context, property, object);
    }
}

}  // namespace orvi
