/*
 * Reads the lens profiles from a server object once, during construction, and then answers
 * searches from its own list. The folders are registered with the server first, then the profiles
 * are fetched and sorted into groups. The sensor factor is the exception: it is asked of the
 * server at each call.
 */
#include "host/lens_profile_catalog.h"

#include <algorithm>
#include <unordered_map>

#include "host/module_paths.h"
#include "platform/file_system.h"
#include "platform/folders.h"
#include "platform/path.h"

namespace orvi {
namespace {

constexpr double kUnknownSensorFactor = -1.0;

void AddProfileFolders(ILensProfileServer& server) {
    server.AddProfileFolder(SiblingModulePath(u"LensProfile").c_str());

    const Text userData = ApplicationDataFolder();
    // Without an application data folder, only the profiles beside the module are offered.
    if (!userData.empty()) {
        MakeFolderWithParents(userData);
        const Text folder = JoinPath(userData, u"Brivantel\\Glimmerstroke\\Lens Correction Profile");
        server.AddProfileFolder(WithTrailingSeparator(folder).c_str());
    }
}

std::vector<sLensProfileInfo> ReadProfiles(ILensProfileServer& server) {
    std::uint32_t count = 0;
    if (Failed(server.GetProfileCount(&count)) || count == 0) {
        return {};
    }
    std::vector<sLensProfileInfo> profiles(count);
    if (Failed(server.GetProfiles(count, profiles.data()))) {
        return {};
    }
    return profiles;
}

/// The groups in the order in which they are first met, each with its profiles in their own order.
std::vector<sLensProfileInfo> Grouped(const std::vector<sLensProfileInfo>& profiles) {
    // The map's keys are views of the group names and the groups hold pointers, so the profiles
    // passed in must stay unchanged until the copy below is done.
    std::unordered_map<TextView, std::size_t> groupByName;
    std::vector<std::vector<const sLensProfileInfo*>> groups;
    for (const sLensProfileInfo& profile : profiles) {
        // A new name gets the index that its group is about to take. For profiles of groups A, B,
        // A the indices are 0, 1, 0, and the result is A, A, B.
        const auto [group, isNew] = groupByName.try_emplace(ReadField(profile.szGroupName), groups.size());
        if (isNew) {
            groups.emplace_back();
        }
        groups[group->second].push_back(&profile);
    }

    std::vector<sLensProfileInfo> grouped;
    grouped.reserve(profiles.size());
    for (const auto& group : groups) {
        for (const sLensProfileInfo* profile : group) {
            grouped.push_back(*profile);
        }
    }
    return grouped;
}

}  // namespace

LensProfileCatalog::LensProfileCatalog(ClassFactories& classes)
    : m_server(classes.Create<ILensProfileServer>(ILensProfileServer::kClassId)) {
    if (m_server) {
        LoadLensProfiles();
    }
}

const sLensProfileInfo* LensProfileCatalog::FindLensProfileByKey(const GUID& key) const {
    const auto found = std::find_if(m_profiles.begin(), m_profiles.end(),
                                    [&key](const sLensProfileInfo& profile) { return profile.key == key; });
    // Points into m_profiles, so it must not be used after the catalog is gone.
    return found != m_profiles.end() ? &*found : nullptr;
}

double LensProfileCatalog::GetLensProfileServerValue() const {
    double value = kUnknownSensorFactor;
    if (!m_server || Failed(m_server->GetValue(ILensProfileServer::kValueSensorFactor, &value))) {
        return kUnknownSensorFactor;
    }
    return value;
}

void LensProfileCatalog::LoadLensProfiles() {
    // m_module is declared before m_server, so on destruction the server is released before the
    // module.
    m_module = Module::Load(SiblingModulePath(ILensProfileServer::kModuleName));
    if (m_module) {
        AddProfileFolders(*m_server);
        m_profiles = Grouped(ReadProfiles(*m_server));
    }
}

}  // namespace orvi
