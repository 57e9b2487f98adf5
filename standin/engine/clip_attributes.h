#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "orvi/engine/clip_attributes.h"
#include "standin/engine/clip_content.h"
#include "standin/engine/object.h"

namespace orvi::standin {

/// The per-clip attribute object. Its calls are logged as "Attributes.*".
class ClipAttributes final : public Object<IKelvoClipAttributes> {
public:
    ClipAttributes() = default;
    explicit ClipAttributes(ClipContent content) : m_content(std::move(content)) {}

    /// Null for an object of another class.
    static ClipAttributes* From(IKelvoClipAttributes* object) { return dynamic_cast<ClipAttributes*>(object); }

    const ClipContent& Content() const { return m_content; }
    void Assign(ClipContent content) { m_content = std::move(content); }

    HRESULT GetItemType(const GUID& key, AttributeVarType* type) override;
    HRESULT GetUInt32(const GUID& key, std::uint32_t* value) override;
    HRESULT GetUInt64(const GUID& key, std::uint64_t* value) override;
    HRESULT GetInt32(const GUID& key, std::int32_t* value) override;
    HRESULT GetInt64(const GUID& key, std::int64_t* value) override;
    HRESULT GetDouble(const GUID& key, double* value) override;
    HRESULT GetGuid(const GUID& key, GUID* value) override;
    HRESULT GetStringLength(const GUID& key, std::uint32_t* length) override;
    HRESULT GetString(const GUID& key, char16_t* buffer, std::uint32_t capacity,
                      std::uint32_t* length) override;
    HRESULT GetBlobSize(const GUID& key, std::uint32_t* size) override;
    HRESULT GetBlob(const GUID& key, std::uint8_t* buffer, std::uint32_t capacity,
                    std::uint32_t* size) override;
    HRESULT SetUInt32(const GUID& key, std::uint32_t value) override;
    HRESULT SetUInt64(const GUID& key, std::uint64_t value) override;
    HRESULT SetInt32(const GUID& key, std::int32_t value) override;
    HRESULT SetInt64(const GUID& key, std::int64_t value) override;
    HRESULT SetDouble(const GUID& key, double value) override;
    HRESULT SetGuid(const GUID& key, const GUID& value) override;
    HRESULT SetString(const GUID& key, const char16_t* text) override;
    HRESULT SetBlob(const GUID& key, const std::uint8_t* bytes, std::uint32_t size) override;
    HRESULT GetCount(std::uint32_t* count) override;
    HRESULT GetItemByIndex(std::uint32_t index, GUID* key, void* reserved) override;
    HRESULT SetClipInfo(const ENGINE_CLIP_INFO* info, std::uint32_t flags) override;
    HRESULT GetClipInfoPtr(const ENGINE_CLIP_INFO** info) override;
    HRESULT GetClipInfo(ENGINE_CLIP_INFO* info) override;
    HRESULT Clone(const GUID& iid, void** copy) override;
    HRESULT GetComponent(ComponentKind kind, const GUID& iid, void** component) override;
    HRESULT SetComponent(ComponentKind kind, IUnknown* component, std::uint32_t replace) override;
    HRESULT GetComponentCount(std::uint32_t* count) override;
    HRESULT GetComponentKind(std::uint32_t index, ComponentKind* kind) override;

private:
    template <class T>
    const T* Find(std::string_view call, const GUID& key) const;
    template <class T>
    HRESULT Get(std::string_view call, const GUID& key, T* value) const;
    template <class T>
    HRESULT Set(std::string_view call, const GUID& key, const T& value);

    const ENGINE_CLIP_INFO& LendRecord();

    ClipContent m_content;
    // A caller may still point into these, whatever has replaced them since.
    std::vector<std::shared_ptr<const ClipRecord>> m_lentRecords;
};

}  // namespace orvi::standin
