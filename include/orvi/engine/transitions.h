// The chain of objects through which a transition gets into the engine: edit model, timeline, track,
// transition, parameter set, key, value. Every object handed out carries a reference for the caller.
#pragma once

#include <cstdint>

#include "orvi/engine/fx_param.h"
#include "orvi/reserved_slots.h"
#include "orvi/types.h"

namespace orvi {

/// One parameter at one key. Each setter gives it the `EngineParamType` of the same name and copies the value;
/// the size of a block includes its leading size word.
struct IKelvoParamValue : IUnknown {
    static constexpr GUID kIid = MakeGuid("6B1F0C52-7A3E-4D19-9C84-2E5D71A0B314");

    ORVI_RESERVED_SLOTS(3, 4);
    /// [5]
    virtual HRESULT SetBool(std::uint32_t value) = 0;
    ORVI_RESERVED_SLOTS(6);
    /// [7]
    virtual HRESULT SetInt(std::int32_t value) = 0;
    ORVI_RESERVED_SLOTS(8);
    /// [9]
    virtual HRESULT SetUInt(std::uint32_t value) = 0;
    ORVI_RESERVED_SLOTS(10);
    /// [11]
    virtual HRESULT SetChar(std::int8_t value) = 0;
    ORVI_RESERVED_SLOTS(12);
    /// [13]
    virtual HRESULT SetUChar(std::uint8_t value) = 0;
    ORVI_RESERVED_SLOTS(14);
    /// [15]
    virtual HRESULT SetByte(std::uint8_t value) = 0;
    ORVI_RESERVED_SLOTS(16);
    /// [17]
    virtual HRESULT SetDword(std::uint32_t value) = 0;
    ORVI_RESERVED_SLOTS(18);
    /// [19]
    virtual HRESULT SetLong(std::int32_t value) = 0;
    ORVI_RESERVED_SLOTS(20);
    /// [21]
    virtual HRESULT SetLongLong(std::int64_t value) = 0;
    ORVI_RESERVED_SLOTS(22);
    /// [23]
    virtual HRESULT SetType10(std::uint32_t value) = 0;
    ORVI_RESERVED_SLOTS(24);
    /// [25]
    virtual HRESULT SetFloat(float value) = 0;
    ORVI_RESERVED_SLOTS(26);
    /// [27]
    virtual HRESULT SetDouble(double value) = 0;
    ORVI_RESERVED_SLOTS(28);
    /// [29]
    virtual HRESULT SetColor(std::uint32_t value) = 0;
    ORVI_RESERVED_SLOTS(30);
    /// [31]
    virtual HRESULT SetCharText(const char* text) = 0;
    ORVI_RESERVED_SLOTS(32);
    /// [33]
    virtual HRESULT SetWideText(const char16_t* text) = 0;
    ORVI_RESERVED_SLOTS(34);
    /// [35]
    virtual HRESULT SetType15(const FxValue* value) = 0;
    ORVI_RESERVED_SLOTS(36);
    /// [37]
    virtual HRESULT SetLogFont(const LOGFONTW* font) = 0;
    ORVI_RESERVED_SLOTS(38);
    /// [39]
    virtual HRESULT SetRect(const RECT* rect) = 0;
    ORVI_RESERVED_SLOTS(40);
    /// [41]
    virtual HRESULT SetBytes(const std::uint8_t* block, std::uint32_t size) = 0;
    ORVI_RESERVED_SLOTS(42);
    /// [43]
    virtual HRESULT SetPointer(const std::uint8_t* block, std::uint32_t size) = 0;

protected:
    ~IKelvoParamValue() = default;
};

/// The values of all parameters at one time.
struct IKelvoParamKey : IUnknown {
    static constexpr GUID kIid = MakeGuid("6B1F0C52-7A3E-4D19-9C84-2E5D71A0B313");

    /// [3]
    virtual HRESULT SetTime(Time time) = 0;
    ORVI_RESERVED_SLOTS(4, 5);
    /// [6]
    virtual HRESULT GetParam(std::uint32_t index, IKelvoParamValue** value) = 0;

protected:
    ~IKelvoParamKey() = default;
};

/// The keys of a transition.
struct IKelvoParamSet : IUnknown {
    static constexpr GUID kIid = MakeGuid("6B1F0C52-7A3E-4D19-9C84-2E5D71A0B312");

    /// [3] Replaces the keys by empty ones.
    virtual HRESULT Init(std::uint32_t paramCount, std::uint32_t keyCount) = 0;
    /// [4]
    virtual std::uint32_t GetParamCount() = 0;
    ORVI_RESERVED_SLOTS(5);
    /// [6]
    virtual HRESULT GetKey(std::uint32_t index, IKelvoParamKey** key) = 0;

protected:
    ~IKelvoParamSet() = default;
};

struct IKelvoTransition : IUnknown {
    static constexpr GUID kIid = MakeGuid("EEB1E58E-6975-4441-A1AB-E04B3F3191F3");

    ORVI_RESERVED_SLOTS(3, 4);
    /// [5] The manager passes 1.
    virtual HRESULT SetState(std::uint32_t state) = 0;
    ORVI_RESERVED_SLOTS(6);
    /// [7] `id` is ANSI.
    virtual HRESULT SetEffectId(const char* id) = 0;
    /// [8]
    virtual HRESULT GetParamSet(IKelvoParamSet** set) = 0;
    /// [9] Takes over what was written to the set of [8].
    virtual HRESULT ApplyParamSet(IKelvoParamSet* set) = 0;

protected:
    ~IKelvoTransition() = default;
};

/// A stretch of a timeline.
struct ENGINE_TIME_RANGE {
    Time cnsStart;
    Time cnsStop;
};

struct IKelvoTrackNode : IUnknown {
    static constexpr GUID kIid = MakeGuid("6B1F0C52-7A3E-4D19-9C84-2E5D71A0B311");

    ORVI_RESERVED_SLOTS(3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13);
    /// [14] The manager passes no flags and the position -1, and inserts the transition's clip afterwards.
    virtual HRESULT CreateTransition(const ENGINE_TIME_RANGE* range, std::uint32_t flags, const GUID& iid,
                                     void** transition, std::int32_t* position) = 0;

protected:
    ~IKelvoTrackNode() = default;
};

struct IKelvoTimelineNode : IUnknown {
    static constexpr GUID kIid = MakeGuid("6B1F0C52-7A3E-4D19-9C84-2E5D71A0B310");

    ORVI_RESERVED_SLOTS(3, 4, 5, 6, 7);
    /// [8]
    virtual HRESULT GetTrackNode(std::int32_t track, IKelvoTrackNode** node) = 0;

protected:
    ~IKelvoTimelineNode() = default;
};

/// The head of the chain. Found on `IKelvoEditEngine`.
struct IKelvoEditModel : IUnknown {
    static constexpr GUID kIid = MakeGuid("9BCB9F57-CAA0-4947-BFCC-E79A94697E44");

    ORVI_RESERVED_SLOTS(3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26,
                        27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48,
                        49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62);
    ORVI_RESERVED_SLOTS(63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 80, 81, 82, 83, 84,
                        85, 86, 87, 88, 89, 90, 91, 92, 93, 94, 95, 96, 97, 98, 99, 100, 101, 102, 103, 104,
                        105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 115, 116);
    /// [117] Gives the selected timeline.
    virtual HRESULT GetTimelineNode(IKelvoTimelineNode** node) = 0;

protected:
    ~IKelvoEditModel() = default;
};

}  // namespace orvi
