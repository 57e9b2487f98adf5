// The 3D scene: it knows the files of a 3D template, and the resource file of a style's script.
#pragma once

#include <cstdint>

#include "orvi/modules/listed_file.h"
#include "orvi/types.h"

namespace orvi {

/// Its module lies in the folder HOVdlls beside the executable.
struct Scene3D {
    static constexpr char16_t kModuleName[] = u"HOV_3DScene.dll";
    static constexpr char kCreateExport[] = "Allocate3DScene";
    static constexpr char kReleaseExport[] = "Release3DScene";
    using CreateFunction = Scene3D*();
    using ReleaseFunction = void(Scene3D* scene);

    /// Set to 1 before a script is loaded in order to be changed.
    static constexpr std::uint32_t kOptionEditScript = 6;

    /// [0]
    virtual bool SetOption(std::uint32_t option, std::uint32_t value) = 0;
    /// [1] Takes wide text with a terminator; false refuses it.
    virtual bool LoadScript(const char16_t* script) = 0;
    /// [2] The loaded script with the changes made to it, and its size in bytes with the terminator. The text
    /// is made with malloc, and the manager frees it.
    virtual bool GetScript(char16_t** script, std::uint32_t* size) = 0;
    /// [3] False when the loaded script names no resource file.
    virtual bool GetResourcePath(ListedFile* file) = 0;
    /// [4]
    virtual bool SetResourcePath(const char16_t* path) = 0;
    /// [5] The files that a template file refers to: their count when `files` is null, else `*count` of them.
    virtual bool GetFileList(const char16_t* templateFile, ListedFile* files, std::int32_t* count) = 0;

protected:
    ~Scene3D() = default;
};

}  // namespace orvi
