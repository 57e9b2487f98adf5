/*
 * Declares the reader that opens one described medium at a time and answers through four
 * interfaces, of which the options and the registry location work without an open file.
 */
#pragma once

#include <optional>

#include "orvi/engine/media_info.h"
#include "standin/engine/media_table.h"
#include "standin/engine/object.h"

namespace orvi::standin {

/// Answers from the `MediaTable`. Its calls are logged as "MediaInfo.*".
class MediaInfo : public Object<IKelvoMediaInfo, IKelvoMediaOptions, IKelvoMediaRatio, IKelvoRegistryTarget> {
public:
    // Must succeed before information, titles, frames or the ratio can be asked for.
    HRESULT Open(const char16_t* path, std::uint32_t reserved1, std::uint32_t reserved2,
                 std::uint32_t reserved3) override;
    HRESULT Close() override;
    HRESULT GetInfo(MediaProperty property, void* value) override;
    HRESULT SelectStream(std::uint32_t stream) override;
    HRESULT GetTitleCount(std::uint32_t* count) override;
    // Takes title numbers from 1; 0 is treated as 1.
    HRESULT GetTitleInfo(std::uint32_t title, MediaTitleInfo* info) override;
    HRESULT GetFrameBitmapByName(const FrameBitmap* bitmap, Time position) override;
    HRESULT GetFrameBitmapByValue(const FrameBitmap* bitmap, Time* position) override;

    HRESULT SetOption(MediaOption option, const char16_t* text) override;
    HRESULT GetOption(MediaOption option, std::uint32_t* value) override;

    HRESULT GetRatio(double* ratio) override;

    HRESULT SetRegistryLocation(const HKEY* root, const char16_t* path, std::int32_t length,
                                std::uint32_t flags) override;

private:
    // Shared by both frame calls, which do the logging themselves.
    HRESULT DrawFrame(const FrameBitmap* bitmap) const;

    // A copy of the table's description, so describing the file anew has no effect until the next
    // Open.
    std::optional<Medium> m_medium;  // The open file.
};

}  // namespace orvi::standin
