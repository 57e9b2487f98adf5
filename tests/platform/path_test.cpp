/*
 * Checks path splitting, joining and comparison keys on plain text, for Windows paths and for host
 * paths that begin with a slash; no file is touched.
 */
#include "platform/path.h"

#include <gtest/gtest.h>

namespace orvi {
namespace {

TEST(Path, SplitsIntoItsParts) {
    // A leading single slash counts as the drive, and only the last dot of the last part starts
    // the extension. The parent loses its trailing separator unless that would change the root:
    // C:\clip gives C:\, but C:clip. gives C:.
    const struct {
        TextView path, drive, folder, stem, extension, parent;
    } cases[] = {
        {u"C:\\a.b\\c.d.mp4", u"C:", u"\\a.b\\", u"c.d", u".mp4", u"C:\\a.b"},
        {u"C:\\clip", u"C:", u"\\", u"clip", u"", u"C:\\"},
        {u"C:clip.", u"C:", u"", u"clip", u".", u"C:"},
        {u"/a\\b/", u"/", u"a\\b/", u"", u"", u"/a"},
        {u"/clip.ts", u"/", u"", u"clip", u".ts", u"/"},
        {u"/", u"/", u"", u"", u"", u"/"},
        {u"\\\\server\\share\\x", u"", u"\\\\server\\share\\", u"x", u"", u"\\\\server\\share"},
        {u".hidden", u"", u"", u"", u".hidden", u""},
        {u"", u"", u"", u"", u"", u""},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::PrintToString(Text(row.path)));
        const PathParts parts = SplitPath(row.path);
        EXPECT_EQ(parts.drive, row.drive);
        EXPECT_EQ(parts.folder, row.folder);
        EXPECT_EQ(parts.stem, row.stem);
        EXPECT_EQ(parts.extension, row.extension);
        EXPECT_EQ(ParentOf(row.path), row.parent);
    }
    EXPECT_TRUE(IsRelativePath(u"media\\clip"));
    EXPECT_FALSE(IsRelativePath(u"\\media") || IsRelativePath(u"/media") || IsRelativePath(u"c:media"));
}

TEST(Path, IsJoinedWithTheSeparatorOfItsKind) {
    EXPECT_EQ(JoinPath(u"C:\\a", u"b"), u"C:\\a\\b");
    EXPECT_EQ(JoinPath(u"C:\\a\\", u"\\b"), u"C:\\a\\b");
    // A first part that begins with a slash turns the backslashes of the second into slashes.
    EXPECT_EQ(JoinPath(u"/a", u"b\\c"), u"/a/b/c");
    EXPECT_EQ(JoinPath(u"", u"/b"), u"/b");
    EXPECT_EQ(ConcatPath(u"/a/", u"b\\c"), u"/a/b/c");
    // ConcatPath adds no separator, so a and b become ab.
    EXPECT_EQ(ConcatPath(u"C:\\a", u"b"), u"C:\\ab");
    EXPECT_EQ(WithTrailingSeparator(u""), u"");
    EXPECT_EQ(NormalizeSeparators(u"C:/a\\b"), u"C:\\a\\b");
    EXPECT_EQ(PathKey(u"/Été/A.MP4"), u"\\été\\a.mp4");
}

}  // namespace
}  // namespace orvi
