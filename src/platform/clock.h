#pragma once

#include <chrono>
#include <optional>

#include "base/text.h"

namespace orvi {

/// The defaults stand for a time that could not be converted.
struct LocalTime {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = -1;
    int minute = -1;
    int second = -1;
};

LocalTime LocalTimeNow();

/// When a file was made, or last changed where the file system does not say; nothing for a missing file.
std::optional<LocalTime> FileCreationTime(TextView path);

void Sleep(std::chrono::milliseconds duration);

}  // namespace orvi
