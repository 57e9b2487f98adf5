/*
 * Stores speed keys, a few switches and a base position, and lets the call log decide for each
 * call whether it fails. A setter that fails returns E_FAIL and leaves the state alone. The
 * readers without an HRESULT give 0 instead, which looks the same as no keys, a switch that is off
 * or a base position of 0.
 */
#include "standin/engine/time_warp.h"

namespace orvi::standin {

// Make yields one reference and Share adds another for the result. The temporary drops its own at
// the end of the statement, so the caller is the only owner.
Ref<IUnknown> TimeWarp::Copy() const {
    return Ref<IUnknown>::Share(Make<TimeWarp>(*this)->Unknown());
}

std::uint32_t TimeWarp::GetKeyCount() {
    return Calls().Fails("TimeWarp.GetKeyCount") ? 0 : static_cast<std::uint32_t>(keys.size());
}

HRESULT TimeWarp::AddKey(Time position, double inSpeed, double outSpeed, std::uint32_t type,
                         std::uint8_t keepPitch) {
    if (Calls().Fails("TimeWarp.AddKey", position, inSpeed, outSpeed, type, keepPitch)) {
        return E_FAIL;
    }
    // Appended as given, neither sorted by position nor checked for duplicates.
    keys.push_back({position, inSpeed, outSpeed, type, keepPitch});
    return S_OK;
}

HRESULT TimeWarp::GetKey(std::uint32_t index, Time* position, double* inSpeed, double* outSpeed,
                         std::uint32_t* type, std::uint8_t* keepPitch) {
    // The outputs are written only on success, and then none of them may be null.
    if (Calls().Fails("TimeWarp.GetKey", index) || index >= keys.size()) {
        return E_FAIL;
    }
    const TimeWarpKey& key = keys[index];
    *position = key.position;
    *inSpeed = key.inSpeed;
    *outSpeed = key.outSpeed;
    *type = key.type;
    *keepPitch = key.keepPitch;
    return S_OK;
}

HRESULT TimeWarp::SetFrameInterpolation(std::uint8_t enabled) {
    // Any nonzero byte means on: 2 is both logged and stored as true.
    return LoggedSet("TimeWarp.SetFrameInterpolation", frameInterpolation, enabled != 0);
}

std::uint32_t TimeWarp::IsFrameInterpolationEnabled() {
    return !Calls().Fails("TimeWarp.IsFrameInterpolationEnabled") && frameInterpolation;
}

HRESULT TimeWarp::SetROIMotionSync(std::uint8_t enabled) {
    return LoggedSet("TimeWarp.SetROIMotionSync", roiMotionSync, enabled != 0);
}

std::uint32_t TimeWarp::IsROIMotionSyncEnabled() {
    return !Calls().Fails("TimeWarp.IsROIMotionSyncEnabled") && roiMotionSync;
}

HRESULT TimeWarp::SetEffectSync(std::uint8_t enabled) {
    return LoggedSet("TimeWarp.SetEffectSync", effectSync, enabled != 0);
}

std::uint32_t TimeWarp::IsEffectSyncEnabled() {
    return !Calls().Fails("TimeWarp.IsEffectSyncEnabled") && effectSync;
}

HRESULT TimeWarp::SetPIPSync(std::uint8_t enabled) {
    return LoggedSet("TimeWarp.SetPIPSync", pipSync, enabled != 0);
}

std::uint32_t TimeWarp::IsPIPSyncEnabled() {
    return !Calls().Fails("TimeWarp.IsPIPSyncEnabled") && pipSync;
}

HRESULT TimeWarp::SetBasePosition(Time position) {
    return LoggedSet("TimeWarp.SetBasePosition", basePosition, position);
}

Time TimeWarp::GetBasePosition() {
    return Calls().Fails("TimeWarp.GetBasePosition") ? 0 : basePosition;
}

}  // namespace orvi::standin
