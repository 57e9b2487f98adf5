// The three classes that work on still images: the 2D-to-3D converter, the image coder and the frame filter.
#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include <stb_image.h>
#include <stb_image_write.h>

#include "orvi/modules/frame_filter.h"
#include "orvi/modules/image_coder.h"
#include "orvi/modules/stereo_converter.h"
#include "standin/modules/kit/classes.h"
#include "standin/modules/kit/pixels.h"
#include "standin/modules/kit/text.h"

namespace orvi::standin {
namespace {

/// The left view is the image and the right one its negative. The work takes two polls.
class StereoConverter final : public Object<IStereoConverter> {
public:
    // Depth and scale go to the journal only and do not affect the output.
    HRESULT SetDepth(std::int32_t depth) override { return Note("SetDepth", depth); }
    HRESULT SetScale(float scale) override { return Note("SetScale", scale); }
    HRESULT Reset() override { return Note("Reset"); }
    HRESULT Start() override { return Note("Start"); }

    HRESULT SetInput(const StereoImage* image) override {
        // Copies the description but not the pixels, so the caller's buffer must stay valid until
        // GetOutput has read it.
        m_input = *image;
        return Note("SetInput", image->dwWidth, image->dwHeight);
    }

    HRESULT GetProgress(std::int32_t* percent) override {
        // The first poll gives 50 and the second 100, where it stays.
        m_percent = std::min(m_percent + kDone / 2, kDone);
        *percent = m_percent;
        return Note("GetProgress");
    }

    HRESULT GetOutput(StereoImage* left, StereoImage* right) override {
        // Refused until the polls have brought the progress to 100.
        if (Failed(Note("GetOutput")) || m_percent != kDone) {
            return E_FAIL;
        }
        // The input alone sets the size, and rows are taken as packed, so both targets must have
        // room for that many pixels.
        const std::size_t pixelCount = std::size_t{m_input.dwWidth} * m_input.dwHeight;
        std::copy_n(m_input.pPixels, pixelCount * kPixelSize, left->pPixels);
        std::copy_n(m_input.pPixels, pixelCount * kPixelSize, right->pPixels);
        // Works in place on the copy, so the input keeps its colours.
        Invert(right->pPixels, pixelCount);
        return S_OK;
    }

private:
    static constexpr std::int32_t kDone = 100;

    StereoImage m_input;
    std::int32_t m_percent = 0;
};

/// Turns rows of blue, green, red and alpha into rows of red, green, blue and alpha, or back.
void CopySwapped(const std::uint8_t* source, std::size_t sourceStride, std::uint8_t* target,
                 std::size_t targetStride, std::size_t width, std::size_t height) {
    for (std::size_t y = 0; y < height; ++y) {
        std::uint8_t* pixel = target + y * targetStride;
        // The row is copied whole and then bytes 0 and 2 of each pixel trade places: 10 20 30 255
        // becomes 30 20 10 255. The same swap undoes itself, so one function serves both
        // directions. Source and target must not overlap, and padding at the end of a target row
        // is left alone.
        std::memcpy(pixel, source + y * sourceStride, width * kPixelSize);
        for (std::size_t x = 0; x < width; ++x, pixel += kPixelSize) {
            std::swap(pixel[0], pixel[2]);
        }
    }
}

/// Writes a stereo pair as one JPEG image, side by side.
class ImageCoder final : public Object<IImageCoder, IImageCoderOptions> {
public:
    HRESULT SetOption(std::uint32_t option, const std::uint32_t* value) override {
        // The value is read for the journal, so it must not be null; no option changes how the
        // coder works.
        return Note("SetOption", option, *value);
    }

    HRESULT Open(const char16_t* path) override {
        int width = 0;
        int height = 0;
        // Asking for STBI_rgb_alpha gives four channels whatever the file holds, which Decode
        // relies on. The reset also frees the picture of an earlier Open.
        m_pixels.reset(stbi_load(NativePath(path).c_str(), &width, &height, nullptr, STBI_rgb_alpha));
        // After a failed load the size is 0 by 0, not that of the picture before.
        m_width = m_pixels ? static_cast<std::uint32_t>(width) : 0;
        m_height = m_pixels ? static_cast<std::uint32_t>(height) : 0;
        // Note stands first, so the journal learns of the call even when the file could not be
        // read.
        return Succeeded(Note("Open", path)) && m_pixels ? S_OK : E_FAIL;
    }

    HRESULT GetHeight(std::uint32_t* height) override {
        *height = m_height;
        return S_OK;
    }

    HRESULT GetWidth(std::uint32_t* width) override {
        *width = m_width;
        return S_OK;
    }

    HRESULT Decode(std::uint8_t* pixels, std::uint32_t width, std::uint32_t height,
                   std::uint32_t stride) override {
        // Nothing is scaled, so the caller must pass exactly the size that GetWidth and GetHeight
        // report.
        if (Failed(Note("Decode", width, height)) || width != m_width || height != m_height) {
            return E_FAIL;
        }
        // The loaded rows are packed, while the target may have padding, hence the two different
        // strides.
        CopySwapped(m_pixels.get(), width * kPixelSize, pixels, stride, width, height);
        return S_OK;
    }

    HRESULT WriteStereoPair(const char16_t* path, const std::uint8_t* pixels, std::uint32_t width,
                            std::uint32_t height, std::uint32_t stride) override {
        constexpr int kQuality = 95;
        if (Failed(Note("WriteStereoPair", width, height))) {
            return E_FAIL;
        }
        // The JPEG writer has no stride parameter and expects red first, so the rows are packed
        // and swapped in a temporary copy. Both views must already lie side by side in the pixels,
        // as nothing is joined here.
        std::vector<std::uint8_t> rgba(width * kPixelSize * height);
        CopySwapped(pixels, stride, rgba.data(), width * kPixelSize, width, height);
        const int written = stbi_write_jpg(NativePath(path).c_str(), static_cast<int>(width),
                                           static_cast<int>(height), STBI_rgb_alpha, rgba.data(), kQuality);
        // stbi_write_jpg returns 0 when it fails.
        return written != 0 ? S_OK : E_FAIL;
    }

private:
    // stb_image allocated the pixels, so they must go back through its own function.
    std::unique_ptr<stbi_uc, void (*)(void*)> m_pixels{nullptr, stbi_image_free};
    std::uint32_t m_width = 0;
    std::uint32_t m_height = 0;
};

/// Takes the colour out of a frame.
class FrameFilter final : public Object<IFrameFilter> {
public:
    HRESULT Execute(std::uint32_t command, const FrameFilterFormat* format, std::uint32_t formatSize, void*,
                    std::uint32_t, std::uint32_t*) override {
        constexpr std::uint8_t kNoChroma = 128;
        // The format is read for the journal before command and size are checked, so it must be
        // valid even for a call that is refused.
        if (Failed(Note("Execute", format->dwWidth, format->dwHeight, format->dwAspectX, format->dwAspectY)) ||
            command != kCommandFilter || formatSize != sizeof(*format)) {
            return E_FAIL;
        }
        // Runs over whole strides, padding included, so the output needs the same stride and
        // height as the input.
        for (std::size_t i = 0; i < std::size_t{format->dwStride} * format->dwHeight; ++i) {
            // Even bytes are kept as brightness and odd ones, the colour, become neutral: 50 90 60
            // 200 turns into 50 128 60 128.
            format->pOutput[i] = i % 2 == 0 ? format->pInput[i] : kNoChroma;
        }
        return S_OK;
    }
};

}  // namespace

ORVI_EXPORT HRESULT DllGetClassObject(const GUID& classId, const GUID& iid, void** factory) {
    // A further class has to join this list to be served by the module.
    return GetClassObject<StereoConverter, ImageCoder, FrameFilter>(classId, iid, factory);
}

}  // namespace orvi::standin
