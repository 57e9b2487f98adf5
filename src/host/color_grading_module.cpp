/*
 * Loads the grading module on first need, keeps one host object from it, and uses that host to
 * attach a project file to each new clip object.
 */
#include "host/color_grading_module.h"

namespace orvi {

ColorGradingHost* ColorGradingModule::EnsureColorGradingHost() {
    if (m_host) {
        return m_host.Get();
    }
    // A path that is empty or fails to load leaves the module unset, so a later call can load it.
    if (!m_module && !m_path.empty()) {
        m_module = Module::Load(m_path);
        // The engine keeps the clips' objects after the manager has gone.
        m_module.KeepLoaded();
    }
    m_host = m_classes.CreateObjectFromModule<ColorGradingHost>(ColorGradingHost::kClassId, m_module);
    if (m_host) {
        // Runs once, since later calls return the kept host.
        m_host->Initialize();
    }
    return m_host.Get();
}

InterfacePtr<ColorGradingClip> ColorGradingModule::CreateClip(TextView projectPath) {
    ColorGradingHost* host = EnsureColorGradingHost();
    if (host == nullptr) {
        return {};
    }
    auto clip = m_classes.CreateObjectFromModule<ColorGradingClip>(ColorGradingClip::kClassId, m_module);
    if (clip) {
        char16_t path[kFieldSize];
        WriteField(path, projectPath);
        host->AttachFile(path, kFieldSize, clip.Get());
    }
    return clip;
}

}  // namespace orvi
