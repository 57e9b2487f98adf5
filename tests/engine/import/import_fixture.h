// What the tests of the import share: records that go straight into the engine.
#pragma once

#include <string>

#include <gmock/gmock.h>

#include "base/unicode.h"
#include "orvi/engine/user_data.h"
#include "support/test_host.h"

namespace orvi::test {

// Index 0 picks the main timeline. TRACK and CLIP carry no index, so a query collects values over
// all tracks in document order.
inline const std::string kSavedTrack = "TITLE/TIMELINE[0]/TRACK";
inline const std::string kSavedClip = kSavedTrack + "/CLIP";

// The start is not 0, so a length of 300 cannot be mistaken for the end, 400. Members not named
// are zero or null.
inline ENGINE_CLIP_INFO NewRecord(EngineClipType type) {
    return {.cnsTLBegin = 100, .cnsTLEnd = 400, .dwClipType = type, .bValid = 1};
}

inline ENGINE_CLIP_INFO VideoRecord(const char16_t* file) {
    ENGINE_CLIP_INFO info = NewRecord(TYPE_MASTER_VIDEO);
    info.video.pwszFileName = file;
    return info;
}

inline ENGINE_CLIP_INFO AudioRecord(const char16_t* file) {
    ENGINE_CLIP_INFO info = NewRecord(TYPE_AUDIO);
    info.audio = {.pwszFileName = file};
    return info;
}

// The record borrows the block by pointer, so the block must outlive its use. Passing a size lets
// a test claim another one than the block has.
template <class Block>
ENGINE_CLIP_INFO WithUserData(ENGINE_CLIP_INFO info, Block& block, std::size_t size = sizeof(Block)) {
    info.pUserData = &block;
    info.dwUserDataSize = static_cast<std::uint32_t>(size);
    return info;
}

/// The values of an element's attributes, joined with "|".
inline std::string Describe(XmlNode element, std::initializer_list<std::string_view> names) {
    std::string text;
    for (const std::string_view name : names) {
        text.append(element.FindAttribute(name).Value()).append("|");
    }
    // Drops the last separator. At least one name is needed, as pop_back requires a text that is
    // not empty.
    text.pop_back();
    return text;
}

class ImportTest : public testing::Test {
protected:
    standin::Track& AddTrack(EngineTrackType type) { return host.engine.timelines.front().Add(type); }

    TestHost host;
    // Real files in the sandbox. They are written through host, which must therefore stay declared
    // above them.
    const Text film = host.sandbox.Write("film.mp4");
    const Text song = host.sandbox.Write("song.mp3");
    const Text photo = host.sandbox.Write("photo.jpg");
};

}  // namespace orvi::test
