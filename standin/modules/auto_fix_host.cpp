// Turns blue fully on in the lower half of the picture, which shows which way up the rows came.
#include "orvi/modules/auto_fix_host.h"

#include "standin/modules/kit/journal.h"
#include "standin/modules/kit/pixels.h"

namespace orvi::standin {
namespace {

class Host final : public AutoFixHost {
public:
    HRESULT Process(const std::uint8_t* source, std::uint8_t* target, std::int32_t width, std::int32_t height,
                    std::int32_t, std::int32_t targetStride, std::uint32_t format) override {
        if (Failed(Note("Process", width, height, format)) || source != target) {
            return E_FAIL;
        }
        Saturate(Channel::Blue, target, width, height / 2, targetStride);
        return S_OK;
    }
};

}  // namespace

ORVI_EXPORT AutoFixHost* GetAutoFixHost() {
    return Create<Host>("GetAutoFixHost");
}

ORVI_EXPORT void ReleaseAutoFixHost(AutoFixHost* host) {
    Destroy<Host>("ReleaseAutoFixHost", host);
}

}  // namespace orvi::standin
