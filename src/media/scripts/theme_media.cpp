#include "media/scripts/theme_media.h"

#include <algorithm>
#include <span>

#include "media/relink/file_reference.h"
#include "media/scripts/module_data.h"
#include "platform/file_system.h"
#include "platform/path.h"

namespace orvi {
namespace {

constexpr TextView kThemeScriptName = u"Script.xml";
constexpr double kFirstWalkedVersion = 3.0;

using SubItems = std::span<const ThemeSubItem>;

/// The entries of a fixed array that are in use.
template <class Entry, std::size_t N>
std::span<const Entry> UsedPart(const Entry (&entries)[N], std::int32_t count) {
    return SpanOf(&entries[0], std::min(count, static_cast<std::int32_t>(N)));
}

const ThemeSubItem* FindSubItem(SubItems subItems, const ThemeSubItemRef& reference) {
    const auto index = static_cast<std::size_t>(reference.nIndex);
    return reference.nIndex >= 0 && index < subItems.size() ? &subItems[index] : nullptr;
}

/// False for a script that is too old or cannot be loaded. The last one is not loaded again.
bool LoadThemeScript(ThemeTemplateMgr& themes, Text& lastScript, const Text& script) {
    if (EqualsNoCase(script, lastScript)) {
        return true;
    }
    lastScript.clear();
    ThemeScriptHeader header;
    themes.ReadScriptHeader(script.c_str(), &header);
    if (header.fVersion < kFirstWalkedVersion || Failed(themes.LoadScript(script.c_str()))) {
        return false;
    }
    lastScript = script;
    return true;
}

// The theme script is not rewritten, so the new paths are of no use; what counts is that the host packs the
// files.
void RelocateThemeFile(MediaContext& context, const char16_t* path) {
    if (path != nullptr) {
        RelocateFileReference(context, path);
    }
}

void RelocateThemeSubItemFiles(MediaContext& context, const ThemeSubItem& subItem) {
    RelocateFileReference(context, ReadField(subItem.szPath));
    RelocateCompanionDescFile(context, ReadField(subItem.szPath));
    for (const char16_t* file : subItem.pszOptionalFiles) {
        RelocateThemeFile(context, file);
    }
    for (const ThemeEntry& entry : UsedPart(subItem.entries, subItem.nEntryCount)) {
        if (entry.nKind == ThemeEntry::kKindFiles) {
            RelocateThemeFile(context, entry.pszFirstFile);
            RelocateThemeFile(context, entry.pszSecondFile);
        }
    }
}

void RelocateThemeItem(MediaContext& context, const ThemeItem& item, SubItems subItems, TextView templateFile) {
    RelocateThemeFile(context, item.pszPath);

    const auto firstList = UsedPart(item.firstList, item.nFirstCount);
    const ThemeSubItem* owner = firstList.empty() ? nullptr : FindSubItem(subItems, firstList.front());
    if (owner == nullptr || !EqualsNoCase(FileNameOf(ReadField(owner->szPath)), FileNameOf(templateFile))) {
        return;
    }
    for (const auto list : {firstList, UsedPart(item.secondList, item.nSecondCount)}) {
        for (const ThemeSubItemRef& reference : list) {
            if (const ThemeSubItem* subItem = FindSubItem(subItems, reference)) {
                RelocateThemeSubItemFiles(context, *subItem);
            }
        }
    }
}

}  // namespace

void RelinkThemeScriptMedia(MediaContext& context, TextView templateFile) {
    const Text script = ConcatPath(DriveAndFolderOf(templateFile), kThemeScriptName);
    ThemeTemplateMgr* themes = PathExists(script) ? context.modules.EnsureThemeTemplateMgr() : nullptr;
    if (themes == nullptr || !LoadThemeScript(*themes, context.modules.LastThemeScript(), script)) {
        return;
    }
    RelocateFileReference(context, script);

    ThemeTables tables;
    if (Failed(themes->GetItemTables(&tables))) {
        return;
    }
    const SubItems subItems = SpanOf(tables.pSubItems, CheckedCount(tables.nSubItemCount));
    for (const ThemeItem& item : SpanOf(tables.pItems, CheckedCount(tables.nItemCount))) {
        RelocateThemeItem(context, item, subItems, templateFile);
    }
}

}  // namespace orvi
