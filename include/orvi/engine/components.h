// The components that a clip may carry. The manager creates a missing one by its `kClassId`.
#pragma once

#include <cstddef>
#include <cstdint>

#include "orvi/engine/attribute_blobs.h"
#include "orvi/engine/clip_attributes.h"
#include "orvi/reserved_slots.h"
#include "orvi/types.h"

namespace orvi {

/// The speed of a clip over time.
struct IKelvoTimeWarp : IUnknown {
    static constexpr GUID kIid = MakeGuid("5FB731B9-E450-4A08-8A4E-D2329BBC3672");
    static constexpr GUID kClassId = MakeGuid("50E2E95D-824F-4D9E-B7DA-C0E136190D4C");
    static constexpr ComponentKind kKind = ComponentKind::TimeWarp;

    ORVI_RESERVED_SLOTS(3);
    /// [4]
    virtual std::uint32_t GetKeyCount() = 0;
    /// [5]
    virtual HRESULT AddKey(Time position, double inSpeed, double outSpeed, std::uint32_t type,
                           std::uint8_t keepPitch) = 0;
    ORVI_RESERVED_SLOTS(6, 7, 8);
    /// [9]
    virtual HRESULT GetKey(std::uint32_t index, Time* position, double* inSpeed, double* outSpeed,
                           std::uint32_t* type, std::uint8_t* keepPitch) = 0;
    /// [10]
    virtual HRESULT SetFrameInterpolation(std::uint8_t enabled) = 0;
    /// [11]
    virtual std::uint32_t IsFrameInterpolationEnabled() = 0;
    /// [12]
    virtual HRESULT SetROIMotionSync(std::uint8_t enabled) = 0;
    /// [13]
    virtual std::uint32_t IsROIMotionSyncEnabled() = 0;
    /// [14]
    virtual HRESULT SetEffectSync(std::uint8_t enabled) = 0;
    /// [15]
    virtual std::uint32_t IsEffectSyncEnabled() = 0;
    /// [16]
    virtual HRESULT SetPIPSync(std::uint8_t enabled) = 0;
    /// [17]
    virtual std::uint32_t IsPIPSyncEnabled() = 0;
    /// [18]
    virtual HRESULT SetBasePosition(Time position) = 0;
    /// [19]
    virtual Time GetBasePosition() = 0;

protected:
    ~IKelvoTimeWarp() = default;
};

struct IKelvoLensCorrection : IUnknown {
    static constexpr GUID kIid = MakeGuid("E5DB17C9-F8FC-4F3B-ABFC-EA99BFA6935D");
    static constexpr GUID kClassId = MakeGuid("72C0B940-5016-4921-AE1A-FFBE8D7476BF");
    static constexpr ComponentKind kKind = ComponentKind::LensCorrection;

    ORVI_RESERVED_SLOTS(3);
    /// [4]
    virtual HRESULT SetDistortion(std::int32_t value) = 0;
    /// [5]
    virtual HRESULT GetDistortion(std::int32_t* value) = 0;
    /// [6]
    virtual HRESULT SetHorizontal(std::int32_t value) = 0;
    /// [7]
    virtual HRESULT GetHorizontal(std::int32_t* value) = 0;
    /// [8]
    virtual HRESULT SetVertical(std::int32_t value) = 0;
    /// [9]
    virtual HRESULT GetVertical(std::int32_t* value) = 0;
    /// [10]
    virtual HRESULT SetMidPoint(std::int32_t value) = 0;
    /// [11]
    virtual HRESULT GetMidPoint(std::int32_t* value) = 0;
    /// [12]
    virtual HRESULT SetVignetteRemovalAmount(std::int32_t value) = 0;
    /// [13]
    virtual HRESULT GetVignetteRemovalAmount(std::int32_t* value) = 0;
    /// [14]
    virtual HRESULT SetEnableEditView(std::int32_t value) = 0;
    /// [15]
    virtual HRESULT GetEnableEditView(std::int32_t* value) = 0;
    /// [16] `profile` is the lens server's record of `key`; with the all-zero key it is an empty wide text.
    virtual HRESULT SetProfile(const GUID* key, const void* profile) = 0;
    ORVI_RESERVED_SLOTS(17);
    /// [18]
    virtual HRESULT GetProfileGuid(GUID* key) = 0;
    /// [19]
    virtual HRESULT SetDstSensorFactor(double factor) = 0;
    /// [20]
    virtual HRESULT GetDstSensorFactor(double* factor) = 0;

protected:
    ~IKelvoLensCorrection() = default;
};

/// One step of a collage's animation.
struct CollageSegment {
    std::uint32_t dwType;
    std::uint32_t dwReserved1;
    Time cnsPosition;
    double dProgress;
    std::uint32_t dwInterpolationMode;
    std::uint32_t dwReserved2;
    double dInterpolationParms[4];
};
static_assert(sizeof(CollageSegment) == 64 && offsetof(CollageSegment, dInterpolationParms) == 32);

/// Several sources in one frame. It gets them through `IKelvoVideoCollage`, and the memory that it hands out
/// stays its own.
struct IKelvoCollageLayout : IUnknown {
    static constexpr GUID kIid = MakeGuid("DF73BD6B-BD05-4D60-8E3A-EF5920089DDA");
    static constexpr GUID kClassId = MakeGuid("F05F39DD-636A-4DE1-9782-9171EED5409F");
    static constexpr ComponentKind kKind = ComponentKind::Collage;

    ORVI_RESERVED_SLOTS(3, 4, 5, 6);
    /// [7]
    virtual HRESULT GetDescriptorBuffer(const std::uint8_t** bytes, std::uint32_t* size) = 0;
    /// [8]
    virtual HRESULT GetSourceCount(std::uint32_t* count) = 0;
    /// [9]
    virtual HRESULT GetSource(std::uint32_t index, IKelvoClipAttributes** source) = 0;
    ORVI_RESERVED_SLOTS(10, 11);
    /// [12]
    virtual HRESULT GetSegments(std::uint32_t* count, const CollageSegment** segments) = 0;
    ORVI_RESERVED_SLOTS(13);
    /// [14]
    virtual HRESULT SetDescriptorBuffer(const std::uint8_t* bytes, std::uint32_t size) = 0;
    /// [15]
    virtual HRESULT SetSourceCount(std::uint32_t count) = 0;
    ORVI_RESERVED_SLOTS(16, 17);
    /// [18]
    virtual HRESULT SetSegments(std::uint32_t count, const CollageSegment* segments) = 0;

protected:
    ~IKelvoCollageLayout() = default;
};

/// The border of a collage: a colour clip with the `ClipAttr_Border` items. Found on `IKelvoCollageLayout`.
struct IKelvoCollageAttributes : IUnknown {
    static constexpr GUID kIid = MakeGuid("A2633A3E-9495-484F-A917-092F716042ED");

    /// [3]
    virtual HRESULT SetBorderClip(IKelvoClipAttributes* border) = 0;
    /// [4]
    virtual HRESULT GetBorderClip(IKelvoClipAttributes** border) = 0;

protected:
    ~IKelvoCollageAttributes() = default;
};

}  // namespace orvi
