/*
 * Checks how a MediaLibrary finds, numbers and changes the media objects that it keeps in one list
 * per kind. Objects enter either through Add, with an id that the test picks, or through the
 * FindOrAdd calls, which return the id of a match or of a new object. Ids are shared by all the
 * kinds and derived from the number of objects present, so the order of the calls within a test
 * decides the ids it expects.
 */
#include "project/media_library.h"

#include <gmock/gmock.h>

#include "project/media_path.h"

namespace orvi {
namespace {

using ::testing::ElementsAre;
using ::testing::FieldsAre;

// Names for the last argument of the FindOrAdd calls for files, which decides whether an object
// with the same path may be reused.
constexpr bool kPacked = true;
constexpr bool kUnpacked = false;

template <class Object>
Object File(std::uint32_t id, TextView path, bool enabled = true) {
    Object object;
    object.m_nId = id;
    object.m_szPath = path;
    object.m_bEnabled = enabled;
    return object;
}

TEST(MediaLibrary, AnIdIsLookedForInVideosThenAudiosThenImages) {
    MediaLibrary library;
    library.m_images.Add(File<CORVIImageObject>(1, u"image"));
    library.m_images.Add(File<CORVIImageObject>(2, u"image"));
    library.m_images.Add(File<CORVIImageObject>(3, Text(300, u'x')));
    library.m_audios.Add(File<CORVIAudioObject>(1, u"audio"));
    library.m_audios.Add(File<CORVIAudioObject>(2, u"audio"));
    library.m_videos.Add(File<CORVIVideoObject>(1, u"first video"));
    library.m_videos.Add(File<CORVIVideoObject>(1, u"second video"));

    // Id 1 is in all three lists and twice among the videos; the first video wins. Id 2 is an
    // audio and an image, and the audio wins.
    EXPECT_EQ(library.GetMediaPathById(1), u"first video");
    EXPECT_EQ(library.GetMediaPathById(2), u"audio");
    // The stored path has 300 units, and the lookup hands back no more than 259 of them.
    EXPECT_EQ(library.GetMediaPathById(3)->size(), 259);
    EXPECT_EQ(library.GetMediaPathById(4), std::nullopt);

    // The flag is set on the first match only, in the same order of lists, so the image that
    // shares id 2 stays enabled.
    EXPECT_TRUE(library.SetMediaFlagById(2, false));
    EXPECT_FALSE(library.m_audios[1].m_bEnabled);
    EXPECT_TRUE(library.m_images[1].m_bEnabled);
    EXPECT_FALSE(library.SetMediaFlagById(4, false));
}

TEST(MediaLibrary, LookupsFollowEveryChange) {
    MediaLibrary library;
    for (const std::uint32_t id : {10U, 11U, 12U}) {
        library.m_images.Add(File<CORVIImageObject>(id, u"C:\\Été.png"));
    }
    // Returns 0 for "not found", which is unambiguous here because no image in this test has the
    // id 0.
    const auto found = [&](TextView path) {
        const CORVIImageObject* image = library.FindEnabledImageNoCase(path);
        return image != nullptr ? image->m_nId : 0;
    };
    // All three images share the path, and the first enabled one is returned. Case is ignored
    // beyond ASCII too, as É matches é.
    EXPECT_EQ(found(u"c:\\éTÉ.PNG"), 10);
    library.SetMediaFlagById(10, false);
    EXPECT_EQ(found(u"C:\\Été.png"), 11);
    library.SetMediaFlagById(10, true);
    EXPECT_EQ(found(u"C:\\Été.png"), 10);

    std::vector<std::uint32_t> visited;
    // Visits the images from last to first and drops those for which the callback returns false.
    // Id 10 goes, so 11 becomes the first match for the new path, and the old path matches
    // nothing.
    library.m_images.ReviseFromLast([&](CORVIImageObject& image) {
        visited.push_back(image.m_nId);
        image.m_szPath = u"moved.png";
        return image.m_nId != 10;
    });
    EXPECT_THAT(visited, ElementsAre(12, 11, 10));
    EXPECT_EQ(found(u"C:\\Été.png"), 0);
    EXPECT_EQ(found(u"moved.png"), 11);
    EXPECT_EQ(library.m_images.Find(10), nullptr);

    // Ids 11 and 12 become 21 and 22. Looking for 12 must now fail, even though it was a valid id
    // before the edit.
    library.m_images.EditEach([](CORVIImageObject& image) { image.m_nId += 10; });
    EXPECT_EQ(library.m_images.Find(12), nullptr);
    EXPECT_EQ(library.m_images.Find(22), &library.m_images[1]);

    library.FreeMediaFileObjects();
    EXPECT_EQ(found(u"moved.png"), 0);
}

TEST(MediaLibrary, ANewIdIsTheCountOfAllObjectsRaisedUntilItIsFree) {
    MediaLibrary library;
    EXPECT_EQ(library.FindOrAddColorObject(0xFF, u"red"), 0);
    EXPECT_EQ(library.FindOrAddSmartSoundObject(u"tune"), 1);
    library.m_videos.Add(File<CORVIVideoObject>(4, u"a"));
    library.m_audios.Add(File<CORVIAudioObject>(5, u"b"));
    // Four objects exist, so the search starts at 4; 4 and 5 are taken, which gives 6. With five
    // objects the next search starts at 5 and ends at 7.
    EXPECT_EQ(library.FindOrAddImageObject(u"c", kPacked), 6);
    EXPECT_EQ(library.NextMediaObjectId(), 7);

    // A colour is recognised by its value alone; the differing name neither matters nor makes a
    // new object.
    EXPECT_EQ(library.FindOrAddColorObject(0xFF, u"other name"), 0);
    EXPECT_EQ(library.FindOrAddSmartSoundObject(u"tune"), 1);
}

TEST(MediaLibrary, FilesAreFoundAgainOnlyInAPackedProject) {
    MediaLibrary library;
    EXPECT_EQ(library.FindOrAddImageObject(u"C:\\a.png", kUnpacked), 0);
    // An object that was registered unpacked is not reused, even by a packed call with the same
    // path. The match is also exact in case, so A.png becomes a third object.
    EXPECT_EQ(library.FindOrAddImageObject(u"C:\\a.png", kPacked), 1);
    EXPECT_EQ(library.FindOrAddImageObject(u"C:\\a.png", kPacked), 1);
    EXPECT_EQ(library.FindOrAddImageObject(u"C:\\A.png", kPacked), 2);
    EXPECT_EQ(library.m_images[0].m_szName, u"a.png");

    // An empty audio path is stored as the dummy path in a disabled object, and the second call
    // still finds that object.
    EXPECT_EQ(library.FindOrAddAudioObject(u"", kPacked), 3);
    EXPECT_EQ(library.FindOrAddAudioObject(u"", kPacked), 3);
    EXPECT_EQ(library.m_audios[0].m_szPath, kAudioDummy);
    EXPECT_FALSE(library.m_audios[0].m_bEnabled);
}

TEST(MediaLibrary, EachProgramOfAFileIsAnObjectOfItsOwn) {
    MediaLibrary library;
    EXPECT_EQ(library.FindOrAddVideoObject(u"C:\\a.TS", 3, 0, kPacked), 0);
    // Program -1 is stored as |0000 and so is an object apart from program 3.
    EXPECT_EQ(library.FindOrAddVideoObject(u"C:\\a.TS", -1, 0, kPacked), 1);
    EXPECT_EQ(library.FindOrAddVideoObject(u"C:\\a.TS", 3, 0, kPacked), 0);
    EXPECT_EQ(library.m_videos[0].m_szPath, u"C:\\a.TS|0003");
    EXPECT_EQ(library.m_videos[0].m_szName, u"a.TS(3)");
    EXPECT_EQ(library.m_videos[1].m_szPath, u"C:\\a.TS|0000");

    library.m_videos.Add(File<CORVIVideoObject>(7, u"b.mp4|0002"));
    library.m_videos.Add(File<CORVIVideoObject>(8, u"b.mp4"));
    // For an .mp4 the third argument picks the object: 2 leads to the path ending in |0002, 0 to
    // the plain path. The 2 passed as program in the second call does not lead to |0002.
    EXPECT_EQ(library.FindOrAddVideoObject(u"b.mp4", 0, 2, kPacked), 7);
    EXPECT_EQ(library.FindOrAddVideoObject(u"b.mp4", 2, 0, kPacked), 8);
}

TEST(MediaLibrary, VirtualCutsAreNumberedInOrderOfRegistration) {
    MediaLibrary library;
    // The colour takes id 0, so timeline 5 becomes object 1 and timeline 3 object 2. Registering 5
    // again adds no entry.
    library.FindOrAddColorObject(0, u"");
    for (const std::uint32_t engineTimeline : {5U, 3U, 5U}) {
        library.FindOrAddVirtualCutObject(engineTimeline);
    }
    EXPECT_THAT(library.m_virtualCutMap, ElementsAre(FieldsAre(1, 5, 1), FieldsAre(2, 3, 2)));
    EXPECT_EQ(library.GetVirtualCutTimeline(2, 3), 5);
    EXPECT_EQ(library.GetVirtualCutTimeline(0, 3), -1);
}

}  // namespace
}  // namespace orvi
