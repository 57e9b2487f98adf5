// Calls the built library by slot number alone, so that a change to the interface's order cannot go unseen.

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include <dlfcn.h>
#include <gtest/gtest.h>

namespace {

using Result = std::uint32_t;

// These are the standard values of E_POINTER, E_FAIL and E_INVALIDARG, written out as numbers
// because the test includes none of the library's headers.
constexpr Result kPointer = 0x80004003;
constexpr Result kFail = 0x80004005;
constexpr Result kInvalidArgument = 0x80070057;

const std::u16string kProject =
    u"<PROJECT VERSION='1500'><INFORMATION ASPECTRATIO='21:9'/><LIBRARY><VIDEOSLOT>"
    u"<VIDEOOBJECT ID='0' SRC='C:\\old\\a.mp4' MUTE='FALSE'/></VIDEOSLOT></LIBRARY><TITLE><TIMELINE><TRACK "
    u"TYPE='1'>"
    u"<CLIP ORVI_CLIP_NAME='ORVI_CLIP_VIDEO'/></TRACK></TIMELINE></TITLE></PROJECT>";
// Sizes are passed in bytes, two for each character, without the terminator.
const auto kProjectBytes = static_cast<std::uint32_t>(kProject.size() * 2);

// Loads the library and makes a manager for each test, and collects the message codes it sends.
class Slots : public testing::Test {
protected:
    void SetUp() override {
        // RTLD_NOW resolves every symbol at once, so an unresolved one fails here and not in the
        // middle of a test.
        m_library = dlopen(ORVI_LIBRARY, RTLD_NOW);
        ASSERT_NE(m_library, nullptr) << dlerror();
        m_manager = Export<void*(void*, const void*)>("GetORVIMgr")(nullptr, nullptr);
        ASSERT_NE(m_manager, nullptr);
        // The plus sign turns the lambda into a plain function pointer. Call deduces its argument
        // types and would otherwise pass the closure object itself.
        const auto record = +[](std::uint32_t code, void* /*param*/, void* codes) -> std::uint32_t {
            // Codes 0, 39 and 100 carry no user data.
            if (code == 0 || code == 39 || code == 100) {
                return 0;
            }
            static_cast<std::vector<std::uint32_t>*>(codes)->push_back(code);
            return 1;
        };
        ASSERT_EQ(Call(2, record, &m_codes), 0U);
    }

    void TearDown() override {
        // The manager goes before the library that holds its code. After SlotZeroDestroys the
        // pointer is null, and the release must still answer 0.
        EXPECT_EQ(Export<Result(void*)>("ReleaseORVIMgr")(m_manager), 0U);
        dlclose(m_library);
    }

    template <class Function>
    Function* Export(const char* name) {
        return reinterpret_cast<Function*>(dlsym(m_library, name));
    }

    // An object begins with the pointer to its function table, and each function takes the object
    // as its first argument. The signature is built from the arguments as written, so their types
    // must have the right width: 3U passes 32 bits.
    template <class Returned = Result, class... Arguments>
    Returned Call(int slot, Arguments... arguments) {
        void** table = *static_cast<void***>(m_manager);
        return reinterpret_cast<Returned (*)(void*, Arguments...)>(table[slot])(m_manager, arguments...);
    }

    // Adds the two output arguments, text and size, behind the given ones. The size counts the
    // terminator, so five characters give 12 bytes. The text belongs to the caller and is freed
    // once copied.
    template <class... Arguments>
    std::u16string TextFrom(int slot, Arguments... arguments) {
        char16_t* text = nullptr;
        std::uint32_t bytes = 0;
        EXPECT_EQ(Call(slot, arguments..., &text, &bytes), 0U) << slot;
        const std::u16string copy = text != nullptr ? text : u"";
        EXPECT_EQ(bytes, copy.size() * 2 + 2);
        std::free(text);
        return copy;
    }

    // Removes the code as it looks for it, so a later check needs a new message to succeed.
    bool Sent(std::uint32_t code) { return std::erase(m_codes, code) > 0; }

    void* m_library = nullptr;
    void* m_manager = nullptr;
    std::vector<std::uint32_t> m_codes;
};

bool Holds(const std::u16string& text, const char16_t* part) {
    return text.find(part) != std::u16string::npos;
}

TEST_F(Slots, StoreAndHandBackTheHostsData) {
    const std::array<std::uint8_t, 3> bytes{1, 2, 3};
    std::array<std::uint8_t, 3> copy{};
    std::uint32_t size = 0;
    EXPECT_EQ(Call(10, bytes.data(), 3U, 2U), 0U);
    // With a null buffer only the size comes back; slot 12 then copies the bytes.
    EXPECT_EQ(Call(11, nullptr, &size, 2U), 0U);
    EXPECT_EQ(size, 3U);
    EXPECT_EQ(Call(12, copy.data(), &size), 0U);
    EXPECT_EQ(copy, bytes);

    std::uint8_t* data = nullptr;
    EXPECT_EQ(Call(23, bytes.data(), 2U), 0U);
    EXPECT_EQ(Call(24, &data, &size), 0U);
    EXPECT_EQ(size, 2U);

    char16_t* script = nullptr;
    EXPECT_EQ(Call(30, u"script"), 0U);
    EXPECT_EQ(Call(31, &script), 0U);
    EXPECT_EQ(std::u16string(script), u"script");

    // Slot 3 discards the stored data, so slot 24, which succeeded above, now fails.
    EXPECT_EQ(Call(3), 0U);
    EXPECT_EQ(Call(24, &data, &size), kFail);
}

TEST_F(Slots, BuildAndWriteAProject) {
    // These arrays stand for the library's structures by size in bytes alone, with every field
    // zero unless set.
    std::array<char16_t, 4264 / 2> info{u'T'};
    // The structure is read with 8-byte alignment, which an array of char16_t does not promise.
    // The path starts at character 4, which is byte 8, and the zeros behind it end it.
    alignas(8) std::array<char16_t, 1152 / 2> entry{};
    std::u16string(u"/m/a.mp4").copy(&entry[4], 8);
    const std::array<std::int64_t, 536 / 8> chapter{0, 111};
    const std::array<std::int64_t, 3> playlist{0, 0, 222};

    EXPECT_EQ(Call(6, entry.data()), 0U);
    EXPECT_EQ(Call(15), 0U);
    EXPECT_EQ(Call(5, info.data()), 0U);
    EXPECT_EQ(Call(8, chapter.data()), 1U);
    EXPECT_EQ(Call(9, playlist.data()), 1U);
    EXPECT_EQ(Call(25, 1U), 0U);
    const std::u16string text = TextFrom(16);
    for (const char16_t* part : {u"PROJECT=\"T\"", u"SRC=\"a.mp4\"", u"START=\"111\"", u"START=\"222\""}) {
        EXPECT_TRUE(Holds(text, part));
    }

    // Slot 7 drops the entry added through slot 6, which shows in the text once slot 15 has run
    // again.
    EXPECT_EQ(Call(7), 0U);
    EXPECT_EQ(Call(15), 0U);
    EXPECT_FALSE(Holds(TextFrom(16), u"a.mp4"));
    EXPECT_EQ(Call(17, u"/no such folder/project.xml"), kFail);
}

TEST_F(Slots, ReadAndConvertAText) {
    std::array<std::uint32_t, 3> header{};
    EXPECT_EQ(Call(45, kProject.data(), kProjectBytes, header.data()), 0U);
    EXPECT_EQ(header, (std::array<std::uint32_t, 3>{15, 21, 9}));

    std::uint32_t x = 0;
    std::uint32_t y = 0;
    // Slot 32 takes in the text that slots 33, 22 and 21 are then asked about.
    EXPECT_EQ(Call(32, kProject.data(), kProjectBytes), 0U);
    EXPECT_EQ(Call(33, &x, &y), 0U);
    EXPECT_EQ(x, 21U);
    EXPECT_EQ(Call(22, &x), 0U);
    EXPECT_EQ(x, 1U);
    EXPECT_EQ(Call(21, &x), 0U);
    EXPECT_EQ(x, 0U);

    EXPECT_EQ(Call(13, 1U), 0U);
    // Slot 18 sets the folder the next conversion uses, so C:\old\a.mp4 comes out as /new/a.mp4.
    EXPECT_EQ(Call(18, u"/new/"), 0U);
    EXPECT_TRUE(Holds(TextFrom(36, kProject.data(), kProjectBytes), u"SRC=\"/new/a.mp4\""));
    EXPECT_TRUE(Holds(TextFrom(35, kProject.data(), kProjectBytes), u"PROJECT_TYPE=\"1\""));
    EXPECT_TRUE(Sent(22));
    TextFrom(34, kProject.data(), kProjectBytes);
    EXPECT_TRUE(Sent(21));
    TextFrom(27, 1U, kProject.data(), kProjectBytes);
    EXPECT_TRUE(Sent(23));
}

TEST_F(Slots, NeedAnEngineToLoadOrCapture) {
    EXPECT_EQ(Call(1, nullptr), 0U);
    EXPECT_EQ(Call(14), kFail);
    EXPECT_EQ(Call(19, kProject.data(), kProjectBytes, 0U, 0U), kFail);
    EXPECT_TRUE(Sent(24));
    EXPECT_EQ(Call(28, kProject.data(), kProjectBytes, 0U), kFail);
    // The slots differ in their number of parameters. Under the platform's C calling convention a
    // function leaves surplus arguments unread, so one call form serves them all.
    for (const int slot : {20, 29, 40, 41}) {
        EXPECT_EQ(Call(slot, u"/project.xml", 0U, 0U), kFail) << slot;
    }
}

TEST_F(Slots, AnswerNullAsStated) {
    const std::pair<Result, std::vector<int>> cases[] = {
        {0, {4, 38, 39, 42, 46}},
        {1, {10, 30}},
        {kFail, {5, 18, 24, 26, 28, 43}},
        {kInvalidArgument, {44}},
        {kPointer, {6, 8, 9, 16, 17, 19, 20, 21, 22, 23, 27, 29, 31, 32, 33, 34, 35, 36, 37, 40, 41, 45}},
    };
    for (const auto& [result, slots] : cases) {
        for (const int slot : slots) {
            EXPECT_EQ(Call(slot, nullptr, nullptr, nullptr, nullptr, nullptr), result) << slot;
        }
    }
    // Slot 42 accepts null with a count of 0, as in the table above, but not with a count of 2.
    EXPECT_EQ(Call(42, nullptr, 2U), kPointer);
}

TEST_F(Slots, SlotZeroDestroys) {
    EXPECT_EQ(Call<void*>(0, 1U), m_manager);
    // Keeps TearDown from releasing an object that is already destroyed.
    m_manager = nullptr;
}

}  // namespace
