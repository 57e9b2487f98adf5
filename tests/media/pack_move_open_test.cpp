// A project with every kind of file reference is packed, moved, fixed up and loaded.
#include <algorithm>
#include <filesystem>
#include <set>

#include <gmock/gmock.h>

#include "media/clip_pieces.h"

namespace orvi::test {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;

// The clip builders write their files through Original, which notes each name, and return the XML
// that refers to them. Pack runs the packing conversion and notes what the callbacks were handed,
// so a reference that packing overlooks shows as a difference between the two sets.
class PackMoveOpen : public testing::Test {
protected:
    /// A file of the project before it is packed. Every one of them has to arrive.
    Text Original(const std::string& relative, std::string_view content = "x") {
        // Only the bare name is noted. Two originals with the same name in different folders would
        // count as one and could hide a loss, so the names have to stay unique.
        originals.insert(fs::path(relative).filename());
        return host.sandbox.Write("home/" + relative, content);
    }

    Text Moved(const std::string& relative) const { return host.sandbox.Path("Moved/" + relative); }
    std::string MovedUtf8(const std::string& relative) const { return ToUtf8(Moved(relative)); }

    std::string FilmClip() {
        // Film.mp4 and, in MotionClip, frame1.png are only named by path; Project writes both
        // files when it builds the library.
        const std::string userData =
            PathParamXml(kOriginalFile, host.sandbox.Path("home/Film.mp4")) +
            PathParamXml(kHistoryFile, Original("edits/history.db")) +
            PathParamXml("ORVI_VIDEO_USERDATA_SWTORI_FILE", Original("edits/film.raw")) +
            PathParamXml("ORVI_VIDEO_USERDATA_KWTPRJ_PATH", Original("edits/film.kwt"));
        const Bytes pip = ScriptBytes({u"main " + Original("border.png"), u"second " + Original("shape.png")});
        const std::string lut =
            ElementXml("LutPath", R"(TYPE="STRING")" + AttributeXml("VALUE", Original("warm.cube")));
        return ClipXml("VIDEO", 0, 0, kSecond,
                       AttributeXml("REFVIDEOPATH", Original("reference.mp4")) + BufferXml("PIPPARAM", pip),
                       ExtraDataXml(userData) + ElementXml("ATTRIBUTES", "", lut) +
                           MaskTransitionXml(Original("star.png")));
    }

    // The prepared copy has another name than the library's photo.jpg, so it is a file of its own
    // that must travel too.
    std::string PhotoClip() {
        return ClipXml("VIDEO", 1, kSecond, 2 * kSecond, "",
                       ExtraDataXml(PathParamXml(kOriginalFile, Original("work/photo_Clean.jpg"))));
    }

    // The script holds bare frame names, and no full path in the project leads to frame2.png. It
    // arrives only if packing resolves the name against the folder of the motion picture.
    std::string MotionClip() {
        Original("set/motion/frame2.png");
        return ClipXml(
            "VIDEO", 2, 2 * kSecond, 3 * kSecond,
            R"(ISMOTIONPIC="1")" +
                BufferXml("PIPPARAM", ScriptBytes({u"frame frame1.png", u"frame frame2.png"})),
            ExtraDataXml(PathParamXml(kOriginalFile, host.sandbox.Path("home/set/motion/frame1.png"))));
    }

    // The source clip sits inside the collage's extended property, not on the track, so inner.db
    // is reached only by descending into it. The outer clip refers to the colour object 5, which
    // has no file.
    std::string CollageClip() {
        const std::string source =
            ClipXml("VIDEO", 3, 0, kSecond, "", ExtraDataXml(PathParamXml(kHistoryFile, Original("inner.db"))));
        const std::string members =
            ParamXml("SourceCount", "1", "UNSIGNED_INT") + ElementXml("PARAMS", R"(NAME="Source")", source);
        return ClipXml("VIDEO", 5, 3 * kSecond, 4 * kSecond, "",
                       ElementXml("EXTEND_PROPERTY", R"(NAME="VideoCollage")", members));
    }

    // glow.png and smoke.png lie below home/set, the search folder that Pack announces, and keep
    // their subfolders in the package. spark.png lies outside it and ends up at the top.
    std::string TitleClip() {
        const Bytes script =
            ScriptBytes({u"picture " + Original("logo.png"), u"file " + Original("texture.png"),
                         u"listed-ex " + Original("spark.png"), u"listed " + Original("set/titles/glow.png"),
                         u"listed " + Original("set/other/smoke.png")});
        return TemplateClipXml(kTitleType, script, "", 4 * kSecond);
    }

    // The same slide is named by the entry file and by the slide show script. Both references must
    // be rewritten, though the file counts once.
    std::string StyleClip() {
        const Text slide = Original("slide.jpg");
        const Bytes script =
            ScriptBytes({u"resource " + Original("style.res"), u"listed " + Original("backdrop.png")});
        return TemplateClipXml(
            kStyleType, script,
            ExtraDataXml(PathParamXml(kEntryFile, slide) + SlideShowXml(ScriptBytes({u"slide " + slide}))),
            5 * kSecond);
    }

    // Some files are named by nothing in the project: Script.xml, and the two description files
    // that share a stem with their neighbours, as scene_desc.xml does with scene.fbx. skin.png is
    // named only inside the model file, so packing has to read that as well.
    std::string Template3D() {
        const Text model = Original("theme/scene.fbx", ScriptFile({u"file " + Original("theme/skin.png")}));
        Original("theme/scene_desc.xml");
        Original(
            "theme/Script.xml",
            ScriptFile({u"version 3.0", u"item " + Original("theme/icon.png"), u"first " + model,
                        u"optional " + Original("theme/preview.png"), u"entry " + Original("theme/left.png"),
                        u"entry " + Original("theme/right.png"), u"second " + Original("theme/prop.bin")}));
        Original("theme/prop_desc.xml");
        const std::string files = AttributeXml("FILENAME", model) +
                                  AttributeXml("PRERENDERFILENAME", Original("render.mp4")) +
                                  AttributeXml("PRERENDERMASKFILENAME", Original("render_mask.mp4"));
        const std::string background = ElementXml("FILE", AttributeXml("NAME", Original("sky.mp4")));
        return ElementXml("_3DTEMPLATE", "",
                          ElementXml("CLIP", files, ElementXml("BACKGROUNDVIDEO", "", background)));
    }

    // Clips refer to library objects by number: film 0, photo 1, motion picture 2, the collage's
    // inner clip 3, song 4. The order in which the clips are joined fixes the indices 0 to 5 that
    // the test uses in its paths.
    std::string Project() {
        return ProjectXml{
            .library = VideoObjectXml(0, Original("Film.mp4")) + ImageObjectXml(1, Original("photo.jpg")) +
                       ImageObjectXml(2, Original("set/motion/frame1.png"), R"(PACKSUBFOLDER="set\motion")") +
                       VideoObjectXml(3, Original("tv.ts") + u"|0001") +
                       AudioObjectXml(4, Original("song.mp3")) + ColorObjectXml(5, 0),
            .tracks = TrackXml(kVideoTrack, FilmClip() + PhotoClip() + MotionClip() + CollageClip() +
                                                TitleClip() + StyleClip()) +
                      TrackXml(kAudioTrack, ClipXml("AUDIO", 4, 0, kSecond)) + Template3D()}
            .ToString();
    }

    /// Copies each file that it is handed into the announced folder of "pack", and answers with that place.
    std::string Pack(const std::string& project) {
        // Serves both relink questions. The target depends on the folder announced last, so an
        // announcement has to precede the files that belong to it.
        const auto collect = [this](void* path, void*) {
            const fs::path source(static_cast<char16_t*>(path));
            const fs::path relative = subFolder / source.filename();
            fs::create_directories(host.sandbox.Native("pack") / subFolder);
            // A file can be handed over more than once, for example for a clip and for its library
            // object; without skip_existing the second copy would throw.
            fs::copy_file(source, host.sandbox.Native("pack") / relative, fs::copy_options::skip_existing);
            packed.insert(source.filename());
            // The answer is relative to the package, such as "set/motion/frame1.png". Returning
            // true tells the manager that the file was accepted.
            return host->SetRelinkedPath(relative.u16string().c_str()) == S_OK;
        };
        host.On(HostCallback_RelinkFile, collect);
        host.On(HostCallback_RelinkMediaFile, collect);
        host.On(HostCallback_CollectFolder, [this](void* name, void*) {
            Text folder(ViewOf(static_cast<char16_t*>(name)));
            // The project stores "set\motion", and a backslash is no separator for std::filesystem
            // on POSIX systems. An empty name leads back to the top of the package.
            std::ranges::replace(folder, u'\\', u'/');
            subFolder = folder;
            return 0U;
        });

        const Text indexed = host.sandbox.Path("home/set");
        const char16_t* folders[] = {indexed.c_str()};
        host->SetSearchFolders(folders, 1);
        const TextResult result = host.Convert(project, true);
        // The list points into local variables, so it is withdrawn before they go out of scope.
        host->SetSearchFolders(nullptr, 0);
        EXPECT_EQ(result.result, S_OK);
        return result.text;
    }

    TestHost host;
    std::set<std::string> originals;
    std::set<std::string> packed;
    fs::path subFolder;
};

TEST_F(PackMoveOpen, NothingIsMissing) {
    const std::string package = Pack(Project());
    EXPECT_EQ(packed, originals);

    fs::rename(host.sandbox.Native("pack"), host.sandbox.Native("Moved"));
    // With the old folder gone, a path that still leads there cannot pass the existence checks
    // below.
    fs::remove_all(host.sandbox.Native("home"));
    host.Restart();
    // Forgets the calls made while packing, so that the expectations below speak of the fix-up
    // alone.
    host.reports = {};
    host->SetBaseFolder(Moved("").c_str());
    const TextResult fixedUp = host.Convert(&CORVIMgr::FixUpProjectXml, package);
    ASSERT_EQ(fixedUp.result, S_OK);
    // Each file has to be found from the base folder alone, without a question to the host.
    EXPECT_THAT(host.TextsOf(HostCallback_LocateFile), IsEmpty());
    EXPECT_THAT(host.TextsOf(HostCallback_MediaSource), IsEmpty());
    // Six clips on the video track and one on the audio track; the collage's inner clip and the
    // template's CLIP do not add to the count.
    EXPECT_EQ(host.Count(HostCallback_ClipFixUp), 7U);

    const SavedXml xml = fixedUp.Xml();
    const auto clip = [](int index) { return "TITLE/TIMELINE/TRACK[0]/CLIP[" + std::to_string(index) + "]"; };
    const std::string scene = "TITLE/TIMELINE/_3DTEMPLATE/CLIP";
    // The right side is relative to the new folder. Files land at its top, except the prepared
    // photo, which moves from work to MaterialCache, and the motion picture, which keeps its
    // PACKSUBFOLDER.
    const std::pair<std::string, std::string> paths[] = {
        {ValueOf(clip(0), kOriginalFile), "Film.mp4"},
        {ValueOf(clip(0), kHistoryFile), "history.db"},
        {ValueOf(clip(0), "ORVI_VIDEO_USERDATA_SWTORI_FILE"), "film.raw"},
        {ValueOf(clip(0), "ORVI_VIDEO_USERDATA_KWTPRJ_PATH"), "film.kwt"},
        {clip(0) + "/@REFVIDEOPATH", "reference.mp4"},
        {clip(0) + "/ATTRIBUTES/LutPath/@VALUE", "warm.cube"},
        {clip(0) + "/TRANSITION/PARAM[4]/LINEAR/@VALUE", "star.png"},
        {ValueOf(clip(1), kOriginalFile), "MaterialCache/photo_Clean.jpg"},
        {ValueOf(clip(2), kOriginalFile), "set/motion/frame1.png"},
        {ValueOf(clip(3) + "/EXTEND_PROPERTY/PARAMS/CLIP", kHistoryFile), "inner.db"},
        {ValueOf(clip(5), kEntryFile), "slide.jpg"},
        {scene + "/@FILENAME", "scene.fbx"},
        {scene + "/@PRERENDERFILENAME", "render.mp4"},
        {scene + "/@PRERENDERMASKFILENAME", "render_mask.mp4"},
        {scene + "/BACKGROUNDVIDEO/FILE/@NAME", "sky.mp4"},
    };
    for (const auto& [place, file] : paths) {
        EXPECT_EQ(xml.Value(place), MovedUtf8(file)) << place;
        EXPECT_TRUE(fs::exists(MovedUtf8(file))) << file;
    }
    // Full paths inside the scripts are rewritten as well. The motion script keeps its bare frame
    // names and gains a frame-folder line that says where they now are.
    const std::pair<std::string, Text> scripts[] = {
        {clip(0) + "/@PIPPARAM", Script({u"main " + Moved("border.png"), u"second " + Moved("shape.png")})},
        {clip(2) + "/@PIPPARAM",
         Script({u"frame frame1.png", u"frame frame2.png", u"frame-folder " + Moved("set/motion")})},
        {clip(4) + "/@SCRIPTBUFFER",
         Script({u"picture " + Moved("logo.png"), u"file " + Moved("texture.png"),
                 u"listed-ex " + Moved("spark.png"), u"listed " + Moved("set/titles/glow.png"),
                 u"listed " + Moved("set/other/smoke.png")})},
        {clip(5) + "/@SCRIPTBUFFER",
         Script({u"resource " + Moved("style.res"), u"listed " + Moved("backdrop.png")})},
        {ValueOf(clip(5), kSlideShow), Script({u"slide " + Moved("slide.jpg")})},
    };
    for (const auto& [place, script] : scripts) {
        EXPECT_EQ(ToUtf8(ScriptOf(xml.Value(place))), ToUtf8(script)) << place;
    }

    host.Restart();
    // Cleared again, since the sources listed below must come from loading and not from the
    // fix-up.
    host.reports = {};
    ASSERT_EQ(host.LoadText(fixedUp.text), S_OK);
    EXPECT_THAT(host.TextsOf(HostCallback_MediaMissing), IsEmpty());
    // The recording keeps its title suffix. backdrop.png is the one source without a library
    // object; the style clip's script names it.
    EXPECT_THAT(
        host.TextsOf(HostCallback_MediaSource),
        ElementsAre(MovedUtf8("Film.mp4"), MovedUtf8("tv.ts|0001"), MovedUtf8("photo.jpg"),
                    MovedUtf8("set/motion/frame1.png"), MovedUtf8("backdrop.png"), MovedUtf8("song.mp3")));
    EXPECT_EQ(host.engine.TrackAt(0).clips.size(), 6U);
    EXPECT_EQ(ViewOf(host.engine.ClipAt(0, 0).Info().video.pwszFileName), Moved("Film.mp4"));
    EXPECT_EQ(ViewOf(host.engine.ClipAt(1, 0).Info().audio.pwszFileName), Moved("song.mp3"));
}

}  // namespace
}  // namespace orvi::test
