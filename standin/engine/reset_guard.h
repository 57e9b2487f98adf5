#pragma once

namespace orvi::standin {

/// The call log, the media table and the served classes belong to the process. When the last guard goes they
/// are as new again, so tests share nothing. Every `Engine` holds one.
class ResetGuard {
public:
    ResetGuard();
    ResetGuard(const ResetGuard&) = delete;
    ResetGuard& operator=(const ResetGuard&) = delete;
    ~ResetGuard();
};

}  // namespace orvi::standin
