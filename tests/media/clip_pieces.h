// The parts of a project text that name files, and the way back from a converted text.
#pragma once

#include <string>

#include "base/base64.h"
#include "base/unicode.h"
#include "support/module_standins.h"
#include "support/test_host.h"

namespace orvi::test {

inline constexpr char kOriginalFile[] = "ORVI_VIDEO_USERDATA_ORI_FILENAME";
inline constexpr char kHistoryFile[] = "ORVI_VIDEO_USERDATA_HISTORY_DB";
inline constexpr char kEntryFile[] = "ORVI_QPL_USERDATA_FILEPATH";
inline constexpr char kSlideShow[] = "ORVI_QPL_USERDATA_SCRIPT_BUFFER";
inline constexpr char kSlideShowSize[] = "ORVI_QPL_USERDATA_SCRIPT_BUFFER_SIZE";
inline constexpr char kCustomMask[] = "HOV_PlugIn_VirtualAlpha\\Custom";
inline constexpr char kFirstClip[] = "TITLE/TIMELINE/TRACK[0]/CLIP[0]";

inline constexpr int kTitleType = 21;
inline constexpr int kStyleType = 26;

inline std::string PathParamXml(std::string_view name, TextView path) {
    return ParamXml(name, ToUtf8(path));
}

/// The attributes NAMESIZE and NAME of a buffer.
inline std::string BufferXml(const std::string& name, const Bytes& buffer) {
    return AttributeXml(name + "SIZE", static_cast<std::int64_t>(buffer.size())) +
           AttributeXml(name, Base64Encode(buffer));
}

inline std::string SlideShowXml(const Bytes& script) {
    return ParamXml(kSlideShowSize, std::to_string(script.size()), "UNSIGNED_INT") +
           ParamXml(kSlideShow, ToUtf8(Base64Encode(script)));
}

inline std::string TemplateClipXml(int type, const Bytes& script, std::string_view children = {},
                                   Time start = 0) {
    return ClipXml("TEMPLATE", 99, start, start + kSecond,
                   AttributeXml("USERDATATYPE", type) + BufferXml("SCRIPTBUFFER", script), children);
}

/// A transition at the start of a clip that starts at 0.
inline std::string TransitionXml(std::string_view identifier, std::string_view params = {}) {
    return ElementXml("TRANSITION",
                      AttributeXml("GUID", identifier) + AttributeXml("START", 0) +
                          AttributeXml("STOP", kSecond / 2) + AttributeXml("TRANSITIONNAME", "PRETRANSITION"),
                      params);
}

inline std::string MaskTransitionXml(TextView mask) {
    const auto param = [](std::string_view type, const std::string& value) {
        return ParamXml("", "", type, LinearXml(0, value) + LinearXml(kSecond / 2, value));
    };
    const std::string other = param("INT", "0");
    return TransitionXml(kCustomMask, other + other + other + other + param("PWCHAR", ToUtf8(mask)));
}

inline Text ScriptOf(const std::string& base64) {
    return BytesToText(Base64Decode(Text(base64.begin(), base64.end())));
}

/// The path of a clip's user-data value.
inline std::string ValueOf(const std::string& clip, const std::string& key) {
    return clip + "/CLIP_EXTRA_DATA/PARAM[NAME=" + key + "]/@VALUE";
}

/// From now on the host answers each question of `code` through `AnswerLocateRequest`, and then with 1.
inline void AnswerWith(TestHost& host, HostCallbackCode code, LocateAction action, const Text& path = {}) {
    host.On(code, [&host, code, action, path](void*, void*) {
        // Ends a loop of questions that the library fails to end.
        constexpr std::size_t kPatience = 20;
        host->AnswerLocateRequest(action, path.c_str());
        return host.Count(code) < kPatience ? 1U : 0U;
    });
}

}  // namespace orvi::test
