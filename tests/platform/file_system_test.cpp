/*
 * Runs the platform's file functions on real folders that a new sandbox provides for each test.
 * Trees are often set up in one spelling and then addressed in another case or with backslashes.
 * Functions that take a FolderCache are tested with one cache over several calls, while the
 * folders change both through those calls and behind their back.
 */
#include "platform/file_system.h"

#include <chrono>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/clock.h"
#include "platform/folder_cache.h"
#include "platform/folders.h"
#include "platform/output_file.h"
#include "platform/path.h"
#include "support/sandbox.h"

namespace orvi {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class FileSystem : public testing::Test {
protected:
    test::Sandbox sandbox;
};

TEST_F(FileSystem, FindsANameInAnotherCaseButPrefersTheExactOne) {
    const Text real = sandbox.Write("Media/Été/Clip.MP4", "first");
    sandbox.Write("Media/Été/clip.mp4", "second");

    // No file is spelled CLIP.mp4, so either could match, and Clip.MP4 is expected. Backslashes
    // turn into slashes, but the doubled one stays.
    EXPECT_EQ(SpelledAsOnDisk(sandbox.Path("MEDIA\\éTÉ//CLIP.mp4")), sandbox.Path("Media/Été//Clip.MP4"));
    // clip.mp4 exists exactly, so it wins even though its folders match only in another case.
    EXPECT_EQ(ReadWholeFile(sandbox.Path("media/été/clip.mp4")), "second");
    EXPECT_EQ(ReadWholeFile(real), "first");
    EXPECT_TRUE(IsFolder(sandbox.Path("media\\")));
    EXPECT_FALSE(IsFile(sandbox.Path("media")));
    // Folders that exist get their spelling on the disk; from the first missing part on, the path
    // stays as given.
    EXPECT_EQ(NativePath(sandbox.Path("media/New/Name")), sandbox.Native("Media/New/Name"));
}

TEST_F(FileSystem, ADriveIsALinkInTheConfiguration) {
    sandbox.Write("disk/Video/a.mp4", "film");
    fs::create_directories(sandbox.Native("config/orvi/drives"));
    fs::create_directory_symlink(sandbox.Native("disk"), sandbox.Native("config/orvi/drives/d"));

    EXPECT_EQ(ReadWholeFile(u"D:\\VIDEO\\A.MP4"), "film");
    EXPECT_EQ(SpelledAsOnDisk(u"D:\\VIDEO"), u"D:\\VIDEO");
    EXPECT_EQ(IdentityOf(u"d:"), IdentityOf(sandbox.Path("disk")));
    EXPECT_NE(IdentityOf(u"d:"), IdentityOf(sandbox.Path()));
    EXPECT_GT(FreeSpace(u"D:\\"), 0U);
    EXPECT_EQ(FileSize(u"D:\\VIDEO\\A.MP4"), 4U);
    EXPECT_EQ(FileSize(u"D:\\VIDEO"), 0U);
    EXPECT_TRUE(MakeFolderWithParents(u"D:\\video\\x\\y\\"));
    EXPECT_TRUE(fs::is_directory(sandbox.Native("disk/Video/x/y")));

    EXPECT_FALSE(PathExists(u"E:\\Video\\a.mp4"));
    for (const TextView path : {u"E:\\Video\\x", u"E:\\", u"E:"}) {
        EXPECT_FALSE(MakeFolderWithParents(path));
    }
    EXPECT_FALSE(fs::exists(sandbox.Native("config/orvi/drives/e")));
}

TEST_F(FileSystem, SomePathsNameNothing) {
    const Text file = sandbox.Write("a");
    // The third path names the existing file as far as its zero byte, so passing it on as a C
    // string would find "a"; the fourth goes below a file, and the last is longer than the system
    // takes.
    for (const Text& path : {Text(), Text(u"AUDIO_DUMMY"), file + Text(1, u'\0') + u"b", file + u"/below",
                             sandbox.Path() + Text(100'000, u'/') + u"b"}) {
        EXPECT_FALSE(PathExists(path));
        EXPECT_FALSE(ReadWholeFile(path));
        EXPECT_FALSE(RemoveFile(path));
        EXPECT_FALSE(FileCreationTime(path));
    }
    EXPECT_TRUE(IsFile(file));
}

TEST_F(FileSystem, OnlyRegularFilesAreRead) {
    // Opening a pipe that has no writer would block the test, and /dev/zero has no end, so the
    // kind must be settled before reading.
    ASSERT_EQ(mkfifo(sandbox.Native("pipe").c_str(), 0600), 0);
    EXPECT_FALSE(ReadWholeFile(sandbox.Path("pipe")));
    EXPECT_FALSE(ReadWholeFile(u"/dev/zero"));
    EXPECT_FALSE(ReadWholeFile(sandbox.Path()));
    EXPECT_EQ(ReadWholeFile(sandbox.Write("empty", "")), "");
}

TEST_F(FileSystem, ListsAFolderInOrder) {
    sandbox.Write("f/b/inner");
    sandbox.Write("f/.a");
    // A link to a folder counts as folder and link, one without a target as a link alone.
    fs::create_directory_symlink("b", sandbox.Native("f/c"));
    fs::create_symlink("gone", sandbox.Native("f/d"));

    std::vector<std::tuple<Text, bool, bool>> seen;
    for (const FolderEntry& entry : ListFolder(sandbox.Path("F"))) {
        seen.emplace_back(entry.name, entry.isFolder, entry.isLink);
    }
    const decltype(seen) expected = {
        {u".a", false, false}, {u"b", true, false}, {u"c", true, true}, {u"d", false, true}};
    EXPECT_EQ(seen, expected);
    EXPECT_TRUE(ListFolder(sandbox.Path("missing")).empty());
}

TEST_F(FileSystem, EveryListedNameCanBeUsed) {
    const Text folder = sandbox.Path("f");
    ASSERT_TRUE(MakeFolder(folder));
    // Each name is hard to carry through UTF-16 and back: a byte that is not UTF-8, a backslash
    // that is no separator, an encoded lone surrogate, and a character whose pair ends in that
    // same surrogate, DC80.
    for (const char* name : {"f/caf\xE9", "f/..\\up", "f/\xED\xB2\x80", "f/\U0001F080"}) {
        ASSERT_EQ(mknod(sandbox.Native(name).c_str(), S_IFREG | 0600, 0), 0);
    }
    EXPECT_FALSE(RemoveEmptyFolder(folder));
    for (const FolderEntry& entry : ListFolder(folder)) {
        EXPECT_TRUE(RemoveFile(JoinPath(folder, entry.name)));
    }
    EXPECT_TRUE(RemoveEmptyFolder(folder));
}

TEST_F(FileSystem, APrivateFolderIsNewAndClosedToOthers) {
    EXPECT_TRUE(MakePrivateFolder(sandbox.Path("p")));
    EXPECT_EQ(fs::status(sandbox.Native("p")).permissions(), fs::perms::owner_all);
    // An existing folder fails a private request but satisfies a plain one.
    EXPECT_FALSE(MakePrivateFolder(sandbox.Path("p")));
    EXPECT_TRUE(MakeFolder(sandbox.Path("p")));
    EXPECT_FALSE(MakeFolder(sandbox.Path("q/r")));
    EXPECT_FALSE(MakeFolder(sandbox.Write("file")));
}

TEST_F(FileSystem, ACacheFollowsChangesToTheFolder) {
    FolderCache cache;
    sandbox.Write("f/Old");
    // File time stamps can be coarse, so the pause keeps the time of this write apart from that of
    // the rename.
    Sleep(50ms);
    EXPECT_TRUE(IsFile(sandbox.Path("f/OLD"), &cache));
    EXPECT_FALSE(IsFile(sandbox.Path("f/NEW"), &cache));

    fs::rename(sandbox.Native("f/Old"), sandbox.Native("f/New"));
    EXPECT_TRUE(IsFile(sandbox.Path("f/NEW"), &cache));
    Sleep(50ms);
    EXPECT_TRUE(IsFile(sandbox.Path("f/NEW"), &cache));
    EXPECT_FALSE(IsFile(sandbox.Path("f/OLD"), &cache));
}

TEST_F(FileSystem, ACacheKnowsWhatItsOwnerMadeInAPrivateFolderAndReadsAnyOther) {
    FolderCache cache;
    sandbox.Write("shared/x");
    ASSERT_TRUE(MakePrivateFolder(sandbox.Path("own"), &cache));
    ASSERT_TRUE(MakeFolderWithParents(sandbox.Path("own/Sub/Deep"), &cache));
    ASSERT_TRUE(MakeFolderWithParents(sandbox.Path("own/./Dot/./In"), &cache));
    ASSERT_TRUE(MakeFolder(sandbox.Path("shared"), &cache));
    // The second name differs from the first only in case and must land on the same file, whose
    // content, the name it was written under, then tells that it was replaced.
    for (const std::string_view name : {"own/sub/Pic.jpg", "own/SUB/PIC.JPG", "shared/Pic.jpg"}) {
        OutputFile file(sandbox.Path(name), OutputFile::Durability::Cached, &cache);
        file.Write(name);
        ASSERT_TRUE(file.Commit());
    }
    // Written without the cache, into a folder that existed before, so the cache must look again
    // and not rely on its own record.
    sandbox.Write("shared/Other.jpg");

    EXPECT_EQ(sandbox.Read("own/Sub/Pic.jpg"), "own/SUB/PIC.JPG");
    EXPECT_EQ(NativePath(sandbox.Path("own/SUB/deep/new"), &cache), sandbox.Native("own/Sub/Deep/new"));
    EXPECT_EQ(NativePath(sandbox.Path("own/sub/pic.JPG"), &cache), sandbox.Native("own/Sub/Pic.jpg"));
    EXPECT_EQ(NativePath(sandbox.Path("own/DOT/in/new"), &cache), sandbox.Native("own/Dot/In/new"));
    EXPECT_TRUE(IsFile(sandbox.Path("shared/other.JPG"), &cache));
}

TEST_F(FileSystem, TheCurrentFolderIsPutBack) {
    const fs::path before = fs::current_path();
    sandbox.Write("f/a");
    {
        const CurrentFolderScope scope(sandbox.Path("f"));
        EXPECT_TRUE(IsFile(u"a"));
    }
    EXPECT_EQ(fs::current_path(), before);
}

TEST_F(FileSystem, AFileWasMadeJustNow) {
    const auto parts = [](const LocalTime& t) {
        // Tuples compare from the year down; equal values pass, as the times may fall in one
        // second.
        return std::tuple(t.year, t.month, t.day, t.hour, t.minute, t.second);
    };
    const LocalTime before = LocalTimeNow();
    const LocalTime made = FileCreationTime(sandbox.Write("a")).value();
    Sleep(20ms);
    EXPECT_GE(before.year, 2023);
    EXPECT_LE(parts(before), parts(made));
    EXPECT_LE(parts(made), parts(LocalTimeNow()));
}

TEST_F(FileSystem, WellKnownFoldersFollowTheEnvironment) {
    sandbox.SetVariable("HOME", "/home/someone/");
    // A relative folder is passed over in favour of the one below HOME, an empty variable in
    // favour of /opt, and slashes at the end are dropped.
    sandbox.SetVariable("XDG_DATA_HOME", "relative");
    sandbox.SetVariable("ORVI_PROGRAM_FILES", "");
    sandbox.SetVariable("TMPDIR", "/var/tmp//");
    EXPECT_EQ(ApplicationDataFolder(), u"/home/someone/.local/share");
    EXPECT_EQ(ConfigurationFolder(), sandbox.Path("config"));
    EXPECT_EQ(ProgramFilesFolder(), u"/opt");
    EXPECT_EQ(TemporaryFolder(), u"/var/tmp");
    EXPECT_TRUE(IsFile(JoinPath(ExecutableFolder(), u"platform_tests")));
    EXPECT_EQ(OwnModuleFolder(), ExecutableFolder());
}

}  // namespace
}  // namespace orvi
