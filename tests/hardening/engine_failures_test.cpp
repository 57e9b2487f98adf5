// Each call that the manager makes of the engine, its objects and its media information fails in turn.
#include <gmock/gmock.h>

#include "hardening/sample_project.h"
#include "standin/engine/call_log.h"
#include "support/test_host.h"

namespace orvi::test {
namespace {

using standin::Calls;

class EngineFailures : public testing::Test {
protected:
    void SetUp() override {
        sample = WriteSampleProject(host.sandbox);
        ASSERT_EQ(host.LoadFile(sample), S_OK);
        expected = Saved();
    }

    void TearDown() override { Calls().Recover(); }

    /// What a save after a sound load gives.
    std::string Saved() {
        host.HandBackMedia();
        return host.SaveText();
    }

    /// Fails the n-th call during `operation`, for n = 1, 2, … until none fails, and checks that the manager
    /// gave a code, put the engine's mode back and loads and saves as before. Gives how many calls it failed.
    template <class Operation>
    std::size_t FailEachCall(Operation operation) {
        std::size_t n = 1;
        for (;; ++n) {
            host.reports = {};
            const std::uint32_t mode = host.engine.mode;
            Calls().Record();
            Calls().FailNth(n);
            const HRESULT result = operation();
            const bool failedOne = Calls().FailedCalls() > 0;
            const std::string failed = failedOne ? Calls().All().at(n - 1).name : "";
            Calls().Recover();

            EXPECT_TRUE(result == S_OK || result == S_FALSE || Failed(result)) << failed << ": " << result;
            if (failed != "GetMode") {  // which puts back the 0 that it gave
                EXPECT_EQ(host.engine.mode, mode) << failed;
            }
            host.reports = {};
            EXPECT_EQ(host.LoadFile(sample), S_OK) << failed;
            ExpectSameProject(Saved(), expected, failed);
            if (!failedOne || testing::Test::HasFailure()) {
                return n - 1;
            }
        }
    }

    TestHost host;
    Text sample;
    std::string expected;
};

TEST_F(EngineFailures, InALoad) {
    EXPECT_GT(FailEachCall([&] { return host.LoadFile(sample); }), 50U);
}

TEST_F(EngineFailures, InACapture) {
    EXPECT_GT(FailEachCall([&] { return host->NewProject(); }), 20U);
}

TEST_F(EngineFailures, InALoadIntoATimeline) {
    EXPECT_GT(FailEachCall([&] { return host->LoadProjectToTimeline(sample.c_str(), 0); }), 20U);
}

}  // namespace
}  // namespace orvi::test
