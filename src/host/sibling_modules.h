#pragma once

#include <memory>
#include <optional>

#include "base/geometry.h"
#include "base/text.h"
#include "host/color_grading_module.h"
#include "host/image_modules.h"
#include "host/lens_profile_catalog.h"
#include "host/media_info.h"
#include "host/module_object.h"
#include "host/plug_in_instance.h"
#include "host/template_plug_ins.h"
#include "orvi/modules/pip_host.h"
#include "orvi/modules/plug_in_host.h"
#include "orvi/modules/scene_3d.h"
#include "orvi/modules/slide_client.h"
#include "orvi/modules/template_host.h"
#include "orvi/modules/theme_template_mgr.h"
#include "platform/classes.h"

namespace orvi {

/// A picture-in-picture host that is not set up, apart from the manager's own; empty when it is missing.
ModuleObject<PiPHost> LoadPiPHostModule();

/// The other modules of the application, and the services that they give one manager.
///
/// Only the plug-in host is loaded at once. Every `Ensure` operation makes its service on first use and keeps
/// it; it returns null when the module or its export is missing, and the next call tries again.
class SiblingModules {
public:
    SiblingModules();
    SiblingModules(const SiblingModules&) = delete;
    SiblingModules& operator=(const SiblingModules&) = delete;

    ClassFactories& Classes() { return m_classes; }
    MediaInfo& GetMediaInfo() { return m_mediaInfo; }
    ImageModules& Images() { return m_images; }
    ColorGradingModule& ColorGrading() { return m_colorGrading; }
    TemplatePlugIns& GetTemplatePlugIns() { return m_templatePlugIns; }

    /// Null stands for a host that knows no effect.
    PlugInHost* GetPlugInHost() const { return m_plugInHost.Get(); }

    /// The manager's own instance of an effect, which replaces one of another effect; null when none is made.
    PlugIn* EnsurePlugInInstance(const char* effectId);
    void ReleasePlugInInstance() { m_plugIn.reset(); }

    TemplateHost* EnsureTemplateHost();
    Scene3D* Ensure3DScene();

    /// `aspect` is the project's; it counts only when the service is made.
    PiPHost* EnsurePiPHost(AspectRatio aspect);
    SlideClient* EnsureSlideClient(AspectRatio aspect);

    /// A module that loaded but gave no manager is not asked again.
    ThemeTemplateMgr* EnsureThemeTemplateMgr();

    /// The script that the theme template manager holds; empty for none.
    Text& LastThemeScript() { return m_lastThemeScript; }

    const LensProfileCatalog& EnsureLensProfileCatalog();

    /// The slide client's working folder, which also receives prepared images.
    void SetSlideShowPath(TextView path) { m_slideShowPath = path; }
    const Text& SlideShowPath() const { return m_slideShowPath.str(); }

private:
    struct PiPHostShutdown {
        void operator()(PiPHost* host) const { host->Shutdown(); }
    };

    FieldText m_slideShowPath;
    Text m_lastThemeScript;
    TemplatePlugIns m_templatePlugIns;
    ClassFactories m_classes;

    // The modules rely on the order in which they go: from the last member to the first.
    std::optional<LensProfileCatalog> m_lensProfiles;
    ColorGradingModule m_colorGrading{m_classes};
    ModuleObject<Scene3D> m_scene;
    ModuleObject<PiPHost> m_pipHost;
    std::unique_ptr<PiPHost, PiPHostShutdown> m_runningPiPHost;
    ModuleObject<SlideClient> m_slideClient;
    ModuleObject<TemplateHost> m_templateHost;
    ImageModules m_images;
    ModuleObject<PlugInHost> m_plugInHost;
    PlugInInstance m_plugIn;
    MediaInfo m_mediaInfo{m_classes};
    ModuleObject<ThemeTemplateMgr> m_themeManager;
};

}  // namespace orvi
