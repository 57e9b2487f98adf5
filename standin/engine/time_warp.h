/*
 * Declares a time-warp object that is plain stored state behind an engine interface. Its fields
 * are public, so other code can prepare or inspect them without a logged call.
 */
#pragma once

#include <vector>

#include "orvi/engine/components.h"
#include "standin/engine/clip_content.h"

namespace orvi::standin {

// Equality compares member by member without tolerance, so speeds must match exactly, and a key
// with a NaN speed is not even equal to itself.
struct TimeWarpKey {
    Time position;
    double inSpeed;
    double outSpeed;
    std::uint32_t type;
    std::uint8_t keepPitch;

    friend bool operator==(const TimeWarpKey&, const TimeWarpKey&) = default;
};

/// Its calls are logged as "TimeWarp.*".
class TimeWarp final : public Object<IKelvoTimeWarp>, public Copyable {
public:
    // The copy has its own keys and its own reference count, so later changes to one do not reach
    // the other.
    Ref<IUnknown> Copy() const override;

    std::uint32_t GetKeyCount() override;
    HRESULT AddKey(Time position, double inSpeed, double outSpeed, std::uint32_t type,
                   std::uint8_t keepPitch) override;
    HRESULT GetKey(std::uint32_t index, Time* position, double* inSpeed, double* outSpeed, std::uint32_t* type,
                   std::uint8_t* keepPitch) override;
    HRESULT SetFrameInterpolation(std::uint8_t enabled) override;
    std::uint32_t IsFrameInterpolationEnabled() override;
    HRESULT SetROIMotionSync(std::uint8_t enabled) override;
    std::uint32_t IsROIMotionSyncEnabled() override;
    HRESULT SetEffectSync(std::uint8_t enabled) override;
    std::uint32_t IsEffectSyncEnabled() override;
    HRESULT SetPIPSync(std::uint8_t enabled) override;
    std::uint32_t IsPIPSyncEnabled() override;
    HRESULT SetBasePosition(Time position) override;
    Time GetBasePosition() override;

    // GetKey's index is the place in this list, not the rank by position.
    std::vector<TimeWarpKey> keys;  ///< in the order in which they were added
    bool frameInterpolation = false;
    bool roiMotionSync = false;
    bool effectSync = false;
    bool pipSync = false;
    Time basePosition = 0;
};

}  // namespace orvi::standin
