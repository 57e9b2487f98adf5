#pragma once

#include "base/interface_ptr.h"
#include "base/text.h"
#include "orvi/modules/color_grading.h"
#include "platform/classes.h"
#include "platform/module.h"

namespace orvi {

/// The colour-grading module that the host names, and its host object.
class ColorGradingModule {
public:
    explicit ColorGradingModule(ClassFactories& classes) : m_classes(classes) {}

    /// Has no effect on a module that is already loaded.
    void SetPath(TextView path) { m_path = path; }
    const Text& Path() const { return m_path; }

    /// Null when the class cannot be had; the next call tries again.
    ColorGradingHost* EnsureColorGradingHost();

    /// A new object for one clip, with a grading project attached; empty when there is no host.
    InterfacePtr<ColorGradingClip> CreateClip(TextView projectPath);

private:
    ClassFactories& m_classes;
    Text m_path;
    Module m_module;
    InterfacePtr<ColorGradingHost> m_host;
};

}  // namespace orvi
