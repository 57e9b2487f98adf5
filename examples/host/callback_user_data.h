#pragma once

#include <cstdint>

#include "orvi/manager.h"

namespace orvi::example {

/// The user data of a callback: where a record takes the place of the third argument, the record carries it.
inline void* UserDataOf(std::uint32_t code, void* param, void* third) {
    switch (code) {
        case HostCallback_MediaSource:
        case HostCallback_ExtraMedia:
        case HostCallback_MediaMissing:
            return static_cast<ORVI_MEDIA_ENTRY*>(third)->pUserData;
        case HostCallback_LocateFile:
            return static_cast<MediaFileQuery*>(third)->pUserData;
        case HostCallback_ImageCopied:
            return static_cast<ImageCopyNotice*>(param)->pUserData;
        default:
            return third;
    }
}

}  // namespace orvi::example
