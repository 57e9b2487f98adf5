// Gaps in an interface: positions that the manager never calls.
#pragma once

#include "orvi/types.h"

/// Fills the listed positions of an interface (at most 64 at a time) with operations that fail, so that the
/// next operation lies at its fixed position. An implementation need not write them.
#define ORVI_RESERVED_SLOTS(...) ORVI_RESCAN_64(ORVI_RESERVE(__VA_ARGS__)) static_assert(true)

// The preprocessor cannot loop; each rescan lets ORVI_RESERVE take one more position.
#define ORVI_RESERVE(slot, ...)                \
    virtual ::orvi::HRESULT Reserved##slot() { \
        return ::orvi::E_FAIL;                 \
    }                                          \
    __VA_OPT__(ORVI_RESERVE_AGAIN ORVI_PARENTHESES(__VA_ARGS__))
#define ORVI_RESERVE_AGAIN() ORVI_RESERVE
#define ORVI_PARENTHESES ()
#define ORVI_RESCAN(...) __VA_ARGS__
#define ORVI_RESCAN_8(...) \
    ORVI_RESCAN(ORVI_RESCAN(ORVI_RESCAN(ORVI_RESCAN(ORVI_RESCAN(ORVI_RESCAN(ORVI_RESCAN(__VA_ARGS__)))))))
#define ORVI_RESCAN_64(...)                    \
    ORVI_RESCAN_8(ORVI_RESCAN_8(ORVI_RESCAN_8( \
        ORVI_RESCAN_8(ORVI_RESCAN_8(ORVI_RESCAN_8(ORVI_RESCAN_8(ORVI_RESCAN_8(__VA_ARGS__))))))))
