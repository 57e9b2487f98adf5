/*
 * Reads the old and the current form of a project file into the fixture's shared state, then
 * checks both the text written back from it and single fields of the model. The parameterised
 * suite compares whole files after bringing both sides to one layout, so it fits either form. The
 * Model tests read one named file each and look at what the read left in the project, the host
 * data, the counters and the used media. A read has to come first in each of them, because the
 * later checks and Written() work on that state.
 */
#include <regex>

#include "document_fixture.h"

namespace orvi::test {
namespace {

using ::testing::ElementsAre;
using ::testing::FieldsAre;
using ::testing::HasSubstr;

/// A document with one tag on each line and no other layout.
std::string OneTagPerLine(std::string xml) {
    // Joins attributes that were spread over lines, so `a="1"`, a line break, spaces and `b="2"`
    // become one line with a single space between them.
    xml = std::regex_replace(xml, std::regex(R"("\n\s+)"), "\" ");
    // White space between two tags counts as layout and becomes one line break. An element that
    // holds only spaces therefore compares equal to an empty one.
    xml = std::regex_replace(xml, std::regex(R"(>\s*<)"), ">\n<");
    // Drops what follows the last tag, such as a final line break. Without any `>` the npos from
    // rfind wraps to 0 when 1 is added, and the result is empty.
    return xml.substr(0, xml.rfind('>') + 1);
}

class RoundTrip : public DocumentTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(RoundTrip, EveryElementAndAttributeComesBackInItsOrderAndForm) {
    const std::string fixture = Fixture(GetParam());
    ASSERT_EQ(ReadFile(fixture), FileReadResult::Read);
    EXPECT_EQ(OneTagPerLine(Written()), OneTagPerLine(fixture));

    // The same text has to come out again after the document is started anew with the version that
    // the read left in the traits.
    StartDocument(state, state.traits.version);
    EXPECT_EQ(OneTagPerLine(Written()), OneTagPerLine(fixture));
}

TEST_P(RoundTrip, AFileCutAtAnyByteIsRefused) {
    const std::string fixture = Fixture(GetParam());
    // The last size is the position of the final `>`, so the longest cut lacks just that
    // character. For `<a></a>` the sizes run from 0 to 6. All cuts are read into the same state,
    // one after another.
    for (std::size_t size = 0; size <= fixture.rfind('>'); ++size) {
        ASSERT_EQ(ReadProjectBytes(state, host, u"", fixture.substr(0, size)), FileReadResult::Failed) << size;
    }
    EXPECT_FALSE(state.document);
}

TEST_P(RoundTrip, DeclaredSizesNeverExceedTheirData) {
    const std::string fixture = Fixture(GetParam());
    const std::regex size(R"(SIZE="\d+")");
    // The reader has to accept sizes far larger than the data, and the written sizes must equal
    // those of the untouched fixture, so the false ones may not be carried through.
    ASSERT_EQ(Read(std::regex_replace(fixture, size, R"(SIZE="2000000000")")), S_OK);
    EXPECT_EQ(OneTagPerLine(Written()), OneTagPerLine(fixture));
}

INSTANTIATE_TEST_SUITE_P(BothForms, RoundTrip, ::testing::Values("old_form.xml", "current_form.xml"));

// A round trip alone would not notice two fields that are swapped in both directions.
using Model = DocumentTest;

TEST_F(Model, HoldsTheInformationAndTheLibrary) {
    ASSERT_EQ(Read(Fixture("current_form.xml")), S_OK);

    const ORVI_PROJECT_INFO& info = state.project.m_info;
    EXPECT_EQ(ReadField(info.szProject), u"Été 夏 🎬");
    EXPECT_EQ(ReadField(info.szAuthor), u"Ann");
    EXPECT_EQ(ReadField(info.szDescription), u"Two\nlines & more");
    EXPECT_EQ(ReadField(info.szClass), u"Family");
    EXPECT_EQ(ReadField(info.szCompany), u"None");
    EXPECT_EQ(ReadField(info.szKeyword), u"sea");
    EXPECT_EQ(info.projectId, MakeGuid("ACFC585C-D304-4702-8161-28C79478DA0D"));
    EXPECT_THAT(state.traits.aspect, FieldsAre(21, 9));
    EXPECT_THAT(state.hostData.m_authoringData, ElementsAre(0x0A, 0x1B, 0xFF));

    const MediaLibrary& library = state.project.m_library;
    const CORVIVideoObject& video = library.m_videos[0];
    EXPECT_TRUE(video.m_bEnabled);
    // The values differ from one another, so two exchanged fields would show.
    EXPECT_THAT((std::vector{video.m_dwMediaType, video.m_dwMediaSubType, video.m_dwVideoSubType,
                             video.m_dwAudioSubType}),
                ElementsAre(kUnknownMediaType, 2, 3, 4));
    // 36'000'000'000 does not fit in 32 bits, so a time cut short on the way would be noticed.
    EXPECT_THAT(video.m_scenes[0], FieldsAre(0, TextView(u"Arrival"), 5, 36'000'000'000, true));
    EXPECT_FALSE(library.m_audios[0].m_bEnabled);
    // The spaces around the script belong to its value and must survive the read.
    EXPECT_EQ(library.m_templates[0].m_szScript, u" <script/> ");
}

TEST_F(Model, HoldsTheTitle) {
    ASSERT_EQ(Read(Fixture("current_form.xml")), S_OK);

    const ORVI_TIMELINE_EX& timeline = state.project.m_title.m_timelines.at(0);
    EXPECT_EQ(timeline.m_videoCache.m_szPath, u"video.tmp");
    EXPECT_EQ(timeline.m_audioCache.m_szPath, u"a.tmp");
    const ORVI_3DTEMPLATE_CLIP& scene = timeline.m_3dTemplateClips.at(0);
    EXPECT_THAT((std::vector{scene.m_cnsStart, scene.m_cnsStop, scene.m_cnsMediaStart, scene.m_cnsMediaStop}),
                ElementsAre(2, 3, 4, 5));
    EXPECT_THAT(scene.m_backgroundFiles, ElementsAre(FieldsAre(TextView(u"sky.mp4"), 14, 12, 13, true)));

    EXPECT_THAT(state.hostData.m_playlistPoints.at(1), FieldsAre(3, 4, PlaylistPoint_Chapter, 1, 5));
    // Each buffer holds one byte equal to its own kind, which shows when two buffers are mixed up.
    for (const InfoBufferKind kind :
         {InfoBuffer_GroupLink, InfoBuffer_Track, InfoBuffer_RulerMarker, InfoBuffer_MarkerGroup}) {
        EXPECT_THAT(state.hostData.InfoBuffer(kind), ElementsAre(kind));
    }
    EXPECT_THAT(state.counters, FieldsAre(2, 7, 0));
    EXPECT_THAT(state.usedMedia.Paths(),
                ElementsAre(Text(u"C:\\media\\trip.ts|0002"), Text(u"/media/song.mp3")));
}

TEST_F(Model, AnOldTimelineRegistersItsTracksAndMedia) {
    ASSERT_EQ(Read(Fixture("old_form.xml")), S_OK);

    ASSERT_EQ(state.registries.size(), 2);
    // The entry with the role None keeps its place between its neighbours, and the order of the
    // entries is part of the check.
    EXPECT_THAT(state.registries[0].Entries(),
                ElementsAre(FieldsAre(-1, 0, 1, TrackRole::MainVideoA), FieldsAre(-1, 2, 2, TrackRole::Audio),
                            FieldsAre(-1, 0xFFFFFFFF, -1, TrackRole::None),
                            FieldsAre(-1, 12, 3, TrackRole::EffectDummy)));
    EXPECT_TRUE(state.registries[1].Entries().empty());
    EXPECT_EQ(state.counters.clips, 2);
    EXPECT_THAT(state.usedMedia.Paths(), ElementsAre(Text(u"C:\\media\\beach.jpg")));

    const ORVI_COMPOSITE& outer = state.project.m_title.m_oldTimelines.at(0).m_groups.at(0).m_composites.at(0);
    const ORVI_CLIP& clip = outer.m_composites.at(0).m_tracks.at(0).m_clips.at(0);
    EXPECT_THAT((std::vector{clip.m_cnsStart, clip.m_cnsStop, clip.m_cnsSceneStart, clip.m_cnsSceneStop,
                             clip.m_cnsMediaStart, clip.m_cnsMediaStop}),
                ElementsAre(10, 30'000'000'000, 12, 13, 14, 15));
}

TEST_F(Model, APackedProjectNamesItsFilesWithoutFolders) {
    ASSERT_EQ(Read(Fixture("current_form.xml")), S_OK);
    // The flag is set after the read, so it can affect only the writing.
    state.traits.packed = 1;
    const std::string text = Written();
    EXPECT_THAT(text, HasSubstr(R"(PACKPROJECT="TRUE")"));
    // Only the folder goes: `C:\media\trip.ts|0002` keeps the part behind the bar.
    EXPECT_THAT(text, HasSubstr(R"(SRC="trip.ts|0002")"));
    EXPECT_THAT(text, HasSubstr(R"(SRC="song.mp3")"));
    // This source and the .sds file below are still written with their full paths, although the
    // project is packed.
    EXPECT_THAT(text, HasSubstr(R"(SRC="ORVI://FakeImage//blank.png")"));
    EXPECT_THAT(text, HasSubstr(R"(SRC="C:\music\tune.sds")"));
}

}  // namespace
}  // namespace orvi::test
