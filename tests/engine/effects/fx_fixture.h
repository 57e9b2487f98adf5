// What the tests of effects and transitions share.
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "base/bytes.h"
#include "engine/export/export_fixture.h"

namespace orvi::test {

inline constexpr Time kKeyDistance = 5;

/// A parameter with a key for each value, the first at time 0.
inline std::string KeysXml(std::string_view type, const std::vector<std::string>& values) {
    std::string keys;
    for (std::size_t key = 0; key < values.size(); ++key) {
        keys += LinearXml(static_cast<Time>(key) * kKeyDistance, values[key]);
    }
    return ParamXml("", "", type, keys);
}

inline std::string PreTransitionXml(std::string_view id, std::string_view params, Time stop = kSecond) {
    return ElementXml("TRANSITION",
                      AttributeXml("GUID", id) + RangeXml("", 0, stop) + R"( TRANSITIONNAME="PRETRANSITION")",
                      params);
}

/// As many bytes as the block's size word says.
inline Bytes BlockOf(const _FX_PARAM& param) {
    std::uint32_t size = 0;
    if (param.Value.pBlock != nullptr) {
        std::memcpy(&size, param.Value.pBlock, sizeof size);
    }
    return ToBytes(ViewOf(param.Value.pBlock, size));
}

class FxTest : public ExportTest {
protected:
    const VideoClipPart& LoadVideo(const std::string& children) {
        Load(TrackXml(kVideoTrack, ClipXml("VIDEO", kFilm, 0, 2 * kSecond, "", children)));
        return InfoAt(0).video;
    }

    const ENGINE_EFFECT_INFO& LoadEffect(std::string_view id, std::string_view params, int version = 3) {
        const VideoClipPart& video = LoadVideo(
            ElementXml("EFFECT", AttributeXml("GUID", id) + AttributeXml("VERSION", version), params));
        EXPECT_EQ(video.dwEffectCount, 1U);
        return *video.pEffects;
    }

    /// The first 32 bits of each value of one key.
    template <class Info>
    static std::vector<std::int32_t> NumbersOf(const Info& info, std::size_t key) {
        std::vector<std::int32_t> numbers;
        for (const _FX_PARAM& param : SpanOf(info.pKeys[key].pParams, info.dwParamCount)) {
            numbers.push_back(param.Value.nValue);
        }
        return numbers;
    }
};

}  // namespace orvi::test
