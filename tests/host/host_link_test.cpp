/*
 * Checks what HostLink sends to the host's callback and what it answers when there is none. Record
 * stands for the host: it copies what it is given into g_received, which the tests share, so a
 * test that reads it clears it first.
 */
#include "host/host_link.h"

#include <vector>

#include <gtest/gtest.h>

namespace orvi {
namespace {

struct Received {
    std::uint32_t code;
    Text text;
    void* third;
};

std::vector<Received> g_received;

// The parameter is read as a notice whatever the code, so only notices may be sent through this
// callback. Its answers, 0 and 7, differ from the 1 that a link without a callback gives.
std::uint32_t Record(std::uint32_t code, void* param, void* third) {
    const auto* notice = static_cast<const HostNotice*>(param);
    g_received.push_back({code, Text(ReadField(notice->szText)), third});
    return notice->dwKind == HostNotice_SmartSoundClip ? 0 : 7;
}

TEST(HostLink, WithoutACallbackNothingIsSentAndANoticeCountsAsAccepted) {
    const HostLink host;
    EXPECT_EQ(host.CallHost(HostCallback_ProjectRead), 0U);
    EXPECT_EQ(host.ReportToHost(HostNotice_SmartSoundClip, u"tune.sds"), 1U);
    EXPECT_TRUE(host.ConfirmFile(u"a.mp4", MediaTypes{}));
    EXPECT_FALSE(host.AskForMissingFile(u"a.mp4", MediaTypes{}));
}

TEST(HostLink, ANoticeCarriesItsTextCutToAFieldAndReturnsTheAnswer) {
    g_received.clear();
    int userData = 0;
    HostLink host;
    host.SetCallback(Record, &userData);
    const Text pair = u"\U0001F3AC";

    EXPECT_EQ(host.ReportToHost(HostNotice_SmartSoundClip, Text(300, u'a')), 0U);
    // The text has 260 units, and the field takes 259. A plain cut would keep half of the
    // surrogate pair, so the cut falls before it and 258 remain.
    EXPECT_EQ(host.ReportToHost(HostNotice_EffectUnknown, Text(258, u'b') + pair), 7U);
    ASSERT_EQ(g_received.size(), 2U);
    EXPECT_EQ(g_received[0].code, HostCallback_Notice);
    EXPECT_EQ(g_received[0].text, Text(259, u'a'));
    EXPECT_EQ(g_received[0].third, &userData);
    EXPECT_EQ(g_received[1].text, Text(258, u'b'));

    host.SetCallback(nullptr, &userData);
    EXPECT_EQ(host.ReportToHost(HostNotice_EffectUnknown, u"gone"), 1U);
    EXPECT_EQ(g_received.size(), 2U);
}

}  // namespace
}  // namespace orvi
