/*
 * Checks registry reads that are served from files in a sandbox, where "config" holds the values
 * of the current user and "machine" those of the machine.
 */
#include "host/string_reg.h"

#include <gtest/gtest.h>

#include "support/sandbox.h"

namespace orvi::test {
namespace {

TEST(StringReg, TheUsersDumpPathComesBeforeTheMachines) {
    const std::string value = "/orvi/registry/Software/Brivantel/Common/ORVIMgr/DumpORVIProject";
    const Sandbox sandbox;
    EXPECT_EQ(ProjectDumpPath(), u"");

    sandbox.Write("machine" + value, "/dumps/machine.xml");
    EXPECT_EQ(ProjectDumpPath(), u"/dumps/machine.xml");

    sandbox.Write("config" + value, "/dumps/user.xml");
    EXPECT_EQ(ProjectDumpPath(), u"/dumps/user.xml");

    // An empty user value still counts as a value: it hides the machine's path, which is still in
    // place.
    sandbox.Write("config" + value, "");
    EXPECT_EQ(ProjectDumpPath(), u"");
}

TEST(StringReg, AValueThatIsTooLongIsNotCutButPassedOver) {
    const Sandbox sandbox;
    StringReg setting(HKEY_CURRENT_USER, u"Key", u"Name");

    // The limit is 1024 characters. One more makes Read fail and leaves the value empty.
    sandbox.Write("config/orvi/registry/Key/Name", std::string(1025, 'a'));
    EXPECT_FALSE(setting.Read());
    EXPECT_EQ(setting.GetValue(), u"");

    sandbox.Write("config/orvi/registry/Key/Name", std::string(1024, 'a'));
    EXPECT_TRUE(setting.Read());
    EXPECT_EQ(setting.GetValue(), Text(1024, u'a'));
}

}  // namespace
}  // namespace orvi::test
