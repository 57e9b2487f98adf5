/*
 * Pins down the text rules for the paths of media files. One group of tests covers the URIs that
 * stand for images in the fake image folder: ToFakeImagePath makes them, FromFakeImagePath
 * resolves them, and NamesNoFile tells whether a path can lead to a file at all. The other group
 * covers the number suffixes behind | and ?, the display names made from them, and the building
 * and judging of ordinary paths. Most tests run a table of inputs and print the failing path.
 */
#include "project/media_path.h"

#include <tuple>

#include <gmock/gmock.h>

#include "base/unicode.h"
#include "platform/path.h"

namespace orvi {
namespace {

using ::testing::FieldsAre;

TEST(MediaPath, OnlyTheWholeFakeImagePrefixMakesAFakeImage) {
    // Only the prefix is judged, without regard to case, so the bare prefix and one followed by
    // ".." count as well. Texts shorter than the prefix, down to the empty one, have to give
    // false.
    for (const TextView path : {u"orvi://fakeimage//a.png", u"ORVI://FakeImage//", u"ORVI://FakeImage//.."}) {
        EXPECT_TRUE(HasFakeImagePrefix(path)) << ToUtf8(path);
    }
    for (const TextView path : {u"", u"O", u"orvi", u"ORVI:", u"orvi://fakeimage/", u"ORVI:/X"}) {
        EXPECT_FALSE(HasFakeImagePrefix(path)) << ToUtf8(path);
    }
}

TEST(MediaPath, OnlyFilesDirectlyInTheFakeImageFolderGetAUriThatLeadsBackToThem) {
    // The folder is compared without regard to case and with or without its closing separator.
    // C:\Fakes merely begins like C:\Fake and is no match; a file in a sub-folder, a path with
    // ".." and the folder itself come back unchanged.
    const std::tuple<TextView, TextView, TextView> cases[] = {
        {u"C:\\Fake", u"c:\\fake\\A.png", u"ORVI://FakeImage//A.png"},
        {u"C:\\Fake\\", u"C:\\Fake\\a.png", u"ORVI://FakeImage//a.png"},
        {u"/fake", u"/fake/a.png", u"ORVI://FakeImage//a.png"},
        {u"C:\\Fake\\", u"C:\\Fake\\sub\\a.png", u"C:\\Fake\\sub\\a.png"},
        {u"/fake", u"/fake/sub/deeper/a.png", u"/fake/sub/deeper/a.png"},
        {u"C:\\Fake", u"C:\\Fakes\\a.png", u"C:\\Fakes\\a.png"},
        {u"C:\\Fake", u"C:\\Fake\\", u"C:\\Fake\\"},
        {u"C:\\Fake", u"C:\\Fake\\..\\a.png", u"C:\\Fake\\..\\a.png"},
        {u"", u"a.png", u"a.png"},
    };
    for (const auto& [folder, file, stored] : cases) {
        EXPECT_EQ(ToFakeImagePath(folder, file), stored) << ToUtf8(file);
        if (stored != file) {
            // The way back takes the folder as it is given, so c:\fake\A.png returns as
            // C:\Fake\A.png. Comparing the keys instead of the texts accepts that difference in
            // case.
            EXPECT_EQ(PathKey(FromFakeImagePath(folder, stored)), PathKey(file)) << ToUtf8(file);
        }
    }
}

TEST(MediaPath, AUriKeepsItsSubFoldersButNeverLeadsOutOfTheFakeImageFolder) {
    // Separators in the URI take the style of the folder: under /fake, sub\a.png becomes
    // sub/a.png. Dots are refused only where they make up a whole part, so ..sub and a..png pass.
    const std::tuple<TextView, TextView, TextView> cases[] = {
        {u"C:\\Fake", u"ORVI://FakeImage//a.png", u"C:\\Fake\\a.png"},
        {u"C:\\Fake", u"ORVI://FakeImage//sub\\a.png", u"C:\\Fake\\sub\\a.png"},
        {u"/fake", u"orvi://fakeimage//sub\\a.png", u"/fake/sub/a.png"},
        {u"/fake", u"ORVI://FakeImage//sub\\deeper/a.png", u"/fake/sub/deeper/a.png"},
        {u"/fake", u"ORVI://FakeImage//..sub\\a..png", u"/fake/..sub/a..png"},
    };
    for (const auto& [folder, uri, file] : cases) {
        EXPECT_EQ(FromFakeImagePath(folder, uri), file) << ToUtf8(uri);
    }
    // A ".." part is refused wherever it stands, even in sub/../a.png, which would end inside the
    // folder. A drive or a leading separator after the prefix is refused as well, and the result
    // is then empty.
    for (const TextView uri : {u"ORVI://FakeImage//..", u"ORVI://FakeImage//../..\\secret.png",
                               u"ORVI://FakeImage//sub\\..\\..\\secret.png", u"ORVI://FakeImage//sub/../a.png",
                               u"ORVI://FakeImage//C:\\secret.png", u"ORVI://FakeImage///etc/secret.png",
                               u"ORVI://FakeImage//\\secret.png"}) {
        EXPECT_EQ(FromFakeImagePath(u"/fake", uri), u"") << ToUtf8(uri);
        EXPECT_TRUE(NamesNoFile(u"/fake", uri)) << ToUtf8(uri);
    }
    // Nothing follows the bare prefix, so it comes back as it is, like a path that is no URI. An
    // empty result is therefore not the only sign of a missing file; NamesNoFile covers both.
    for (const TextView path : {u"ORVI://FakeImage//", u"C:\\some\\other\\file.png"}) {
        EXPECT_EQ(FromFakeImagePath(u"/fake", path), path) << ToUtf8(path);
    }
}

TEST(MediaPath, AnEmptyPathAndAPrefixThatLeadsToNoFileOfTheFolderNameNoFile) {
    for (const TextView path : {u"", u"ORVI://FakeImage//", u"orvi://fakeimage//..\\x.jpg"}) {
        EXPECT_TRUE(NamesNoFile(u"/fake", path)) << ToUtf8(path);
    }
    // Names that only begin as the prefix does are files, say of a package.
    for (const TextView path : {u"ORVI://FakeImage//a.png", u"ORVI://FakeImage//sub\\a.png", u"AUDIO_DUMMY",
                                u"a.png", u"O", u"orvi", u"ORVI:", u"orvi://fake", u"ORVI:/X"}) {
        EXPECT_FALSE(NamesNoFile(u"/fake", path)) << ToUtf8(path);
    }
}

// An empty folder disables every URI, while ordinary paths are unaffected, even one that begins
// like the prefix.
TEST(MediaPath, WithoutAFakeImageFolderNoUriNamesAFile) {
    for (const TextView uri : {u"ORVI://FakeImage//ok.png", u"orvi://fakeimage//sub\\ok.png"}) {
        EXPECT_TRUE(NamesNoFile(u"", uri)) << ToUtf8(uri);
        EXPECT_EQ(FromFakeImagePath(u"", uri), u"") << ToUtf8(uri);
    }
    for (const TextView path : {u"ok.png", u"ORVI:", u"/m/ok.png"}) {
        EXPECT_FALSE(NamesNoFile(u"", path)) << ToUtf8(path);
        EXPECT_EQ(FromFakeImagePath(u"", path), path) << ToUtf8(path);
    }
}

TEST(MediaPath, StreamSuffixes) {
    // The number after | comes first, then the one after ?. A missing marker gives -1, but a
    // marker without digits gives 0.
    EXPECT_THAT(SplitStreamSuffix(u"D:\\a.ts|0003?0010"), FieldsAre(TextView(u"D:\\a.ts"), 3, 10));
    EXPECT_THAT(SplitStreamSuffix(u"a.mp4?0002"), FieldsAre(TextView(u"a.mp4"), -1, 2));
    // Four digits at most are read, so 12345 yields 1234, whereas AppendStreamSuffix writes it in
    // full. Only numbers up to 9999 survive the round trip.
    EXPECT_THAT(SplitStreamSuffix(u"a.ts|12345"), FieldsAre(TextView(u"a.ts"), 1234, -1));
    EXPECT_THAT(SplitStreamSuffix(u"a.ts|"), FieldsAre(TextView(u"a.ts"), 0, -1));
    EXPECT_EQ(AppendStreamSuffix(u"a.ts", 12345), u"a.ts|12345");
    // A |0001 that is already there is kept and the 3 is dropped; only the ? part is added.
    EXPECT_EQ(AppendStreamSuffix(u"a.ts|0001", 3, 5), u"a.ts|0001?0005");

    // The extension is judged without the suffix and without regard to case, and it has to end the
    // path: in a.kws\b it belongs to a folder.
    EXPECT_TRUE(IsMultiProgramFile(u"a.VRO?0001"));
    EXPECT_FALSE(IsMultiProgramFile(u"a.mts|0001"));
    EXPECT_FALSE(IsNotKwsPath(u"a.KWS|0001"));
    EXPECT_TRUE(IsNotKwsPath(u"a.kws\\b"));
}

TEST(MediaPath, Programs) {
    // The last bar separates the program, so an earlier bar stays in the path. Without a bar,
    // digits at the end belong to the name.
    EXPECT_THAT(SplitProgramSuffix(u"a|b.ts|0012"), FieldsAre(TextView(u"a|b.ts"), 12));
    EXPECT_THAT(SplitProgramSuffix(u"a0012"), FieldsAre(TextView(u"a0012"), std::nullopt));
    EXPECT_EQ(NumberFromLast4(u"a.ts|0100"), 100);
    EXPECT_EQ(NumberFromLast4(u"ts"), 0);
    EXPECT_EQ(MakeMediaDisplayName(u"C:\\clip.vro|0012"), u"clip.vro(12)");
    // Program 0 is not shown in the name.
    EXPECT_EQ(MakeMediaDisplayName(u"C:\\clip.vro|0000"), u"clip.vro");
    EXPECT_EQ(MakeMediaDisplayName(u"C:\\clip.vro"), u"clip.vro");
}

TEST(MediaPath, FileBesideTheProject) {
    // The folder comes from the project and the file name from the media path, and the two may use
    // different separators.
    EXPECT_EQ(GetFileBesideProject(u"C:\\p\\x.prj", u"E:\\m\\clip.mp4"), u"C:\\p\\clip.mp4");
    EXPECT_EQ(GetFileBesideProject(u"/p/x.prj", u"E:\\m\\clip.mp4"), u"/p/clip.mp4");
    EXPECT_EQ(GetFileBesideProject(u"", u"E:\\m\\clip.mp4"), u"clip.mp4");
    EXPECT_EQ(GetFileBesideProject(Text(260, u'x'), u"clip.mp4"), u"");
}

TEST(MediaPath, FullPaths) {
    // A full path needs a root, either a drive with a separator or a slash, and an extension.
    // C:b.txt depends on the current folder of the drive, C:\a\b has no extension, and network
    // paths are not accepted.
    for (const TextView path : {u"C:\\a\\b.txt", u"C:\\b.txt", u"/a/b.txt", u"/b.txt"}) {
        EXPECT_TRUE(IsFullFilePath(path)) << ::testing::PrintToString(path);
    }
    for (const TextView path : {u"", u"b.txt", u"C:b.txt", u"C:\\a\\b", u"\\\\server\\a\\b.txt"}) {
        EXPECT_FALSE(IsFullFilePath(path)) << ::testing::PrintToString(path);
    }
}

}  // namespace
}  // namespace orvi
