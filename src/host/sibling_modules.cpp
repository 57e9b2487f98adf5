#include "host/sibling_modules.h"

#include <string_view>

#include "host/module_paths.h"
#include "platform/folders.h"
#include "platform/path.h"

namespace orvi {
namespace {

constexpr RECT kSlideBounds = {0, 0, 720, 720};

Module LoadPlugInHostModule() {
    const Module module = Module::Load(PlugInHost::kModuleName);
    return module ? module : Module::Load(JoinPath(OwnModuleFolder(), PlugInHost::kModuleName));
}

template <class Service, class... Arguments>
ModuleObject<Service> LoadSibling(Arguments... arguments) {
    return ModuleObject<Service>(Module::Load(SiblingModulePath(Service::kModuleName)), arguments...);
}

bool IsInstanceOf(PlugIn& plugIn, std::string_view effectId) {
    PlugInInfo* info = plugIn.GetInfo();
    const char* name = info != nullptr ? info->GetName() : nullptr;
    return name != nullptr && name == effectId;
}

void SetUpPiPHost(PiPHost& host, AspectRatio aspect) {
    host.SetMode(1);
    host.SetOption(0);
    PiPFormat format;
    host.SetOutputFormat(&format);
    format.dwAspectX = aspect.x;
    format.dwAspectY = aspect.y;
    host.SetProjectFormat(&format);
}

void SetUpSlideClient(SlideClient& client, AspectRatio aspect, const Text& slideShowPath) {
    // The client expects the module's own file name in this path.
    client.SetDataFolder(JoinPath(SiblingModulePath(SlideClient::kModuleName), u"slideshow").c_str());
    RECT frame{};
    FitRectToAspect(frame, kSlideBounds, aspect, false);
    client.SetFrameSize(frame.right - frame.left, frame.bottom - frame.top);
    client.SetSlideShowPath(slideShowPath.c_str());
    client.SetMode(1);
}

}  // namespace

ModuleObject<PiPHost> LoadPiPHostModule() {
    return LoadSibling<PiPHost>();
}

SiblingModules::SiblingModules() : m_plugInHost(LoadPlugInHostModule()) {}

PlugIn* SiblingModules::EnsurePlugInInstance(const char* effectId) {
    if (effectId != nullptr && !(m_plugIn && IsInstanceOf(*m_plugIn, effectId))) {
        ReleasePlugInInstance();
        m_plugIn = CreatePlugInInstance(GetPlugInHost(), effectId, PlugInRelease::ShutDownFirst);
    }
    return m_plugIn.get();
}

TemplateHost* SiblingModules::EnsureTemplateHost() {
    if (!m_templateHost) {
        const Text folder(ParentOf(SiblingModulePath(TemplateHost::kModuleName)));
        m_templateHost = LoadSibling<TemplateHost>(folder.c_str());
    }
    return m_templateHost.Get();
}

Scene3D* SiblingModules::Ensure3DScene() {
    if (!m_scene) {
        m_scene = LoadSibling<Scene3D>();
    }
    return m_scene.Get();
}

PiPHost* SiblingModules::EnsurePiPHost(AspectRatio aspect) {
    if (!m_pipHost) {
        m_pipHost = LoadPiPHostModule();
        if (m_pipHost) {
            m_runningPiPHost.reset(m_pipHost.Get());
            SetUpPiPHost(*m_pipHost, aspect);
        }
    }
    return m_pipHost.Get();
}

SlideClient* SiblingModules::EnsureSlideClient(AspectRatio aspect) {
    if (!m_slideClient) {
        auto client = LoadSibling<SlideClient>();
        if (client) {
            SetUpSlideClient(*client, aspect, SlideShowPath());
        }
        m_slideClient = std::move(client);
    }
    return m_slideClient.Get();
}

ThemeTemplateMgr* SiblingModules::EnsureThemeTemplateMgr() {
    if (!m_themeManager.HasModule()) {
        m_themeManager = ModuleObject<ThemeTemplateMgr>(Module::Load(ThemeTemplateMgr::kModuleName));
    }
    return m_themeManager.Get();
}

const LensProfileCatalog& SiblingModules::EnsureLensProfileCatalog() {
    if (!m_lensProfiles) {
        m_lensProfiles.emplace(m_classes);
    }
    return *m_lensProfiles;
}

}  // namespace orvi
