// The lens-profile server, created by its class identifier: it reads the profiles that lens correction uses.
#pragma once

#include <cstddef>
#include <cstdint>

#include "orvi/reserved_slots.h"
#include "orvi/types.h"

namespace orvi {

/// One profile. The manager hands it to the engine as it came.
struct sLensProfileInfo {
    std::uint8_t reserved1[520];
    char16_t szGroupName[kFieldSize];
    std::uint8_t reserved2[2084];
    GUID key;  ///< what a project names the profile by
};
static_assert(sizeof(sLensProfileInfo) == 3140);
static_assert(offsetof(sLensProfileInfo, szGroupName) == 520);
static_assert(offsetof(sLensProfileInfo, key) == 3124);

struct ILensProfileServer : IUnknown {
    static constexpr GUID kClassId = MakeGuid("B25333EA-0773-4A8C-A21C-01DB068F0CE1");
    static constexpr GUID kIid = MakeGuid("28433893-48DA-4E78-B38D-2E92A48E24F0");

    /// Profiles are read only when this module loads from the folder HOVdlls beside the executable.
    static constexpr char16_t kModuleName[] = u"ZNCameraLensProfile.dll";

    /// The value that a new lens correction takes as its sensor factor.
    static constexpr std::uint32_t kValueSensorFactor = 7;

    ORVI_RESERVED_SLOTS(3);
    /// [4] The number of profiles in the folders added so far.
    virtual HRESULT GetProfileCount(std::uint32_t* count) = 0;
    ORVI_RESERVED_SLOTS(5, 6, 7);
    /// [8] Fills `count` records.
    virtual HRESULT GetProfiles(std::uint32_t count, sLensProfileInfo* profiles) = 0;
    ORVI_RESERVED_SLOTS(9, 10);
    /// [11]
    virtual HRESULT AddProfileFolder(const char16_t* folder) = 0;
    ORVI_RESERVED_SLOTS(12, 13, 14);
    /// [15]
    virtual HRESULT GetValue(std::uint32_t id, double* value) = 0;

protected:
    ~ILensProfileServer() = default;
};

}  // namespace orvi
