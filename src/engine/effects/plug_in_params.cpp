/*
 * Asks installed effect plug-ins for their parameter types and default values and translates both
 * into the engine's form. Each query creates an instance of the plug-in and reads from it by
 * parameter index. Whatever the plug-in hands out by pointer is copied into the arena, so the
 * results do not depend on the instance. One reader serves the defaults missing from a save and
 * handles texts and blocks; the other builds a complete descriptor and fills in simple values
 * only.
 */
#include "engine/effects/plug_in_params.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "engine/effects/fx_keys.h"
#include "host/sibling_modules.h"
#include "platform/code_page.h"
#include "timeline/value_text.h"

namespace orvi {
namespace {

struct TypePair {
    PlugInParamType plugIn;
    EngineParamType engine;
};

// Several block types of the plug-in share one engine type, so the table can be searched in this
// direction only.
constexpr TypePair kTypes[] = {
    {PlugInParamType::UnsignedChar, EngineParamType::UChar},
    {PlugInParamType::Char, EngineParamType::Char},
    {PlugInParamType::UnsignedInt, EngineParamType::UInt},
    {PlugInParamType::Int, EngineParamType::Int},
    {PlugInParamType::Float, EngineParamType::Float},
    {PlugInParamType::Double, EngineParamType::Double},
    {PlugInParamType::Rgb, EngineParamType::Color},
    {PlugInParamType::Bool, EngineParamType::Bool},
    {PlugInParamType::Inline10, EngineParamType::Type15},
    {PlugInParamType::Inline12, EngineParamType::Rect},
    {PlugInParamType::Inline16, EngineParamType::LogFont},
    {PlugInParamType::Block13, EngineParamType::Bytes},
    {PlugInParamType::Block15, EngineParamType::Bytes},
    {PlugInParamType::Block17, EngineParamType::Bytes},
    {PlugInParamType::Block18, EngineParamType::Bytes},
    {PlugInParamType::Block20, EngineParamType::Bytes},
    {PlugInParamType::Block22, EngineParamType::Bytes},
    {PlugInParamType::String, EngineParamType::CharText},
    {PlugInParamType::WideString, EngineParamType::WideText},
    {PlugInParamType::Pointer, EngineParamType::Pointer},
};

EngineParamType PlugInTypeToEngineType(PlugInParamType type) {
    const auto* row = std::ranges::find(kTypes, type, &TypePair::plugIn);
    // A type without a row becomes None, which ReadDefault marks as not valid.
    return row != std::end(kTypes) ? row->engine : EngineParamType::None;
}

std::size_t CountParams(PlugIn& plugIn) {
    // A negative count becomes 0 before the cast, which would otherwise make it enormous.
    return static_cast<std::size_t>(std::max(plugIn.GetParamCount(), 0));
}

template <class T>
const T* ReadPointer(PlugIn& plugIn, std::uint32_t index) {
    // For these types the default that the plug-in writes is itself a pointer, so it gets the
    // address of one. It stays null if nothing is written.
    const T* pointer = nullptr;
    plugIn.GetParamDefault(index, static_cast<void*>(&pointer));
    return pointer;
}

/// The plug-in writes as much as it likes; only what fits the value area is kept.
FxValue ReadInline(PlugIn& plugIn, std::uint32_t index) {
    FxValue value{};
    // The buffer is at least as large as the value area. A plug-in value of 2 bytes thus cannot
    // make the copy below read past the end, and a larger one cannot write past the value.
    Bytes buffer(std::max<std::size_t>(plugIn.GetParamSize(index), sizeof value));
    plugIn.GetParamDefault(index, buffer.data());
    std::memcpy(&value, buffer.data(), sizeof value);
    return value;
}

const std::uint8_t* ReadBlock(PlugIn& plugIn, std::uint32_t index, ClipArena& arena) {
    // Read apart from the block, where the value would lie behind the size word and be misaligned.
    Bytes bytes(plugIn.GetParamSize(index));
    if (!bytes.empty()) {
        plugIn.GetParamDefault(index, bytes.data());
    }
    // The size includes the word itself, as it does for stored blocks: a default of 6 bytes
    // becomes a block of 10 that begins with the number 10.
    const auto size = static_cast<std::uint32_t>(sizeof(std::uint32_t) + bytes.size());
    const ByteView sizeWord = ViewOf(&size, sizeof size);
    bytes.insert(bytes.begin(), sizeWord.begin(), sizeWord.end());
    return arena.CopyBytes(bytes);
}

_FX_PARAM ReadDefault(PlugIn& plugIn, std::uint32_t index, ClipArena& arena) {
    // Starts out valid and zeroed; a text default that is null keeps its null pointer and stays
    // valid.
    _FX_PARAM param{PlugInTypeToEngineType(plugIn.GetParamType(index)), 1, {}};
    switch (param.ParamType) {
        case EngineParamType::None:
            param.ParamValid = 0;
            break;
        case EngineParamType::CharText:
            if (const auto* text = ReadPointer<char>(plugIn, index)) {
                param.Value.pszText = arena.CopyText(text);
            }
            break;
        case EngineParamType::WideText:
            if (const auto* text = ReadPointer<char16_t>(plugIn, index)) {
                param.Value.pwszText = arena.CopyText(text);
            }
            break;
        case EngineParamType::Pointer:
            param.Value.pBlock = arena.CopyBytes(SizedBlock(ReadPointer<std::uint8_t>(plugIn, index)));
            break;
        case EngineParamType::Bytes:
            param.Value.pBlock = ReadBlock(plugIn, index, arena);
            break;
        default:
            param.Value = ReadInline(plugIn, index);
            break;
    }
    return param;
}

std::span<const _FX_PARAM> ReadPlugInParamValues(PlugIn& plugIn, std::size_t first, std::size_t count,
                                                 ClipArena& arena) {
    const std::span<_FX_PARAM> values = arena.MakeArray<_FX_PARAM>(count);
    auto index = static_cast<std::uint32_t>(first);
    for (_FX_PARAM& value : values) {
        value = ReadDefault(plugIn, index++, arena);
    }
    return values;
}

bool IsScalar(PlugInParamType type) {
    // Rests on the order of the enumerators: everything from UnsignedChar to Bool has to be a
    // simple value that fits inline.
    return type >= PlugInParamType::UnsignedChar && type <= PlugInParamType::Bool;
}

}  // namespace

bool IsEffectAvailable(SiblingModules& modules, TextView effectId) {
    PlugInHost* host = modules.GetPlugInHost();
    return host != nullptr && host->FindPlugIn(WideToAnsi(effectId).c_str()) != nullptr;
}

ENGINE_EFFECT_INFO GetEffectDefaultParams(SiblingModules& modules, TextView effectId, ClipArena& arena) {
    ENGINE_EFFECT_INFO info{};
    if (modules.GetPlugInHost() == nullptr) {
        return info;
    }
    // Set before the instance is created, so the identifier is there even when the plug-in is not.
    info.FxID = arena.CopyText(WideToAnsi(effectId));
    const PlugInInstance plugIn =
        CreatePlugInInstance(modules.GetPlugInHost(), info.FxID, PlugInRelease::DestroyOnly);
    if (!plugIn) {
        return info;
    }
    SetFxKeys(info, MakeFxKeys(1, CountParams(*plugIn), arena));
    for (std::uint32_t index = 0; index < info.dwParamCount; ++index) {
        // Parameters of other types keep the zeroed value that MakeFxKeys gave them, but still
        // count, so the indices match the plug-in's.
        if (const PlugInParamType type = plugIn->GetParamType(index); IsScalar(type)) {
            info.pKeys->pParams[index] = {PlugInTypeToEngineType(type), 0, ReadInline(*plugIn, index)};
        }
    }
    return info;
}

std::span<const _FX_PARAM> GetAddedEffectParams(SiblingModules& modules, const char* effectId,
                                                std::size_t storedCount, ClipArena& arena) {
    const PlugInInstance plugIn =
        CreatePlugInInstance(modules.GetPlugInHost(), effectId, PlugInRelease::ShutDownFirst);
    const std::size_t count = plugIn ? CountParams(*plugIn) : 0;
    // A count above the stored one implies that there is an instance, so the second test can use
    // it. If seven values are stored and the plug-in has eight, only index 7 is read.
    if (count <= storedCount || plugIn->GetInfo() == nullptr) {
        return {};
    }
    return ReadPlugInParamValues(*plugIn, storedCount, count - storedCount, arena);
}

}  // namespace orvi
