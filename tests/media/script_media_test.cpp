#include <cstdlib>

#include <gmock/gmock.h>

#include "manager/workspace.h"
#include "media/clip_pieces.h"
#include "media/scripts/template_media.h"

namespace orvi::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class Scripts : public testing::Test {
protected:
    // A destructor's body runs before the members are destroyed, so host can still be called here
    // to drop the folders that Search set.
    ~Scripts() override { host->SetSearchFolders(nullptr, 0); }

    // Leaves the other fields of the project at their defaults; tests that need a library or
    // project attributes fill them in on the returned value.
    static ProjectXml WithClip(const std::string& clip) { return {.tracks = TrackXml(kVideoTrack, clip)}; }

    /// The script of the first clip after a convert.
    static Text ScriptIn(const TextResult& converted) {
        // A fatal gtest assertion cannot be used in a function that returns a value, so a failed
        // convert is reported here and the script is still read.
        EXPECT_EQ(converted.result, S_OK);
        return ScriptOf(converted.Xml().Value(std::string(kFirstClip) + "/@SCRIPTBUFFER"));
    }

    void Search(std::string_view folder) {
        const Text path = host.sandbox.Path(folder);
        // The array only points into path, so path has to stay alive until the call returns.
        const char16_t* folders[] = {path.c_str()};
        host->SetSearchFolders(folders, 1);
    }

    // Has to be declared before modules: members are initialized in the order of their
    // declaration, and modules is built from host.sandbox.
    TestHost host;
    ModuleStandins modules{host.sandbox};
};

// Gives each entry a different fate. A file that exists keeps its path, one known below the search
// folder is taken from there, and only the remaining four reach the host, once each and in script
// order.
TEST_F(Scripts, MissingFilesAreSearchedThenAskedForOnce) {
    const Text present = host.sandbox.Write("present.png");
    const Text indexed = host.sandbox.Write("store/set/trip/indexed.png");
    const Text found = host.sandbox.Write("found.png");
    Search("store/set");
    // The return value alone does not decide the outcome. For named.png the handler returns false
    // but has answered with a path, and that path is used; for refused.png it returns false
    // without an answer, and the entry ends up blank.
    host.On(HostCallback_LocateFile, [&](void*, void* third) {
        const TextView path = ReadField(static_cast<MediaFileQuery*>(third)->szPath);
        if (path != u"/gone/refused.png") {
            // /gone/too.png is not written by the test, so the answer for unfound.png leads
            // nowhere and the entry keeps its old path.
            host->AnswerLocateRequest(Locate_UsePath,
                                      path == u"/gone/unfound.png" ? u"/gone/too.png" : found.c_str());
        }
        return path == u"/gone/a.png" || path == u"/gone/unfound.png";
    });
    const Bytes script = ScriptBytes({u"data words", u"picture /gone/a.png", u"listed " + present,
                                      u"listed /gone/set/trip/indexed.png", u"listed /gone/unfound.png",
                                      u"listed /gone/refused.png", u"listed /gone/named.png"});

    EXPECT_EQ(
        ScriptIn(host.Convert(&CORVIMgr::ReloadProjectFromXml, WithClip(TemplateClipXml(kTitleType, script)))),
        Script({u"data words", u"picture " + found, u"listed " + present, u"listed " + indexed,
                u"listed /gone/unfound.png", u"listed ", u"listed " + found}));
    EXPECT_THAT(host.TextsOf(HostCallback_LocateFile),
                ElementsAre("/gone/a.png", "/gone/unfound.png", "/gone/refused.png", "/gone/named.png"));
    EXPECT_THAT(modules.Calls(kTemplateModule), Contains("SetRect 0 0 160 90"));
    EXPECT_EQ(modules.Calls(kTemplateModule).back(), "CloseScript");
}

TEST_F(Scripts, AZippedFileIsLeftToTheModuleAndAnAbortCostsNoPath) {
    host.sandbox.Write("set/glow.png");
    // The -m option moves the picture into the archive, so afterwards set/glow.png no longer
    // exists and only set/set.zip holds it. Changing into the folder first stores the entry under
    // its bare name. The assertion is fatal because the rest means nothing without the archive.
    ASSERT_EQ(
        std::system(("cd '" + host.sandbox.Native("set").string() + "' && '" ORVI_ZIP "' -qm set.zip glow.png")
                        .c_str()),
        0);
    // The abort comes at a.png, so b.png is never asked for, yet both keep their paths and the
    // script comes back unchanged. The zipped picture does not appear among the questions either.
    AnswerWith(host, HostCallback_LocateFile, Locate_Abort);
    const Bytes script = ScriptBytes(
        {u"listed " + host.sandbox.Path("set/glow.png"), u"listed /gone/a.png", u"listed /gone/b.png"});

    EXPECT_EQ(
        ScriptIn(host.Convert(&CORVIMgr::ReloadProjectFromXml, WithClip(TemplateClipXml(kTitleType, script)))),
        BytesToText(script));
    EXPECT_THAT(host.TextsOf(HostCallback_LocateFile), ElementsAre("/gone/a.png"));
}

TEST_F(Scripts, OnlyTheModulesRefusalCostsAScript) {
    const Text script = Script({u"picture /old/a.png"});
    // Places the same script twice, as encoded bytes in a clip and as plain text in a library
    // template, so that one project covers both ways a script is stored.
    const auto withScript = [](const Text& text) {
        ProjectXml project = WithClip(TemplateClipXml(kTitleType, TextToBytes(text)));
        project.library =
            ElementXml("TEMPLATESLOT", "", ElementXml("TEMPLATEOBJECT", AttributeXml("SCRIPTBUFFER", text)));
        return project;
    };
    const auto libraryScript = [&](const Text& text) {
        const SavedXml saved = host.Convert(&CORVIMgr::ReloadProjectFromXml, withScript(text)).Xml();
        return saved.First("LIBRARY/TEMPLATESLOT/TEMPLATEOBJECT/SCRIPTBUFFER").Content();
    };

    // With the module absent nothing can process the script, and both copies have to survive as
    // they were.
    modules.MakeAbsent(kTemplateModule);
    EXPECT_EQ(ScriptIn(host.Convert(withScript(script))), script);
    EXPECT_EQ(libraryScript(script), script);

    // Drops the absence set above, so the module takes part again and can turn down the text
    // "refuse".
    modules.ClearSettings();
    EXPECT_EQ(ScriptIn(host.Convert(withScript(u"refuse"))), u"");
    // The same refusal that blanks the script on a convert or a reload leaves it alone in a
    // fix-up.
    EXPECT_EQ(ScriptIn(host.Convert(&CORVIMgr::FixUpProjectXml, withScript(u"refuse"))), u"refuse");
    EXPECT_EQ(libraryScript(u"refuse"), u"");

    // Without a callback nobody can be asked about /old/a.png, and this too must leave both
    // scripts intact.
    host->SetCallback(nullptr, nullptr);
    EXPECT_EQ(ScriptIn(host.Convert(withScript(script))), script);
    EXPECT_EQ(libraryScript(script), script);
}

TEST_F(Scripts, AScriptWithoutItsTerminatorIsMovedToTheBaseFolder) {
    host->SetBaseFolder(u"/new/");
    Bytes script =
        ScriptBytes({u"data $BASEfonts", u"picture /old/a.png", u"file /old/b.png", u"listed /old/c.png"});
    // Cuts three bytes off the end, so the script arrives incomplete. The expected text is
    // nevertheless whole, including the last entry.
    script.resize(script.size() - 3);

    // $BASE is replaced by the base folder with its slash, so $BASEfonts becomes /new/fonts. The
    // other entries keep only their file name, as in /old/a.png to /new/a.png, although the test
    // creates no such files.
    EXPECT_EQ(ScriptIn(host.Convert(WithClip(TemplateClipXml(kTitleType, script)))),
              Script({u"data /new/fonts", u"picture /new/a.png", u"file /new/b.png", u"listed /new/c.png"}));
}

TEST_F(Scripts, AFixUpLaysOutForTheProjectAndStopsAskingAfterSkipAll) {
    host->SetBaseFolder(u"/new/");
    // Both pictures are missing, but the answer to the first question also covers the second,
    // hence the count of one below. Skipping does not stop the paths from being moved.
    AnswerWith(host, HostCallback_LocateFile, Locate_SkipAll);
    ProjectXml project =
        WithClip(TemplateClipXml(kTitleType, ScriptBytes({u"picture a.png", u"listed b.png"})));
    // The ratio shows up in the output format expected below: 320 by 240 is 4:3.
    project.information = R"(ASPECTRATIO="4:3")";

    EXPECT_EQ(ScriptIn(host.Convert(&CORVIMgr::FixUpProjectXml, project)),
              Script({u"picture /new/a.png", u"listed /new/b.png"}));
    EXPECT_EQ(host.Count(HostCallback_LocateFile), 1U);
    EXPECT_THAT(modules.Calls(kTemplateModule), Contains("SetOutputFormat 320 240"));
}

TEST_F(Scripts, OpeningAnOldPackageNeedsNoCallback) {
    // Calls the rebasing directly on a workspace of its own instead of converting through the
    // host, so no callback is involved.
    Workspace work;
    work.folders.base = host.sandbox.Path();
    const Text present = host.sandbox.Write("a.png");
    const auto rebased = [&](const Bytes& script) {
        return BytesToText(RebaseTemplateMedia(work.media, script).script);
    };
    // Without the packed trait nothing runs, even though a.png does exist in the base folder.
    EXPECT_FALSE(RebaseTemplateMedia(work.media, ScriptBytes({u"picture /old/a.png"})).HasRun());

    work.state.traits.SetPacked(1);
    // b.png is missing from the base folder. A listed-ex entry is blanked for that, while the
    // plain listed entry further down still gets the path where the file would be.
    EXPECT_EQ(rebased(ScriptBytes({u"picture /old/a.png", u"listed-ex /old/a.png", u"listed-ex /old/b.png"})),
              Script({u"picture " + present, u"listed-ex " + present, u"listed-ex "}));
    EXPECT_EQ(rebased(ScriptBytes({u"listed /old/b.png"})), Script({u"listed " + host.sandbox.Path("b.png")}));
}

TEST_F(Scripts, PackingAStyleRegistersTheImagesThatAreNotIndexed) {
    const Text loose = host.sandbox.Write("loose.png");
    const Text indexed = host.sandbox.Write("store/set/indexed.png");
    Search("store/set");
    host.Answer(HostCallback_RelinkFile, 1);
    host.Answer(HostCallback_RelinkMediaFile, 1);
    // One entry for each case: a loose file, a missing one and one below the search folder. The
    // missing file is not passed on for relinking, and only the loose one becomes an image of the
    // library.
    const Bytes script = ScriptBytes({u"listed-ex " + loose, u"listed /gone/a.png", u"extra " + indexed});

    const TextResult packed = host.Convert(WithClip(TemplateClipXml(kStyleType, script)), true);

    EXPECT_THAT(host.TextsOf(HostCallback_RelinkFile), ElementsAre(ToUtf8(loose), ToUtf8(indexed)));
    // The indexed picture is covered by its folder, named from the search root down: store/set
    // yields "set".
    EXPECT_THAT(host.TextsOf(HostCallback_CollectFolder), Contains("set"));
    EXPECT_THAT(packed.Xml().Values("LIBRARY/IMAGESLOT/IMAGEOBJECT/@SRC"), ElementsAre("loose.png"));
    EXPECT_EQ(ScriptIn(packed), BytesToText(script));
}

TEST_F(Scripts, ASlideShowFollowsTheFirstFileThatTheHostFinds) {
    const Text first = host.sandbox.Write("new/a.jpg");
    const Text second = host.sandbox.Write("new/b.jpg");
    const std::string userData = ExtraDataXml(
        PathParamXml(kEntryFile, u"/gone/a.jpg") +
        SlideShowXml(ScriptBytes({u"slide /gone/a.jpg", u"also /gone/b.jpg", u"slide /gone/c.jpg"})));
    const ProjectXml project = WithClip(TemplateClipXml(kStyleType, ScriptBytes({u"data style"}), userData));

    // As long as the host does not supply the entry's file, the slide show is not even opened, so
    // the slide module records no call.
    const SavedXml unanswered = host.Convert(&CORVIMgr::ReloadProjectFromXml, project).Xml();
    EXPECT_EQ(unanswered.Value(ValueOf(kFirstClip, kEntryFile)), "/gone/a.jpg");
    EXPECT_THAT(modules.Calls(kSlideModule), IsEmpty());

    AnswerWith(host, HostCallback_LocateFile, Locate_UsePath, first);
    const SavedXml saved = host.Convert(&CORVIMgr::ReloadProjectFromXml, project).Xml();
    // The host only ever names a.jpg. b.jpg is found beside it in new/, and c.jpg, which is not
    // there, keeps its old path.
    const Bytes expected = ScriptBytes({u"slide " + first, u"also " + second, u"slide /gone/c.jpg"});
    EXPECT_EQ(saved.Value(ValueOf(kFirstClip, kEntryFile)), ToUtf8(first));
    EXPECT_EQ(ScriptOf(saved.Value(ValueOf(kFirstClip, kSlideShow))), BytesToText(expected));
    // The stored size has to match the byte length of the rewritten script, which changes with the
    // length of the paths.
    EXPECT_EQ(saved.Value(ValueOf(kFirstClip, kSlideShowSize)), std::to_string(expected.size()));
}

TEST_F(Scripts, ARelinkedClipGetsTheSizeOfItsSlideShowEvenWhenNoSlideMoved) {
    const Text slide = host.sandbox.Write("new/a.jpg");
    const Bytes slides = ScriptBytes({u"slide " + slide});
    // Spells out the slide show's parameters so that the size can be wrong: 3 is less than the
    // real length of slides.
    const std::string userData =
        ExtraDataXml(PathParamXml(kEntryFile, u"/gone/a.jpg") + ParamXml(kSlideShowSize, "3", "UNSIGNED_INT") +
                     ParamXml(kSlideShow, ToUtf8(Base64Encode(slides))));
    const ProjectXml project = WithClip(TemplateClipXml(kTitleType, ScriptBytes({u"data title"}), userData));

    // The slide already points to an existing file, so its script is the same in both rounds. Only
    // finding the clip's own file makes the size be written anew; a skipped file leaves the 3 in
    // place.
    for (const bool relinked : {false, true}) {
        AnswerWith(host, HostCallback_LocateFile, relinked ? Locate_UsePath : Locate_Skip, slide);
        const SavedXml saved = host.Convert(&CORVIMgr::ReloadProjectFromXml, project).Xml();
        EXPECT_EQ(ScriptOf(saved.Value(ValueOf(kFirstClip, kSlideShow))), BytesToText(slides));
        EXPECT_EQ(saved.Value(ValueOf(kFirstClip, kSlideShowSize)),
                  relinked ? std::to_string(slides.size()) : "3");
    }
}

TEST_F(Scripts, ReloadingAPackedProjectLetsTheHostNameEachFileOfATemplate) {
    host.On(HostCallback_RelinkFile, [&](void*, void*) -> std::uint32_t {
        // Relies on the host recording a call before it runs the handler, so that the last text is
        // the path being asked about.
        const std::string path = host.TextsOf(HostCallback_RelinkFile).back();
        if (path == "/pkg/kept.png") {
            return 0;
        }
        // A return of 1 with an empty path counts as no new name: blank.png keeps its path, just
        // like kept.png, for which the handler returns 0.
        host->SetRelinkedPath(path == "/pkg/a.png" ? u"/new/a.png" : u"");
        return 1;
    });
    ProjectXml project = WithClip(TemplateClipXml(
        kTitleType, ScriptBytes({u"picture /pkg/a.png", u"listed /pkg/kept.png", u"listed /pkg/blank.png"})));
    // Marks the project as packed, which sends the questions to the relink callback; the locate
    // callback stays unused.
    project.information = R"(PACKPROJECT="TRUE")";

    EXPECT_EQ(ScriptIn(host.Convert(&CORVIMgr::ReloadProjectFromXml, project)),
              Script({u"picture /new/a.png", u"listed /pkg/kept.png", u"listed /pkg/blank.png"}));
    EXPECT_THAT(host.TextsOf(HostCallback_RelinkFile),
                ElementsAre("/pkg/a.png", "/pkg/kept.png", "/pkg/blank.png"));
    EXPECT_EQ(host.Count(HostCallback_LocateFile), 0U);
}

TEST_F(Scripts, MovingAStyleTakesItsEntriesToTheBaseFolderAndTheSlidesThatAreThere) {
    const Text moved = host.sandbox.Write("new/a.jpg");
    const Text base = host.sandbox.Path("new/");
    host->SetBaseFolder(base.c_str());
    // Only a.jpg exists in the new base folder, so its slide moves there while the slide for b.jpg
    // keeps its old path.
    const std::string userData =
        ExtraDataXml(PathParamXml(kEntryFile, u"/old/a.jpg") +
                     SlideShowXml(ScriptBytes({u"slide /old/a.jpg", u"also /old/b.jpg"})));

    const SavedXml saved =
        host.Convert(WithClip(TemplateClipXml(kStyleType, ScriptBytes({u"data style"}), userData))).Xml();

    EXPECT_EQ(saved.Value(ValueOf(kFirstClip, kEntryFile)), ToUtf8(moved));
    EXPECT_EQ(ScriptOf(saved.Value(ValueOf(kFirstClip, kSlideShow))),
              Script({u"slide " + moved, u"also /old/b.jpg"}));
}

TEST_F(Scripts, MovingATemplateFindsItsIndexedFilesInTheBaseFolderOrTheSearchFolders) {
    const Text searched = host.sandbox.Write("store/set/trip/a.png");
    const Text moved = host.sandbox.Write("new/b.png");
    // b.png now exists both below the search folder and in the base folder, so the path chosen for
    // it reveals which place is tried first. a.png exists only below the search folder.
    host.sandbox.Write("store/set/trip/b.png");
    Search("store/set");
    const Text base = host.sandbox.Path("new/");
    host->SetBaseFolder(base.c_str());
    const auto move = [&](const Bytes& script) {
        return ScriptIn(host.Convert(WithClip(TemplateClipXml(kTitleType, script))));
    };

    // Only the extended list looks in the base folder first.
    EXPECT_EQ(move(ScriptBytes({u"listed /gone/set/trip/a.png", u"listed /gone/set/trip/b.png"})),
              Script({u"listed " + searched, u"listed " + host.sandbox.Path("store/set/trip/b.png")}));
    EXPECT_EQ(move(ScriptBytes({u"listed-ex /gone/set/trip/a.png", u"listed-ex /gone/set/trip/b.png"})),
              Script({u"listed-ex " + searched, u"listed-ex " + moved}));
}

TEST_F(Scripts, AThemeIsLoadedOnceAndOnlyFromVersion3) {
    const Text model = host.sandbox.Write("theme/a.fbx", "");
    const ProjectXml project{
        .tracks = ElementXml("_3DTEMPLATE", "", ElementXml("CLIP", AttributeXml("FILENAME", model)))};
    // Replaces the theme's script with one of the given version and packs the project twice. The
    // journal of the modules spans both converts, whereas the host's reports are reset in between
    // and show the second one only.
    const auto packTwice = [&](TextView version) {
        host.sandbox.Write("theme/Script.xml", ScriptFile({version, u"item /t/icon.png", u"first /t/other.fbx",
                                                           u"item", u"first /t/A.FBX", u"second /t/own.png"}));
        modules.ClearJournal();
        host.Convert(project, true);
        host.reports = {};
        host.Convert(project, true);
    };

    packTwice(u"version 2.9");
    // An old version is turned down after its header on each convert, so the header is read twice
    // and only the model itself is relinked.
    EXPECT_THAT(modules.Calls(kThemeModule), Contains(StartsWith("ReadScriptHeader")).Times(2));
    EXPECT_THAT(host.TextsOf(HostCallback_RelinkFile), ElementsAre(ToUtf8(model)));

    packTwice(u"version 3.0");
    // The second convert reports the theme's files without loading the script again. /t/other.fbx
    // is not among them, while /t/A.FBX is, whose name equals the model's a.fbx if case is
    // ignored. The item without a path adds nothing.
    EXPECT_THAT(modules.Calls(kThemeModule), Contains(StartsWith("LoadScript")).Times(1));
    EXPECT_THAT(host.TextsOf(HostCallback_RelinkFile),
                ElementsAre(ToUtf8(host.sandbox.Path("theme/Script.xml")), "/t/icon.png", "/t/A.FBX",
                            "/t/own.png", ToUtf8(model)));
}

}  // namespace
}  // namespace orvi::test
