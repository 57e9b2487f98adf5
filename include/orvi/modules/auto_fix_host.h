// The auto-fix host: it corrects the exposure and the colours of a still image.
#pragma once

#include <cstdint>

#include "orvi/types.h"

namespace orvi {

/// Its module lies in runtime/zephiModule beside the executable or, without that folder, in the executable's
/// folder or on the system's search path. While it loads, the executable's folder is the current one.
struct AutoFixHost {
    static constexpr char16_t kModuleName[] = u"autofix.dll";
    static constexpr char kCreateExport[] = "GetAutoFixHost";
    static constexpr char kReleaseExport[] = "ReleaseAutoFixHost";
    using CreateFunction = AutoFixHost*();
    using ReleaseFunction = void(AutoFixHost* host);

    /// Blue, green, red and alpha, a byte each.
    static constexpr std::uint32_t kFormatBgra = 2;

    /// [0] The rows run from the bottom up. The manager passes the same pixels as source and target.
    virtual HRESULT Process(const std::uint8_t* source, std::uint8_t* target, std::int32_t width,
                            std::int32_t height, std::int32_t sourceStride, std::int32_t targetStride,
                            std::uint32_t format) = 0;

protected:
    ~AutoFixHost() = default;
};

}  // namespace orvi
