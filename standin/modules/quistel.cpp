// Enhancing turns green fully on, refocusing red.
#include "orvi/modules/quistel.h"

#include "standin/modules/kit/classes.h"
#include "standin/modules/kit/pixels.h"

namespace orvi::standin {
namespace {

class Enhancer final : public Object<IQuistelEnhancer> {
public:
    HRESULT SetMode(std::uint32_t mode) override { return Note("SetMode", mode); }
    HRESULT SetFlag(std::uint32_t flag) override { return Note("SetFlag", flag); }
    HRESULT SetLevel(std::uint32_t level) override { return Note("SetLevel", level); }

    HRESULT Process(const QuistelImage* image) override {
        // The journal name is "Enhance", not "Process", so a setting can make this step fail
        // without touching the refocusing.
        if (Failed(Note("Enhance", image->nWidth, image->nHeight))) {
            return E_FAIL;
        }
        Saturate(Channel::Green, image->pPixels, image->nWidth, image->nHeight, image->nStride);
        return S_OK;
    }
};

class Refocus final : public Object<IQuistelRefocus> {
public:
    HRESULT SetStrength(std::uint32_t strength) override { return Note("SetStrength", strength); }

    HRESULT SetSize(std::int32_t width, std::int32_t height) override {
        // The size is kept even when a setting makes the call fail.
        m_width = width;
        m_height = height;
        return Note("SetSize", width, height);
    }

    HRESULT Process(std::uint8_t* pixels, std::int32_t, std::int32_t stride) override {
        if (Failed(Note("Refocus"))) {
            return E_FAIL;
        }
        // The area comes from the last SetSize, not from this call. Without one, width and height
        // are zero and no pixel changes.
        Saturate(Channel::Red, pixels, m_width, m_height, stride);
        return S_OK;
    }

private:
    std::int32_t m_width = 0;
    std::int32_t m_height = 0;
};

}  // namespace

// Both classes share one operation name, so a "fail" setting for "OX_CreateObject" stops both,
// while the journal tells them apart by the added word, as in "OX_CreateObject enhancer". An
// unknown class id leaves no journal line. Failure by setting, absence and an unknown id all give
// the same error code.
ORVI_EXPORT HRESULT OX_CreateObject(const GUID& classId, IUnknown** object) {
    *object = nullptr;
    if (classId == IQuistelEnhancer::kClassId) {
        *object = Create<Enhancer>("OX_CreateObject", "enhancer");
    } else if (classId == IQuistelRefocus::kClassId) {
        *object = Create<Refocus>("OX_CreateObject", "refocus");
    }
    return *object != nullptr ? S_OK : E_CLASS_NOT_AVAILABLE;
}

}  // namespace orvi::standin
