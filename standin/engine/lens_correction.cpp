/*
 * Stores lens settings and hands them back unchanged, without correcting a picture. The plain
 * numbers pass through LoggedSet and LoggedGet under a "Lens." name, and no range is checked here.
 * The profile is different: SetProfile copies raw bytes and keeps a key beside them, while only
 * the key can be read back through the interface.
 */
#include "standin/engine/lens_correction.h"

namespace orvi::standin {
namespace {

// The number of bytes read from a record. SetProfile receives no size, so the caller's record must
// be at least this long.
constexpr std::size_t kProfileSize = 3140;

}  // namespace

Ref<IUnknown> LensCorrection::Copy() const {
    // Copy-constructs the whole object, profile and key included, so that later changes to the
    // copy leave this one as it was. Copying is not logged.
    return Ref<IUnknown>::Share(Make<LensCorrection>(*this)->Unknown());
}

HRESULT LensCorrection::SetDistortion(std::int32_t value) {
    return LoggedSet("Lens.SetDistortion", distortion, value);
}

HRESULT LensCorrection::GetDistortion(std::int32_t* value) {
    return LoggedGet("Lens.GetDistortion", value, distortion);
}

HRESULT LensCorrection::SetHorizontal(std::int32_t value) {
    return LoggedSet("Lens.SetHorizontal", horizontal, value);
}

HRESULT LensCorrection::GetHorizontal(std::int32_t* value) {
    return LoggedGet("Lens.GetHorizontal", value, horizontal);
}

HRESULT LensCorrection::SetVertical(std::int32_t value) {
    return LoggedSet("Lens.SetVertical", vertical, value);
}

HRESULT LensCorrection::GetVertical(std::int32_t* value) {
    return LoggedGet("Lens.GetVertical", value, vertical);
}

HRESULT LensCorrection::SetMidPoint(std::int32_t value) {
    return LoggedSet("Lens.SetMidPoint", midPoint, value);
}

HRESULT LensCorrection::GetMidPoint(std::int32_t* value) {
    return LoggedGet("Lens.GetMidPoint", value, midPoint);
}

HRESULT LensCorrection::SetVignetteRemovalAmount(std::int32_t value) {
    return LoggedSet("Lens.SetVignetteRemovalAmount", vignetteRemovalAmount, value);
}

HRESULT LensCorrection::GetVignetteRemovalAmount(std::int32_t* value) {
    return LoggedGet("Lens.GetVignetteRemovalAmount", value, vignetteRemovalAmount);
}

HRESULT LensCorrection::SetEnableEditView(std::int32_t value) {
    // Stored as the number given, not reduced to 0 or 1.
    return LoggedSet("Lens.SetEnableEditView", enableEditView, value);
}

HRESULT LensCorrection::GetEnableEditView(std::int32_t* value) {
    return LoggedGet("Lens.GetEnableEditView", value, enableEditView);
}

HRESULT LensCorrection::SetProfile(const GUID* key, const void* record) {
    // The null tests must come first because the key is dereferenced for the log. A call with a
    // null pointer is therefore refused without being logged.
    if (key == nullptr || record == nullptr || Calls().Fails("Lens.SetProfile", *key)) {
        return E_FAIL;
    }
    const auto* bytes = static_cast<const std::uint8_t*>(record);
    // Assigning replaces the former bytes completely and takes a copy, so the caller may release
    // its record afterwards.
    profile.assign(bytes, bytes + (*key == GUID{} ? 0 : kProfileSize));
    profileKey = *key;
    return S_OK;
}

HRESULT LensCorrection::GetProfileGuid(GUID* key) {
    // Reports the key of the last SetProfile that succeeded, as a refused one changes neither key
    // nor bytes.
    return LoggedGet("Lens.GetProfileGuid", key, profileKey);
}

HRESULT LensCorrection::SetDstSensorFactor(double factor) {
    return LoggedSet("Lens.SetDstSensorFactor", dstSensorFactor, factor);
}

HRESULT LensCorrection::GetDstSensorFactor(double* factor) {
    return LoggedGet("Lens.GetDstSensorFactor", factor, dstSensorFactor);
}

}  // namespace orvi::standin
