/*
 * Runs whole files, given as bytes, through the project reader and checks the result, the author
 * that was read and the codes sent to the host. UTF-8 is read as it stands, while ANSI and UTF-16
 * documents need a lead text that ends in the word "separator". A file with the mark of an old
 * binary project gets a result and a host code of its own. The last test checks IsValidUtf8
 * directly.
 */
#include "document_fixture.h"
#include "support/project_xml.h"

namespace orvi::test {
namespace {

using namespace std::string_literals;
using ::testing::ElementsAre;

constexpr std::endian kByteOrders[] = {std::endian::little, std::endian::big};

// The é is the witness for the encoding: two bytes in UTF-8, the single byte E9 in the ANSI file.
// Only a reader that picks the right decoding gets "Zoé" from both.
const Text kWideProject =
    u"<?xml version='1.0' encoding='UTF-8'?><PROJECT><INFORMATION AUTHOR='Zoé'/></PROJECT>";
const std::string kUtf8Project = ToUtf8(kWideProject);
const std::string kAnsiProject = "<PROJECT><INFORMATION AUTHOR='Zo\xE9'/></PROJECT>";

using ProjectFile = DocumentTest;

TEST_F(ProjectFile, EveryEncodingIsRead) {
    // The lead may hold other words, but "separators" does not count as the word. For ANSI a lead
    // of 100,000 bytes is accepted, and so is a zero byte after the document.
    std::vector<std::string> files = {
        kUtf8Project,
        "separator\n" + kAnsiProject,
        "one\ttwo separator\r\n" + kAnsiProject + '\0',
        std::string(100'000, 'x') + " separators separator " + kAnsiProject,
    };
    for (const std::endian order : kByteOrders) {
        files.push_back(Utf16File(u"separator\r\n" + kWideProject, order));
        files.push_back(Utf16File(u"one separator " + kWideProject, order));
        // The longest lead that is accepted for UTF-16: 248 + 11 = 259 units. One more, 260, is
        // among the failures further down.
        files.push_back(Utf16File(Text(248, u'x') + u" separator " + kWideProject, order));
    }
    for (const std::string& file : files) {
        EXPECT_EQ(ReadFile(file), FileReadResult::Read) << &file - files.data();
        EXPECT_EQ(ReadField(state.project.m_info.szAuthor), u"Zoé") << &file - files.data();
    }
}

TEST_F(ProjectFile, BothByteOrdersOfUtf16ReadAlike) {
    // Two lone halves of a pair, and a whole pair.
    const Text project = u"separator <PROJECT><INFORMATION AUTHOR='\xD800-\xDC00-\xD83D\xDE00'/></PROJECT>";
    // One byte more leaves half a unit at the end, which has to be ignored in both byte orders.
    const std::string lastByte = "x";
    for (const std::string& more : {std::string(), lastByte}) {
        std::vector<std::pair<FileReadResult, Text>> outcomes;
        for (const std::endian order : kByteOrders) {
            const FileReadResult result = ReadFile(Utf16File(project, order) + more);
            outcomes.emplace_back(result, ReadField(state.project.m_info.szAuthor));
        }
        // Each lone half becomes U+FFFD, while the whole pair is kept.
        EXPECT_EQ(outcomes.front(), std::pair(FileReadResult::Read, Text(u"\xFFFD-\xFFFD-\xD83D\xDE00")))
            << more;
        EXPECT_EQ(outcomes.front(), outcomes.back()) << more;
    }
}

TEST_F(ProjectFile, TheHostIsToldOfAFileWithoutADocument) {
    // Well formed, but 100,000 elements deep, so the reader has to refuse it by depth instead of
    // running out of stack.
    std::string deep = "<PROJECT><TITLE><TIMELINE><GROUP>";
    for (const char* tag : {"<COMPOSITE>", "</COMPOSITE>"}) {
        for (int i = 0; i < 100'000; ++i) {
            deep += tag;
        }
    }
    std::vector<std::string> files = {
        "",
        "\xEF\xBB\xBF" + kUtf8Project,
        "separator " + kUtf8Project,
        kAnsiProject,
        deep + "</GROUP></TIMELINE></TITLE></PROJECT>",
    };
    for (const std::endian order : kByteOrders) {
        files.push_back(Utf16File({}, order));
        files.push_back(Utf16File(kWideProject, order));
        files.push_back(Utf16File(u"separators " + kWideProject, order));
        files.push_back(Utf16File(Text(249, u'x') + u" separator " + kWideProject, order));
    }
    for (const std::string& file : files) {
        EXPECT_EQ(ReadFile(file), FileReadResult::Failed) << &file - files.data();
        // Each failed read reports exactly one code.
        EXPECT_THAT(codes, ElementsAre(HostCallback_XmlError)) << &file - files.data();
    }

    EXPECT_EQ(ReadProjectFile(state, host, sandbox.Path("missing.prj")), FileReadResult::Failed);
    EXPECT_EQ(reportedPath, sandbox.Path("missing.prj"));
}

TEST_F(ProjectFile, ABinaryProjectDoesNotSpoilTheNextRead) {
    for (const std::string& header : {""s, "one "s, "one two "s}) {
        // The s suffix keeps what follows the zero byte, which a plain literal would lose. The
        // mark is recognised after none, one or two words.
        EXPECT_EQ(ReadFile(header + "\0\xFE separator"s), FileReadResult::LegacyBinary);
        EXPECT_THAT(codes, ElementsAre(HostCallback_LegacyProject));
        EXPECT_TRUE(state.traits.legacyBinary);
    }
    EXPECT_EQ(Read(kUtf8Project), S_OK);
    EXPECT_FALSE(state.traits.legacyBinary);

    // Set by hand to show that a read that fails clears the flag as well, not just one that
    // succeeds.
    state.traits.legacyBinary = true;
    EXPECT_EQ(ReadFile(kAnsiProject), FileReadResult::Failed);
    EXPECT_FALSE(state.traits.legacyBinary);
}

TEST(IsValidUtf8, JudgesASequenceAtEveryPlaceInAWord) {
    // Only the structure of a sequence is judged. Overlong forms (C0 80), surrogates (ED A0 80)
    // and six-byte forms pass, though strict UTF-8 bars them; the plain byte 7F is refused.
    const std::pair<std::string, bool> cases[] = {
        {"\x7E\0"s, true},
        {"\xC0\x80", true},
        {"\xED\xA0\x80", true},
        {"\xF4\x90\x80\x80", true},
        {"\xFD\x80\x80\x80\x80\x80", true},
        {"\x7F", false},
        {"\x80", false},
        {"\xC3", false},
        {"\xE2\x82", false},
        {"\xFE\x80\x80\x80\x80\x80\x80", false},
        {"\xFF", false},
    };
    for (const auto& [sequence, isValid] : cases) {
        // Moves the sequence through every offset of a machine word, into a second and a third
        // word. The bytes appended below also put it in mid-text, where a cut-off sequence meets
        // an ordinary letter instead of the end.
        for (std::size_t before = 0; before <= 16; ++before) {
            const std::string text = std::string(before, 'a') + sequence;
            EXPECT_EQ(IsValidUtf8(text), isValid) << ::testing::PrintToString(text);
            EXPECT_EQ(IsValidUtf8(text + std::string(16, 'a')), isValid) << ::testing::PrintToString(text);
        }
    }
}

}  // namespace
}  // namespace orvi::test
