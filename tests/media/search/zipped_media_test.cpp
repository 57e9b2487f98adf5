/*
 * Checks which path a look-up of a missing media file gives when an archive beside it may hold
 * that file, and what the look-up leaves on the disk. A typical test writes files below "items",
 * packs them with Zip, sometimes overwrites bytes of the archive, and stores it in the folder of
 * the missing file. ResolveZippedMedia then unpacks it below "tmp" and returns the unpacked path,
 * or the path it was given if it finds nothing. The free functions remember extractions between
 * calls until CleanupTempFolders, so tests that need a fresh start call it midway.
 */
#include "media/search/zipped_media.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <random>
#include <set>
#include <string>

#include <gmock/gmock.h>
#include <sys/inotify.h>
#include <unistd.h>

#include "media/search/search_index.h"
#include "platform/file_system.h"
#include "support/sandbox.h"

namespace orvi {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::Ge;
using testing::IsEmpty;
using testing::Optional;

// Where fields lie in an item's record of the central directory.
constexpr std::string_view kDirectoryRecord = "PK\1\2";
constexpr std::string_view kLocalRecord = "PK\3\4";
constexpr std::size_t kDirectorySizeField = 24;
// Both offsets run from the first byte of the signature to the uncompressed size, four bytes with
// the lowest first.
constexpr std::size_t kLocalSizeField = 22;

constexpr std::uint64_t kGiB = std::uint64_t{1} << 30;
// One filler must fit into the allowance and ten must not, which holds while the archive has 2,001
// to 19,999 bytes.
constexpr std::size_t kFillerSize = 200'000;
constexpr std::size_t kFillers = 10;
constexpr std::size_t kHugeSize = 4'000'000;
// What an item costs beside its bytes, for its file and each of its folders.
constexpr std::uint64_t kBlock = 4096;

class ZippedMediaTest : public testing::Test {
protected:
    ZippedMediaTest() { fs::create_directories(box.Native("tmp")); }
    // The body runs before `box` is destroyed, so the extracted folders are removed while the
    // sandbox is still there, and the next test starts with nothing remembered.
    ~ZippedMediaTest() override { CleanupTempFolders(); }

    /// What `zip` makes of the folder "items", or of those of its files that are named, in that order. The
    /// folder is used up.
    std::string Zip(const std::string& options = "", const std::string& names = ".") const {
        // -r takes folders in and -y stores a symbolic link as a link, not as what it points to.
        // The shell splits `names` at spaces, so a name with a space or a quote would not arrive
        // whole.
        const std::string command = "cd '" + box.Native("items").string() + "' && '" ORVI_ZIP "' -qry " +
                                    options + " ../made.zip " + names;
        EXPECT_EQ(std::system(command.c_str()), 0);
        std::string archive = box.Read("made.zip");
        fs::remove(box.Native("made.zip"));
        fs::remove_all(box.Native("items"));
        return archive;
    }

    std::set<std::string> FilesBelow(std::string_view folder) const {
        std::set<std::string> files;
        // The iterator does not enter linked folders, and a link counts as a file whatever it
        // points to. The set sorts by bytes, so expected lists put "Sub" before "here" and "Åland"
        // last.
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(box.Native(folder))) {
            if (!entry.is_directory() || entry.is_symlink()) {
                files.insert(entry.path().lexically_relative(box.Native(folder)).string());
            }
        }
        return files;
    }

    std::uint64_t BytesBelow(std::string_view folder) const {
        std::uint64_t bytes = 0;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(box.Native(folder))) {
            bytes += entry.is_regular_file() ? entry.file_size() : 0;
        }
        return bytes;
    }

    /// A small picture, a film of zeros that alone outweighs a hundred times the archive, and fillers of zeros
    /// that do so together.
    std::string ArchiveOfMoreThanItsAllowance() const {
        // The order of the items is part of the case: the picture comes first, while there is
        // room, and the film stands before the fillers, so that they show whether extraction goes
        // on past it.
        std::string names = "wanted.jpg huge.mp4";
        box.Write("items/wanted.jpg", "picture");
        box.Write("items/huge.mp4", std::string(kHugeSize, '\0'));
        for (std::size_t filler = 0; filler < kFillers; ++filler) {
            const std::string name = "fill" + std::to_string(filler) + ".bin";
            box.Write("items/" + name, std::string(kFillerSize, '\0'));
            names += ' ' + name;
        }
        return Zip("", names);
    }

    test::Sandbox box;
};

/// How often the folders just inside a folder are opened, as the system reports it.
class FolderOpenings {
public:
    // The system would merge an opening into the one before it, but not into a closing.
    explicit FolderOpenings(const fs::path& parent) : m_events(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        // The second call runs only if the first gave a descriptor, and errno still belongs to
        // whichever failed. Watching the parent reports events of its direct children, with their
        // names.
        if (m_events < 0 || inotify_add_watch(m_events, parent.c_str(), IN_OPEN | IN_CLOSE | IN_ONLYDIR) < 0) {
            m_error = std::strerror(errno);
        }
    }
    FolderOpenings(const FolderOpenings&) = delete;
    FolderOpenings& operator=(const FolderOpenings&) = delete;
    ~FolderOpenings() {
        if (m_events >= 0) {
            close(m_events);
        }
    }

    /// Why the system cannot report them; empty when it can.
    const std::string& Error() const { return m_error; }

    /// Of the folder `name` since the last call; nothing when the system lost some.
    std::optional<std::size_t> Take(std::string_view name) const {
        std::size_t openings = 0;
        std::array<char, 4096> buffer{};
        // Reading removes the events, which is why each call counts from the last one. The
        // descriptor does not block, so read returns -1 once the queue is empty and ends the loop.
        for (ssize_t size = 0; (size = read(m_events, buffer.data(), buffer.size())) > 0;) {
            for (std::size_t at = 0; at < static_cast<std::size_t>(size);) {
                inotify_event event{};
                // The buffer has only the alignment of char, so the header is copied out, not cast
                // in place.
                std::memcpy(&event, buffer.data() + at, sizeof event);
                // The name is filled up with zero bytes to event.len; an event of the watched
                // folder itself has length 0 and an empty name.
                const std::string_view padded(buffer.data() + at + sizeof event, event.len);
                if ((event.mask & IN_Q_OVERFLOW) != 0) {
                    return std::nullopt;
                }
                const bool isOpening = (event.mask & (IN_OPEN | IN_ISDIR)) == (IN_OPEN | IN_ISDIR);
                openings += isOpening && padded.substr(0, padded.find('\0')) == name ? 1 : 0;
                at += sizeof event + event.len;
            }
        }
        return openings;
    }

private:
    int m_events;
    std::string m_error;
};

void Rename(std::string& archive, std::string_view from, std::string_view to) {
    // Names lie in the archive twice, in the local record and in the directory, and lengths and
    // offsets stored there stay right only if the size does not change. A failed assertion leaves
    // this function, not the calling test.
    ASSERT_EQ(from.size(), to.size());
    for (auto at = archive.find(from); at != std::string::npos; at = archive.find(from, at + 1)) {
        archive.replace(at, from.size(), to);
    }
}

TEST_F(ZippedMediaTest, ExtractsTheArchiveBesideAMissingFileOnceUntilTheCleanUp) {
    // Larger than a chunk of the extraction, and as heavy in the archive as on the disk.
    std::string large(300'000, '\0');
    std::ranges::generate(large, std::minstd_rand());
    box.Write("items/Åland Ω.JPG", "picture");
    box.Write("items/Sub/clip.mp4", large);
    box.Write("items/empty.txt", "");
    box.Write("items/here.jpg", "zipped");
    const std::string archive = Zip();
    box.Write("V/Photos.ZIP", archive);
    box.Write("W/Photos.zip", archive);
    const Text present = box.Write("V/here.jpg");

    EXPECT_TRUE(ZipHoldsFile(box.Path("V/åland ω.jpg")));
    EXPECT_FALSE(ZipHoldsFile(box.Path("V/clip.mp4")));
    EXPECT_FALSE(ZipHoldsFile(box.Path("nowhere/åland ω.jpg")));
    EXPECT_EQ(ResolveZippedMedia(present), present);
    EXPECT_THAT(FilesBelow("tmp"), IsEmpty());

    // The first miss unpacks the other items as well, and the answer has the archive's spelling,
    // not the caller's.
    EXPECT_EQ(ResolveZippedMedia(box.Path("v/åland ω.jpg")), box.Path("tmp/Photos/Åland Ω.JPG"));
    EXPECT_EQ(ResolveZippedMedia(box.Path("V/sub/clip.mp4")), box.Path("tmp/Photos/Sub/clip.mp4"));
    EXPECT_EQ(ResolveZippedMedia(box.Path("V/Other.jpg")), box.Path("V/Other.jpg"));
    EXPECT_THAT(FilesBelow("tmp"), ElementsAre("Photos/Sub/clip.mp4", "Photos/here.jpg", "Photos/Åland Ω.JPG"));
    EXPECT_EQ(box.Read("tmp/Photos/Sub/clip.mp4"), large);
    EXPECT_EQ(fs::status(box.Native("tmp/Photos")).permissions(), fs::perms::owner_all);
    // Photos is taken by the other archive, so this one gets a number; after the clean-up the
    // plain name is free again.
    EXPECT_EQ(ResolveZippedMedia(box.Path("W/here.jpg")), box.Path("tmp/Photos(0)/here.jpg"));

    CleanupTempFolders();
    EXPECT_TRUE(fs::is_empty(box.Native("tmp")));
    EXPECT_EQ(ResolveZippedMedia(box.Path("W/here.jpg")), box.Path("tmp/Photos/here.jpg"));
}

TEST_F(ZippedMediaTest, AnItemNamedAsAnEarlierOneInAnotherCaseReplacesIt) {
    box.Write("items/Sub/Pic.jpg", "first");
    box.Write("items/sub/PIC.JPG", "second");
    box.Write("items/SUB/new.jpg", "third");
    box.Write("items/d/_/x/1.jpg");
    box.Write("items/d/X/2.jpg");
    std::string archive = Zip("", "Sub/Pic.jpg sub/PIC.JPG SUB/new.jpg d/_/x/1.jpg d/X/2.jpg");
    // A folder cannot be called ".", so "_" holds its place until the archive is made.
    Rename(archive, "d/_/x", "d/./x");
    box.Write("v/a.zip", archive);

    EXPECT_EQ(ResolveZippedMedia(box.Path("v/other.jpg")), box.Path("v/other.jpg"));
    EXPECT_EQ(ResolveZippedMedia(box.Path("v/Sub/Pic.jpg")), box.Path("tmp/a/Sub/Pic.jpg"));
    // SUB and sub both go into Sub, the first spelling; d/./x makes d/x, and d/X joins it.
    EXPECT_EQ(ResolveZippedMedia(box.Path("v/sub/new.jpg")), box.Path("tmp/a/Sub/new.jpg"));
    EXPECT_EQ(ResolveZippedMedia(box.Path("v/d/X/2.jpg")), box.Path("tmp/a/d/x/2.jpg"));
    EXPECT_THAT(FilesBelow("tmp"), ElementsAre("a/Sub/Pic.jpg", "a/Sub/new.jpg", "a/d/x/1.jpg", "a/d/x/2.jpg"));
    EXPECT_EQ(box.Read("tmp/a/Sub/Pic.jpg"), "second");
}

TEST_F(ZippedMediaTest, ExtractingDoesNotReadAFolderForEachItem) {
    // Half the items are files in the extraction folder and half make a folder there, and either has to know
    // whether the folder holds its name in another case; a quarter come again in another case, and land on the
    // file before them. Time would tell as well, but not reliably on a busy machine.
    constexpr std::array<std::size_t, 2> kItems = {200, 800};
    std::array<std::size_t, 2> readings{};
    for (std::size_t round = 0; round < kItems.size(); ++round) {
        for (std::size_t item = 0; item < kItems[round]; ++item) {
            const std::string name = std::to_string(item);
            box.Write("items/" + name + (item % 2 == 0 ? ".jpg" : "/x.jpg"));
            // With 200 items this adds 50 archive entries but no files: 100 pictures and 100
            // folders with one file each remain, which the count below expects.
            if (item % 4 == 2) {
                box.Write("items/" + name + ".JPG");
            }
        }
        box.Write("v/a.zip", Zip());
        const FolderOpenings openings(box.Native("tmp"));
        if (!openings.Error().empty()) {
            GTEST_SKIP() << "the system reports no openings of folders: " << openings.Error();
        }

        ASSERT_EQ(ResolveZippedMedia(box.Path("v/0.jpg")), box.Path("tmp/a/0.jpg"));
        const std::optional<std::size_t> extracting = openings.Take("a");
        ASSERT_TRUE(extracting.has_value()) << "the system lost openings";
        readings.at(round) = *extracting;
        EXPECT_EQ(FilesBelow("tmp/a").size(), kItems[round]);
        // FilesBelow has just opened the folder, so a count of zero would mean that the watch sees
        // nothing, and equal readings would prove nothing.
        EXPECT_THAT(openings.Take("a"), Optional(Ge(1U))) << "a reading is seen";
        CleanupTempFolders();
    }
    EXPECT_EQ(readings[1], readings[0]);
}

TEST_F(ZippedMediaTest, ReadsANameThatIsNotUtf8InTheAnsiCodePage) {
    box.Write("items/caf#.jpg");
    std::string archive = Zip("-X");
    // The single byte E9 is é in the Western code page but no valid UTF-8; it replaces one byte,
    // as Rename demands.
    Rename(archive, "caf#.jpg", "caf\xE9.jpg");
    box.Write("v/a.zip", archive);

    EXPECT_EQ(ResolveZippedMedia(box.Path("v/café.jpg")), box.Path("tmp/a/café.jpg"));
}

TEST_F(ZippedMediaTest, HostileItemsAreSkipped) {
    const std::string absolute = box.Native("absolute.jpg").string();
    // Each placeholder is as long as the name that replaces it. The length 12 keeps the zero byte
    // inside the fourth name, which would otherwise end after "a.sh".
    const std::pair<std::string, std::string> names[] = {
        {"AAAup.jpg", "../up.jpg"},
        {"BBBBBBBBback.jpg", "s\\..\\..\\back.jpg"},
        {"CCCdrive.jpg", "C:\\drive.jpg"},
        {"DDDDDnul.jpg", std::string("a.sh\0nul.jpg", 12)},
        {"EEEEEEEEthrough.jpg", "outside/through.jpg"},
        {std::string(absolute.size(), 'F'), absolute},
    };
    for (const auto& name : names) {
        box.Write("items/" + name.first);
    }
    box.Write("items/good.jpg");
    // Zip stores this as a link to "v"; were it recreated and followed, through.jpg would land
    // beside the archive.
    fs::create_directory_symlink(box.Native("v"), box.Native("items/outside"));
    std::string archive = Zip();
    for (const auto& [placeholder, name] : names) {
        Rename(archive, placeholder, name);
    }
    box.Write("v/a.zip", archive);

    EXPECT_EQ(ResolveZippedMedia(box.Path("v/good.jpg")), box.Path("tmp/a/good.jpg"));
    // Looking through the whole sandbox shows that no file landed outside tmp/a. There "outside"
    // is a plain folder, since the iterator entered it.
    EXPECT_THAT(FilesBelow(""), ElementsAre("tmp/a/good.jpg", "tmp/a/outside/through.jpg", "v/a.zip"));
}

TEST_F(ZippedMediaTest, AnItemOfAnotherSizeThanDeclaredOrWithAPasswordLeavesNoFile) {
    const auto itemDeclaring = [this](std::string_view size) {
        // 65,536 bytes are really packed, which both records store as 00 00 01 00.
        box.Write("items/a.jpg", std::string(0x10000, 'x'));
        std::string archive = Zip();
        archive.replace(archive.find(kLocalRecord) + kLocalSizeField, size.size(), size);
        archive.replace(archive.find(kDirectoryRecord) + kDirectorySizeField, size.size(), size);
        return archive;
    };
    // Four bytes declare 16, fewer than the item holds; the explicit length keeps the zeros.
    box.Write("shorter/a.zip", itemDeclaring(std::string_view("\x10\0\0\0", 4)));
    // Three bytes are overwritten and the fourth stays 0, so 01FFFF declares 131,071, more than
    // the item holds.
    box.Write("longer/a.zip", itemDeclaring("\xFF\xFF\x01"));
    box.Write("items/a.jpg");
    box.Write("locked/a.zip", Zip("-P secret"));

    for (const std::string_view path : {"shorter/a.jpg", "longer/a.jpg", "locked/a.jpg"}) {
        EXPECT_EQ(ResolveZippedMedia(box.Path(path)), box.Path(path));
    }
    EXPECT_THAT(FilesBelow("tmp"), IsEmpty());
}

TEST_F(ZippedMediaTest, ADamagedArchiveGivesTheWholeFileOrNone) {
    const std::string content = "a picture, a picture, a picture, a picture";
    box.Write("items/a.jpg", content);
    const std::string archive = Zip("-X");
    const Text missing = box.Path("v/a.jpg");

    for (std::size_t at = 0; at < archive.size(); ++at) {
        std::string corrupt = archive;
        corrupt[at] = static_cast<char>(~corrupt[at]);
        // Each position gives two archives: the first `at` bytes alone, none at 0, and the full
        // length with one byte inverted.
        for (const std::string& damaged : {archive.substr(0, at), corrupt}) {
            box.Write("v/a.zip", damaged);
            if (const Text found = ResolveZippedMedia(missing); found != missing) {
                ASSERT_EQ(ReadWholeFile(found), content) << at;
            }
            CleanupTempFolders();
            ASSERT_THAT(FilesBelow(""), ElementsAre("v/a.zip")) << at;
        }
    }
}

TEST_F(ZippedMediaTest, WritesAtMostAHundredTimesTheArchiveAndWhatItWroteServes) {
    const std::string archive = ArchiveOfMoreThanItsAllowance();
    const std::uint64_t allowance = 100 * archive.size();
    ASSERT_LT(allowance, kHugeSize);
    ASSERT_GT(allowance, kFillerSize + 7);
    ASSERT_LT(allowance, kFillers * kFillerSize);
    box.Write("v/a.zip", archive);

    EXPECT_EQ(ResolveZippedMedia(box.Path("v/wanted.jpg")), box.Path("tmp/a/wanted.jpg"));
    EXPECT_EQ(box.Read("tmp/a/wanted.jpg"), "picture");
    EXPECT_LE(BytesBelow("tmp"), allowance);
    EXPECT_GT(BytesBelow("tmp"), allowance - kFillerSize) << "the items after one that does not fit go on";

    EXPECT_EQ(ResolveZippedMedia(box.Path("v/huge.mp4")), box.Path("v/huge.mp4"));
    EXPECT_EQ(ResolveZippedMedia(box.Path("v/fill0.bin")), box.Path("tmp/a/fill0.bin"));
    const std::string last = "v/fill" + std::to_string(kFillers - 1) + ".bin";
    EXPECT_EQ(ResolveZippedMedia(box.Path(last)), box.Path(last));
    EXPECT_LE(BytesBelow("tmp"), allowance) << "a later look-up writes nothing more";
}

TEST_F(ZippedMediaTest, AnArchiveReachedThroughAnotherSpellingOfItsFolderIsExtractedOnce) {
    box.Write("items/wanted.jpg", "picture");
    box.Write("v/x/keep.txt");
    box.Write("v/a.zip", Zip());
    const std::string spellings[] = {"v/wanted.jpg", "v/x/../wanted.jpg", "v//wanted.jpg",
                                     "v/./x/../wanted.jpg"};

    // Taken for another archive of the same name, a spelling would get tmp/a(0) instead.
    for (const std::string& spelling : spellings) {
        EXPECT_EQ(ResolveZippedMedia(box.Path(spelling)), box.Path("tmp/a/wanted.jpg")) << spelling;
    }
    EXPECT_THAT(FilesBelow("tmp"), ElementsAre("a/wanted.jpg"));
}

TEST_F(ZippedMediaTest, EveryFolderThatAnItemMakesCountsAgainstTheAllowance) {
    // Tiny items whose names make many folders weigh little in the archive but much on the disk.
    std::string deep;
    // Each item needs 51 folders, its number and 50 levels, so all 100 would make 5,100, or
    // 20,889,600 bytes of blocks.
    for (int level = 0; level < 50; ++level) {
        deep += "d/";
    }
    std::string names;
    for (int item = 0; item < 100; ++item) {
        const std::string name = std::to_string(item) + "/" + deep + "x.jpg";
        box.Write("items/" + name, "x");
        names += ' ' + name;
    }
    const std::string archive = Zip("", names);
    box.Write("v/a.zip", archive);

    // The archive has no such item; the look-up unpacks it all the same, as far as the allowance
    // goes.
    EXPECT_EQ(ResolveZippedMedia(box.Path("v/wanted.jpg")), box.Path("v/wanted.jpg"));
    std::uint64_t folders = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(box.Native("tmp"))) {
        folders += entry.is_directory() ? 1 : 0;
    }
    EXPECT_GT(folders, 0U);
    EXPECT_LE(folders * kBlock, 100 * archive.size());
}

TEST_F(ZippedMediaTest, LeavesAGibibyteOfTheDiskFree) {
    box.Write("v/a.zip", ArchiveOfMoreThanItsAllowance());
    // A disk that holds a gibibyte and `spare` bytes more beside what was extracted.
    std::uint64_t spare = 0;
    // `spare` is captured by reference, so each case below sets it anew, and the value falls as
    // files are written.
    const auto freeSpace = [&](TextView /*folder*/) { return kGiB + spare - BytesBelow("tmp"); };
    // The picture costs 4,096 + 7 = 4,103 bytes, so 4,102 are one too few. Of 500,000, it and two
    // fillers at 204,096 each take 412,295; a third would need 616,391.
    const std::pair<std::uint64_t, std::set<std::string>> cases[] = {
        {0, {}},
        {kBlock + 6, {}},
        {kBlock + 7, {"a/wanted.jpg"}},
        {kFillerSize * 5 / 2, {"a/fill0.bin", "a/fill1.bin", "a/wanted.jpg"}},
    };
    for (const auto& [room, files] : cases) {
        spare = room;
        ZippedMedia zipped(freeSpace);
        const Text wanted = box.Path("v/wanted.jpg");

        EXPECT_EQ(zipped.Resolve(wanted), files.empty() ? wanted : box.Path("tmp/a/wanted.jpg")) << room;
        EXPECT_EQ(FilesBelow("tmp"), files) << room;
        zipped.Cleanup();
    }
}

TEST_F(ZippedMediaTest, NeitherExtractingNorCleaningUpFollowsALink) {
    box.Write("items/a.jpg");
    const std::string archive = Zip();
    box.Write("v/one.zip", archive);
    box.Write("w/two.zip", archive);
    box.Write("precious/keep.txt");
    // The target does not exist, so extraction into "one" would have to follow the link and make
    // "planted"; the name counts as taken instead.
    fs::create_directory_symlink(box.Native("planted"), box.Native("tmp/one"));

    ASSERT_EQ(ResolveZippedMedia(box.Path("v/a.jpg")), box.Path("tmp/one(0)/a.jpg"));
    ASSERT_EQ(ResolveZippedMedia(box.Path("w/a.jpg")), box.Path("tmp/two/a.jpg"));
    fs::create_directory_symlink(box.Native("precious"), box.Native("tmp/one(0)/link"));
    fs::remove_all(box.Native("tmp/two"));
    fs::create_directory_symlink(box.Native("precious"), box.Native("tmp/two"));
    CleanupTempFolders();

    // The clean-up removed the links to "precious" but not what they point to, and left tmp/one,
    // which no extraction had made.
    EXPECT_THAT(FilesBelow(""), ElementsAre("precious/keep.txt", "tmp/one", "v/one.zip", "w/two.zip"));
}

}  // namespace
}  // namespace orvi
