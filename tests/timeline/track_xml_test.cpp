/*
 * Checks reading tracks from timeline XML and writing them back. Most tests go through `Rewrite`,
 * which reads a text, writes it, and demands that a second round gives the same text, so that
 * saving a loaded project settles at once. The expected strings are therefore the writer's normal
 * form, with its attribute order, child order and defaults, not the input. Two tests use a fixture
 * file that is already in that form, which lets them compare it whole and look into the fields
 * behind it.
 */
#include "timeline/track_xml.h"

#include <fstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "xml/tree.h"

namespace orvi {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

/// The fixture without its line breaks and indentation, which is how it is written.
std::string Fixture() {
    // The path is joined at compile time, so `ORVI_FIXTURES` has to be a string literal.
    std::ifstream file(ORVI_FIXTURES "/timeline/tracks.xml");
    std::string text;
    // `std::ws` removes the indentation and any blank lines before each line is read. A line that
    // does not start with '<' continues a tag, so it is joined with one space to keep its
    // attributes apart. Text content that begins a line would get that space too.
    for (std::string line; std::getline(file >> std::ws, line);) {
        text += (line.starts_with('<') ? "" : " ") + line;
    }
    return text;
}

std::string InTrack(int type, const std::string& clips) {
    return "<TIMELINE><TRACK TYPE='" + std::to_string(type) + "'>" + clips + "</TRACK></TIMELINE>";
}

// `attributes` goes into the tag in the order given, which lets a test put a size before or after
// the data it belongs to.
std::string InVideoClip(const std::string& children, const std::string& attributes = "") {
    return InTrack(1, "<CLIP ORVI_CLIP_NAME='ORVI_CLIP_VIDEO' " + attributes + ">" + children + "</CLIP>");
}

// GoogleTest makes a new object for each test, so the noted ids start empty there but pile up over
// all reads within one test.
class TrackXmlTest : public testing::Test {
protected:
    std::vector<Track> Read(const std::string& timeline) {
        const XmlTree tree = XmlTree::ParseBytes(timeline).value();
        // The callback collects each media reference as the reader reports it, so `m_noted` shows
        // the order of the reports as well as their values.
        const TimelineReadContext context{m_names, [this](std::int32_t idRef) { m_noted.push_back(idRef); },
                                          m_budget};
        std::vector<Track> tracks;
        for (const XmlNode element : tree.Root().Children()) {
            // The reader refuses a track by returning nothing, and such a track is simply left out
            // of the result.
            if (std::optional<Track> track = ReadTrackEx(context, element)) {
                tracks.push_back(std::move(*track));
            }
        }
        return tracks;
    }

    static std::string Write(const std::vector<Track>& tracks) {
        std::string text;
        XmlWriter writer([&text](std::string_view piece) { text += piece; });
        writer.Element("TIMELINE", [&] {
            for (const Track& track : tracks) {
                WriteTrackEx(writer, track);
            }
        });
        writer.Finish();
        return text;
    }

    /// Also checks that a second round changes nothing.
    std::string Rewrite(const std::string& timeline) {
        // The first output may differ from the input, since defaults are filled in and long texts
        // are cut. Only the second round has to leave the text alone, so that is what gets
        // compared.
        std::string text = Write(Read(timeline));
        EXPECT_EQ(Write(Read(text)), text);
        return text;
    }

    NamePool m_names;
    LoadBudget m_budget;
    std::vector<std::int32_t> m_noted;
};

TEST_F(TrackXmlTest, EveryElementAndAttributeComesBack) {
    EXPECT_EQ(Write(Read(Fixture())), Fixture());
    // The line above reads the fixture once. A further `Read` or a `Rewrite` before this check
    // would add the same ids again.
    EXPECT_THAT(m_noted, ElementsAre(2, 12, 22, 23, 24, 25, 26, 27));
}

TEST_F(TrackXmlTest, AttributesReachTheirFields) {
    const std::vector<Track> tracks = Read(Fixture());
    // A reference into `tracks`, which is why the result of `Read` is kept in a variable. The
    // indices below rely on the fixture's order: video, virtual cut, template.
    const std::vector<Clip>& clips = CommonPart(tracks.at(0)).m_clips;

    const auto& video = std::get<ORVI_CLIP_Video>(clips.at(0));
    // The stop time of 40'000'000'000 does not fit in 32 bits and the media start is negative, so
    // a narrower or unsigned field on the way would show up here.
    EXPECT_THAT((std::vector{video.m_cnsStart, video.m_cnsStop, video.m_cnsSceneStart, video.m_cnsSceneStop,
                             video.m_cnsMediaStart, video.m_cnsMediaStop}),
                ElementsAre(3, 40'000'000'000, 5, 6, -7, 8));
    EXPECT_THAT((std::vector{video.m_nId, video.m_nPanoVisionMode, video.m_nMarkId, video.m_bMotionPicture,
                             video.m_nUserDataType}),
                ElementsAre(1, 9, 10, 11, 19));
    EXPECT_THAT(video.m_pipParam, ElementsAre(1, 2, 3));
    EXPECT_EQ(video.GetOriginalFileName(), u"D:\\a.mp4");
    // The spaces at both ends, the markup characters and the carriage return have to survive as
    // part of the value.
    EXPECT_EQ(video.m_extraData.at(0).m_params.at(2).m_szValue, u" <script/>\r ");
    EXPECT_EQ(video.m_extraData.at(0).m_groups.at(0).m_params.at(0).m_szValue, u"Fade");
    EXPECT_EQ(video.m_preTransition->m_cnsStop, 18);
    EXPECT_EQ(video.m_postTransition->m_cnsStart, 20);
    const ORVI_EFFECT_EX& effect = video.m_effects.at(0);
    // The valid flag 0 and version 2 differ from the defaults 1 and 3 that a missing attribute
    // gives, so these values must have been read.
    EXPECT_THAT((std::vector{effect.m_nId, effect.m_bValid, effect.m_nPreset, effect.m_nVersion}),
                ElementsAre(13, 0, 16, 2));

    const auto& cut = std::get<ORVI_CLIP_VirtualCut>(clips.at(1));
    // The element type is spelled out because these fields differ in type. As a `Time`, the aspect
    // 0xFFFFFFFF stays a large positive number instead of turning into -1.
    EXPECT_THAT((std::vector<Time>{cut.m_bFadeIn, cut.m_bFadeOut, cut.m_cnsFadeInDuration,
                                   cut.m_cnsFadeOutDuration, cut.m_dwAspectX, cut.m_dwAspectY}),
                ElementsAre(8, 9, 30'000'000'000, 10, 0xFFFFFFFF, 11));
    EXPECT_EQ(ORVI_CLIP_VirtualCut::GetStyleType(cut.m_extraData.at(0)), 2);

    EXPECT_THAT(std::get<ORVI_CLIP_Template>(clips.at(2)).m_script, ElementsAre(2, 3));
    EXPECT_EQ(std::get<ORVI_AudioTRACK>(tracks.at(1)).m_fGain, 0.25F);
}

TEST_F(TrackXmlTest, NamesMatchInAnyCaseAndWhatIsMissingHasItsDefault) {
    // Element and attribute names match in any case, but values do not: mute="true" is written as
    // FALSE. The track's own name gives way to one chosen by its type, comments and unknown
    // elements vanish, and a PARAMS without a name becomes "ParamsDummy". The transition is read
    // first but written last, because the writer has its own child order.
    EXPECT_EQ(
        Rewrite(R"(<T><track type="1" name="My track"><!-- --><other/>
                           <clip orvi_clip_name="orvi_clip_video" mute="true" other="1">
                             <transition transitionname="posttransition"/><effect><param><linear/></param></effect>
                             <extend_property><params id="3"/></extend_property>
                           </clip></track>
                         <track type="2"/>
                         <track type="3"><clip orvi_clip_name="orvi_clip_effect"/></track></T>)"),
        R"(<TIMELINE><TRACK ID="0" NAME="ORVI_VideoTRACK" TYPE="1" TRACKVALID="1">)"
        R"(<CLIP ID="0" IDREF="0" NAME="" ORVI_CLIP_NAME="ORVI_CLIP_VIDEO" START="0" STOP="0" SCENESTART="0" )"
        R"(SCENESTOP="0" MEDIASTART="0" MEDIASTOP="0" MUTE="FALSE" STRETCHMODE="" PANOVISIONMODE="0" )"
        R"(PIPPARAMSIZE="0" PIPPARAM="" USERDATATYPE="13" MARKID="0" ISMOTIONPIC="0" REFVIDEOPATH="">)"
        R"(<EXTEND_PROPERTY ID="0" NAME=""><PARAMS NAME="ParamsDummy"/></EXTEND_PROPERTY>)"
        R"(<EFFECT ID="0" NAME="" GUID="" START="0" STOP="0" MUTE="FALSE" VALID="1" PRESET="0" VERSION="3">)"
        R"(<PARAM NAME="" VALUETYPE="" VALUE=""><LINEAR TIME="0" VALUE="" VALID="1"/></PARAM></EFFECT>)"
        R"(<TRANSITION ID="0" GUID="" START="0" STOP="0" TRANSITIONNAME="posttransition" ADDSTILL="0"/>)"
        R"(</CLIP></TRACK><TRACK ID="0" NAME="ORVI_AudioTRACK" TYPE="2" TRACKVALID="1" FGAIN="0"/>)"
        R"(<TRACK ID="0" NAME="ORVI_EffectTRACK" TYPE="3" TRACKVALID="1"><CLIP ID="0" IDREF="0" NAME="" )"
        R"(ORVI_CLIP_NAME="ORVI_CLIP_EFFECT" START="0" STOP="0" EFFECTVALID="1"/></TRACK></TIMELINE>)");
}

TEST_F(TrackXmlTest, EachKindHasItsTracksAndItsChildren) {
    const std::string all[] = {"CLIP_EXTRA_DATA", "EXTEND_PROPERTY", "ATTRIBUTES", "EFFECT", "TRANSITION"};
    const struct {
        std::string kind;
        // A set of digits rather than a number: "12" stands for track types 1 and 2. The empty
        // string means that no track takes the clip.
        std::string trackTypes;
        std::string children;
    } cases[] = {
        {"VIDEO", "1", "CLIP_EXTRA_DATA EXTEND_PROPERTY ATTRIBUTES EFFECT TRANSITION"},
        {"AUDIO", "2", "CLIP_EXTRA_DATA EXTEND_PROPERTY EFFECT TRANSITION"},
        {"SMARTSOUND", "2", "CLIP_EXTRA_DATA EFFECT"},
        {"VIRTUALCUT", "12", "CLIP_EXTRA_DATA EFFECT TRANSITION"},
        {"TEMPLATE", "1", "CLIP_EXTRA_DATA EFFECT TRANSITION"},
        {"3rdTEMPLATE", "1", "CLIP_EXTRA_DATA EFFECT TRANSITION"},
        {"EFFECT", "3", "EFFECT"},
        {"OTHER", "", ""},
    };
    for (const auto& [kind, trackTypes, children] : cases) {
        std::string clip = "<CLIP ORVI_CLIP_NAME='ORVI_CLIP_" + kind + "'>";
        for (const std::string& child : all) {
            // The name matters only to TRANSITION, which is dropped without a known one. The other
            // elements get it too, as it does them no harm.
            clip += "<" + child + " TRANSITIONNAME='PRETRANSITION'/>";
        }
        // Types 0 and 4 lie just outside the three that the table uses, and no clip is accepted
        // there.
        for (int type = 0; type <= 4; ++type) {
            SCOPED_TRACE(kind + " on track type " + std::to_string(type));
            const std::string text = Rewrite(InTrack(type, clip + "</CLIP>"));
            const bool accepted = trackTypes.find(std::to_string(type)) != std::string::npos;
            // A clip that does not belong on its track takes the whole track with it, leaving an
            // empty timeline. A track that has no clips at all is kept, as the test above shows.
            EXPECT_EQ(text != "<TIMELINE/>", accepted);
            for (const std::string& child : all) {
                // The leading '<' keeps "EFFECT" from matching inside ORVI_CLIP_EFFECT or another
                // element's name.
                EXPECT_EQ(text.find("<" + child) != std::string::npos,
                          accepted && children.find(child) != std::string::npos)
                    << child;
            }
        }
    }
    EXPECT_TRUE(Read(InTrack(1, "<CLIP/>")).empty());
}

TEST_F(TrackXmlTest, ADeclaredSizeOnlyEverCutsTheData) {
    // "AQID" is three bytes, so a declared 2000000000 comes back as 3, while a declared 2 cuts the
    // data to "AQI=". A negative or missing size counts as 0 and drops the data. The order of the
    // two attributes makes no difference.
    const std::pair<std::string, std::string> cases[] = {
        {"PIPPARAMSIZE='2000000000' PIPPARAM='AQID'", R"(PIPPARAMSIZE="3" PIPPARAM="AQID")"},
        {"PIPPARAM='AQID' PIPPARAMSIZE='2'", R"(PIPPARAMSIZE="2" PIPPARAM="AQI=")"},
        {"PIPPARAMSIZE='-1' PIPPARAM='AQID'", R"(PIPPARAMSIZE="0" PIPPARAM="")"},
        {"PIPPARAM='AQID'", R"(PIPPARAMSIZE="0" PIPPARAM="")"},
        {"PIPPARAMSIZE='3'", R"(PIPPARAMSIZE="0" PIPPARAM="")"},
    };
    for (const auto& [read, written] : cases) {
        EXPECT_THAT(Rewrite(InVideoClip("", read)), HasSubstr(written));
    }
}

TEST_F(TrackXmlTest, OddChildren) {
    // Of two transitions for the same end, the later one wins. LutPath keeps child elements but
    // not text or comments, and a TEMPLATE_BUFFER replaces the VALUE of its parameter. Inside
    // CLIP_EXTRA_DATA_ZEPHIEFFECT every child counts as a parameter whatever its name, even a
    // comment, which gives an empty PARAM; positions are kept that way.
    const std::pair<std::string, std::string> cases[] = {
        {"<TRANSITION TRANSITIONNAME='OTHER'/>", R"(REFVIDEOPATH=""/>)"},
        {"<TRANSITION ID='1' TRANSITIONNAME='PRETRANSITION'/><TRANSITION ID='2' "
         "TRANSITIONNAME='PRETRANSITION'/>",
         R"(REFVIDEOPATH=""><TRANSITION ID="2" GUID="" START="0" STOP="0" TRANSITIONNAME="PRETRANSITION" )"
         R"(ADDSTILL="0"/></CLIP>)"},
        {"<ATTRIBUTES><Unknown/><linkedusage/>text</ATTRIBUTES>", "<ATTRIBUTES/></CLIP>"},
        {"<ATTRIBUTES><LutPath>text<!-- --><Any/></LutPath></ATTRIBUTES>",
         "<ATTRIBUTES><LutPath><Any/></LutPath></ATTRIBUTES></CLIP>"},
        {"<EFFECT><PARAM NAME='A' VALUE='old'><TEMPLATE_BUFFER>new</TEMPLATE_BUFFER></PARAM></EFFECT>",
         R"(<PARAM NAME="A" VALUETYPE="" VALUE="new"/></EFFECT></CLIP>)"},
        {"<CLIP_EXTRA_DATA><PARAMTRANS NAME='OTHER'><PARAM/></PARAMTRANS></CLIP_EXTRA_DATA>",
         R"(<PARAMTRANS NAME="OTHER"/><CLIP_EXTRA_DATA_ZEPHIEFFECT ID="0"/></CLIP_EXTRA_DATA></CLIP>)"},
        {"<CLIP_EXTRA_DATA><CLIP_EXTRA_DATA_ZEPHIEFFECT><!-- --><X VALUE='1'/></CLIP_EXTRA_DATA_ZEPHIEFFECT>"
         "</CLIP_EXTRA_DATA>",
         R"(ID="0"><PARAM NAME="" VALUETYPE="" VALUE=""/><PARAM NAME="" VALUETYPE="" VALUE="1"/>)"
         "</CLIP_EXTRA_DATA_ZEPHIEFFECT></CLIP_EXTRA_DATA></CLIP>"},
    };
    for (const auto& [read, written] : cases) {
        // Only the end is compared, since the clip's attributes are the same in all cases. The
        // first case ends in "/>", which shows that the clip has no children left.
        EXPECT_THAT(Rewrite(InVideoClip(read)), EndsWith(written + "</TRACK></TIMELINE>"));
    }
}

TEST_F(TrackXmlTest, LongTextsAndExtremeNumbersSettleAfterOneRound) {
    // The overflowing gain and start time have no expected value here; `Rewrite` only demands that
    // whatever they become is stable.
    const std::string text = Rewrite(
        InTrack(2, "<CLIP ORVI_CLIP_NAME='ORVI_CLIP_AUDIO' FGAIN='1e999' START='99999999999999999999' NAME='" +
                       std::string(300, 'n') + "'><EFFECT><PARAM VALUE='" + std::string(300, 'v') +
                       "'/></EFFECT></CLIP>"));
    // The quotes on both sides make the length exact: the clip name is cut to 259 characters,
    // while the parameter value below keeps all 300.
    EXPECT_THAT(text, HasSubstr('"' + std::string(259, 'n') + '"'));
    EXPECT_THAT(text, HasSubstr('"' + std::string(300, 'v') + '"'));
}

}  // namespace
}  // namespace orvi
