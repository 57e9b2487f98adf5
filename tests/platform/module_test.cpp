/*
 * Loads a library under Windows-style names and creates objects from it, with text files in a
 * sandbox serving as the registry. A registration leads ClassFactories to a module and then to an
 * object, and a probe asks the dynamic loader whether the library is still in the process. The
 * library stays while something refers to it, so the order in which modules, factories and objects
 * are released is part of what is checked.
 */
#include "platform/module.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include "base/guid.h"
#include "base/unicode.h"
#include "orvi/dialog.h"
#include "platform/classes.h"
#include "platform/dialogs.h"
#include "platform/file_system.h"
#include "platform/folders.h"
#include "platform/path.h"
#include "platform/registry.h"
#include "support/sandbox.h"

namespace orvi {
namespace {

class Modules : public testing::Test {
protected:
    Modules() {
        // A copy of its own, so that each test meets a module that has never been loaded.
        std::filesystem::copy_file(JoinPath(ExecutableFolder(), u"TestDialog.dll"), sandbox.Native("Copy.dll"));
    }

    // The key becomes a folder path and the value the text of a file; configuration names the
    // sandbox folder that serves as the registry root.
    void Register(const std::string& configuration, const GUID& classId, const std::string& module) const {
        sandbox.Write(
            configuration + "/orvi/registry/CLSID/{" + ToUtf8(GuidToText(classId)) + "}/InprocServer32",
            module + "\n");
    }

    // RTLD_NOLOAD yields a handle only when the library is already in the process. That handle
    // counts as a reference, so dlclose gives it back; otherwise the probe would itself keep the
    // library loaded.
    bool IsLoaded() const {
        void* const handle = dlopen(sandbox.Native("Copy.dll").c_str(), RTLD_NOW | RTLD_NOLOAD);
        return handle != nullptr && dlclose(handle) == 0;
    }

    test::Sandbox sandbox;
    Text copy = sandbox.Path("Copy.dll");
};

TEST_F(Modules, ABareNameIsFoundBesideTheExecutableAndNeverInTheCurrentFolder) {
    const CurrentFolderScope scope(sandbox.Path());
    const Module module = Module::Load(u"testdialog.DLL");
    EXPECT_NE(module.Find<int()>("FactoryRequests"), nullptr);
    EXPECT_EQ(module.Find<int()>("NoSuchFunction"), nullptr);

    // Copy.dll does exist in the current folder, so its bare and relative names fail by rule; the
    // last path exists but holds no library.
    for (const Text& path : {Text(u"Copy.dll"), Text(u".\\Copy.dll"), Text(), sandbox.Write("junk.dll")}) {
        EXPECT_FALSE(Module::Load(path));
    }
    EXPECT_EQ(Module().Find<void()>("malloc"), nullptr);
    EXPECT_NE(Module::HostProcess().Find<void()>("malloc"), nullptr);
}

TEST_F(Modules, TheLastCopyUnloads) {
    Module first = Module::Load(copy);
    Module second = first;
    first = {};
    EXPECT_TRUE(IsLoaded());
    second = {};
    EXPECT_FALSE(IsLoaded());
}

TEST_F(Modules, ARegisteredClassIsLookedUpOnceAndItsObjectsOutliveTheFactories) {
    Register("machine", kOpenFileDialogClassId, sandbox.Native("Copy.dll"));
    InterfacePtr<IOpenFileDialog> dialog;
    {
        ClassFactories classes;
        dialog = classes.Create<IOpenFileDialog>(kOpenFileDialogClassId);
        EXPECT_TRUE(dialog);
        // Two creations, one of them for an interface that the object lacks, leave the request
        // count below at 1: the factory is asked for once and kept.
        EXPECT_FALSE(classes.Create<IClassFactory>(kOpenFileDialogClassId));
    }
    // The factories are gone here, so the dialog alone keeps the library in memory.
    ASSERT_TRUE(IsLoaded());
    EXPECT_EQ(Module::Load(copy).Find<int()>("FactoryRequests")(), 1);
}

TEST_F(Modules, AClassThatNoOneServesIsNotAvailable) {
    constexpr GUID kOther = MakeGuid("11111111-2222-3333-4444-555555555555");
    ClassFactories classes;
    // Starts non-null, so that the check below shows the failure clearing it.
    void* object = &classes;
    EXPECT_EQ(classes.CreateInstance(kOther, IUnknown::kIid, &object), E_CLASS_NOT_AVAILABLE);
    EXPECT_EQ(object, nullptr);

    Register("config", kOther, sandbox.Native("Copy.dll"));
    EXPECT_EQ(classes.CreateInstance(kOther, IUnknown::kIid, &object), E_CLASS_NOT_AVAILABLE);
    EXPECT_FALSE(IsLoaded());
}

TEST_F(Modules, AGivenModuleNeedsNoRegistration) {
    const Module module = Module::Load(copy);
    ClassFactories classes;
    EXPECT_TRUE(classes.CreateObjectFromModule<IOpenFileDialog>(kOpenFileDialogClassId, module));
    EXPECT_FALSE(classes.CreateObjectFromModule<IOpenFileDialog>(kOpenFileDialogClassId, Module()));
}

TEST_F(Modules, TheOpenFileDialogCountsAsCancelledUntilOneIsRegistered) {
    ClassFactories classes;
    // The same ClassFactories serves before and after the registration, so a failed lookup must
    // not be remembered.
    EXPECT_EQ(AskForFileToOpen(classes, u"Song", u"a.wav"), std::nullopt);
    Register("config", kOpenFileDialogClassId, sandbox.Native("Copy.dll"));
    EXPECT_EQ(AskForFileToOpen(classes, u"Song", u"a.wav"), u"/picked/a.wav");
    EXPECT_EQ(AskForFileToOpen(classes, u"Song", u""), std::nullopt);
}

TEST(Registry, EachRootHasItsOwnFolders) {
    test::Sandbox sandbox;
    // The leading colon makes an empty entry, which must not stop the search. An earlier folder
    // wins: the empty Dump in one hides the text in two, while Other is found in two.
    sandbox.SetVariable("XDG_CONFIG_DIRS",
                        ":" + sandbox.Native("one").string() + ":" + sandbox.Native("two").string());
    sandbox.Write("config/orvi/registry/Software/App/Dump", "é \r\n");
    sandbox.Write("one/orvi/registry/Software/App/Dump", "");
    sandbox.Write("two/orvi/registry/Software/App/Dump", "hidden");
    sandbox.Write("two/orvi/registry/Software/App/Other", "two");

    EXPECT_EQ(ReadRegistryValue(HKEY_CURRENT_USER, u"SOFTWARE\\app", u"DUMP"), u"é ");
    EXPECT_EQ(ReadRegistryValue(HKEY_LOCAL_MACHINE, u"Software\\App", u"Dump"), u"");
    EXPECT_EQ(ReadRegistryValue(HKEY_LOCAL_MACHINE, u"Software\\App", u"Other"), u"two");
    EXPECT_EQ(ReadRegistryValue(HKEY_CURRENT_USER, u"Software\\App", u"Other"), std::nullopt);
    EXPECT_EQ(ReadRegistryValue(HKEY_NONE, u"Software\\App", u"Dump"), std::nullopt);
}

}  // namespace
}  // namespace orvi
