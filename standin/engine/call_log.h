// Watching the stand-in engine's calls, and making them fail.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "orvi/types.h"

namespace orvi::standin {

/// An operation of the engine goes by its own name ("InsertClip"), any other has its object in front
/// ("Attributes.SetClipInfo", "MediaInfo.Open", "Transition.SetEffectId", "Class.CreateInstance").
struct Call {
    std::string name;
    std::string arguments;  ///< the numbers, texts and GUIDs that went in, as in `0, -1, "a.mp4"`
};

/// Sees every call of every stand-in object but those of IUnknown. It costs next to nothing until it is asked
/// to record or to fail something. A failing call does nothing and gives E_FAIL, or 0 in place of a value.
class CallLog {
public:
    /// Forgets the calls so far and records those that follow.
    void Record();

    const std::vector<Call>& All() const { return m_calls; }
    /// The calls whose names begin with one of `prefixes`, each as "Name(arguments)".
    std::vector<std::string> Lines(std::initializer_list<std::string_view> prefixes = {""}) const;
    /// The same for the operations of the engine itself.
    std::vector<std::string> EngineLines() const;
    std::size_t Count(std::string_view name) const;

    /// Every call of that name fails from now on.
    void Fail(std::string_view name) { FailNth(name, kEvery); }
    /// Only the n-th call of that name from now on fails, counting from 1.
    void FailNth(std::string_view name, std::size_t n);
    /// Only the n-th call of any name fails.
    void FailNth(std::size_t n) { FailNth({}, n); }
    std::size_t FailedCalls() const { return m_failedCalls; }

    /// No stand-in object offers that interface any more.
    void Withhold(const GUID& iid) { m_withheld.push_back(iid); }
    bool IsWithheld(const GUID& iid) const;

    /// Lifts every failure and offers every interface again.
    void Recover();

    /// For the stand-ins: notes a call and says whether it is to fail.
    template <class... Arguments>
    bool Fails(std::string_view name, const Arguments&... arguments) {
        if (m_recording) {
            std::string text;
            ((text += (text.empty() ? "" : ", ") + Describe(arguments)), ...);
            m_calls.push_back({std::string(name), std::move(text)});
        }
        return !m_failures.empty() && IsDue(name);
    }

private:
    static constexpr std::size_t kEvery = 0;

    struct Failure {
        std::string name;  // Empty for any.
        std::size_t nth;
        std::size_t seen;
    };

    template <class Number>
        requires std::is_integral_v<Number> || std::is_enum_v<Number>
    static std::string Describe(Number number) {
        return std::to_string(static_cast<std::int64_t>(number));
    }
    static std::string Describe(double number);
    static std::string Describe(const char* text);
    static std::string Describe(const char16_t* text);
    static std::string Describe(const GUID& guid);

    bool IsDue(std::string_view name);

    bool m_recording = false;
    std::vector<Call> m_calls;
    std::vector<Failure> m_failures;
    std::size_t m_failedCalls = 0;
    std::vector<GUID> m_withheld;
};

/// The log of the process: objects made by class identifier belong to no engine.
CallLog& Calls();

}  // namespace orvi::standin
