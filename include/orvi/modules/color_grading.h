// The colour-grading module, whose path the host gives to `CORVIMgr::SetColorGradingModule`.
//
// Both classes are asked of the module's "DllGetClassObject" first, then created like any other class. The
// module is never unloaded, since the engine keeps the clips' objects after the manager has gone.
#pragma once

#include <cstdint>

#include "orvi/types.h"

namespace orvi {

/// The grading of one clip. The manager only carries it to the engine.
struct ColorGradingClip : IUnknown {
    static constexpr GUID kClassId = MakeGuid("353D3CE8-3347-43AF-A5EC-B7AA042724BF");
    static constexpr GUID kIid = MakeGuid("985E3D65-2EA6-4FC0-A3C0-D0EC29341065");

protected:
    ~ColorGradingClip() = default;
};

struct ColorGradingHost : IUnknown {
    static constexpr GUID kClassId = MakeGuid("79667210-A5C3-48FE-9616-04C2B1494E69");
    static constexpr GUID kIid = MakeGuid("DF1CB8E2-B849-4CF8-9D0A-6F713D4E5909");

    /// [3] Called once, on a new host.
    virtual HRESULT Initialize() = 0;
    /// [4] Loads a grading project into a clip's object. `path` is a field of `length` characters.
    virtual HRESULT AttachFile(const char16_t* path, std::uint32_t length, ColorGradingClip* clip) = 0;

protected:
    ~ColorGradingHost() = default;
};

}  // namespace orvi
