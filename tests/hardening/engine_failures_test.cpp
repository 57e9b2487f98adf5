// Each call that the manager makes of the engine, its objects and its media information fails in turn.
#include <gmock/gmock.h>

#include "hardening/sample_test.h"
#include "standin/engine/call_log.h"

namespace orvi::test {
namespace {

using standin::Calls;

class EngineFailures : public SampleTest {
protected:
    // The call log is reached through Calls() and not owned by the fixture, so a failure still
    // armed when a test ends would carry over into the next one.
    void TearDown() override { Calls().Recover(); }

    template <class Operation>
    std::size_t FailEachCall(Operation operation) {
        std::size_t failing = 0;
        return FailInTurn(
            [&](std::size_t n) {
                failing = n;
                // Recording starts right before the operation so that the n-th call is also the
                // n-th entry of the log.
                Calls().Record();
                Calls().FailNth(n);
            },
            operation,
            [&]() -> std::optional<std::string> {
                std::optional<std::string> failed;
                if (Calls().FailedCalls() > 0) {
                    // Calls are counted from 1 and the log from 0: for n = 3 the name is at index
                    // 2. FailInTurn compares that name with "GetMode", so it has to be the bare
                    // name of the call.
                    failed = Calls().All().at(failing - 1).name;
                }
                Calls().Recover();
                return failed;
            });
    }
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
