/*
 * Moves project settings between `ORVI_PROJECT_INFO`, the engine and the host. Both directions
 * walk the same `kEngineProperties` table: sending writes those fields to the engine's property
 * store, and a new project reads them back from it. The store is reached through the engine's
 * project format, and without it the properties are skipped.
 */
#include "manager/project_information.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "base/interface_ptr.h"

namespace orvi {
namespace {

// A new row is enough to have a field both sent and read, but it must be a 32-bit member.
constexpr std::pair<ProjectProperty, std::uint32_t ORVI_PROJECT_INFO::*> kEngineProperties[] = {
    {ProjectProperty::UseZnvs, &ORVI_PROJECT_INFO::bUseZnvs},
    {ProjectProperty::ZnvsMode, &ORVI_PROJECT_INFO::dwZnvsMode},
};

constexpr AspectRatio kDefaultAspect{4, 3};

// Works on its own copy, so the caller's reserved fields keep their values.
ORVI_PROJECT_INFO WithFreshReservedFields(ORVI_PROJECT_INFO info) {
    const ORVI_PROJECT_INFO fresh;
    std::ranges::copy(fresh.reserved1, info.reserved1);
    std::ranges::copy(fresh.reserved2, info.reserved2);
    std::ranges::copy(fresh.reserved3, info.reserved3);
    info.nReserved = fresh.nReserved;
    return info;
}

AspectRatio AspectOf(IKelvoProjectFormat* format) {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    AspectRatio aspect;
    if (format != nullptr) {
        format->GetFormat(&width, &height, &aspect.x, &aspect.y);
    }
    // A missing format, or one that leaves both terms at their defaults, gives 4:3, while 16:9
    // passes unchanged.
    return aspect == AspectRatio{} ? kDefaultAspect : aspect;
}

}  // namespace

void SendProjectInformation(IKelvoEditEngine& engine, const HostLink& host, const ORVI_PROJECT_INFO& info) {
    ORVI_PROJECT_INFO copy = WithFreshReservedFields(info);
    // The properties go to the engine only when `bUseZnvs` is set; the host is called either way.
    if (const auto format = Query<IKelvoProjectFormat>(&engine); info.bUseZnvs != 0) {
        if (const auto store = Query<IKelvoPropertyStore>(format.Get())) {
            for (const auto& [property, field] : kEngineProperties) {
                store->SetProperty(property, &(info.*field), sizeof(info.*field));
            }
        }
    }
    host.CallHost(HostCallback_ProjectInformation, &copy);
}

void SetNewProjectInfo(ProjectState& state, IKelvoEditEngine* engine, TextView savedPath) {
    ORVI_PROJECT_INFO& info = state.project.m_info;
    WriteField(info.szCreateDate, CreateDateText(savedPath));

    const auto format = Query<IKelvoProjectFormat>(engine);
    state.traits.aspect = AspectOf(format.Get());
    info.dwAspectRatioX = state.traits.aspect.x;
    info.dwAspectRatioY = state.traits.aspect.y;

    if (const auto store = Query<IKelvoPropertyStore>(format.Get())) {
        for (const auto& [property, field] : kEngineProperties) {
            store->GetProperty(property, &(info.*field), sizeof(info.*field));
        }
    }
}

}  // namespace orvi
