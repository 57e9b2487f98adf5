// The lens correction: its sliders, the key of its profile and its sensor factor.
#include "base/guid.h"
#include "engine/attributes/component_params.h"
#include "engine/attributes/components.h"

namespace orvi {
namespace {

constexpr Name kProfile = u"Guid";
constexpr Name kSensorFactor = u"DstSensorFactor";
constexpr double kUnknownSensorFactor = -1.0;

struct LensSetting {
    Name name;
    HRESULT (IKelvoLensCorrection::*get)(std::int32_t*);
    HRESULT (IKelvoLensCorrection::*set)(std::int32_t);
};

using Lens = IKelvoLensCorrection;

// Both directions walk or search this table, so a row added here is written and read back without
// further code.
constexpr LensSetting kSettings[] = {
    {u"Distortion", &Lens::GetDistortion, &Lens::SetDistortion},
    {u"Horizontal", &Lens::GetHorizontal, &Lens::SetHorizontal},
    {u"Vertical", &Lens::GetVertical, &Lens::SetVertical},
    {u"MidPoint", &Lens::GetMidPoint, &Lens::SetMidPoint},
    {u"VignetteRemovalAmount", &Lens::GetVignetteRemovalAmount, &Lens::SetVignetteRemovalAmount},
    {u"EnableEditView", &Lens::GetEnableEditView, &Lens::SetEnableEditView},
};

// Looks the key up in the catalog and gives the lens both the key and the profile found. A zero
// key skips the lookup, so a lens without a profile never asks for the catalog.
void SetProfile(MediaContext& media, TextView keyText, IKelvoLensCorrection& lens) {
    constexpr GUID kNoProfile{};
    const GUID key = TextToGuid(keyText);
    const sLensProfileInfo* profile =
        key != kNoProfile ? media.modules.EnsureLensProfileCatalog().FindLensProfileByKey(key) : nullptr;
    if (profile != nullptr) {
        lens.SetProfile(&key, profile);
        return;
    }
    // Reached by a zero key and by one that the catalog lacks; both replace whatever profile the
    // lens had. Only the latter is a loss that the host hears of, with the key as the project
    // stores it.
    lens.SetProfile(&kNoProfile, u"");
    if (key != kNoProfile) {
        media.host.ReportToHost(HostNotice_LensProfileMissing, keyText);
    }
}

}  // namespace

PropertyMembers LensCorrectionFromEngine(IKelvoLensCorrection& lens) {
    PropertyMembers members;
    for (const LensSetting& setting : kSettings) {
        // The getter's result is not looked at, so a setting that the lens does not fill in is
        // stored as 0.
        std::int32_t value = 0;
        (lens.*setting.get)(&value);
        members.emplace_back(NewIntParam(setting.name, value));
    }
    GUID key{};
    lens.GetProfileGuid(&key);
    members.emplace_back(NewStringParam(kProfile, GuidToText(key)));

    // Stays at -1 when the lens does not fill it in, which keeps an unknown factor apart from a
    // real 0.
    double factor = kUnknownSensorFactor;
    lens.GetDstSensorFactor(&factor);
    members.emplace_back(NewDoubleParam(kSensorFactor, factor));
    return members;
}

void LensCorrectionToEngine(MediaContext& media, const ORVI_EXTEND_PROPERTY_EX& property,
                            IKelvoLensCorrection& lens) {
    // Members are applied in the order they are stored. One that is absent leaves the lens as it
    // is, and an unknown name is passed over.
    ForEachMember<ORVI_PARAM_EX>(property, [&](const ORVI_PARAM_EX& param) {
        if (const LensSetting* setting = FindRow(kSettings, param.m_szName)) {
            (lens.*setting->set)(param.GetInt());
        } else if (param.m_szName == kProfile) {
            SetProfile(media, param.m_szValue, lens);
        } else if (param.m_szName == kSensorFactor) {
            lens.SetDstSensorFactor(param.GetDouble());
        }
    });
}

}  // namespace orvi
