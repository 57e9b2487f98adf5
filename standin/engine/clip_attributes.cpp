#include "standin/engine/clip_attributes.h"

#include <algorithm>

namespace orvi::standin {
namespace {

// In the order of the alternatives of `ItemValue`.
constexpr AttributeVarType kItemTypes[] = {
    AttributeVarType::UInt32, AttributeVarType::UInt64, AttributeVarType::Int32,  AttributeVarType::Int64,
    AttributeVarType::Double, AttributeVarType::Guid,   AttributeVarType::String, AttributeVarType::Blob,
};
static_assert(std::size(kItemTypes) == std::variant_size_v<ItemValue>);

template <class List>
std::uint32_t SizeOf(const List& list) {
    return static_cast<std::uint32_t>(list.size());
}

/// Copies the first `count` elements of a text or a blob, if they fit.
template <class List>
HRESULT CopyOut(const List& list, std::size_t count, typename List::value_type* buffer, std::uint32_t capacity,
                std::uint32_t* size) {
    if (capacity < count || (buffer == nullptr && count > 0)) {
        return E_INVALIDARG;
    }
    std::copy_n(list.data(), count, buffer);
    if (size != nullptr) {
        *size = SizeOf(list);
    }
    return S_OK;
}

}  // namespace

template <class T>
const T* ClipAttributes::Find(std::string_view call, const GUID& key) const {
    return Calls().Fails(call, key) ? nullptr : std::get_if<T>(m_content.FindItem(key));
}

template <class T>
HRESULT ClipAttributes::Get(std::string_view call, const GUID& key, T* value) const {
    const T* item = Find<T>(call, key);
    return item != nullptr ? Give(value, *item) : E_FAIL;
}

template <class T>
HRESULT ClipAttributes::Set(std::string_view call, const GUID& key, const T& value) {
    if (Calls().Fails(call, key, value)) {
        return E_FAIL;
    }
    m_content.SetItem(key, value);
    return S_OK;
}

HRESULT ClipAttributes::GetItemType(const GUID& key, AttributeVarType* type) {
    const ItemValue* item = Calls().Fails("Attributes.GetItemType", key) ? nullptr : m_content.FindItem(key);
    return item != nullptr ? Give(type, kItemTypes[item->index()]) : E_FAIL;
}

HRESULT ClipAttributes::GetUInt32(const GUID& key, std::uint32_t* value) {
    return Get("Attributes.GetUInt32", key, value);
}

HRESULT ClipAttributes::GetUInt64(const GUID& key, std::uint64_t* value) {
    return Get("Attributes.GetUInt64", key, value);
}

HRESULT ClipAttributes::GetInt32(const GUID& key, std::int32_t* value) {
    return Get("Attributes.GetInt32", key, value);
}

HRESULT ClipAttributes::GetInt64(const GUID& key, std::int64_t* value) {
    return Get("Attributes.GetInt64", key, value);
}

HRESULT ClipAttributes::GetDouble(const GUID& key, double* value) {
    return Get("Attributes.GetDouble", key, value);
}

HRESULT ClipAttributes::GetGuid(const GUID& key, GUID* value) {
    return Get("Attributes.GetGuid", key, value);
}

HRESULT ClipAttributes::GetStringLength(const GUID& key, std::uint32_t* length) {
    const auto* text = Find<std::u16string>("Attributes.GetStringLength", key);
    return text != nullptr ? Give(length, SizeOf(*text)) : E_FAIL;
}

HRESULT ClipAttributes::GetString(const GUID& key, char16_t* buffer, std::uint32_t capacity,
                                  std::uint32_t* length) {
    const auto* text = Find<std::u16string>("Attributes.GetString", key);
    return text != nullptr ? CopyOut(*text, text->size() + 1, buffer, capacity, length) : E_FAIL;
}

HRESULT ClipAttributes::GetBlobSize(const GUID& key, std::uint32_t* size) {
    const auto* blob = Find<Blob>("Attributes.GetBlobSize", key);
    return blob != nullptr ? Give(size, SizeOf(*blob)) : E_FAIL;
}

HRESULT ClipAttributes::GetBlob(const GUID& key, std::uint8_t* buffer, std::uint32_t capacity,
                                std::uint32_t* size) {
    const auto* blob = Find<Blob>("Attributes.GetBlob", key);
    return blob != nullptr ? CopyOut(*blob, blob->size(), buffer, capacity, size) : E_FAIL;
}

HRESULT ClipAttributes::SetUInt32(const GUID& key, std::uint32_t value) {
    return Set("Attributes.SetUInt32", key, value);
}

HRESULT ClipAttributes::SetUInt64(const GUID& key, std::uint64_t value) {
    return Set("Attributes.SetUInt64", key, value);
}

HRESULT ClipAttributes::SetInt32(const GUID& key, std::int32_t value) {
    return Set("Attributes.SetInt32", key, value);
}

HRESULT ClipAttributes::SetInt64(const GUID& key, std::int64_t value) {
    return Set("Attributes.SetInt64", key, value);
}

HRESULT ClipAttributes::SetDouble(const GUID& key, double value) {
    return Set("Attributes.SetDouble", key, value);
}

HRESULT ClipAttributes::SetGuid(const GUID& key, const GUID& value) {
    return Set("Attributes.SetGuid", key, value);
}

HRESULT ClipAttributes::SetString(const GUID& key, const char16_t* text) {
    if (Calls().Fails("Attributes.SetString", key, text) || text == nullptr) {
        return E_FAIL;
    }
    m_content.SetItem(key, std::u16string(text));
    return S_OK;
}

HRESULT ClipAttributes::SetBlob(const GUID& key, const std::uint8_t* bytes, std::uint32_t size) {
    if (Calls().Fails("Attributes.SetBlob", key, size) || (bytes == nullptr && size > 0)) {
        return E_FAIL;
    }
    m_content.SetItem(key, Blob(bytes, bytes + size));
    return S_OK;
}

HRESULT ClipAttributes::GetCount(std::uint32_t* count) {
    return LoggedGet("Attributes.GetCount", count, SizeOf(m_content.items));
}

HRESULT ClipAttributes::GetItemByIndex(std::uint32_t index, GUID* key, void* /*reserved*/) {
    if (Calls().Fails("Attributes.GetItemByIndex", index) || index >= m_content.items.size()) {
        return E_FAIL;
    }
    return Give(key, m_content.items[index].key);
}

HRESULT ClipAttributes::SetClipInfo(const ENGINE_CLIP_INFO* info, std::uint32_t flags) {
    if (Calls().Fails("Attributes.SetClipInfo", flags) || info == nullptr) {
        return E_FAIL;
    }
    m_content.SetInfo(*info);
    return S_OK;
}

const ENGINE_CLIP_INFO& ClipAttributes::LendRecord() {
    if (m_lentRecords.empty() || m_lentRecords.back() != m_content.record) {
        m_lentRecords.push_back(m_content.record);
    }
    return m_content.Info();
}

HRESULT ClipAttributes::GetClipInfoPtr(const ENGINE_CLIP_INFO** info) {
    return LoggedGet("Attributes.GetClipInfoPtr", info, &LendRecord());
}

HRESULT ClipAttributes::GetClipInfo(ENGINE_CLIP_INFO* info) {
    return LoggedGet("Attributes.GetClipInfo", info, LendRecord());
}

HRESULT ClipAttributes::Clone(const GUID& iid, void** copy) {
    *copy = nullptr;
    return Calls().Fails("Attributes.Clone") ? E_FAIL
                                             : Make<ClipAttributes>(m_content)->QueryInterface(iid, copy);
}

HRESULT ClipAttributes::GetComponent(ComponentKind kind, const GUID& iid, void** component) {
    *component = nullptr;
    IUnknown* object = Calls().Fails("Attributes.GetComponent", kind) ? nullptr : m_content.FindComponent(kind);
    return object != nullptr ? object->QueryInterface(iid, component) : E_FAIL;
}

HRESULT ClipAttributes::SetComponent(ComponentKind kind, IUnknown* component, std::uint32_t replace) {
    if (Calls().Fails("Attributes.SetComponent", kind, replace) || component == nullptr) {
        return E_FAIL;
    }
    m_content.SetComponent(kind, *component);
    return S_OK;
}

HRESULT ClipAttributes::GetComponentCount(std::uint32_t* count) {
    return LoggedGet("Attributes.GetComponentCount", count, SizeOf(m_content.components));
}

HRESULT ClipAttributes::GetComponentKind(std::uint32_t index, ComponentKind* kind) {
    if (Calls().Fails("Attributes.GetComponentKind", index) || index >= m_content.components.size()) {
        return E_FAIL;
    }
    return Give(kind, m_content.components[index].kind);
}

}  // namespace orvi::standin
