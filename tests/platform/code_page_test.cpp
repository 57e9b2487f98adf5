/*
 * Checks the conversion between ANSI bytes and wide text in both directions, under code pages
 * named through a variable.
 */
#include "platform/code_page.h"

#include <gtest/gtest.h>

#include "support/sandbox.h"

namespace orvi {
namespace {

TEST(CodePage, IsWesternUnlessAKnownOneIsNamed) {
    test::Sandbox sandbox;
    for (const char* name : {"", "no such code page"}) {
        sandbox.SetVariable("ORVI_ANSI_CODE_PAGE", name);
        EXPECT_EQ(AnsiToWide("caf\xE9 \x80"), u"café €");
        // The character U+1F3AC takes two UTF-16 units yet gives one question mark, as does the
        // lone surrogate.
        EXPECT_EQ(WideToAnsi(Text(u"é映\U0001F3AC.") + u'\xD800'), "\xE9??.?");
    }
    for (const char* name : {"CP932", "932"}) {
        sandbox.SetVariable("ORVI_ANSI_CODE_PAGE", name);
        // The second byte of 表 has the value of a backslash, so bytes must be read in pairs.
        EXPECT_EQ(AnsiToWide("\x95\x5C\\"), u"表\\");
        EXPECT_EQ(WideToAnsi(u"表\\"), "\x95\x5C\\");
    }
}

TEST(CodePage, EveryWesternByteComesBack) {
    test::Sandbox sandbox;
    sandbox.SetVariable("ORVI_ANSI_CODE_PAGE", "");
    std::string bytes(10'000, '\xE9');
    for (int byte = 0; byte < 256; ++byte) {
        bytes += static_cast<char>(byte);
    }
    EXPECT_EQ(WideToAnsi(AnsiToWide(bytes)), bytes);
}

}  // namespace
}  // namespace orvi
