// Converting projects older than version 800.
#include <gmock/gmock.h>

#include "base/hex.h"
#include "base/unicode.h"
#include "media/image/image_file.h"
#include "media/image/pictures.h"
#include "platform/file_system.h"
#include "support/module_standins.h"
#include "support/old_project_xml.h"
#include "support/test_host.h"

namespace orvi::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Names of the parameters that hold a file: for a clip of the main video, for an overlay and for a
// slide of a template.
constexpr char kVideoFile[] = "VIDEO_USER_DATA_ORI_FILENAME";
constexpr char kPiPFile[] = "PINP_USER_DATA_ORI_FILENAME";
constexpr char kEntryFile[] = "VIDEO_USER_DATA_QPLI_FILEPATH";
constexpr char kSlides[] = "VIDEO_USER_DATA_SCRIPT_BUFFER";
constexpr char kSlidesSize[] = "VIDEO_USER_DATA_SCRIPT_BUFFER_SIZE";
// Serves both as the NAME of the parameter and as the name of the element within it that holds the
// script.
constexpr char kScript[] = "TEMPLATE_BUFFER";
constexpr char kScriptSize[] = "TEMPLATE_BUFFER_SIZE";

using Values = std::vector<std::string>;

// The clip lasts from 0 to 1 s and carries all its parameters in one block of extra data.
std::string ClipWith(int idRef, std::string_view params) {
    return OldClipXml(idRef, 0, kSecond, {}, OldExtraDataXml(params));
}

// Unlike other parameters, this one keeps its value as the text of a nested element instead of a
// VALUE attribute, so CollectValues has to treat it apart.
std::string ScriptParamXml(TextView script) {
    return ElementXml("PARAM", AttributeXml("NAME", kScript), ElementXml(kScript, {}, ToUtf8(script)));
}

// The dummy assigns the title to track 4. The order within params is kept, which matters to tests
// that put the size before or after the script.
std::string TitlesXml(std::string_view params) {
    return OldCompositeXml(DummyEffectXml("TITLE", 4) + OldEffectXml("title", 0, kSecond, params));
}

std::string TemplateObjectXml(int id, TextView script) {
    return ElementXml(
        "TEMPLATESLOT", {},
        ElementXml("TEMPLATEOBJECT", AttributeXml("ID", id) + AttributeXml("SCRIPTBUFFER", script)));
}

// A script of one slide as hex digits. Two digits stand for one byte, so half the length of the
// result is the size to be stated.
std::string SlidesHex(TextView slide) {
    return ToUtf8(HexEncode(ScriptBytes({Concat(u"slide ", slide)})));
}

// Searches depth first and so returns the values in document order. A PARAM with another name is
// searched like any other node, while a match is not descended into.
void CollectValues(XmlNode node, std::string_view name, Values& values) {
    for (const XmlNode child : node.Children()) {
        if (!child.Is("PARAM") || child.FindAttribute("NAME").Value() != name) {
            CollectValues(child, name, values);
        } else if (name == kScript) {
            values.push_back(ToUtf8(child.Content()));
        } else {
            values.emplace_back(child.FindAttribute("VALUE").Value());
        }
    }
}

/// The values of all parameters of that name, wherever they stand.
Values ValuesOf(const TextResult& converted, std::string_view name) {
    // A non-fatal check, because the fatal ones can only be used in functions that return void.
    // The search goes on even after a failed conversion.
    EXPECT_EQ(converted.result, S_OK);
    const SavedXml xml = converted.Xml();
    Values values;
    CollectValues(xml.First("TITLE"), name, values);
    // The values were copied into strings, so they do not depend on the parsed document, which
    // ends here.
    return values;
}

class Upgrade : public testing::Test {
protected:
    // Every test starts with a base folder, to which the files of an old project are expected to
    // move.
    Upgrade() { host->SetBaseFolder(host.sandbox.Path("moved/").c_str()); }

    // The path in the form the converted XML holds it, for comparison with the results of
    // ValuesOf.
    std::string Moved(const std::string& name) const { return host.sandbox.Native("moved/" + name); }

    TestHost host;
    // Built from the host's sandbox and therefore declared after the host.
    ModuleStandins modules{host.sandbox};
};

// The stored file of a clip follows its library object, whatever it said before: "stale" becomes
// the moved a.mp4, and the empty value of the overlay becomes the moved b.jpg. A colour has no
// file, so its clip keeps "kept".
TEST_F(Upgrade, PathsMoveToTheBaseFolder) {
    const ProjectXml project{
        .version = "0700",
        .library =
            VideoObjectXml(0, u"C:\\old\\a.mp4") + ImageObjectXml(1, u"C:\\old\\b.jpg") + ColorObjectXml(2, 0),
        .tracks = OldGroupsXml(
            MainVideoXml(0, ClipWith(0, ParamXml(kVideoFile, "stale")) + OldClipXml(0, 0, kSecond),
                         ClipWith(2, ParamXml(kVideoFile, "kept"))) +
            OldTrackXml("PIP", 1,
                        ClipWith(1, ParamXml(kPiPFile, "") + ParamXml("PINP_USER_DATA_OBJECT_TYPE", "4096"))))};
    const TextResult converted = host.Convert(project);

    // Two values for three clips: the clip without the parameter is not given one.
    EXPECT_THAT(ValuesOf(converted, kVideoFile), ElementsAre(Moved("a.mp4"), "kept"));
    EXPECT_THAT(ValuesOf(converted, kPiPFile), ElementsAre(Moved("b.jpg")));
    // The version is written without its leading zero but is not raised.
    EXPECT_EQ(converted.Xml().Value("@VERSION"), "700");
    EXPECT_EQ(converted.Xml().Value("LIBRARY/VIDEOSLOT/VIDEOOBJECT/@MUTE"), "FALSE");
    EXPECT_EQ(converted.Xml().Value("LIBRARY/IMAGESLOT/IMAGEOBJECT/@MUTE"), "TRUE");
    // Nothing is handed to the host for relinking, as the project is converted without being
    // packed.
    EXPECT_THAT(host.TextsOf(HostCallback_RelinkFile), IsEmpty());
}

// Covers the three answers a host can give: a new name, plain consent and a refusal.
TEST_F(Upgrade, APackageGetsEveryFileButPairedSound) {
    // The new name is set from within the callback, before it returns. The song gets one too, but
    // its object is expected to keep its own file name.
    host.On(HostCallback_RelinkFile, [&](void* param, void*) {
        const TextView path = static_cast<const char16_t*>(param);
        if (path == u"/old/named.mp4" || path == u"/old/song.wav") {
            host->SetRelinkedPath(u"packed.mp4");
        }
        // False refuses the file, and the clip that uses it then ends up with an empty value.
        return path != u"/old/declined.mp4";
    });
    const std::string file = ParamXml(kVideoFile, "stale");
    const ProjectXml project{
        .version = "0500",
        .library = VideoObjectXml(0, u"/old/named.mp4") + VideoObjectXml(1, u"/old/bare.ts|0002") +
                   VideoObjectXml(2, u"/old/declined.mp4") + AudioObjectXml(3, u"/old/song.wav"),
        .tracks = OldGroupsXml(MainVideoXml(0, ClipWith(0, file) + ClipWith(1, file), ClipWith(2, file)),
                               OldTrackXml("AUDIO", 8, OldClipXml(0, 0, kSecond)) +
                                   OldTrackXml("AUDIO", 5, OldClipXml(3, 0, kSecond)))};
    const TextResult converted = host.Convert(project, /*pack=*/true);

    // The clip on audio track 8 uses the video named.mp4 and causes no second request. The host
    // also sees bare.ts without the suffix "|0002".
    EXPECT_THAT(host.TextsOf(HostCallback_RelinkFile),
                ElementsAre("/old/named.mp4", "/old/bare.ts", "/old/declined.mp4", "/old/song.wav"));
    // The suffix that was kept from the host is still there in the stored value.
    EXPECT_THAT(ValuesOf(converted, kVideoFile), ElementsAre("packed.mp4", "bare.ts|0002", ""));
    EXPECT_EQ(converted.Xml().Value("LIBRARY/AUDIOSLOT/AUDIOOBJECT/@SRC"), "song.wav");
}

// The media are a URI that climbs out of its folder, an empty path, a URI whose folder is not set,
// and a template without pictures. None of them leads to a file, so each stored value must survive
// in both modes.
TEST_F(Upgrade, AMediumThatNamesNoFileKeepsTheStoredFileAndIsNeitherHandedOverNorCopied) {
    // Gives the folder one known entry, so a count of 1 at the end means that no copy was added.
    host.sandbox.Write("work/keep");
    host->SetSlideShowPath(host.sandbox.Path("work").c_str());
    // No fake-image folder is set, so the last URI names no file either, though taken as a path relative to the
    // current folder it would name a photo.
    ASSERT_TRUE(MakeFolderWithParents(host.sandbox.Path("ORVI:/FakeImage")));
    // A real picture is put where the mistaken reading would find it; without one, a wrong lookup
    // would fail unnoticed.
    ASSERT_EQ(SaveBitmapAsJpeg(Quarters({16, 16}), host.sandbox.Path("ORVI:/FakeImage/photo.jpg")), S_OK);
    // A named object, so that it lasts for the rest of the test and not just for this statement.
    const CurrentFolderScope inSandbox(host.sandbox.Path());
    // The flag with value 2 is what earns a real photo its clean copy in
    // StillImagesGetTheirCopies, so here its lack of effect is due to the medium.
    const std::string file = ParamXml(kVideoFile, "stale") + ParamXml("VIDEO_USER_DATA_AUTOFIX_FLAG", "2");
    const std::string overlay = ParamXml(kPiPFile, "stale") + ParamXml("PINP_USER_DATA_AUTOFIX_FLAG", "2");
    const std::string slides = ParamXml(kEntryFile, "ORVI://FakeImage//photo.jpg");
    const ProjectXml project{
        .version = "0700",
        .library = ImageObjectXml(0, u"ORVI://FakeImage//../../photo.jpg") + VideoObjectXml(1, u"") +
                   ImageObjectXml(2, u"ORVI://FakeImage//photo.jpg") + TemplateObjectXml(3, u""),
        .tracks = OldGroupsXml(
            MainVideoXml(0, ClipWith(0, file) + ClipWith(2, file) + ClipWith(3, slides), ClipWith(1, file)) +
            OldTrackXml("PIP", 1, ClipWith(0, overlay) + ClipWith(1, overlay) + ClipWith(2, overlay)))};

    for (const bool pack : {true, false}) {
        SCOPED_TRACE(pack);
        // Clears what the first mode left behind, so that each pass is judged by itself.
        host.reports = {};
        standin::Calls().Record();
        const TextResult converted = host.Convert(project, pack);
        EXPECT_THAT(ValuesOf(converted, kVideoFile), ElementsAre("stale", "stale", "stale"));
        EXPECT_THAT(ValuesOf(converted, kPiPFile), ElementsAre("stale", "stale", "stale"));
        EXPECT_THAT(ValuesOf(converted, kEntryFile), ElementsAre("ORVI://FakeImage//photo.jpg"));
        EXPECT_THAT(host.TextsOf(HostCallback_RelinkFile), IsEmpty());
        EXPECT_THAT(host.TextsOf(HostCallback_RelinkMediaFile), IsEmpty());
        EXPECT_EQ(ListFolder(host.sandbox.Path("work")).size(), 1U);
        // The media must not even be opened to find out that they name no file.
        EXPECT_THAT(standin::Calls().Lines({"MediaInfo.Open"}), IsEmpty());
    }
}

// Depending on its parameters, a clip gets either a clean copy in the slide show folder or a plain
// one in the base folder. The main video and the overlay each have one clip of both kinds.
TEST_F(Upgrade, StillImagesGetTheirCopies) {
    const Text photo = host.sandbox.Path("photo.jpg");
    ASSERT_EQ(SaveBitmapAsJpeg(Quarters({16, 16}), photo), S_OK);
    host.sandbox.Write("work/keep");
    // Only another file is placed here, so a photo.jpg found in this folder later was put there by
    // the conversion.
    host.sandbox.Write("moved/keep");
    host->SetSlideShowPath(host.sandbox.Path("work").c_str());
    const ProjectXml project{
        .version = "0700",
        .library = ImageObjectXml(0, photo),
        .tracks = OldGroupsXml(
            MainVideoXml(0,
                         ClipWith(0, ParamXml(kVideoFile, "") + ParamXml("VIDEO_USER_DATA_AUTOFIX_FLAG", "2")) +
                             ClipWith(0, ParamXml(kVideoFile, "") + ParamXml("VIDEO_PRISMWARDEN_FLAG", "5"))) +
            OldTrackXml(
                "PIP", 1,
                ClipWith(0, ParamXml(kPiPFile, "") + ParamXml("PINP_PRISMWARDEN_MODE", "1")) +
                    ClipWith(0, ParamXml(kPiPFile, "") + ParamXml("PINP_USER_DATA_REFOCUS_LEVEL", "-1") +
                                    ParamXml("PINP_USER_DATA_IMAGE_RESIZE", "TRUE"))))};

    // Packing comes first because it must leave the work folder as it is; the conversion after it
    // adds copies there, and the count would no longer tell.
    EXPECT_THAT(ValuesOf(host.Convert(project, /*pack=*/true), kVideoFile),
                ElementsAre("photo.jpg", "photo.jpg"));
    EXPECT_EQ(ListFolder(host.sandbox.Path("work")).size(), 1U);

    const TextResult converted = host.Convert(project);
    // The full name of a clean copy is not fixed, so only its folder and the mark in its name are
    // compared.
    const auto isCleanCopy =
        testing::AllOf(testing::StartsWith(host.sandbox.Native("work")), testing::HasSubstr("_Clean"));
    EXPECT_THAT(ValuesOf(converted, kVideoFile), ElementsAre(isCleanCopy, Moved("photo.jpg")));
    EXPECT_THAT(ValuesOf(converted, kPiPFile), ElementsAre(isCleanCopy, Moved("photo.jpg")));
    EXPECT_TRUE(IsFile(host.sandbox.Path("moved/photo.jpg")));
    // One report in all, although two clips now name a clean copy and two name the photo in the
    // base folder.
    EXPECT_EQ(host.Count(HostCallback_ImageCopied), 1U);
}

// The script is expected to change only if its size stands before it and the version is at least
// 500. Otherwise both script and size stay as stored, even though 999999 is not the true size.
TEST_F(Upgrade, ATitleScriptIsRewrittenOnlyAfterItsSizeAndSinceVersion500) {
    const Text stored = Script({u"picture /old/a.png"});
    const Text moved = Script({u"picture " + host.sandbox.Path("moved/a.png")});
    const std::string size = ParamXml(kScriptSize, "999999");
    // A rewritten script is counted with its closing zero at 2 bytes a character, hence 2 * (size
    // + 1). The refused script becomes empty and leaves just that zero: 2 * (0 + 1) = 2.
    const struct {
        const char* version;
        std::string params;
        Text script;
        std::size_t size;
    } cases[] = {
        {"0500", size + ScriptParamXml(stored), moved, 2 * (moved.size() + 1)},
        {"0500", size + ScriptParamXml(Script({u"refuse"})), {}, 2},
        {"0500", ScriptParamXml(stored) + size, stored, 999999},
        {"0300", size + ScriptParamXml(stored), stored, 999999},
    };
    for (const auto& [version, params, script, bytes] : cases) {
        // A particle gets the same parameters as the title, which is why two equal values are
        // expected below.
        const std::string particles = OldTrackXml("PIP", 1, OldEffectXml("particle", 0, kSecond, params));
        const TextResult converted =
            host.Convert(ProjectXml{.version = version, .tracks = OldGroupsXml(TitlesXml(params) + particles)});
        EXPECT_EQ(ValuesOf(converted, kScript), Values(2, ToUtf8(script))) << params;
        EXPECT_EQ(ValuesOf(converted, kScriptSize), Values(2, std::to_string(bytes))) << params;
    }

    // Without the template module, the parameters of the first case, which were rewritten above,
    // keep their script.
    modules.MakeAbsent(kTemplateModule);
    host.Restart();
    const ProjectXml project{.version = "0500", .tracks = OldGroupsXml(TitlesXml(cases[0].params))};
    EXPECT_THAT(ValuesOf(host.Convert(&CORVIMgr::FixUpProjectXml, project), kScript),
                ElementsAre(ToUtf8(stored)));
}

// The picture exists neither at its stored path nor in the base folder, so the host is asked and
// its answer goes into the script.
TEST_F(Upgrade, AReloadAsksForTheMissingPicturesOfTitlesAndParticles) {
    const Text found = host.sandbox.Write("found/a.png");
    host.On(HostCallback_LocateFile,
            [&](void*, void*) { return host->AnswerLocateRequest(Locate_UsePath, found.c_str()) == S_OK; });
    const std::string params =
        ParamXml(kScriptSize, "999999") + ScriptParamXml(Script({u"picture /old/a.png"}));
    const std::string particles = OldTrackXml("PIP", 1, OldEffectXml("particle", 0, kSecond, params));

    const TextResult converted =
        host.Convert(&CORVIMgr::ReloadProjectFromXml,
                     ProjectXml{.version = "0700", .tracks = OldGroupsXml(TitlesXml(params) + particles)});

    EXPECT_EQ(ValuesOf(converted, kScript), Values(2, ToUtf8(Script({u"picture " + found}))));
    // The same path appears twice: the answer for the title is not reused for the particle.
    EXPECT_THAT(host.TextsOf(HostCallback_LocateFile), ElementsAre("/old/a.png", "/old/a.png"));
}

// A project in which two clips share one template. The picture of the template exists at its
// stored path, while the slide of the clips does not, so the two have to be treated differently.
// The members build on one another and must stay in this order.
class TemplateUpgrade : public Upgrade {
protected:
    const Text picture = host.sandbox.Write("old/a.png");
    // The slide's path stands both in its entry and in the script, and the two have to change
    // together. The size is stored before the script and is far too large.
    const std::string clip = ClipWith(0, ParamXml(kEntryFile, "/gone/s.jpg") + ParamXml(kSlidesSize, "999999") +
                                             ParamXml(kSlides, SlidesHex(u"/gone/s.jpg")));
    const ProjectXml project{.version = "0700",
                             .library = TemplateObjectXml(0, Script({u"picture " + picture})),
                             .tracks = OldGroupsXml(MainVideoXml(0, clip, clip))};
};

TEST_F(TemplateUpgrade, TheSlidesMoveWithTheProject) {
    // The slide is waiting in the base folder, so it can be found without asking the host.
    const Text slide = host.sandbox.Write("moved/s.jpg");
    const TextResult converted = host.Convert(project);

    EXPECT_EQ(ValuesOf(converted, kEntryFile), Values(2, Moved("s.jpg")));
    EXPECT_EQ(ValuesOf(converted, kSlides), Values(2, SlidesHex(slide)));
    // The size of 999999 is replaced by the number of bytes, which is half the number of hex
    // digits.
    EXPECT_EQ(ValuesOf(converted, kSlidesSize), Values(2, std::to_string(SlidesHex(slide).size() / 2)));
    // The template's script is an attribute of its library object and not a parameter, so it is
    // searched for in the text.
    EXPECT_THAT(converted.text, testing::HasSubstr("picture " + Moved("a.png")));
}

// The picture belongs to the shared template and is handed over once. The slide belongs to the
// clips and is handed over for each of them.
TEST_F(TemplateUpgrade, ASharedTemplateIsPackedOnce) {
    const TextResult converted = host.Convert(project, /*pack=*/true);

    EXPECT_THAT(host.TextsOf(HostCallback_RelinkFile), ElementsAre(ToUtf8(picture)));
    EXPECT_THAT(host.TextsOf(HostCallback_RelinkMediaFile), ElementsAre("/gone/s.jpg", "/gone/s.jpg"));
    EXPECT_EQ(ValuesOf(converted, kEntryFile), Values(2, "s.jpg"));
    // In a package the entry is cut down to the file name, but the script of the slides keeps the
    // stored path.
    EXPECT_EQ(ValuesOf(converted, kSlides), Values(2, SlidesHex(u"/gone/s.jpg")));
}

// Here the base folder has no s.jpg, so the file depends on the host's answer, which must reach
// the entry and the script alike.
TEST_F(TemplateUpgrade, TheSlidesFollowTheFileThatTheHostFinds) {
    const Text found = host.sandbox.Write("found/s.jpg");
    host.On(HostCallback_LocateFile,
            [&](void*, void*) { return host->AnswerLocateRequest(Locate_UsePath, found.c_str()) == S_OK; });

    // The same fixture project serves all three ways to convert, and each must give the same
    // result.
    for (const auto convert :
         {&CORVIMgr::ReloadProjectFromXml, &CORVIMgr::FixUpProjectXml, &CORVIMgr::RelocateProjectXml}) {
        const TextResult converted = host.Convert(convert, project);
        EXPECT_EQ(ValuesOf(converted, kEntryFile), Values(2, ToUtf8(found)));
        EXPECT_EQ(ValuesOf(converted, kSlides), Values(2, SlidesHex(found)));
    }
}

}  // namespace
}  // namespace orvi::test
