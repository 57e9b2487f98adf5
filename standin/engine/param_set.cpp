/*
 * Builds the keyed parameter values of a transition as flat arrays: the parameters of all keys lie
 * in one vector, and each key record points at its own stretch of it. Init lays the arrays out,
 * GetKey and then GetParam hand out small handles, and the setters of a value handle write into
 * the set. A handle holds an index and a counted reference to the set, not a pointer to an
 * element, so it keeps the set alive and its index is checked again at each write. Describe lends
 * the arrays to a transition record.
 */
#include "standin/engine/param_set.h"

#include <cstring>

#include "standin/engine/clip_record.h"

namespace orvi::standin {

// A slot has no fixed type: the last successful setter decides both the type tag and the bytes,
// since Store replaces the whole entry.
class ParamSet::Value final : public Object<IKelvoParamValue> {
public:
    Value(Ref<ParamSet> set, std::size_t index) : m_set(std::move(set)), m_index(index) {}

    HRESULT SetBool(std::uint32_t value) override {
        return Set("ParamValue.SetBool", EngineParamType::Bool, value);
    }
    HRESULT SetInt(std::int32_t value) override {
        return Set("ParamValue.SetInt", EngineParamType::Int, value);
    }
    HRESULT SetUInt(std::uint32_t value) override {
        return Set("ParamValue.SetUInt", EngineParamType::UInt, value);
    }
    HRESULT SetChar(std::int8_t value) override {
        return Set("ParamValue.SetChar", EngineParamType::Char, value);
    }
    HRESULT SetUChar(std::uint8_t value) override {
        return Set("ParamValue.SetUChar", EngineParamType::UChar, value);
    }
    HRESULT SetByte(std::uint8_t value) override {
        return Set("ParamValue.SetByte", EngineParamType::Byte, value);
    }
    HRESULT SetDword(std::uint32_t value) override {
        return Set("ParamValue.SetDword", EngineParamType::Dword, value);
    }
    HRESULT SetLong(std::int32_t value) override {
        return Set("ParamValue.SetLong", EngineParamType::Long, value);
    }
    HRESULT SetLongLong(std::int64_t value) override {
        return Set("ParamValue.SetLongLong", EngineParamType::LongLong, value);
    }
    HRESULT SetType10(std::uint32_t value) override {
        return Set("ParamValue.SetType10", EngineParamType::Type10, value);
    }
    HRESULT SetFloat(float value) override { return Set("ParamValue.SetFloat", EngineParamType::Float, value); }
    HRESULT SetDouble(double value) override {
        return Set("ParamValue.SetDouble", EngineParamType::Double, value);
    }
    HRESULT SetColor(std::uint32_t value) override {
        return Set("ParamValue.SetColor", EngineParamType::Color, value);
    }
    HRESULT SetCharText(const char* value) override {
        return Set("ParamValue.SetCharText", EngineParamType::CharText, value);
    }
    HRESULT SetWideText(const char16_t* value) override {
        return Set("ParamValue.SetWideText", EngineParamType::WideText, value);
    }
    HRESULT SetType15(const FxValue* value) override {
        return SetInline("ParamValue.SetType15", EngineParamType::Type15, value);
    }
    HRESULT SetLogFont(const LOGFONTW* value) override {
        return SetInline("ParamValue.SetLogFont", EngineParamType::LogFont, value);
    }
    HRESULT SetRect(const RECT* value) override {
        return SetInline("ParamValue.SetRect", EngineParamType::Rect, value);
    }
    HRESULT SetBytes(const std::uint8_t* block, std::uint32_t size) override {
        return SetBlock("ParamValue.SetBytes", EngineParamType::Bytes, block, size);
    }
    HRESULT SetPointer(const std::uint8_t* block, std::uint32_t size) override {
        return SetBlock("ParamValue.SetPointer", EngineParamType::Pointer, block, size);
    }

private:
    // The log is asked first, so it sees the call even when Store then refuses the index.
    template <class T>
    HRESULT Set(std::string_view call, EngineParamType type, T value) {
        return Calls().Fails(call, value) ? E_FAIL : Store(type, value);
    }

    // For structures that come by address but are stored by value: T is the structure itself, so
    // Store copies all of it. Null is refused before it would be dereferenced.
    template <class T>
    HRESULT SetInline(std::string_view call, EngineParamType type, const T* value) {
        return Calls().Fails(call) || value == nullptr ? E_FAIL : Store(type, *value);
    }

    // Hands Store the address of the block, so T is a pointer there. A null block is not refused
    // here.
    HRESULT SetBlock(std::string_view call, EngineParamType type, const std::uint8_t* block,
                     std::uint32_t size) {
        return Calls().Fails(call, size) ? E_FAIL : Store(type, block);
    }

    template <class T>
    HRESULT Store(EngineParamType type, const T& value) {
        // Init may have made the set smaller since this handle was given out.
        if (m_index >= m_set->m_values.size()) {
            return E_FAIL;
        }
        _FX_PARAM param{type, 1, {}};
        // Copies raw bytes whatever the type, so T must be trivially copyable and no larger than
        // Value.
        std::memcpy(&param.Value, &value, sizeof(T));
        // The arena is the set's and not the handle's, because the entry outlives the handle.
        KeepValue(m_set->m_arena, param);
        // Assigned in place: the keys' pParams point into this vector, so it must not reallocate
        // here.
        m_set->m_values[m_index] = param;
        return S_OK;
    }

    Ref<ParamSet> m_set;
    std::size_t m_index;
};

class ParamSet::Key final : public Object<IKelvoParamKey> {
public:
    Key(Ref<ParamSet> set, std::size_t index) : m_set(std::move(set)), m_index(index) {}

    HRESULT SetTime(Time time) override {
        // Has to come before LoggedSet, which needs a reference to an existing key. A call with an
        // index out of range therefore never reaches the log.
        if (m_index >= m_set->m_keys.size()) {
            return E_FAIL;
        }
        return LoggedSet("ParamKey.SetTime", m_set->m_keys[m_index].cnsTime, time);
    }

    // The slot is the key's index times the parameters per key, plus the parameter's index: with 3
    // parameters, parameter 1 of key 2 is slot 7. A failing call leaves null in the result.
    HRESULT GetParam(std::uint32_t index, IKelvoParamValue** value) override {
        *value = nullptr;
        if (Calls().Fails("ParamKey.GetParam", index) || index >= m_set->m_paramCount) {
            return E_FAIL;
        }
        *value = Make<Value>(m_set, m_index * m_set->m_paramCount + index).Detach();
        return S_OK;
    }

private:
    Ref<ParamSet> m_set;
    std::size_t m_index;
};

// May be called again. It then replaces all keys and values, and older handles address the new
// layout by their old index.
HRESULT ParamSet::Init(std::uint32_t paramCount, std::uint32_t keyCount) {
    if (Calls().Fails("ParamSet.Init", paramCount, keyCount)) {
        return E_FAIL;
    }
    // Built in locals first, so an allocation that throws leaves the set as it was.
    std::vector<_FX_PARAM> values(std::size_t{paramCount} * keyCount);
    std::vector<ENGINE_FX_KEY> keys(keyCount);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        keys[i].pParams = values.data() + i * paramCount;
    }
    m_paramCount = paramCount;
    // Moving a vector hands over its buffer, so the pParams set above stay valid.
    m_values = std::move(values);
    m_keys = std::move(keys);
    return S_OK;
}

std::uint32_t ParamSet::GetParamCount() {
    return Calls().Fails("ParamSet.GetParamCount") ? 0 : m_paramCount;
}

HRESULT ParamSet::GetKey(std::uint32_t index, IKelvoParamKey** key) {
    *key = nullptr;
    if (Calls().Fails("ParamSet.GetKey", index) || index >= m_keys.size()) {
        return E_FAIL;
    }
    *key = Make<Key>(Ref<ParamSet>::Share(this), index).Detach();
    return S_OK;
}

// The pointer lent here holds until the next Init or the end of the set. Only the key fields of
// the record are touched.
void ParamSet::Describe(ENGINE_TRANSITION_INFO& info) {
    info.dwParamCount = m_paramCount;
    info.dwKeyCount = static_cast<std::uint32_t>(m_keys.size());
    info.pKeys = m_keys.empty() ? nullptr : m_keys.data();
}

}  // namespace orvi::standin
