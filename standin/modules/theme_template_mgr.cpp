// Builds its tables from the lines "item", "first", "second", "optional" and "entry" of a script file.
#include "orvi/modules/theme_template_mgr.h"

#include <charconv>

#include "standin/modules/kit/journal.h"
#include "standin/modules/kit/script.h"
#include "standin/modules/kit/text.h"

namespace orvi::standin {
namespace {

// Fills the first slot, then the second. A third path replaces the one in the second slot.
void AddOptionalFile(ThemeSubItem& subItem, const char16_t* path) {
    subItem.pszOptionalFiles[subItem.pszOptionalFiles[0] == nullptr ? 0 : 1] = path;
}

/// Two files make one entry.
void AddEntryFile(ThemeSubItem& subItem, const char16_t* path) {
    // With no entry yet this asks for index -1 and relies on ItemAt to answer null. The files a, b
    // and c give the entries (a, b) and (c, null).
    ThemeEntry* last = ItemAt(subItem.entries, subItem.nEntryCount - 1);
    if (last != nullptr && last->pszSecondFile == nullptr) {
        last->pszSecondFile = path;
    } else if (ThemeEntry* next = ItemAt(subItem.entries, subItem.nEntryCount)) {
        *next = {.nKind = ThemeEntry::kKindFiles, .pszFirstFile = path};
        ++subItem.nEntryCount;
    }
}

// Turns the lines of a script into two flat tables, items and sub-items, joined by index. Most
// paths in them are borrowed pointers into m_script, so the tables and the script have to be
// replaced together.
class Manager final : public ThemeTemplateMgr {
public:
    HRESULT ReadScriptHeader(const char16_t* path, ThemeScriptHeader* header) override {
        Script script = Script::FromFile(path);
        if (Failed(Note("ReadScriptHeader", path)) || script.IsRefused()) {
            return E_FAIL;
        }
        const std::string version = ToUtf8(script.Get(u"version"));
        // Reads the number at the start of the text, so "1.5x" gives 1.5. If there is none,
        // from_chars leaves the header's field as the caller set it.
        std::from_chars(version.data(), version.data() + version.size(), header->fVersion);
        return S_OK;
    }

    HRESULT LoadScript(const char16_t* path) override {
        // The old tables point into the old script, so they are emptied before it goes.
        m_items.clear();
        m_subItems.clear();
        m_script = Script::FromFile(path);
        if (Failed(Note("LoadScript", path)) || m_script.IsRefused()) {
            return E_FAIL;
        }
        // The order of the lines carries the structure: a sub-item joins the item last added, and
        // a file joins the sub-item last added.
        for (const ScriptLine& line : m_script.Lines()) {
            Add(line.Keyword(), line.Value());
        }
        return S_OK;
    }

    // Hands out the vectors' own storage, not copies. The pointers hold until the next LoadScript
    // or the manager's release.
    HRESULT GetItemTables(ThemeTables* tables) override {
        *tables = {m_items.data(), m_subItems.data(), static_cast<std::int32_t>(m_items.size()),
                   static_cast<std::int32_t>(m_subItems.size())};
        return Note("GetItemTables");
    }

private:
    void Add(std::u16string_view keyword, std::u16string_view path) {
        if (keyword == u"item") {
            // An item without a path gets null rather than a pointer to an empty text.
            m_items.push_back({.pszPath = path.empty() ? nullptr : path.data()});
        } else if (keyword == u"first" && !m_items.empty()) {
            AddSubItem(m_items.back().firstList, m_items.back().nFirstCount, path);
        } else if (keyword == u"second" && !m_items.empty()) {
            AddSubItem(m_items.back().secondList, m_items.back().nSecondCount, path);
        } else if (keyword == u"optional" && !m_subItems.empty()) {
            AddOptionalFile(m_subItems.back(), path.data());
        } else if (keyword == u"entry" && !m_subItems.empty()) {
            AddEntryFile(m_subItems.back(), path.data());
        }
    }

    // Sub-items of all items share one table, and each list holds indexes into it. An item with
    // one "first" and one "second" line, loaded first, refers to 0 and 1. When the list is full,
    // no sub-item is made.
    void AddSubItem(decltype(ThemeItem::firstList)& list, std::int32_t& count, std::u16string_view path) {
        if (ThemeSubItemRef* next = ItemAt(list, count)) {
            // Taken before the sub-item is appended, when the table's size equals the index it is
            // about to get.
            next->nIndex = static_cast<std::int32_t>(m_subItems.size());
            ++count;
            FillField(m_subItems.emplace_back().szPath, path);
        }
    }

    Script m_script;  ///< the tables point into it
    std::vector<ThemeItem> m_items;
    std::vector<ThemeSubItem> m_subItems;
};

}  // namespace

ORVI_EXPORT ThemeTemplateMgr* GetThemeTemplateMgr() {
    return Create<Manager>("GetThemeTemplateMgr");
}

ORVI_EXPORT void ReleaseThemeTemplateMgr(ThemeTemplateMgr* manager) {
    Destroy<Manager>("ReleaseThemeTemplateMgr", manager);
}

}  // namespace orvi::standin
