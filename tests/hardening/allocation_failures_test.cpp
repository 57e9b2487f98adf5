// Each allocation that a load, a capture, a save and a convert make fails in turn.
#include <cstdlib>
#include <new>

#include <gmock/gmock.h>

#include "base/unicode.h"
#include "hardening/sample_test.h"
#include "support/costly_projects.h"

namespace {

/// While it is above 0, the allocation that brings it to 0 fails.
std::size_t allocationsToFailure = 0;

// A count of 0 means that nothing is armed. Set to 3, it lets two allocations pass and throws on
// the third; the count is then 0 again, so whatever the code under test allocates while it cleans
// up succeeds. One arming thus gives one failure at most.
void CountAllocation() {
    if (allocationsToFailure != 0 && --allocationsToFailure == 0) {
        throw std::bad_alloc();
    }
}

void* Allocate(std::size_t size) {
    CountAllocation();
    // malloc(0) may return null, which would be taken for a lack of memory, while operator new
    // must give a non-null pointer even for size 0.
    void* memory = std::malloc(size != 0 ? size : 1);
    if (memory == nullptr) {
        throw std::bad_alloc();
    }
    return memory;
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
    CountAllocation();
    const auto align = static_cast<std::size_t>(alignment);
    // aligned_alloc wants a size that is a multiple of the alignment, so the size is rounded up:
    // 20 bytes at alignment 16 ask for (20 + 15) / 16 * 16 = 32.
    void* memory = std::aligned_alloc(align, (size + align - 1) / align * align);
    if (memory == nullptr) {
        throw std::bad_alloc();
    }
    return memory;
}

}  // namespace

// The whole process allocates through these, the library that the host loads among it.
void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return AllocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return AllocateAligned(size, alignment);
}
// This form counts like the others, but its failure has to come back as null: an exception that
// left a noexcept function would end the process.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& nothrow) noexcept {
    return operator new(size, nothrow);
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}
// free also takes what aligned_alloc gave, so the aligned and the plain forms can share it.
void operator delete(void* memory, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}

namespace orvi::test {
namespace {

class AllocationFailures : public SampleTest {
protected:
    // `failing` keeps n for the message, because the counter itself has run down by the time the
    // operation ends. With 120 allocations in the operation, n = 121 leaves the counter at 1; that
    // run names no failure, and FailInTurn gives 120.
    template <class Operation>
    std::size_t FailEachAllocation(Operation operation) {
        std::size_t failing = 0;
        return FailInTurn([&](std::size_t n) { allocationsToFailure = failing = n; }, operation,
                          [&]() -> std::optional<std::string> {
                              const bool failedOne = allocationsToFailure == 0;
                              // The counter is cleared before the message is built, since building
                              // the string may itself allocate and would otherwise meet a failure
                              // that is still armed.
                              allocationsToFailure = 0;
                              return failedOne ? std::optional("allocation " + std::to_string(failing))
                                               : std::nullopt;
                          });
    }
};

TEST_F(AllocationFailures, InALoad) {
    // The lower bound guards against a hollow pass: were the counter not reached by the library's
    // allocations, the loop would end after few rounds without having tried anything.
    EXPECT_GT(FailEachAllocation([&] { return host.LoadFile(sample); }), 100U);
}

TEST_F(AllocationFailures, ALoadPastItsBudgetEndsAsOneThatRanOutOfMemory) {
    const std::uint32_t mode = host.engine.mode;
    const Text costly =
        host.sandbox.Write("costly.xml", EmptySlidesXml(host.sandbox.Path("boats.mp4"), 100'000));
    // The fixture has loaded the sample already, so its reports are dropped here and the notices
    // checked below come from the costly load alone.
    host.reports = {};

    EXPECT_EQ(host.LoadFile(costly), E_OUTOFMEMORY);
    EXPECT_EQ(host.Notices(HostNotice_ProjectTooLarge), std::vector<std::string>{"CLIP_EXTRA_DATA"});
    EXPECT_EQ(host.engine.mode, mode);
    host.reports = {};
    EXPECT_EQ(host.LoadFile(sample), S_OK);
    ExpectSameProject(Saved(), expected, "the load past its budget");
}

TEST_F(AllocationFailures, InACaptureAndASave) {
    const Text saved = host.sandbox.Path("saved.xml");
    EXPECT_GT(FailEachAllocation([&] {
                  const HRESULT captured = host->NewProject();
                  // The save runs only after a capture that succeeded. Otherwise the save's result
                  // would hide the failed capture's code from the check in FailInTurn.
                  return Failed(captured) ? captured : host->SaveProjectFile(saved.c_str());
              }),
              100U);
}

TEST_F(AllocationFailures, InAConvert) {
    const Text text = FromUtf8(host.sandbox.Read("sample.xml"));
    EXPECT_GT(FailEachAllocation([&] {
                  char16_t* converted = nullptr;
                  std::uint32_t bytes = 0;
                  // The length is passed in bytes, two for each char16_t, so a text of 500 units
                  // is given as 1000.
                  const HRESULT result = host->ConvertProjectXml(
                      1, text.c_str(), static_cast<std::uint32_t>(text.size() * 2), &converted, &bytes);
                  // The converted text belongs to the caller and is released with free. The
                  // pointer starts as null, so freeing it does nothing if a failed convert left it
                  // untouched.
                  std::free(converted);
                  return result;
              }),
              100U);
}

}  // namespace
}  // namespace orvi::test
