/*
 * Checks the index of media folders against real files in a sandbox. SetSearchFolders builds the
 * index; FindIndexedMedia then maps a path to its folder key or, once a collect folder is set, to
 * a destination in it, and FindByFileName looks for the same file name in matching folders on
 * disk. Both settings are shared by the whole process, so the fixture resets them after each test.
 * The last test compares the lookups with a slow, simple model on random paths.
 */
#include "media/search/search_index.h"

#include <filesystem>
#include <map>
#include <random>
#include <set>

#include <gtest/gtest.h>

#include "base/unicode.h"
#include "platform/file_system.h"
#include "platform/path.h"
#include "support/sandbox.h"

namespace orvi {
namespace {

namespace fs = std::filesystem;

class SearchIndexTest : public testing::Test {
protected:
    ~SearchIndexTest() override {
        SetSearchFolders({});
        SetCollectFolder({});
    }

    // Replaces the folders of an earlier call, so an empty list clears the index.
    void Index(std::initializer_list<std::string_view> folders) const {
        std::vector<Text> paths;
        for (const std::string_view folder : folders) {
            paths.push_back(box.Path(folder));
        }
        SetSearchFolders(paths);
    }

    test::Sandbox box;
};

// A key is the folder path from the root's own name down, in lower case and with backslashes:
// Media/Set1/Trip becomes set1\trip. No visible file lies directly in Set1, since that would add
// the key set1, which also occurs in the paths expected to be unknown.
TEST_F(SearchIndexTest, KnowsVisibleFilesByTheirFolderBelowTheRootsParent) {
    const Text file = box.Write("Media/Set1/Trip/Été.JPG");
    box.Write("Media/Set1/OnlyHidden/.a.jpg");
    box.Write("Media/Set1/.cache/b.jpg");
    Index({"MEDIA/set1"});

    EXPECT_EQ(FindIndexedMedia(file), u"set1\\trip");
    // The folder is enough: other.jpg does not exist, but its path contains a known key.
    EXPECT_EQ(FindIndexedMedia(u"E:\\old\\SET1\\trip\\other.jpg"), u"set1\\trip");
    for (const Text& unknown : {box.Path("Media/Set1/OnlyHidden/.a.jpg"), box.Path("Media/Set1/.cache/b.jpg"),
                                Text(u"Été.JPG"), Text()}) {
        EXPECT_FALSE(IsIndexedMedia(unknown)) << ToUtf8(unknown);
    }
    // Ignoring case has to work beyond ASCII too, as é must match É.
    EXPECT_EQ(FindByFileName(u"E:\\old\\set1\\TRIP\\été.jpg"), file);
    EXPECT_EQ(FindByFileName(u"E:\\old\\set2\\trip\\été.jpg"), u"");

    Index({});
    EXPECT_FALSE(IsIndexedMedia(file));
}

TEST_F(SearchIndexTest, FindsFilesAsTheyAreOnTheDiskNow) {
    box.Write("set/gone.jpg");
    box.Write("set/Twin.jpg");
    // Needs a file system that tells case apart; otherwise this writes Twin.jpg again. With both
    // present, the exact spelling decides which one is returned.
    box.Write("set/twin.jpg");
    Index({"set"});
    // Changes the disk after indexing: the removed file must not be returned, and the added one
    // must be found because its folder is already known.
    fs::remove(box.Native("set/gone.jpg"));
    const Text added = box.Write("set/Added.jpg");

    EXPECT_EQ(FindByFileName(u"E:\\set\\gone.jpg"), u"");
    EXPECT_EQ(FindByFileName(u"E:\\set\\added.JPG"), added);
    EXPECT_EQ(FindByFileName(u"E:\\set\\Twin.jpg"), box.Path("set/Twin.jpg"));
    EXPECT_EQ(FindByFileName(u"E:\\set\\twin.jpg"), box.Path("set/twin.jpg"));
    EXPECT_EQ(FindByFileName(u"E:\\set\\"), u"");
}

TEST_F(SearchIndexTest, IndexesADriveAndHandsOutPathsOnIt) {
    box.Write("disk/Media/Trip/A.jpg");
    fs::create_directories(box.Native("config/orvi/drives"));
    // The link makes the sandbox's disk folder drive C, and has to exist before a folder on that
    // drive is indexed.
    fs::create_directory_symlink(box.Native("disk"), box.Native("config/orvi/drives/c"));

    SetSearchFolders(std::vector<Text>{u"C:\\Media"});
    EXPECT_EQ(FindIndexedMedia(u"c:\\media\\trip\\a.jpg"), u"media\\trip");
    EXPECT_EQ(FindByFileName(u"E:\\media\\trip\\a.jpg"), u"C:\\Media\\Trip\\A.jpg");

    // A drive root has no name to contribute, so the key starts with the first folder below it and
    // equals the one for C:\Media.
    SetSearchFolders(std::vector<Text>{u"C:\\"});
    EXPECT_EQ(FindIndexedMedia(u"c:\\media\\trip\\a.jpg"), u"media\\trip");
}

TEST_F(SearchIndexTest, FollowsLinksButVisitsEachFolderOnceAndByItsOwnName) {
    const Text file = box.Write("set/real/a.jpg");
    box.Write("elsewhere/b.jpg");
    fs::create_directory_symlink(box.Native("set"), box.Native("set/real/loop"));
    // alias sorts before real and zalias after it, so the real name has to win whichever is met
    // first. The loop link leads back to the root and would never end if folders were visited
    // twice.
    fs::create_directory_symlink(box.Native("set/real"), box.Native("set/alias"));
    fs::create_directory_symlink(box.Native("set/real"), box.Native("set/zalias"));
    fs::create_directory_symlink(box.Native("elsewhere"), box.Native("set/out"));
    Index({"set"});

    EXPECT_EQ(FindIndexedMedia(file), u"set\\real");
    EXPECT_FALSE(IsIndexedMedia(box.Path("set/alias/a.jpg")));
    // The folder elsewhere is reachable only through the link, so its files are known under the
    // link's name.
    EXPECT_EQ(FindByFileName(u"E:\\set\\out\\b.jpg"), box.Path("set/out/b.jpg"));
}

TEST_F(SearchIndexTest, GivesEachFirstFolderNameOneUnusedDestination) {
    const Text trip = box.Write("media/set1/trip/a.jpg");
    const Text top = box.Write("media/set1/b.jpg");
    const Text lookalike = box.Write("media/set1 (1)/c.jpg");
    box.Write("Pack/set1/old.jpg");
    Index({"media/set1", "media/set1 (1)"});

    SetCollectFolder(box.Path("Pack"));
    // Merely asking must not claim a destination. If it did, this folder would take the free name
    // "set1 (1)" and trip would get "set1 (2)".
    EXPECT_TRUE(IsIndexedMedia(lookalike));
    EXPECT_EQ(FindIndexedMedia(trip), box.Path("Pack/set1 (1)/trip"));
    // "set1 (1)" is not on disk yet but already given to set1, so the folder really called that
    // gets another suffix.
    EXPECT_EQ(FindIndexedMedia(lookalike), box.Path("Pack/set1 (1) (1)"));
    // Files arriving in the destination do not change it: set1 keeps "set1 (1)" until the collect
    // folder is set again, when both older names are in use and "set1 (2)" follows.
    box.Write("Pack/set1 (1)/trip/a.jpg");
    EXPECT_EQ(FindIndexedMedia(top), box.Path("Pack/set1 (1)"));

    SetCollectFolder(box.Path("Pack/"));
    EXPECT_EQ(FindIndexedMedia(top), box.Path("Pack/set1 (2)"));
}

TEST_F(SearchIndexTest, AValidFileExistsAndHasAnExtension) {
    EXPECT_TRUE(IsValidFile(box.Write("a.b/c.png")));
    // The dot in the folder name a.b must not pass for an extension of the file.
    EXPECT_FALSE(IsValidFile(box.Write("a.b/plain")));
    EXPECT_FALSE(IsValidFile(box.Path("a.b/")));
    EXPECT_FALSE(IsValidFile(box.Path("missing.png")));
    EXPECT_FALSE(IsValidFile({}));
}

/// The lookups as plain walks over every file and every key.
class NaiveIndex {
public:
    void AddRoot(const fs::path& root) {
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
            if (entry.is_regular_file()) {
                const fs::path folder = entry.path().parent_path();
                const Text key = PathKey(folder.lexically_relative(root.parent_path()).u16string());
                // With overlapping roots the last one added decides a file's key, while m_keys
                // keeps all of them. A file in root/q/qq first gets the key qq and then, from
                // root/q, q followed by qq.
                m_keyOfFile[PathKey(entry.path().u16string())] = key;
                m_keys.insert(key);
            }
        }
    }

    std::optional<Text> FindIndexedMedia(TextView path) const {
        const Text lower = PathKey(path);
        if (m_keyOfFile.contains(lower)) {
            return m_keyOfFile.at(lower);
        }
        // The set is sorted, so the smallest matching key wins. A key may match inside a folder
        // name, as q does in zq.
        for (const Text& key : m_keys) {
            if (lower.find(key) != Text::npos) {
                return key;
            }
        }
        return std::nullopt;
    }

    Text FindByFileName(TextView path) const {
        const Text lower = PathKey(path);
        for (const auto& [file, key] : m_keyOfFile) {
            if (lower.find(key) != Text::npos) {
                // Puts the wanted name into the folder of a matching file. If it is not there, the
                // walk goes on to the next file in sorted order.
                const Text candidate = Concat(u"/", DriveAndFolderOf(file).substr(1), FileNameOf(lower));
                if (PathExists(candidate)) {
                    return SpelledAsOnDisk(candidate);
                }
            }
        }
        return {};
    }

private:
    std::map<Text, Text> m_keyOfFile;
    std::set<Text> m_keys;
};

TEST_F(SearchIndexTest, AnswersAsWalksOverTheWholeIndexWould) {
    // Few names that begin and end with one another, so that many keys occur in each path.
    const std::vector<std::string> folders{"q", "qq", "Qz", "zq", "q z", "Z"};
    // No two names in either list differ only in case, so a lower-cased path has a single spelling
    // on disk.
    const std::vector<std::string> files{"0.jpg", "q.jpg", "Qa.jpg", "z.jpg", "zz.jpg"};
    // The fixed seed and the plain remainders below give the same paths on every run.
    std::mt19937 random(7);
    const auto randomPath = [&] {
        std::string path;
        for (auto depth = 1 + random() % 4; depth > 0; --depth) {
            path += folders[random() % folders.size()] + '/';
        }
        return path + files[random() % files.size()];
    };
    std::vector<Text> paths;
    // Yields 1800 paths: a third are files on disk, the others have a foreign drive, in mixed or
    // lower case.
    for (int i = 0; i < 600; ++i) {
        paths.push_back(box.Write("root/" + randomPath()));
        paths.push_back(u"E:\\" + FromUtf8(randomPath()));
        paths.push_back(u"E:\\" + LowerCase(FromUtf8(randomPath())));
    }

    // Roots that overlap in both orders, and that end in the same name.
    const std::initializer_list<std::string_view> roots{"root/q/qq", "root/q", "root/qq", "root/qq/q",
                                                        "root/zq"};
    Index(roots);
    NaiveIndex naive;
    for (const std::string_view root : roots) {
        naive.AddRoot(box.Native(root));
    }

    std::size_t found = 0;
    for (const Text& path : paths) {
        ASSERT_EQ(FindIndexedMedia(path), naive.FindIndexedMedia(path)) << ToUtf8(path);
        const Text file = naive.FindByFileName(path);
        ASSERT_EQ(ToUtf8(FindByFileName(path)), ToUtf8(file)) << ToUtf8(path);
        found += file.empty() ? 0U : 1U;
    }
    // Guards against a comparison of empty results only: more than 450 of the 1800 paths must be
    // found, and at least one must not.
    EXPECT_GT(found, paths.size() / 4);
    EXPECT_LT(found, paths.size());
}

}  // namespace
}  // namespace orvi
