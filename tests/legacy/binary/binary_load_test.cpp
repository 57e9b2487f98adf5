// A binary project as a file: its information and library, its temporary files, and damage.
#include "legacy/binary/binary_fixture.h"

namespace orvi::test {
namespace {

using testing::ElementsAre;

class BinaryLoad : public BinaryFixture {
protected:
    // The folder itself may remain; only an entry inside it counts as left over.
    bool LeftTemporaryFiles() const {
        return exists(host.sandbox.Native("data")) && !std::filesystem::is_empty(host.sandbox.Native("data"));
    }

    std::string OneScene() const { return LibraryChunk({film}) + SceneChunk(film, 0, kSecond); }
};

TEST_F(BinaryLoad, ReportsItsInformationAndLibraryBeforeAnyClip) {
    // The author has 300 characters for a field that keeps 259, so the expected text is the cut
    // one. Chunk 12 shows up in none of the fields checked below.
    const std::string information = WideChunk(10, u"Café") + WideChunk(8, Text(300, u'a')) +
                                    WideChunk(7, u"Class") + WideChunk(12, u"unused") + WideChunk(9, u"Firm") +
                                    WideChunk(11, u"sea");
    const std::string scene = WideChunk(0x6201, u"Dawn") + NumberChunk(0x6202, kSecond) +
                              NumberChunk(0x6203, 2 * kSecond) + NumberChunk(0x6204, 1);
    // The first entry opens with an empty path and has the song only as a second one. The host
    // hears of a single medium, the film, so neither that entry nor the unknown chunk 0x6F00 may
    // be announced or stop the reading of the entry behind them.
    const std::string library = ChunkOf(0x6100, WideChunk(0x6101, {}) + WideChunk(0x6101, song)) +
                                ChunkOf(0x6F00, "?") +
                                ChunkOf(0x6100, WideChunk(0x6101, film) + ChunkOf(0x6200, scene));
    host.On(HostCallback_MediaSource, [](void*, void*) { return 0; });
    // The file holds its parts in the reverse of the order expected below: clips, then library,
    // then information. The import therefore can't simply report chunks as it meets them.
    ASSERT_EQ(Load(SceneChunk(film, 0, kSecond) + ChunkOf(0x6000, library) + ChunkOf(0, information)), S_OK);

    EXPECT_THAT(host.Codes(),
                ElementsAre(HostCallback_LegacyProject, HostCallback_ProjectInformation,
                            HostCallback_ProjectRead, HostCallback_MediaSource, HostCallback_MediaCheckDone,
                            HostCallback_LocateFile, HostCallback_LocateFile));
    const ORVI_PROJECT_INFO& info = host.reports.information.value();
    EXPECT_EQ(ReadField(info.szProject), u"Café");
    EXPECT_EQ(ReadField(info.szAuthor), Text(259, u'a'));
    EXPECT_EQ(Concat(info.szClass, info.szCompany, info.szKeyword), u"ClassFirmsea");
    EXPECT_EQ(std::pair(info.dwAspectRatioX, info.dwAspectRatioY), std::pair(4U, 3U));
    EXPECT_EQ(std::tuple(info.nReserved, info.reserved3[0], info.reserved3[1]), std::tuple(0, 0.0, 0.0));
    // Only the shape is checked. The dots let the first place of each pair be a blank as well as a
    // digit, so a month may read " 7" or "07".
    EXPECT_THAT(ToUtf8(info.szCreateDate),
                testing::MatchesRegex("2[0-9]{3}/.[0-9]/.[0-9]\t.[0-9]:.[0-9]:.[0-9]"));

    const ReportedMedium& medium = host.reports.media.at(0);
    EXPECT_EQ(ReadField(medium.entry.szPath), film);
    EXPECT_EQ(ReadField(medium.entry.szDisplayName), u"film.mp4");
    ASSERT_EQ(medium.scenes.size(), 1U);
    EXPECT_EQ(ReadField(medium.scenes[0].szName), u"Dawn");
    EXPECT_EQ(std::tuple(medium.scenes[0].cnsStart, medium.scenes[0].cnsStop, medium.scenes[0].bPreCut),
              std::tuple(kSecond, 2 * kSecond, 1U));
}

TEST_F(BinaryLoad, NeitherSteersNorIsSteeredByOtherLoads) {
    // A load of another project type comes first, so that a mode it left behind would show in the
    // binary load that follows.
    ASSERT_EQ(host.LoadFile(host.sandbox.Write("library.xml", R"(<PROJECT VERSION="1600" PROJECT_TYPE="2"/>)")),
              S_OK);
    ASSERT_EQ(Load(OneScene()), S_OK);
    EXPECT_THAT(ClipsOn(kMainVideo), ElementsAre(Placed{"film.mp4", 0, 1, 0, 1}));

    const ProjectXml xml{.library = VideoObjectXml(0, film),
                         .tracks = TrackXml(kVideoTrack, ClipXml("VIDEO", 0, 0, 2 * kSecond))};
    ASSERT_EQ(host.LoadFile(host.sandbox.Write("new.xml", xml)), S_OK);
    // The XML project has one track, so a count of 1 proves that the tracks of the binary load are
    // gone and not merely emptied.
    EXPECT_EQ(host.engine.timelines[0].tracks.size(), 1U);
    EXPECT_THAT(ClipsOn(kMainVideo), ElementsAre(Placed{"film.mp4", 0, 2, 0, 2}));
}

TEST_F(BinaryLoad, TemporaryFilesAreItsOwnAndGoOnEveryRoad) {
    const Text path = host.sandbox.Write("old.prj", BinaryProject(OneScene()));
    // Both of these entry points import the file too, and the check after them covers what either
    // leaves behind.
    EXPECT_EQ(host->LoadProjectToTimeline(path.c_str(), 0), S_OK);
    EXPECT_EQ(host->LoadKeyframeSetting(path.c_str(), 0), S_OK);
    EXPECT_FALSE(LeftTemporaryFiles());

    // Someone has put a link where the folder would go.
    host.sandbox.Write("victim/SBLib.tmp", "precious");
    // The link can only be made if the data folder exists by now. An import that wrote through it,
    // or cleared the folder it leads to, would destroy the file in victim.
    std::filesystem::create_directory_symlink(host.sandbox.Native("victim"),
                                              host.sandbox.Native("data/orvi-import"));
    EXPECT_EQ(host.LoadFile(path), S_OK);
    EXPECT_EQ(ClipsOn(kMainVideo).size(), 1U);
    EXPECT_EQ(host.sandbox.Read("victim/SBLib.tmp"), "precious");
}

TEST_F(BinaryLoad, FailsWithoutItsTemporaryFiles) {
    // The folder disappears in the middle of the import, after the information has been reported
    // and before any clip is built.
    host.On(HostCallback_ProjectRead,
            [&](void*, void*) { return remove_all(host.sandbox.Native("data")) != 0; });
    EXPECT_EQ(Load(OneScene()), E_FAIL);
    EXPECT_EQ(host.engine.mode, 1U);

    // A plain file can take this name only because the folder is gone after the load above. It
    // keeps a folder from being created at that path.
    host.sandbox.Write("data", "a file in the folder's place");
    EXPECT_EQ(Load(OneScene()), E_FAIL);
}

TEST_F(BinaryLoad, AFileCutAnywhereLoadsWhatIsLeft) {
    const AudioChunk sound{song, 0, kSecond, 0, kSecond};
    // The second scene nests a sound, a speed and an effect, so that cuts also fall inside chunks
    // within chunks.
    const std::string chunks =
        ChunkOf(0, WideChunk(10, u"Title")) + OneScene() +
        SceneChunk(film, 0, kSecond, sound.AsAddedSound() + SpeedChunk(2) + EffectChunk(500, 1)) +
        sound.AsClip();
    std::size_t scenes = 0;
    // Runs from no chunks at all to the whole text, both included. The cut is made before
    // BinaryProject wraps the chunks, so what it adds around them stays whole.
    for (std::size_t size = 0; size <= chunks.size(); ++size) {
        ASSERT_EQ(Load(chunks.substr(0, size)), S_OK) << size;
        ASSERT_FALSE(LeftTemporaryFiles()) << size;
        // The exchange yields the count of the previous, shorter cut and stores the new one. A
        // byte more may add a clip but never lose one: the count goes from 0 by way of 1 to the 2
        // checked after the loop.
        ASSERT_LE(std::exchange(scenes, ClipsOn(kMainVideo).size()), ClipsOn(kMainVideo).size()) << size;
    }
    EXPECT_EQ(scenes, 2U);
}

}  // namespace
}  // namespace orvi::test
