// Knows the lines "main", "second", "frame", "frame-folder" and "transform" of a buffer.
#include "orvi/modules/pip_host.h"

#include "standin/modules/kit/journal.h"
#include "standin/modules/kit/script.h"
#include "standin/modules/kit/text.h"

namespace orvi::standin {
namespace {

// Keeps the caller's buffer as a script. The setters edit single lines of it, and GetParamBuffer
// returns the edited whole, so a caller can see there what its calls changed.
class Host final : public PiPHost {
public:
    HRESULT SetMode(std::uint32_t mode) override { return Note("SetMode", mode); }
    HRESULT SetOption(std::uint32_t option) override { return Note("SetOption", option); }
    HRESULT Shutdown() override { return Note("Shutdown"); }

    HRESULT SetOutputFormat(const PiPFormat* format) override {
        return Note("SetOutputFormat", format->dwWidth, format->dwHeight, format->dwAspectX, format->dwAspectY);
    }

    HRESULT SetProjectFormat(const PiPFormat* format) override {
        return Note("SetProjectFormat", format->dwWidth, format->dwHeight, format->dwAspectX,
                    format->dwAspectY);
    }

    HRESULT SetParamBuffer(const void* buffer, std::uint32_t size) override {
        m_script = Script::FromBuffer(buffer, size);
        // The new script replaces the old one even when the call then fails.
        return Failed(Note("SetParamBuffer")) || m_script.IsRefused() ? E_FAIL : S_OK;
    }

    HRESULT GetParamBuffer(void* buffer, std::uint32_t* size) override {
        // A caller first passes null to learn the size, then a buffer of that size. Before any
        // SetParamBuffer the answer is just the two bytes of a terminator.
        return Succeeded(Note("GetParamBuffer")) ? HandOut(m_script.Bytes(), buffer, size) : E_FAIL;
    }

    HRESULT SetTransform(const PiPTransform* transform) override {
        // Scales of 0.5 and an angle of 90 give the line "transform 0.5 0.5 90".
        const std::string value = Describe(transform->fScaleX) + " " + Describe(transform->fScaleY) + " " +
                                  Describe(transform->fAngle);
        m_script.Set(u"transform", FromUtf8(value));
        return Note("SetTransform", value);
    }

    HRESULT GetMainFileRecord(PiPMainFileRecord* record) override {
        // Without a "main" line the path is empty, and the call still succeeds.
        FillField(record->szPath, m_script.Get(u"main"));
        return S_OK;
    }

    HRESULT SetMainFileRecord(const PiPMainFileRecord* record) override {
        // An empty path clears the value of an existing line but adds no line where there was
        // none.
        m_script.Set(u"main", record->szPath);
        return Note("SetMainFileRecord", record->szPath);
    }

    HRESULT GetSecondFileRecord(PiPSecondFileRecord* record) override {
        FillField(record->szPath, m_script.Get(u"second"));
        return S_OK;
    }

    HRESULT SetSecondFileRecord(const PiPSecondFileRecord* record) override {
        m_script.Set(u"second", record->szPath);
        return Note("SetSecondFileRecord", record->szPath);
    }

    std::int32_t GetMotionFrameCount() override { return static_cast<std::int32_t>(Frames().size()); }

    HRESULT GetMotionFrameFile(std::int32_t index, ListedFile* file) override {
        const std::vector<ScriptLine*> frames = Frames();
        // ItemAt points into the local vector, which therefore has to live until the path is
        // copied. An index that is negative or past the end gives null.
        ScriptLine* const* frame = ItemAt(frames, index);
        if (frame == nullptr) {
            return E_INVALIDARG;
        }
        FillField(file->szPath, (*frame)->Value());
        return S_OK;
    }

    HRESULT SetMotionFrameFolder(const char16_t* folder) override {
        // The folder is recorded only for a script that has frames; the "frame" lines themselves
        // stay as they are.
        if (!Frames().empty()) {
            m_script.Set(u"frame-folder", folder);
        }
        return Note("SetMotionFrameFolder", folder);
    }

    HRESULT SetMotionFrameFiles(const ListedFile* files, std::int32_t count) override {
        const std::vector<ScriptLine*> frames = Frames();
        // Files replace frames one for one, so the counts must agree. Otherwise neither the script
        // nor the journal changes.
        if (count != std::ssize(frames)) {
            return E_INVALIDARG;
        }
        for (std::size_t i = 0; i < frames.size(); ++i) {
            frames[i]->SetValue(files[i].szPath);
        }
        return Note("SetMotionFrameFiles", count);
    }

private:
    // Keywords are compared whole, so "frame-folder" is not among the frames. The list is built
    // anew for each use, since adding a line can move the others.
    std::vector<ScriptLine*> Frames() { return m_script.Select({u"frame"}); }

    Script m_script;
};

}  // namespace

ORVI_EXPORT PiPHost* GetPiPHost() {
    return Create<Host>("GetPiPHost");
}

ORVI_EXPORT void ReleasePiPHost(PiPHost* host) {
    // The pointer is cast back to Host before it is deleted, so it must come from GetPiPHost.
    Destroy<Host>("ReleasePiPHost", host);
}

}  // namespace orvi::standin
