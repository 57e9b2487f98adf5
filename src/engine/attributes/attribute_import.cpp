/*
 * Reads the engine's attribute object back into a stored clip. `AttributesFromEngine` walks the
 * items by index, lets `GetItem` turn them into typed attributes and gathers the results in one
 * group. `ComponentsFromEngine` walks the components and adds an extended property for the kinds
 * it knows. An item that cannot be read or has no name is skipped, and the walk goes on with the
 * next.
 */
#include "engine/attributes/attribute_import.h"

#include <optional>
#include <utility>

#include "engine/attributes/components.h"
#include "engine/attributes/key_frame_blobs.h"
#include "engine/clip_components.h"
#include "timeline/attribute_names.h"

namespace orvi {
namespace {

/// Zero when the getter fails.
template <class Value>
Value GetValue(IKelvoClipAttributes& object, HRESULT (IKelvoClipAttributes::*get)(const GUID&, Value*),
               const GUID& key) {
    // The getter's result is not looked at, so this zero is what callers get from a getter that
    // writes nothing.
    Value value{};
    (object.*get)(key, &value);
    return value;
}

Text GetText(IKelvoClipAttributes& object, const GUID& key) {
    const std::uint32_t length = GetValue(object, &IKelvoClipAttributes::GetStringLength, key);
    // One unit more than the length, for the terminator: a length of 5 gives a buffer of 6.
    // `UpToNul` then cuts at the first NUL, so the terminator is not stored.
    Text buffer(std::size_t{length} + 1, u'\0');
    object.GetString(key, buffer.data(), length + 1, nullptr);
    return Text(UpToNul<char16_t>(buffer));
}

std::optional<ORVI_ATTRIBUTE_PARAM_EX> GetItem(IKelvoClipAttributes& object, const GUID& key) {
    const TextView name = AttributeNameFromGuid(key);
    AttributeVarType type = AttributeVarType::Unknown;
    // The export finds the key again by name, so an item without a name could not be loaded back.
    if (name.empty() || Failed(object.GetItemType(key, &type))) {
        return std::nullopt;
    }
    // The getter's type fixes `Value`, so a case below only has to name its getter to read and
    // wrap the right type.
    const auto item = [&](auto getter) { return ORVI_ATTRIBUTE_PARAM_EX(name, GetValue(object, getter, key)); };
    switch (type) {
        case AttributeVarType::Int32:
            return item(&IKelvoClipAttributes::GetInt32);
        case AttributeVarType::UInt32:
            return item(&IKelvoClipAttributes::GetUInt32);
        case AttributeVarType::Int64:
            return item(&IKelvoClipAttributes::GetInt64);
        case AttributeVarType::UInt64:
            return item(&IKelvoClipAttributes::GetUInt64);
        case AttributeVarType::Double:
            return item(&IKelvoClipAttributes::GetDouble);
        case AttributeVarType::Guid:
            return item(&IKelvoClipAttributes::GetGuid);
        case AttributeVarType::String:
            return ORVI_ATTRIBUTE_PARAM_EX(name, GetText(object, key));
        case AttributeVarType::Blob: {
            ORVI_ATTRIBUTE_PARAM_EX blob(name);
            // A key without a layout leaves the blob with its name but no nested attributes.
            KeyframeBlobFromEngine(blob, object, key);
            return blob;
        }
        default:
            return std::nullopt;
    }
}

void ComponentFromEngine(CaptureContext& context, ORVI_CLIP_EX& clip, IKelvoClipAttributes& object,
                         ComponentKind kind) {
    const auto add = [&](TextView name, PropertyMembers members) {
        // The kind is stored as the id, by which `ComponentToEngine` later chooses the component.
        clip.m_properties.push_back({static_cast<std::int32_t>(kind), FieldText(name), std::move(members)});
    };
    switch (kind) {
        case ComponentKind::TimeWarp:
            if (const auto warp = ComponentOf<IKelvoTimeWarp>(object)) {
                add(u"TimeWarp", TimeWarpFromEngine(context.Names(), *warp));
            }
            break;
        case ComponentKind::LensCorrection:
            if (const auto lens = ComponentOf<IKelvoLensCorrection>(object)) {
                add(u"LensCorrection", LensCorrectionFromEngine(*lens));
            }
            break;
        case ComponentKind::Collage:
            if (const auto layout = ComponentOf<IKelvoCollageLayout>(object)) {
                add(u"VideoCollage", CollageFromEngine(context, *layout));
            }
            break;
        default:
            break;
    }
}

}  // namespace

bool IsLinkedUsage(IKelvoClipAttributes& object) {
    // A clip without the item gives 0 and so counts as not linked.
    return GetValue(object, &IKelvoClipAttributes::GetInt32, kLinkedUsageKey) == 1;
}

void AttributesFromEngine(ORVI_CLIP_EX& clip, IKelvoClipAttributes& object) {
    std::uint32_t count = 0;
    if (Failed(object.GetCount(&count)) || count == 0) {
        return;
    }
    ORVI_ATTRIBUTES_EX group;
    for (std::uint32_t index = 0; index < count; ++index) {
        GUID key{};
        if (Failed(object.GetItemByIndex(index, &key, nullptr))) {
            continue;
        }
        if (std::optional<ORVI_ATTRIBUTE_PARAM_EX> item = GetItem(object, key)) {
            group.m_attributes.push_back(std::move(*item));
        }
    }
    // Items that a project does not store, such as the marks of a missing medium, leave no group: an empty one
    // hands the engine nothing, so a load of the saved project would not save it again.
    if (!group.m_attributes.empty()) {
        // `AttributesToEngine` reads the first group only, so this one must be the clip's first to
        // reach the engine again.
        clip.m_attributeGroups.push_back(std::move(group));
    }
}

void ComponentsFromEngine(CaptureContext& context, ORVI_CLIP_EX& clip, IKelvoClipAttributes& object) {
    std::uint32_t count = 0;
    object.GetComponentCount(&count);
    for (std::uint32_t index = 0; index < count; ++index) {
        // None stands until the engine answers, and `ComponentFromEngine` adds nothing for it. The
        // index serves only to learn the kind; the component itself is fetched by its interface
        // type.
        ComponentKind kind = ComponentKind::None;
        object.GetComponentKind(index, &kind);
        ComponentFromEngine(context, clip, object, kind);
    }
}

}  // namespace orvi
