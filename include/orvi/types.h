// The small types that every interface of the library is spelled in.
#pragma once

#include <cstddef>
#include <cstdint>

namespace orvi {

/// A result code: 0 is success, 1 "nothing done", a negative value a failure.
using HRESULT = std::int32_t;

inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT S_FALSE = 1;
inline constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002);
inline constexpr HRESULT E_POINTER = static_cast<HRESULT>(0x80004003);
inline constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005);
inline constexpr HRESULT E_OUTOFMEMORY = static_cast<HRESULT>(0x8007000E);
inline constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057);
inline constexpr HRESULT E_CLASS_NOT_AVAILABLE = static_cast<HRESULT>(0x80040111);
inline constexpr HRESULT STG_E_INVALIDPARAMETER = static_cast<HRESULT>(0x80030057);

constexpr bool Succeeded(HRESULT result) {
    return result >= 0;
}

constexpr bool Failed(HRESULT result) {
    return result < 0;
}

/// A point in time or a duration, in units of 100 ns. The name of such a field begins with `cns`.
using Time = std::int64_t;

inline constexpr Time kSecond = 10'000'000;

/// The size of a fixed text field in UTF-16 units: 259 and the terminator.
inline constexpr std::size_t kFieldSize = 260;

/// Names a class, an interface, an attribute or a project.
struct GUID {
    std::uint32_t Data1;
    std::uint16_t Data2;
    std::uint16_t Data3;
    std::uint8_t Data4[8];

    friend constexpr bool operator==(const GUID&, const GUID&) = default;
};
static_assert(sizeof(GUID) == 16);

/// Spells a GUID in source code, as in `MakeGuid("ACFC585C-D304-4702-8161-28C79478DA0D")`.
consteval GUID MakeGuid(const char (&text)[37]) {
    const auto hex = [&text](int first, int digits) {
        std::uint32_t value = 0;
        for (int i = first; i < first + digits; ++i) {
            value =
                value * 16 + static_cast<std::uint32_t>(text[i] <= '9' ? text[i] - '0' : text[i] - 'A' + 10);
        }
        return value;
    };
    GUID guid{hex(0, 8), static_cast<std::uint16_t>(hex(9, 4)), static_cast<std::uint16_t>(hex(14, 4)), {}};
    for (int i = 0; i < 8; ++i) {
        guid.Data4[i] = static_cast<std::uint8_t>(hex((i < 2 ? 19 : 20) + 2 * i, 2));
    }
    return guid;
}

/// A rectangle; `right` and `bottom` lie just outside it.
struct RECT {
    std::int32_t left;
    std::int32_t top;
    std::int32_t right;
    std::int32_t bottom;

    friend constexpr bool operator==(const RECT&, const RECT&) = default;
};

/// A font description. The manager only carries it, as 92 bytes.
struct LOGFONTW {
    std::int32_t metrics[5];
    std::uint8_t style[8];
    char16_t szFaceName[32];
};
static_assert(sizeof(LOGFONTW) == 92);

/// A root of the registry.
enum HKEY : std::uintptr_t {
    HKEY_NONE = 0,
    HKEY_CURRENT_USER = 0x80000001,
    HKEY_LOCAL_MACHINE = 0x80000002,
};

/// The base of every reference-counted interface. Each interface names itself in its member `kIid`.
struct IUnknown {
    static constexpr GUID kIid = MakeGuid("00000000-0000-0000-C000-000000000046");

    /// [0] Stores a new reference to the interface `iid` in `*object`, or null with E_NOINTERFACE.
    virtual HRESULT QueryInterface(const GUID& iid, void** object) = 0;
    /// [1] Adds a reference and returns the new count.
    virtual std::uint32_t AddRef() = 0;
    /// [2] Drops a reference and returns the new count; the last one destroys the object.
    virtual std::uint32_t Release() = 0;

protected:
    ~IUnknown() = default;
};

/// Makes the objects of one class.
struct IClassFactory : IUnknown {
    static constexpr GUID kIid = MakeGuid("00000001-0000-0000-C000-000000000046");

    /// [3] Stores a reference to a new object in `*object`. The manager passes null for `outer`.
    virtual HRESULT CreateInstance(IUnknown* outer, const GUID& iid, void** object) = 0;

protected:
    ~IClassFactory() = default;
};

/// The export "DllGetClassObject" of the host process or of a module: stores a reference to the factory of a
/// class in `*factory`, or fails with E_CLASS_NOT_AVAILABLE.
using GetClassObjectFunction = HRESULT(const GUID& classId, const GUID& iid, void** factory);

}  // namespace orvi

/// Marks a function that other modules find by its name.
#define ORVI_EXPORT extern "C" __attribute__((visibility("default")))
