// A binary project: scenes of a film with its own and an added sound, a photo, a colour, a refused fake-image
// URI and a film with an effect, and music of its own.
#include "corpus/corpus.h"
#include "support/binary_project.h"

namespace orvi::compare {

using namespace orvi::test;

CorpusProject BinaryCorpusProject() {
    const Text film = StoredMedium("film.mp4");
    const Text beach = StoredMedium("beach.mp4");
    const Text photo = StoredMedium("photo.png");
    const Text voice = StoredMedium("voice.wav");
    const Text song = StoredMedium("song.mp3");
    const std::string addedSound =
        AudioChunk{.path = voice, .end = 2 * kSecond, .out = 2 * kSecond, .gain = 0.5F}.AsAddedSound();
    const std::string music = AudioChunk{.path = song,
                                         .begin = 0,
                                         .end = 10 * kSecond,
                                         .in = 2 * kSecond,
                                         .out = 12 * kSecond,
                                         .fadeFlags = 1,
                                         .gain = 0.75F,
                                         .fadeIn = kSecond}
                                  .AsClip();
    const std::string chunks = LibraryChunk({film, beach, photo, song}) +
                               SceneChunk(film, 2 * kSecond, 12 * kSecond, addedSound) +
                               SceneChunk(photo, 0, 4 * kSecond) + ColorSceneChunk(0xFF8000, 2 * kSecond) +
                               SceneChunk(kRefusedFakeImage, 0, 2 * kSecond) +
                               SceneChunk(beach, 0, 3 * kSecond, EffectChunk(1, 2 * kSecond)) + music;
    return {"binary", "project.prj", BinaryProject(chunks), kBinaryScenarios};
}

}  // namespace orvi::compare
