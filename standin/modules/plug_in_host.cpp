// Knows every effect but those that a setting names. An effect inverts the colours of its frame.
#include "orvi/modules/plug_in_host.h"

#include <cstring>
#include <string>
#include <vector>

#include "standin/modules/kit/journal.h"
#include "standin/modules/kit/pixels.h"

namespace orvi::standin {
namespace {

// One parameter of an effect, its values held as raw bytes. Pointer types hand out the address of
// those bytes, other types the bytes themselves.
struct Parameter {
    PlugInParamType type;
    std::string defaultValue;
    std::string value;

    bool IsPointer() const {
        return type == PlugInParamType::String || type == PlugInParamType::WideString ||
               type == PlugInParamType::Pointer;
    }

    // The default value fixes the size of a plain parameter for good.
    std::size_t Size() const { return IsPointer() ? sizeof(void*) : defaultValue.size(); }

    HRESULT Write(const std::string& bytes, void* target) const {
        if (IsPointer()) {
            // The caller gets a pointer into this parameter's own string, valid only while the
            // effect lives. An empty value is handed out as null.
            const void* pointer = bytes.empty() ? nullptr : bytes.data();
            std::memcpy(target, &pointer, sizeof pointer);
        } else if (!bytes.empty()) {
            std::memcpy(target, bytes.data(), Size());
        }
        return S_OK;
    }
};

std::string FromHex(const std::string& hex) {
    std::string bytes;
    // Two digits make one byte, and a last odd digit is dropped: "0a1" gives the single byte 0x0A.
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    }
    return bytes;
}

std::string ToHex(const std::string& bytes) {
    constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (const char byte : bytes) {
        // The masks remove the sign bits that a negative char brings along, so the byte 0xF0 gives
        // "f0".
        hex += {kDigits[(byte >> 4) & 0xF], kDigits[byte & 0xF]};
    }
    return hex;
}

// An effect that is also its own info object, so the pointer from GetInfo ends with the effect and
// is not released separately.
class Effect final : public PlugIn, public PlugInInfo {
public:
    explicit Effect(const char* id) : m_id(id) {
        // A setting holds "parameter", the effect's id, the type as a decimal number and the
        // default as hex digits. The order of the lines gives the parameters their indexes, and
        // the current value starts as the default.
        for (const std::vector<std::string>& fields : Settings("parameter", id)) {
            const std::string value = FromHex(fields.at(1));
            m_parameters.push_back({static_cast<PlugInParamType>(std::stoi(fields.at(0))), value, value});
        }
    }

    const char* GetName() override { return m_id.c_str(); }
    PlugInInfo* GetInfo() override { return Succeeded(Note("GetInfo")) ? this : nullptr; }
    HRESULT Shutdown() override { return Note("Shutdown", m_id); }

    HRESULT SetFormat(std::uint32_t aspectX, std::uint32_t aspectY) override {
        return Note("SetFormat", aspectX, aspectY);
    }

    HRESULT InitFrame(std::uint32_t width, std::uint32_t height, std::uint32_t pixelFormat,
                      std::uint32_t inputCount, std::uint32_t, std::uint32_t) override {
        // Widening before the multiplication keeps the product from wrapping at 32 bits where
        // size_t is larger.
        m_pixelCount = std::size_t{width} * height;
        return Note("InitFrame", width, height, pixelFormat, inputCount);
    }

    HRESULT SetInput(std::uint32_t input, void*, std::uint32_t, std::uint32_t) override {
        return Note("SetInput", input);
    }

    HRESULT Process(Time, void* pixels) override {
        if (Failed(Note("Process"))) {
            return E_FAIL;
        }
        // Works in place on the caller's pixels and takes the rows to follow each other without
        // padding. Before InitFrame the count is zero, and nothing changes.
        Invert(static_cast<std::uint8_t*>(pixels), m_pixelCount);
        return S_OK;
    }

    std::int32_t GetParamCount() override { return static_cast<std::int32_t>(m_parameters.size()); }
    // An index past the end makes at() throw, here and in the other parameter methods.
    PlugInParamType GetParamType(std::uint32_t index) override { return m_parameters.at(index).type; }

    std::uint32_t GetParamSize(std::uint32_t index) override {
        return static_cast<std::uint32_t>(m_parameters.at(index).Size());
    }

    HRESULT GetParamDefault(std::uint32_t index, void* value) override {
        const Parameter& parameter = m_parameters.at(index);
        return parameter.Write(parameter.defaultValue, value);
    }

    HRESULT GetParamValue(std::uint32_t index, void* value) override {
        const Parameter& parameter = m_parameters.at(index);
        return parameter.Write(parameter.value, value);
    }

    HRESULT SetParamValue(std::uint32_t index, const void* value) override {
        Parameter& parameter = m_parameters.at(index);
        if (parameter.IsPointer()) {
            // Only whether the address is null reaches the journal. It is not stored, so
            // GetParamValue goes on giving the value from the setting.
            const void* address = nullptr;
            std::memcpy(&address, value, sizeof address);
            return Note("SetParamValue", index, address == nullptr ? "null" : "address");
        }
        // Reads exactly as many bytes as the default has. This keeps the value's length equal to
        // Size(), which Write copies by.
        parameter.value.assign(static_cast<const char*>(value), parameter.Size());
        return Note("SetParamValue", index, ToHex(parameter.value));
    }

private:
    std::string m_id;
    std::vector<Parameter> m_parameters;
    std::size_t m_pixelCount = 0;
};

class Host final : public PlugInHost {
public:
    const void* FindPlugIn(const char* effectId) override {
        // Each known effect gives the same address, that of the host, so the result shows that an
        // effect exists but not which one.
        return Succeeded(Note("FindPlugIn", effectId)) && Knows(effectId) ? this : nullptr;
    }

    HRESULT CreatePlugIn(const char* effectId, PlugIn** plugIn) override {
        *plugIn = Succeeded(Note("CreatePlugIn", effectId)) && Knows(effectId) ? new Effect(effectId) : nullptr;
        return *plugIn != nullptr ? S_OK : E_FAIL;
    }

    // The cast inside Destroy needs a plug-in that CreatePlugIn made.
    void DestroyPlugIn(PlugIn* plugIn) override { Destroy<Effect>("DestroyPlugIn", plugIn); }

private:
    // An effect is known unless a line "unknown" names its id. The settings are read on each call,
    // so the answer can change between FindPlugIn and CreatePlugIn.
    static bool Knows(const char* effectId) { return !IsAbsent() && Settings("unknown", effectId).empty(); }
};

}  // namespace

ORVI_EXPORT PlugInHost* GetPlugInHost() {
    // All callers share this one host, which lives until the module is unloaded and must not be
    // deleted by them.
    static Host host;
    return Succeeded(Note("GetPlugInHost")) && !IsAbsent() ? &host : nullptr;
}

}  // namespace orvi::standin
