// The theme template manager: it reads the "Script.xml" of a theme and lists the files that the theme needs.
//
// The records name only what the manager reads; the rest of them is the module's own. Any pointer may be null.
#pragma once

#include <cstddef>
#include <cstdint>

#include "orvi/types.h"

namespace orvi {

struct ThemeScriptHeader {
    double fVersion = 0.0;  ///< the manager leaves a script below 3.0 alone
    std::uint8_t reserved[1016] = {};
};
static_assert(sizeof(ThemeScriptHeader) == 1024);

struct ThemeSubItemRef {
    std::int32_t nIndex;  ///< into the table of sub-items; negative for none
    std::int32_t nReserved;
};

struct ThemeItem {
    ThemeSubItemRef secondList[16];
    ThemeSubItemRef firstList[16];  ///< its first sub-item is the template file that the item belongs to
    std::int32_t nSecondCount;
    std::int32_t nFirstCount;
    std::uint8_t reserved1[16];
    const char16_t* pszPath;
    std::uint8_t reserved2[544];
};
static_assert(sizeof(ThemeItem) == 832);
static_assert(offsetof(ThemeItem, firstList) == 128);
static_assert(offsetof(ThemeItem, nSecondCount) == 256);
static_assert(offsetof(ThemeItem, pszPath) == 280);

struct ThemeEntry {
    /// The one kind of entry that names files.
    static constexpr std::int32_t kKindFiles = 1;

    std::int32_t nKind;
    std::uint8_t reserved1[20];
    const char16_t* pszFirstFile;
    std::uint8_t reserved2[40];
    const char16_t* pszSecondFile;
    std::uint8_t reserved3[488];
};
static_assert(sizeof(ThemeEntry) == 568);
static_assert(offsetof(ThemeEntry, pszFirstFile) == 24);
static_assert(offsetof(ThemeEntry, pszSecondFile) == 72);

struct ThemeSubItem {
    std::uint8_t reserved1[16];
    char16_t szPath[kFieldSize];
    std::uint8_t reserved2[8];
    const char16_t* pszOptionalFiles[2];
    std::uint8_t reserved3[136];
    ThemeEntry entries[16];
    std::uint8_t reserved4[200];
    std::int32_t nEntryCount;
    std::uint8_t reserved5[588];
};
static_assert(sizeof(ThemeSubItem) == 10576);
static_assert(offsetof(ThemeSubItem, pszOptionalFiles) == 544);
static_assert(offsetof(ThemeSubItem, entries) == 696);
static_assert(offsetof(ThemeSubItem, nEntryCount) == 9984);

/// The tables of the loaded script. The module owns them until it loads another.
struct ThemeTables {
    const ThemeItem* pItems = nullptr;
    const ThemeSubItem* pSubItems = nullptr;
    std::int32_t nItemCount = 0;
    std::int32_t nSubItemCount = 0;  ///< the manager follows no index beyond it
};
static_assert(sizeof(ThemeTables) == 24);

/// Its module is looked for in the executable's folder, then on the system's search path.
struct ThemeTemplateMgr {
    static constexpr char16_t kModuleName[] = u"ZNThemeMgr.dll";
    static constexpr char kCreateExport[] = "GetThemeTemplateMgr";
    static constexpr char kReleaseExport[] = "ReleaseThemeTemplateMgr";
    using CreateFunction = ThemeTemplateMgr*();
    using ReleaseFunction = void(ThemeTemplateMgr* manager);

    /// [0] Reads the header of a script file without loading it.
    virtual HRESULT ReadScriptHeader(const char16_t* path, ThemeScriptHeader* header) = 0;
    /// [1]
    virtual HRESULT LoadScript(const char16_t* path) = 0;
    /// [2]
    virtual HRESULT GetItemTables(ThemeTables* tables) = 0;

protected:
    ~ThemeTemplateMgr() = default;
};

}  // namespace orvi
