// Knows the line "resource" of a script, and the lines "file" of a template file.
#include "orvi/modules/scene_3d.h"

#include <cstdlib>

#include "standin/modules/kit/journal.h"
#include "standin/modules/kit/script.h"
#include "standin/modules/kit/text.h"

namespace orvi::standin {
namespace {

class Scene final : public Scene3D {
public:
    bool SetOption(std::uint32_t option, std::uint32_t value) override {
        return Succeeded(Note("SetOption", option, value));
    }

    bool LoadScript(const char16_t* script) override {
        // Replaces the held script even when the call then reports a refusal.
        m_script = Script::FromText(script);
        return Succeeded(Note("LoadScript")) && !m_script.IsRefused();
    }

    bool GetScript(char16_t** script, std::uint32_t* size) override {
        if (Failed(Note("GetScript"))) {
            return false;
        }
        // The size is set before HandOut because that checks it as the buffer's capacity. On
        // success the buffer belongs to the caller and, coming from malloc, has to be released
        // with free.
        const std::string bytes = m_script.Bytes();
        *size = static_cast<std::uint32_t>(bytes.size());
        *script = static_cast<char16_t*>(std::malloc(bytes.size()));
        return *script != nullptr && Succeeded(HandOut(bytes, *script, size));
    }

    bool GetResourcePath(ListedFile* file) override {
        FillField(file->szPath, m_script.Get(u"resource"));
        // A missing "resource" line and one with an empty value both count as failure.
        return file->szPath[0] != u'\0';
    }

    bool SetResourcePath(const char16_t* path) override {
        m_script.Set(u"resource", path);
        return Succeeded(Note("SetResourcePath", path));
    }

    bool GetFileList(const char16_t* templateFile, ListedFile* files, std::int32_t* count) override {
        // The template is read into a script of its own, so the scene's script stays unchanged. It
        // must outlive the HandOut call, because Select returns pointers into it. With null for
        // files the caller learns just the count; a template that is not found gives false.
        Script script = Script::FromFile(templateFile);
        return Succeeded(Note("GetFileList", templateFile)) && !script.IsRefused() &&
               Succeeded(HandOut(script.Select({u"file"}), files, count));
    }

private:
    Script m_script;
};

}  // namespace

ORVI_EXPORT Scene3D* Allocate3DScene() {
    return Create<Scene>("Allocate3DScene");
}

ORVI_EXPORT void Release3DScene(Scene3D* scene) {
    // Takes only a scene from Allocate3DScene, since the pointer is cast back to Scene before
    // deletion.
    Destroy<Scene>("Release3DScene", scene);
}

}  // namespace orvi::standin
