#pragma once

#include <vector>

#include "base/interface_ptr.h"
#include "orvi/modules/lens_profile_server.h"
#include "platform/classes.h"
#include "platform/module.h"

namespace orvi {

/// The installed lens profiles, read once. Without the server or its module there are none.
class LensProfileCatalog {
public:
    explicit LensProfileCatalog(ClassFactories& classes);

    /// Null when no profile has the key. Of several, the one whose group was met first.
    const sLensProfileInfo* FindLensProfileByKey(const GUID& key) const;

    /// The sensor factor for a new lens correction; -1 when the server does not tell.
    double GetLensProfileServerValue() const;

private:
    void LoadLensProfiles();

    Module m_module;
    InterfacePtr<ILensProfileServer> m_server;
    std::vector<sLensProfileInfo> m_profiles;  ///< group after group
};

}  // namespace orvi
