// The effect plug-in host: it knows which effects are installed and makes instances of them.
//
// An effect is named by 8-bit text, such as "HOV_PlugIn.dll\DSP_VI_Blur".
#pragma once

#include <cstdint>

#include "orvi/reserved_slots.h"
#include "orvi/types.h"

namespace orvi {

/// What a parameter holds, and how `GetParamDefault` hands it out. The manager passes over any other code.
enum class PlugInParamType : std::int32_t {
    // The value itself, `GetParamSize` bytes long.
    UnsignedChar = 1,
    Char = 2,
    UnsignedInt = 3,
    Int = 4,
    Float = 5,
    Double = 6,
    Rgb = 7,
    Bool = 8,
    Inline10 = 10,
    Inline12 = 12,
    Inline16 = 16,

    // Also the value itself; the engine gets it as a block.
    Block13 = 13,
    Block15 = 15,
    Block17 = 17,
    Block18 = 18,
    Block20 = 20,
    Block22 = 22,

    // A pointer, which may be null, to memory that the plug-in keeps.
    String = 9,       ///< to an 8-bit text
    WideString = 14,  ///< to a wide text
    Pointer = 19,     ///< to a block whose first 32 bits are its whole size
};

struct PlugInInfo {
    /// [0] The effect that the instance was made for.
    virtual const char* GetName() = 0;

protected:
    ~PlugInInfo() = default;
};

/// One instance of an effect.
struct PlugIn {
    /// [0] Null for an instance that cannot be used. The instance owns the object.
    virtual PlugInInfo* GetInfo() = 0;
    ORVI_RESERVED_SLOTS(1, 2);
    /// [3] The manager passes 4 and 3.
    virtual HRESULT SetFormat(std::uint32_t aspectX, std::uint32_t aspectY) = 0;
    ORVI_RESERVED_SLOTS(4, 5, 6, 7, 8, 9, 10, 11, 12);
    /// [13] Sets the size of the frames. The manager passes 2, 1, 0, 0 after it.
    virtual HRESULT InitFrame(std::uint32_t width, std::uint32_t height, std::uint32_t pixelFormat,
                              std::uint32_t inputCount, std::uint32_t reserved1, std::uint32_t reserved2) = 0;
    /// [14] The last call before `PlugInHost::DestroyPlugIn`.
    virtual HRESULT Shutdown() = 0;
    /// [15] Gives input 0 its 32-bit pixels, which stay the caller's.
    virtual HRESULT SetInput(std::uint32_t input, void* pixels, std::uint32_t reserved1,
                             std::uint32_t reserved2) = 0;
    /// [16] Renders the frame into `pixels`, which the manager also gave as the input.
    virtual HRESULT Process(Time cnsTime, void* pixels) = 0;
    ORVI_RESERVED_SLOTS(17, 18, 19, 20);
    /// [21]
    virtual std::int32_t GetParamCount() = 0;
    ORVI_RESERVED_SLOTS(22, 23, 24, 25, 26);
    /// [27]
    virtual PlugInParamType GetParamType(std::uint32_t index) = 0;
    ORVI_RESERVED_SLOTS(28);
    /// [29] The bytes that the three operations below read or write.
    virtual std::uint32_t GetParamSize(std::uint32_t index) = 0;
    ORVI_RESERVED_SLOTS(30, 31, 32);
    /// [33]
    virtual HRESULT GetParamDefault(std::uint32_t index, void* value) = 0;
    ORVI_RESERVED_SLOTS(34);
    /// [35]
    virtual HRESULT GetParamValue(std::uint32_t index, void* value) = 0;
    ORVI_RESERVED_SLOTS(36, 37);
    /// [38]
    virtual HRESULT SetParamValue(std::uint32_t index, const void* value) = 0;

protected:
    ~PlugIn() = default;
};

/// Every manager loads the module when it is made: from the executable's folder, the system's search path or
/// the library's own folder. The host object is never released; it lives as long as its module.
struct PlugInHost {
    static constexpr char16_t kModuleName[] = u"HOV_PlugInHost.dll";
    static constexpr char kCreateExport[] = "GetPlugInHost";
    using CreateFunction = PlugInHost*();

    ORVI_RESERVED_SLOTS(0, 1, 2, 3, 4, 5, 6);
    /// [7] Not null when the effect is installed. The manager never looks behind the pointer.
    virtual const void* FindPlugIn(const char* effectId) = 0;
    ORVI_RESERVED_SLOTS(8, 9);
    /// [10] Stores a new instance in `*plugIn`.
    virtual HRESULT CreatePlugIn(const char* effectId, PlugIn** plugIn) = 0;
    /// [11]
    virtual void DestroyPlugIn(PlugIn* plugIn) = 0;

protected:
    ~PlugInHost() = default;
};

}  // namespace orvi
