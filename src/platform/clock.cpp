/*
 * Gives the present moment and a file's time as local calendar fields, both through ToLocalTime.
 */
#include "platform/clock.h"

#include <ctime>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>

#include "platform/native_path.h"

namespace orvi {
namespace {

LocalTime ToLocalTime(std::time_t time) {
    std::tm parts{};
    if (localtime_r(&time, &parts) == nullptr) {
        return {};
    }
    // tm counts years from 1900 and months from 0, so tm_year 124 with tm_mon 0 becomes 2024 and
    // 1.
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec};
}

}  // namespace

LocalTime LocalTimeNow() {
    return ToLocalTime(std::time(nullptr));
}

std::optional<LocalTime> FileCreationTime(TextView path) {
    const Located file = Locate(path);
    if (!file.status) {
        return std::nullopt;
    }
    struct statx extended {};
    // The call can succeed where no birth time is known, so the returned mask has to be checked
    // too.
    const bool knowsBirth = statx(AT_FDCWD, file.path.c_str(), 0, STATX_BTIME, &extended) == 0 &&
                            (extended.stx_mask & STATX_BTIME) != 0;
    return ToLocalTime(knowsBirth ? extended.stx_btime.tv_sec : file.status->st_mtime);
}

void Sleep(std::chrono::milliseconds duration) {
    std::this_thread::sleep_for(duration);
}

}  // namespace orvi
