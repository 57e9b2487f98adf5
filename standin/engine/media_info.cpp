/*
 * Answers questions about a media file from a description instead of decoding the file. Open asks
 * the shared table for a Medium and keeps it, and the property, title, frame and ratio calls read
 * from it until Close or the next Open. Without an open medium those calls fail. Options and the
 * registry location belong to the shared table instead, so they need no open file and are common
 * to the MediaInfo objects.
 */
#include "standin/engine/media_info.h"

#include <algorithm>
#include <cstring>

namespace orvi::standin {
namespace {

template <class T>
HRESULT Store(void* out, T value) {
    // Writes exactly as many bytes as the value's type has, so the caller's memory must fit the
    // property asked for. Copying bytes avoids a demand on its alignment.
    std::memcpy(out, &value, sizeof value);
    return S_OK;
}

}  // namespace

HRESULT MediaInfo::Open(const char16_t* path, std::uint32_t /*reserved1*/, std::uint32_t /*reserved2*/,
                        std::uint32_t /*reserved3*/) {
    // A failed Open also drops the medium that was open before. The null test stands ahead of
    // Probe, which needs a real path.
    m_medium = Calls().Fails("MediaInfo.Open", path) || path == nullptr ? std::nullopt : Media().Probe(path);
    return m_medium ? S_OK : E_FAIL;
}

HRESULT MediaInfo::Close() {
    // A Close that is to fail leaves the medium open; closing when nothing is open succeeds.
    if (Calls().Fails("MediaInfo.Close")) {
        return E_FAIL;
    }
    m_medium.reset();
    return S_OK;
}

HRESULT MediaInfo::GetInfo(MediaProperty property, void* value) {
    // A missing medium gives E_FAIL, while a property the switch does not know gives E_INVALIDARG.
    if (Calls().Fails("MediaInfo.GetInfo", property) || !m_medium || value == nullptr) {
        return E_FAIL;
    }
    switch (property) {
        case MediaProperty::Kind:
            return Store(value, m_medium->types.dwKind);
        case MediaProperty::MediaSubtype:
            return Store(value, m_medium->types.dwMediaSubtype);
        case MediaProperty::VideoSubtype:
            return Store(value, m_medium->types.dwVideoSubtype);
        case MediaProperty::AudioSubtype:
            return Store(value, m_medium->types.dwAudioSubtype);
        case MediaProperty::Width:
            return Store(value, m_medium->width);
        case MediaProperty::Duration:
            return Store(value, m_medium->duration);
        case MediaProperty::AspectX:
            return Store(value, m_medium->aspectX);
        case MediaProperty::AspectY:
            return Store(value, m_medium->aspectY);
        case MediaProperty::RatioMode:
            return Store(value, m_medium->ratioMode);
        case MediaProperty::Rotation:
            return Store(value, m_medium->rotation);
    }
    return E_INVALIDARG;
}

HRESULT MediaInfo::SelectStream(std::uint32_t stream) {
    // All streams of a file are alike here.
    return Calls().Fails("MediaInfo.SelectStream", stream) ? E_FAIL : S_OK;
}

HRESULT MediaInfo::GetTitleCount(std::uint32_t* count) {
    // A medium without titles counts as a failure, not as a count of 0.
    if (Calls().Fails("MediaInfo.GetTitleCount") || !m_medium || m_medium->titles.empty()) {
        return E_FAIL;
    }
    return Give(count, static_cast<std::uint32_t>(m_medium->titles.size()));
}

HRESULT MediaInfo::GetTitleInfo(std::uint32_t title, MediaTitleInfo* info) {
    // A path without a number asks for title 0, and gets the first.
    const std::uint32_t index = std::max(title, 1U) - 1;
    // Titles count from 1: title 2 reads index 1, and with two titles, title 3 gives index 2 and
    // fails. Raising 0 to 1 before subtracting keeps the unsigned number from wrapping round.
    if (Calls().Fails("MediaInfo.GetTitleInfo", title) || !m_medium || index >= m_medium->titles.size()) {
        return E_FAIL;
    }
    return Give(info, m_medium->titles[index]);
}

HRESULT MediaInfo::GetFrameBitmapByName(const FrameBitmap* bitmap, Time position) {
    // The position goes to the log only; a medium shows the same colour at each time.
    return Calls().Fails("MediaInfo.GetFrameBitmapByName", position) ? E_FAIL : DrawFrame(bitmap);
}

HRESULT MediaInfo::GetFrameBitmapByValue(const FrameBitmap* bitmap, Time* position) {
    // The position is read for the log before anything else, so it must point to a time. It is not
    // changed.
    return Calls().Fails("MediaInfo.GetFrameBitmapByValue", *position) ? E_FAIL : DrawFrame(bitmap);
}

HRESULT MediaInfo::DrawFrame(const FrameBitmap* bitmap) const {
    if (!m_medium || bitmap == nullptr) {
        return E_FAIL;
    }
    for (std::ptrdiff_t y = 0; y < bitmap->nHeight; ++y) {
        for (std::ptrdiff_t x = 0; x < bitmap->nWidth; ++x) {
            // The offset is in bytes, four to a pixel. With a stride of 64, row 2 and column 3 lie
            // at 2 * 64 + 4 * 3 = 140. Padding at the end of a row is not written.
            Store(bitmap->pPixels + y * bitmap->nStride + 4 * x, m_medium->frameColor);
        }
    }
    return S_OK;
}

HRESULT MediaInfo::SetOption(MediaOption option, const char16_t* text) {
    // Only the host text can be set; other options are refused after being logged.
    if (Calls().Fails("MediaInfo.SetOption", option, text) || option != MediaOption::HostText ||
        text == nullptr) {
        return E_FAIL;
    }
    Media().hostText = text;
    return S_OK;
}

HRESULT MediaInfo::GetOption(MediaOption option, std::uint32_t* value) {
    // Only the rotation option can be read.
    if (Calls().Fails("MediaInfo.GetOption", option) || option != MediaOption::ApplyRotation) {
        return E_FAIL;
    }
    return Give(value, Media().applyRotation);
}

HRESULT MediaInfo::GetRatio(double* ratio) {
    return Calls().Fails("MediaInfo.GetRatio") || !m_medium ? E_FAIL : Give(ratio, m_medium->ratio);
}

HRESULT MediaInfo::SetRegistryLocation(const HKEY* root, const char16_t* path, std::int32_t length,
                                       std::uint32_t flags) {
    // The root is left out of the log, and is dereferenced below only once it is known not to be
    // null.
    if (Calls().Fails("MediaInfo.SetRegistryLocation", path, length, flags) || root == nullptr ||
        path == nullptr) {
        return E_FAIL;
    }
    Media().registryLocation = {*root, path, length, flags};
    return S_OK;
}

}  // namespace orvi::standin
