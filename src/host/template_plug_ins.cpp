#include "host/template_plug_ins.h"

#include <utility>

#include "host/module_paths.h"
#include "orvi/modules/template_plug_in.h"
#include "platform/file_system.h"
#include "platform/module.h"
#include "platform/path.h"

namespace orvi {
namespace {

std::vector<Text> ModulesInSubFolders(TextView root) {
    std::vector<Text> paths;
    for (const FolderEntry& subFolder : ListFolder(root)) {
        if (!subFolder.isFolder) {
            continue;
        }
        const Text folder = JoinPath(root, subFolder.name);
        for (const FolderEntry& entry : ListFolder(folder)) {
            if (!entry.isFolder && HasExtension(entry.name, u".dll")) {
                paths.push_back(JoinPath(folder, entry.name));
            }
        }
    }
    return paths;
}

std::optional<GUID> ReadSignature(TextView path) {
    const Module module = Module::Load(path);
    const auto getSignature = module.Find<GetSignatureFunction>(kGetSignatureExport);
    if (getSignature == nullptr) {
        return std::nullopt;
    }
    GUID signature = IUnknown::kIid;
    getSignature(&signature);
    return signature;
}

}  // namespace

Text TemplatePlugIns::FindTemplatePlugIn(const GUID& signature) {
    for (const Installed& plugIn : ScanTemplatePlugIns()) {
        if (plugIn.signature == signature) {
            return plugIn.path;
        }
    }
    return {};
}

Text TemplatePlugIns::FindScannedModule(TextView path) {
    const Text key = PathKey(path);
    for (const Installed& plugIn : ScanTemplatePlugIns()) {
        if (PathKey(plugIn.path) == key) {
            return plugIn.path;
        }
    }
    return {};
}

const std::vector<TemplatePlugIns::Installed>& TemplatePlugIns::ScanTemplatePlugIns() {
    if (!m_installed) {
        std::vector<Installed> installed;
        for (Text& path : ModulesInSubFolders(TemplatePlugInFolder())) {
            if (const std::optional<GUID> signature = ReadSignature(path)) {
                installed.push_back({*signature, std::move(path)});
            }
        }
        m_installed = std::move(installed);
    }
    return *m_installed;
}

}  // namespace orvi
