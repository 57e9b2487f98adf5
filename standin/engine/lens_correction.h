/*
 * Declares a lens correction that merely remembers its settings, with each setter and getter pair
 * sharing one public field, so tests can prepare or check values without a logged call.
 */
#pragma once

#include "orvi/engine/components.h"
#include "standin/engine/clip_content.h"

namespace orvi::standin {

/// Its calls are logged as "Lens.*".
class LensCorrection final : public Object<IKelvoLensCorrection>, public Copyable {
public:
    // Gives an independent object with the same settings.
    Ref<IUnknown> Copy() const override;

    HRESULT SetDistortion(std::int32_t value) override;
    HRESULT GetDistortion(std::int32_t* value) override;
    HRESULT SetHorizontal(std::int32_t value) override;
    HRESULT GetHorizontal(std::int32_t* value) override;
    HRESULT SetVertical(std::int32_t value) override;
    HRESULT GetVertical(std::int32_t* value) override;
    HRESULT SetMidPoint(std::int32_t value) override;
    HRESULT GetMidPoint(std::int32_t* value) override;
    HRESULT SetVignetteRemovalAmount(std::int32_t value) override;
    HRESULT GetVignetteRemovalAmount(std::int32_t* value) override;
    HRESULT SetEnableEditView(std::int32_t value) override;
    HRESULT GetEnableEditView(std::int32_t* value) override;
    // The record's length is not passed; a fixed number of bytes is read from it.
    HRESULT SetProfile(const GUID* key, const void* record) override;
    HRESULT GetProfileGuid(GUID* key) override;
    HRESULT SetDstSensorFactor(double factor) override;
    HRESULT GetDstSensorFactor(double* factor) override;

    std::int32_t distortion = 0;
    std::int32_t horizontal = 0;
    std::int32_t vertical = 0;
    std::int32_t midPoint = 0;
    std::int32_t vignetteRemovalAmount = 0;
    std::int32_t enableEditView = 0;
    // Set together with `profile`, so the two belong to the same call.
    GUID profileKey{};
    Blob profile;  ///< the lens server's record; empty with the all-zero key
    // Starts at 1.0, unlike the other numbers, which start at 0.
    double dstSensorFactor = 1.0;
};

}  // namespace orvi::standin
