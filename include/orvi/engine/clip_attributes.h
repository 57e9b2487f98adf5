// The object in which a clip travels to and from the engine.
#pragma once

#include <cstdint>

#include "orvi/engine/clip_info.h"
#include "orvi/reserved_slots.h"
#include "orvi/types.h"

namespace orvi {

/// The type of an item.
enum class AttributeVarType : std::uint32_t {
    Int32 = 3,
    Double = 5,
    Unknown = 13,
    UInt32 = 19,
    Int64 = 20,
    UInt64 = 21,
    String = 31,
    Guid = 72,
    Blob = 4113,
};

/// A clip has at most one component of each kind; components.h has their interfaces.
enum class ComponentKind : std::uint32_t {
    None = 0,
    TimeWarp = 1,
    LensCorrection = 2,
    Collage = 4,
};

/// Int32, 1: the clip stands in for a missing medium.
inline constexpr GUID ClipAttr_MissingMedia = MakeGuid("F0D6D32B-B1CA-4C0E-BD00-223D1AD8B1F1");
/// String: where that medium was expected.
inline constexpr GUID ClipAttr_MissingMediaPath = MakeGuid("F287EC22-B09C-4532-84E2-5475B9714A72");
/// Int32: the user-data type that the clip had with its medium.
inline constexpr GUID ClipAttr_OriginalUserDataType = MakeGuid("D047E464-0AB3-4A47-9468-9F730E02216C");

/// Int32, on the border clip of a collage: the border is drawn.
inline constexpr GUID ClipAttr_BorderEnable = MakeGuid("02D7AA60-A217-4BE0-A3F2-C734B2932594");
/// Double: the border between the sources.
inline constexpr GUID ClipAttr_BorderInner = MakeGuid("D0178EA6-3754-4718-9F0C-E07E106CD1A8");
/// Double: the border around them.
inline constexpr GUID ClipAttr_BorderOuter = MakeGuid("773A0F0E-ECD6-4E7D-8DD7-E6A630956361");

/// Holds a clip's record, typed items under GUID keys, and components. The manager creates one for every clip
/// by `kClassId`. A getter fails, and leaves its output alone, when the item is absent or of another type.
struct IKelvoClipAttributes : IUnknown {
    static constexpr GUID kIid = MakeGuid("ACFC585C-D304-4702-8161-28C79478DA2D");
    static constexpr GUID kClassId = MakeGuid("ACFC585C-D304-4702-8161-28C79478DA0D");

    ORVI_RESERVED_SLOTS(3);
    /// [4]
    virtual HRESULT GetItemType(const GUID& key, AttributeVarType* type) = 0;
    ORVI_RESERVED_SLOTS(5, 6);
    /// [7]
    virtual HRESULT GetUInt32(const GUID& key, std::uint32_t* value) = 0;
    /// [8]
    virtual HRESULT GetUInt64(const GUID& key, std::uint64_t* value) = 0;
    /// [9]
    virtual HRESULT GetInt32(const GUID& key, std::int32_t* value) = 0;
    /// [10]
    virtual HRESULT GetInt64(const GUID& key, std::int64_t* value) = 0;
    /// [11]
    virtual HRESULT GetDouble(const GUID& key, double* value) = 0;
    /// [12]
    virtual HRESULT GetGuid(const GUID& key, GUID* value) = 0;
    /// [13] In characters, without the terminator.
    virtual HRESULT GetStringLength(const GUID& key, std::uint32_t* length) = 0;
    /// [14] `capacity` includes the terminator; `length` may be null.
    virtual HRESULT GetString(const GUID& key, char16_t* buffer, std::uint32_t capacity,
                              std::uint32_t* length) = 0;
    ORVI_RESERVED_SLOTS(15);
    /// [16]
    virtual HRESULT GetBlobSize(const GUID& key, std::uint32_t* size) = 0;
    /// [17]
    virtual HRESULT GetBlob(const GUID& key, std::uint8_t* buffer, std::uint32_t capacity,
                            std::uint32_t* size) = 0;
    ORVI_RESERVED_SLOTS(18, 19, 20, 21, 22);
    /// [23]
    virtual HRESULT SetUInt32(const GUID& key, std::uint32_t value) = 0;
    /// [24]
    virtual HRESULT SetUInt64(const GUID& key, std::uint64_t value) = 0;
    /// [25]
    virtual HRESULT SetInt32(const GUID& key, std::int32_t value) = 0;
    /// [26]
    virtual HRESULT SetInt64(const GUID& key, std::int64_t value) = 0;
    /// [27]
    virtual HRESULT SetDouble(const GUID& key, double value) = 0;
    /// [28]
    virtual HRESULT SetGuid(const GUID& key, const GUID& value) = 0;
    /// [29]
    virtual HRESULT SetString(const GUID& key, const char16_t* text) = 0;
    /// [30]
    virtual HRESULT SetBlob(const GUID& key, const std::uint8_t* bytes, std::uint32_t size) = 0;
    ORVI_RESERVED_SLOTS(31, 32, 33);
    /// [34] The number of items.
    virtual HRESULT GetCount(std::uint32_t* count) = 0;
    /// [35] The manager passes null for `reserved`.
    virtual HRESULT GetItemByIndex(std::uint32_t index, GUID* key, void* reserved) = 0;
    ORVI_RESERVED_SLOTS(36, 37, 38, 39, 40, 41);
    /// [42] Copies the record and all that it points to, which may be this object's own memory. The manager
    /// passes no flags.
    virtual HRESULT SetClipInfo(const ENGINE_CLIP_INFO* info, std::uint32_t flags) = 0;
    /// [43] Points at the record that the object holds.
    virtual HRESULT GetClipInfoPtr(const ENGINE_CLIP_INFO** info) = 0;
    /// [44] Copies the record out. What it points to is the object's: it is only for reading, and valid while
    /// the object lives.
    virtual HRESULT GetClipInfo(ENGINE_CLIP_INFO* info) = 0;
    /// [45] Makes a new object with the same record, items and components.
    virtual HRESULT Clone(const GUID& iid, void** copy) = 0;
    ORVI_RESERVED_SLOTS(46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56);
    /// [57] Fails when the clip has no component of that kind.
    virtual HRESULT GetComponent(ComponentKind kind, const GUID& iid, void** component) = 0;
    ORVI_RESERVED_SLOTS(58);
    /// [59] The manager always passes 1 for `replace`.
    virtual HRESULT SetComponent(ComponentKind kind, IUnknown* component, std::uint32_t replace) = 0;
    /// [60]
    virtual HRESULT GetComponentCount(std::uint32_t* count) = 0;
    /// [61]
    virtual HRESULT GetComponentKind(std::uint32_t index, ComponentKind* kind) = 0;

protected:
    ~IKelvoClipAttributes() = default;
};

}  // namespace orvi
