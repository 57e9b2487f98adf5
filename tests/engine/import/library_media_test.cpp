// Which library object a captured clip gets.
#include "engine/import/import_fixture.h"

namespace orvi::test {
namespace {

using testing::ElementsAre;

const std::string kVideos = "LIBRARY/VIDEOSLOT/VIDEOOBJECT";
const std::string kAudios = "LIBRARY/AUDIOSLOT/AUDIOOBJECT";
const std::string kImages = "LIBRARY/IMAGESLOT/IMAGEOBJECT";

class LibraryMedia : public ImportTest {
protected:
    // One recording file can hold several programs, which the tests tell apart by a number behind
    // the path, such as |0012.
    const Text recording = host.sandbox.Write("clip.vro");
};

TEST_F(LibraryMedia, MediaOfTheHostAreFound) {
    // The number behind the film's path stands for a stream, the one behind the recording's for a
    // program. Clips must match both the path and that number.
    ASSERT_EQ(host.LoadText(ProjectXml{.library = VideoObjectXml(0, film + u"|0002") +
                                                  VideoObjectXml(1, recording + u"|0012") +
                                                  ImageObjectXml(2, photo) + AudioObjectXml(3, song)}),
              S_OK);
    host.HandBackMedia();

    ENGINE_CLIP_INFO stream = VideoRecord(film.c_str());
    stream.video.dwStreamIndex = 2;
    ENGINE_CLIP_INFO program = VideoRecord(recording.c_str());
    program.video.dwVRClipIndex = 12;
    // Path builds a name without writing a file. The clip must find photo.jpg although the case
    // differs.
    const Text shouted = host.sandbox.Path("PHOTO.JPG");
    // The copy is a file of its own, but the user data below names the photo as its original, so
    // the clip gets the photo's object.
    const Text copy = host.sandbox.Write("photo_Clean.jpg");
    VideoUserData original{.cnsUserContentPos = -1};
    WriteField(original.szOriginalFileName, photo);
    // For a sound the program number is in the user data, whereas a video clip has it in its
    // record.
    AudioUserData soundOfProgram{.dwVRClipIndex = 12};
    standin::Track& pictures = AddTrack(kVideoTrack);
    for (const ENGINE_CLIP_INFO& info :
         {stream, program, VideoRecord(shouted.c_str()), WithUserData(VideoRecord(copy.c_str()), original)}) {
        pictures.Add(info);
    }
    standin::Track& sounds = AddTrack(kAudioTrack);
    sounds.Add(WithUserData(AudioRecord(recording.c_str()), soundOfProgram));
    sounds.Add(AudioRecord(song.c_str()));

    const SavedXml saved = host.Save();
    // The four pictures come first, then the two sounds. The recording's object 1 serves both its
    // picture and its sound.
    EXPECT_THAT(saved.Values(kSavedClip + "/@IDREF"), ElementsAre("0", "1", "2", "2", "1", "3"));
    // Four objects were loaded and four are saved, so no clip had a new one made.
    EXPECT_EQ(saved.Count(kVideos) + saved.Count(kAudios) + saved.Count(kImages), 4U);
}

TEST_F(LibraryMedia, EachClipOfAnotherFileGetsAnObjectOfItsOwn) {
    standin::Track& track = AddTrack(kVideoTrack);
    ENGINE_CLIP_INFO info = VideoRecord(film.c_str());
    // The file is the same both times, but the stereo type differs, so each clip gets its own
    // object. Type 8 is saved as mode 9, type 9 as mode 1.
    for (const std::uint32_t stereoType : {8U, 9U}) {
        info.video.dwSrcStereoType = stereoType;
        track.Add(info);
    }
    info = VideoRecord(recording.c_str());
    info.video.dwVRClipIndex = 12;
    track.Add(info);
    // This sound names no program, so it does not share the object of program 12 and gets a fourth
    // one, in the video slot like the rest.
    AddTrack(kAudioTrack).Add(AudioRecord(recording.c_str()));

    const SavedXml saved = host.Save();
    EXPECT_THAT(saved.Values(kSavedClip + "/@IDREF"), ElementsAre("0", "1", "2", "3"));
    EXPECT_THAT(saved.Values(kVideos + "/@NAME"),
                ElementsAre("film.mp4", "film.mp4", "clip.vro(12)", "clip.vro"));
    EXPECT_THAT(saved.Values(kVideos + "/@STEREOMODE"), ElementsAre("9", "1", "1", "1"));
    // The program number is padded to four digits in SRC, while NAME shows it plainly in brackets.
    EXPECT_EQ(saved.Value(kVideos + "[2]/@SRC"), ToUtf8(recording) + "|0012");
    EXPECT_EQ(
        Describe(saved.First(kVideos), {"MUTE", "MEDIATYPE", "MEDIASUBTYPE", "VIDEOSUBTYPE", "AUDIOSUBTYPE"}),
        "TRUE|1|10|20|30");
}

TEST_F(LibraryMedia, TheSoundOfAFilmGetsAVideoObjectAndThatOfAPictureNone) {
    standin::Track& sounds = AddTrack(kAudioTrack);
    sounds.Add(AudioRecord(film.c_str()));
    // A picture has no sound to offer, so the clip stays but refers to -1 and adds nothing to the
    // library.
    sounds.Add(AudioRecord(photo.c_str()));

    const SavedXml saved = host.Save();
    EXPECT_THAT(saved.Values(kSavedClip + "/@IDREF"), ElementsAre("0", "-1"));
    EXPECT_THAT(saved.Values(kVideos + "/@SRC"), ElementsAre(ToUtf8(film)));
    EXPECT_EQ(saved.Count(kAudios) + saved.Count(kImages), 0U);
}

TEST_F(LibraryMedia, ImageDirectlyInTheFakeImageFolderIsStoredAsItsUriAndOneInASubFolderWithItsPath) {
    const Text image = host.sandbox.Write("fake/star.png");
    const Text deeper = host.sandbox.Write("fake/sky/moon.png");
    // The folder has to be known before the save, which is when paths are turned into URIs.
    host->SetFakeImageFolder(host.sandbox.Path("fake").c_str());
    standin::Track& track = AddTrack(kVideoTrack);
    track.Add(VideoRecord(image.c_str()));
    track.Add(VideoRecord(deeper.c_str()));

    const SavedXml saved = host.Save();
    EXPECT_EQ(Describe(saved.First(kImages), {"SRC", "NAME"}), "ORVI://FakeImage//star.png|star.png");
    // Just the image lying directly in the folder is shortened. The URI holds a bare file name, so
    // sky/moon.png keeps its full path.
    EXPECT_THAT(saved.Values(kImages + "/@SRC"), ElementsAre("ORVI://FakeImage//star.png", ToUtf8(deeper)));
}

TEST_F(LibraryMedia, ClipsNamedAfterOneColorShareItsObject) {
    ENGINE_CLIP_INFO info = VideoRecord(u"RGB(255,128,0)");
    // FF8000 is 255 * 65536 + 128 * 256 + 0 = 16744448, the number expected in COLOR, and matches
    // the three parts of the name.
    info.video.dwColor = 0xFF8000;
    VideoUserData userData{.cnsUserContentPos = -1};
    standin::Track& track = AddTrack(kVideoTrack);
    track.Add(WithUserData(info, userData));
    track.Add(WithUserData(info, userData));

    const SavedXml saved = host.Save();
    EXPECT_THAT(saved.Values(kSavedClip + "/@IDREF"), ElementsAre("0", "0"));
    EXPECT_THAT(saved.Values("LIBRARY/COLORSLOT/COLOROBJECT/@COLOR"), ElementsAre("16744448"));
    // The library names the colour; a clip of it plays no file.
    EXPECT_THAT(saved.Values("LIBRARY/COLORSLOT/COLOROBJECT/@NAME"), ElementsAre("RGB(255,128,0)"));
    EXPECT_THAT(
        saved.Values(kSavedClip + "/CLIP_EXTRA_DATA/PARAM[NAME=ORVI_VIDEO_USERDATA_ORI_FILENAME]/@VALUE"),
        ElementsAre("", ""));
}

TEST_F(LibraryMedia, ClipsWithoutAFile) {
    standin::Track& pictures = AddTrack(kVideoTrack);
    // Without a file name the colour decides: 255 gets object 0, 7 gets object 1, and the second
    // 255 finds object 0 again.
    for (const std::uint32_t color : {255U, 7U, 255U}) {
        ENGINE_CLIP_INFO info = VideoRecord(nullptr);
        info.video.dwColor = color;
        pictures.Add(info);
    }
    // This file was never written, so the clip gets -1. The next clip's film does exist, but with
    // the item set on it the clip gets -1 as well.
    pictures.Add(VideoRecord(u"gone.mp4"));
    pictures.Add(VideoRecord(film.c_str())).SetItem(MakeGuid("0DCEA08A-01B8-47B5-8CF6-8238761CFB8E"), 1);
    standin::Track& sounds = AddTrack(kAudioTrack);
    sounds.Add(AudioRecord(nullptr));
    sounds.Add(AudioRecord(nullptr));
    sounds.Add(AudioRecord(u""));

    const SavedXml saved = host.Save();
    // Ids run on across the slots: the colours take 0 and 1, the silent sounds 2 and 3. Two
    // neighbouring sounds without a file get different objects, and the third uses the first one
    // again. An empty name counts like a null one.
    EXPECT_THAT(saved.Values(kSavedClip + "/@IDREF"), ElementsAre("0", "1", "0", "-1", "-1", "2", "3", "2"));
    EXPECT_THAT(saved.Values("LIBRARY/COLORSLOT/COLOROBJECT/@COLOR"), ElementsAre("255", "7"));
    EXPECT_THAT(saved.Values(kAudios + "/@SRC"), ElementsAre("AUDIO_DUMMY", "AUDIO_DUMMY"));
}

}  // namespace
}  // namespace orvi::test
