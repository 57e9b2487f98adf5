/*
 * Saves files through OutputFile and checks what is left in the folder afterwards. Content goes in
 * by Write and takes the target's place only on Commit, so an abandoned or failed save must leave
 * the old bytes and no extra file. The tests set up links, permissions, a named pipe or a size
 * limit around the save, and put process-wide settings back before they end.
 */
#include "platform/output_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/scope_exit.h"
#include "platform/file_system.h"
#include "support/sandbox.h"

namespace orvi {
namespace {

namespace fs = std::filesystem;

class Saving : public testing::Test {
protected:
    // Two writes, so that a commit covers content that came in pieces: "new" goes in as "n" and
    // "ew".
    bool Save(std::string_view name, std::string_view content) const {
        OutputFile file(sandbox.Path(name));
        file.Write(content.substr(0, content.size() / 2));
        file.Write(content.substr(content.size() / 2));
        return file.Commit();
    }

    // The count catches a temporary file left beside the project.
    void ExpectOnlyTheOldProject() const {
        EXPECT_EQ(sandbox.Read("f/project"), "old");
        EXPECT_EQ(ListFolder(sandbox.Path("f")).size(), 1U);
    }

    test::Sandbox sandbox;
    Text project = sandbox.Write("f/project", "old");
};

TEST_F(Saving, NothingChangesWithoutCommit) {
    {
        OutputFile file(project);
        file.Write("new");
        EXPECT_EQ(sandbox.Read("f/project"), "old");
    }
    ExpectOnlyTheOldProject();
}

TEST_F(Saving, TheTargetKeepsItsPermissionsAndANewFileGetsTheUsualOnes) {
    const fs::perms usual = fs::status(sandbox.Native("f/project")).permissions();
    fs::permissions(sandbox.Native("f/project"), fs::perms(0662));
    ASSERT_TRUE(Save("f/project", "new"));
    EXPECT_EQ(sandbox.Read("f/project"), "new");
    EXPECT_EQ(fs::status(sandbox.Native("f/project")).permissions(), fs::perms(0662));

    // 255 bytes is the usual limit for a name on Linux, so a temporary name made by lengthening
    // this one would fail.
    const std::string longestName = "f/" + std::string(255, 'n');
    ASSERT_TRUE(Save(longestName, ""));
    EXPECT_EQ(fs::status(sandbox.Native(longestName)).permissions(), usual);
    EXPECT_EQ(ListFolder(sandbox.Path("f")).size(), 2U);
}

TEST_F(Saving, LinksKeepPointingAtTheFile) {
    fs::create_symlink("f/project", sandbox.Native("near"));
    fs::create_symlink(sandbox.Native("near"), sandbox.Native("far"));
    fs::create_symlink("f/future", sandbox.Native("dangling"));
    ASSERT_TRUE(Save("far", "new") && Save("dangling", "first"));

    EXPECT_EQ(sandbox.Read("f/project"), "new");
    EXPECT_EQ(sandbox.Read("f/future"), "first");
    for (const char* link : {"near", "far", "dangling"}) {
        EXPECT_TRUE(fs::is_symlink(sandbox.Native(link))) << link;
    }
}

TEST_F(Saving, OnlyAFileIsReplaced) {
    fs::create_symlink("loop", sandbox.Native("loop"));
    // Opening a pipe for writing can block until a reader comes, so the save has to refuse it
    // before that.
    ASSERT_EQ(mkfifo(sandbox.Native("pipe").c_str(), 0600), 0);
    for (const char* name : {"f", "pipe", "loop", "missing/project"}) {
        EXPECT_FALSE(Save(name, "new")) << name;
    }
    EXPECT_FALSE(WriteWholeFile(u"", {}));
    EXPECT_TRUE(fs::is_fifo(sandbox.Native("pipe")));
    ExpectOnlyTheOldProject();
}

TEST_F(Saving, AWriteProtectedFileIsKept) {
    // The folders are open to everyone, so that only the file's own mode can cause the refusal
    // after the user changes.
    fs::permissions(sandbox.Native(), fs::perms::all);
    fs::permissions(sandbox.Native("f"), fs::perms::all);
    fs::permissions(sandbox.Native("f/project"), fs::perms(0444));
    // Permissions do not bind root.
    constexpr uid_t kNobody = 65534;
    const uid_t user = geteuid();
    const ScopeExit restore([user] { EXPECT_EQ(seteuid(user), 0); });
    ASSERT_EQ(seteuid(user == 0 ? kNobody : user), 0);

    EXPECT_FALSE(Save("f/project", "new"));
    ExpectOnlyTheOldProject();
    EXPECT_TRUE(Save("f/other", "new"));
}

TEST_F(Saving, AFileSizeLimitFailsTheSaveAndSparesTheHost) {
    rlimit original{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &original), 0);
    // Only the soft limit drops; the hard one stays, so the old value can be set again. Going past
    // the limit raises SIGXFSZ, which ends a process by default.
    const rlimit small{1000, original.rlim_max};
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool savedTooMuch = Save("f/project", std::string(1001, 'x'));
    const bool savedJustEnough = Save("fits", std::string(1000, 'x'));
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &original), 0);

    EXPECT_FALSE(savedTooMuch);
    EXPECT_TRUE(savedJustEnough);
    ExpectOnlyTheOldProject();
}

}  // namespace
}  // namespace orvi
