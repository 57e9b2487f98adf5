// Writing small binary projects. Pieces are chunks, and are joined with `+`:
//
//     BinaryProject(LibraryChunk({film}) + SceneChunk(film, 0, kSecond))
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "base/text.h"
#include "orvi/types.h"

namespace orvi::test {

/// The chunks, after one whose bytes make the file count as a binary project.
std::string BinaryProject(std::string_view chunks);

std::string ChunkOf(int tag, std::string_view body);
std::string AnsiChunk(int tag, TextView text);
std::string WideChunk(int tag, TextView text);

/// As wide as the number's type.
template <class Number>
std::string NumberChunk(int tag, Number number) {
    return ChunkOf(tag, {reinterpret_cast<const char*>(&number), sizeof number});
}

std::string LibraryChunk(std::initializer_list<TextView> paths);

/// A scene that is as long as what it plays, unless `more` says otherwise.
std::string SceneChunk(TextView path, Time in, Time out, std::string_view more = {});
std::string ColorSceneChunk(std::uint32_t color, Time length);

// For `more`.
std::string FlagsChunk(std::uint32_t flags);
std::string SpeedChunk(float ratio);
std::string EffectChunk(int number, Time end);

struct AudioChunk {
    Text path;
    Time begin = 0;
    Time end = 0;
    Time in = 0;
    Time out = 0;
    std::uint32_t fadeFlags = 0;
    float gain = 1;
    Time fadeIn = 0;
    Time fadeOut = 0;

    /// The next audio entry of a scene.
    std::string AsEntry() const;
    /// The first three entries of a scene, of which this is the last, and the flag for it.
    std::string AsAddedSound() const;
    std::string AsClip() const;
};

}  // namespace orvi::test
