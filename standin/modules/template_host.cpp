// Each line of a script with one of the keywords below is an object.
#include "orvi/modules/template_host.h"

#include <utility>

#include "standin/modules/kit/journal.h"
#include "standin/modules/kit/script.h"
#include "standin/modules/kit/text.h"

namespace orvi::standin {
namespace {

// Hold compares whole keywords, so "listed" does not match a "listed-ex" line and the order of the
// rows has no effect. "extra" has no row: such lines appear in GetFileListEx but make no object.
constexpr std::pair<std::u16string_view, TemplateObjectKind> kKinds[] = {
    {u"data", TemplateObjectKind::Data},
    {u"picture", TemplateObjectKind::Picture},
    {u"listed-ex", TemplateObjectKind::FileListEx},
    {u"listed", TemplateObjectKind::FileList},
    {u"file", TemplateObjectKind::SingleFile},
};

constexpr std::u16string_view kBaseFolderMark = u"$BASE";

// A view of one script line: paths are read from the line and written back to it, so GetScript
// shows what was set here. It holds a reference into the host's script and must be gone before
// that script is replaced.
class LineObject final : public TemplateObject {
public:
    LineObject(TemplateObjectKind kind, ScriptLine& line) : m_kind(kind), m_line(line) {}

    TemplateObjectKind Kind() const { return m_kind; }

    HRESULT GetDataBuffer(void* buffer, std::uint32_t* size) override {
        // The line's value is itself the text of a script, and its bytes are what the caller gets.
        // Only the pointer is passed on, so the value has to end in a null character.
        const std::string bytes = Script::FromText(m_line.Value().data()).Bytes();
        return Succeeded(Note("GetDataBuffer")) ? HandOut(bytes, buffer, size) : E_FAIL;
    }

    // The rectangle is fixed. SetRect only notes its numbers, so GetRect still gives 160 by 90
    // after it.
    HRESULT GetRect(RECT* rect) override {
        *rect = {0, 0, 160, 90};
        return S_OK;
    }

    HRESULT SetRect(const RECT* rect) override {
        return Note("SetRect", rect->left, rect->top, rect->right, rect->bottom);
    }

    HRESULT GetFileRecord(TemplateFileRecord* record) override {
        FillField(record->szPath, m_line.Value());
        return S_OK;
    }

    HRESULT SetFileRecord(const TemplateFileRecord* record) override {
        m_line.SetValue(record->szPath);
        return Note("SetFileRecord", record->szPath);
    }

    // The index is ignored, because one object stands for one line and so for one file.
    HRESULT GetFilePath(std::uint32_t, ListedFile* file) override {
        FillField(file->szPath, m_line.Value());
        return S_OK;
    }

    HRESULT SetFilePath(std::uint32_t, const char16_t* path) override {
        m_line.SetValue(path);
        return Note("SetFilePath", path);
    }

private:
    TemplateObjectKind m_kind;
    ScriptLine& m_line;
};

// Owns the loaded script, the objects made from its lines and the last file list. All three change
// together in Hold, since the last two refer to lines of the first.
class Host final : public TemplateHost {
public:
    HRESULT InitOutputFormat(const TemplateOutputFormat* format) override {
        return Note("InitOutputFormat", format->dwWidth, format->dwHeight);
    }

    HRESULT SetOutputFormat(const TemplateOutputFormat* format) override {
        return Note("SetOutputFormat", format->dwWidth, format->dwHeight);
    }

    HRESULT RebaseScript(const char16_t* text, const char16_t* folder, void* buffer,
                         std::uint32_t* size) override {
        // A local script is rebased, so the loaded one and its objects stay as they are.
        Script script = Script::FromText(text);
        for (ScriptLine& line : script.Lines()) {
            if (line.Value().starts_with(kBaseFolderMark)) {
                // Only the mark is replaced and no separator is added: "$BASE/a.png" with the
                // folder "/m" becomes "/m/a.png".
                line.SetValue(std::u16string(folder).append(line.Value().substr(kBaseFolderMark.size())));
            }
        }
        return Succeeded(Note("RebaseScript", folder)) ? HandOut(script.Bytes(), buffer, size) : E_FAIL;
    }

    HRESULT LoadScript(const char16_t* text, std::uint32_t) override {
        Script script = Script::FromText(text);
        const bool accepted = Succeeded(Note("LoadScript")) && !script.IsRefused();
        // A refused script, or a note that fails, still drops the script held before: an empty one
        // takes its place and the object count becomes 0.
        Hold(accepted ? std::move(script) : Script());
        return accepted ? S_OK : E_FAIL;
    }

    HRESULT GetScript(void* buffer, std::uint32_t* size, std::uint32_t) override {
        return Succeeded(Note("GetScript")) ? HandOut(m_script.Bytes(), buffer, size) : E_FAIL;
    }

    HRESULT CloseScript() override {
        Hold({});
        return Note("CloseScript");
    }

    std::int32_t GetObjectCount() override { return static_cast<std::int32_t>(m_objects.size()); }

    HRESULT GetObject(std::int32_t index, TemplateObjectKind* kind, TemplateObject** object) override {
        // The object remains the host's. Its address holds until the next LoadScript or
        // CloseScript, which empty the vector.
        LineObject* found = ItemAt(m_objects, index);
        if (found == nullptr) {
            return E_INVALIDARG;
        }
        *kind = found->Kind();
        *object = found;
        return S_OK;
    }

    HRESULT GetFileList(ListedFile* files, std::int32_t* count) override {
        // The selection is remembered on each call, even if handing it out fails, because
        // SetFileList finds its lines by their position in it.
        m_listed = m_script.Select({u"listed", u"listed-ex"});
        return Succeeded(Note("GetFileList")) ? HandOut(m_listed, files, count) : E_FAIL;
    }

    HRESULT GetFileListEx(ListedFile* files, std::int32_t* count) override {
        // Positions can differ from those of GetFileList, as "extra" lines count too. The call
        // made last decides which numbering SetFileList uses.
        m_listed = m_script.Select({u"listed", u"listed-ex", u"extra"});
        return Succeeded(Note("GetFileListEx")) ? HandOut(m_listed, files, count) : E_FAIL;
    }

    HRESULT SetFileList(const TemplateFilePair* pairs, std::int32_t count) override {
        for (std::int32_t i = 0; i < count; ++i) {
            ScriptLine** line = ItemAt(m_listed, i);
            // A pair belongs to the line at its own position. The old path is not compared, only
            // tested: an empty one leaves that line unchanged. Pairs beyond the end of the list
            // are passed over.
            if (line != nullptr && pairs[i].szOldPath[0] != u'\0') {
                (*line)->SetValue(pairs[i].szNewPath);
            }
        }
        return Note("SetFileList", count);
    }

private:
    // Replaces the script and rebuilds what depends on it. The list and the objects are cleared
    // first because they refer to lines of the old script. The new one must be in m_script before
    // the loop, since the objects keep references to the lines found there.
    void Hold(Script script) {
        m_listed.clear();
        m_objects.clear();
        m_script = std::move(script);
        for (ScriptLine& line : m_script.Lines()) {
            for (const auto& [keyword, kind] : kKinds) {
                if (line.Keyword() == keyword) {
                    m_objects.emplace_back(kind, line);
                }
            }
        }
    }

    Script m_script;
    std::vector<LineObject> m_objects;
    std::vector<ScriptLine*> m_listed;  ///< the list handed out last, which the pairs follow
};

}  // namespace

ORVI_EXPORT TemplateHost* GetTemplateHost(const char16_t* moduleFolder) {
    return Create<Host>("GetTemplateHost", moduleFolder);
}

ORVI_EXPORT void ReleaseTemplateHost(TemplateHost* host) {
    Destroy<Host>("ReleaseTemplateHost", host);
}

}  // namespace orvi::standin
