// Each line "slide" of a buffer begins a slide, and each line "also" adds a file to it.
#include "orvi/modules/slide_client.h"

#include "standin/modules/kit/journal.h"
#include "standin/modules/kit/script.h"

namespace orvi::standin {
namespace {

// Keeps one script and a list of slides whose entries point at that script's lines. SetSlideFile
// writes through those pointers, so GetScriptBuffer hands out the changed paths without a second
// copy to keep in step.
class Client final : public SlideClient {
public:
    HRESULT SetDataFolder(const char16_t* folder) override { return Note("SetDataFolder", folder); }
    HRESULT SetSlideShowPath(const char16_t* path) override { return Note("SetSlideShowPath", path); }
    HRESULT SetMode(std::uint32_t mode) override { return Note("SetMode", mode); }

    HRESULT SetFrameSize(std::int32_t width, std::int32_t height) override {
        return Note("SetFrameSize", width, height);
    }

    HRESULT LoadScriptBuffer(const void* buffer, std::uint32_t size) override {
        // The slides point into the old script's lines, so they go before it is replaced. A load
        // that fails further down therefore leaves no slides.
        m_slides.clear();
        m_script = Script::FromBuffer(buffer, size);
        if (Failed(Note("LoadScriptBuffer")) || m_script.IsRefused()) {
            return E_FAIL;
        }
        for (ScriptLine* line : m_script.Select({u"slide", u"also"})) {
            // An "also" with no slide before it opens one itself: the lines "also", "also",
            // "slide", "also" make two slides of two files each.
            if (m_slides.empty() || line->Keyword() == u"slide") {
                m_slides.emplace_back();
            }
            m_slides.back().push_back(line);
        }
        return S_OK;
    }

    HRESULT GetScriptBuffer(void* buffer, std::uint32_t* size) override {
        return Succeeded(Note("GetScriptBuffer")) ? HandOut(m_script.Bytes(), buffer, size) : E_FAIL;
    }

    std::int32_t GetSlideCount() override { return static_cast<std::int32_t>(m_slides.size()); }

    HRESULT GetSlide(std::int32_t slide, SlideRecord* record) override {
        const auto* files = ItemAt(m_slides, slide);
        // Goes into HandOut as the room in the record's array and is read afterwards as the number
        // of files.
        auto count = static_cast<std::int32_t>(std::size(record->files));
        if (files == nullptr || Failed(HandOut(*files, record->files, &count))) {
            return E_INVALIDARG;
        }
        record->dwFileCount = static_cast<std::uint32_t>(count);
        return S_OK;
    }

    HRESULT SetSlideFile(std::int32_t slide, std::uint32_t file, const char16_t* path) override {
        const auto* files = ItemAt(m_slides, slide);
        // The file index is unsigned, so one comparison bounds it at both ends.
        if (files == nullptr || file >= files->size()) {
            return E_INVALIDARG;
        }
        (*files)[file]->SetValue(path);
        // The line already holds the new path here, whatever result the note gives.
        return Note("SetSlideFile", slide, file, path);
    }

private:
    Script m_script;
    std::vector<std::vector<ScriptLine*>> m_slides;
};

}  // namespace

ORVI_EXPORT SlideClient* AllocateSlideClient() {
    return Create<Client>("AllocateSlideClient");
}

ORVI_EXPORT void ReleaseSlideClient(SlideClient* client) {
    Destroy<Client>("ReleaseSlideClient", client);
}

}  // namespace orvi::standin
