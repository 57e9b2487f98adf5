// What the other tests take for granted about the stand-in modules.
#include <gmock/gmock.h>

#include "base/task_memory.h"
#include "host/sibling_modules.h"
#include "support/module_standins.h"

namespace orvi::test {
namespace {

/// Makes the two calls that read a module's buffer.
template <class Read>
Bytes ReadBuffer(Read read) {
    // The call without a buffer asks for the size, and the second one fills exactly that many
    // bytes. With an empty buffer the size is 0, and both calls must still succeed.
    std::uint32_t size = 0;
    EXPECT_EQ(read(nullptr, &size), S_OK);
    Bytes buffer(size);
    EXPECT_EQ(read(buffer.data(), &size), S_OK);
    return buffer;
}

class StandinModules : public testing::Test {
protected:
    Sandbox sandbox;
    SiblingModules modules;
    // The references point to what `modules` hands out, so `modules` has to be declared before
    // them. A null result here would break every test of the class.
    TemplateHost& templates = *modules.EnsureTemplateHost();
    Scene3D& scene = *modules.Ensure3DScene();
    PiPHost& pip = *modules.EnsurePiPHost({16, 9});
    SlideClient& slides = *modules.EnsureSlideClient({16, 9});
};

TEST_F(StandinModules, AForeignScriptComesBackUnchanged) {
    // The text mixes line ends, doubled spaces, an unpaired surrogate and words that resemble
    // script commands. It is compared as bytes, so any tidying or conversion would show.
    const Text foreign = u"\n<Title  font='a b'>\r\n\xD800 refuse\n\npicture\n";

    ASSERT_EQ(templates.LoadScript(foreign.c_str(), 0), S_OK);
    EXPECT_EQ(ReadBuffer([&](void* buffer, auto* size) { return templates.GetScript(buffer, size, 0); }),
              TextToBytes(foreign));

    ASSERT_TRUE(scene.LoadScript(foreign.c_str()));
    char16_t* text = nullptr;
    std::uint32_t size = 0;
    ASSERT_TRUE(scene.GetScript(&text, &size));
    // The text belongs to the caller, and the owner frees it even when the check below fails.
    const TaskMemory<char16_t> owner(text);
    EXPECT_EQ(ToBytes(ViewOf(text, size)), TextToBytes(foreign));
}

TEST_F(StandinModules, AForeignBufferComesBackByteForByte) {
    // The odd lengths do not divide into 16-bit characters, the zeros inside must not end the
    // data, and the empty buffer must stay empty.
    for (const Bytes& foreign : {Bytes{1, 2, 0, 0, 10, 0, 7}, Bytes{'a', 0, 10, 0}, Bytes{9}, Bytes{}}) {
        const auto foreignSize = static_cast<std::uint32_t>(foreign.size());
        pip.SetParamBuffer(foreign.data(), foreignSize);
        // An empty file record and a frame folder are set after the buffer, and neither may leave
        // a trace in foreign data.
        const PiPMainFileRecord noFile;
        pip.SetMainFileRecord(&noFile);
        pip.SetMotionFrameFolder(u"C:\\frames");
        slides.LoadScriptBuffer(foreign.data(), foreignSize);

        EXPECT_EQ(ReadBuffer([&](void* buffer, auto* size) { return pip.GetParamBuffer(buffer, size); }),
                  foreign);
        EXPECT_EQ(ReadBuffer([&](void* buffer, auto* size) { return slides.GetScriptBuffer(buffer, size); }),
                  foreign);
    }
}

TEST_F(StandinModules, OneLineMakesEveryModuleRefuse) {
    // The first line is ordinary, so it is the second that has to bring about the refusal.
    const Text script = Script({u"picture a.jpg", u"refuse"});
    const Bytes buffer = TextToBytes(script);
    const auto size = static_cast<std::uint32_t>(buffer.size());
    // The theme manager loads from a path, so the same script is also wrapped in a file for it.
    const Text file = sandbox.Write("Script.xml", ScriptFile({script}));

    EXPECT_EQ(templates.LoadScript(script.c_str(), 0), E_FAIL);
    EXPECT_FALSE(scene.LoadScript(script.c_str()));
    EXPECT_EQ(pip.SetParamBuffer(buffer.data(), size), E_FAIL);
    EXPECT_EQ(slides.LoadScriptBuffer(buffer.data(), size), E_FAIL);
    EXPECT_EQ(modules.EnsureThemeTemplateMgr()->LoadScript(file.c_str()), E_FAIL);
}

}  // namespace
}  // namespace orvi::test
