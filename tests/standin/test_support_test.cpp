// Every end-to-end test leans on these helpers, so a path that finds too much or too little must show here.
#include <gmock/gmock.h>

#include "support/project_xml.h"
#include "support/saved_xml.h"

namespace orvi::test {
namespace {

using ::testing::ElementsAre;

TEST(SavedXml, FindsWhatProjectXmlComposed) {
    const std::string params = ParamXml("A/B", "<\"1\">") + ParamXml("TAB\t", "2");
    const SavedXml xml(ProjectXml{
        .tracks =
            TrackXml(kVideoTrack, ClipXml("VIDEO", 0, 0, 4) + ClipXml("VIDEO", 0, 4, 9, R"(MEDIASTOP="1")")) +
            TrackXml(kAudioTrack, ClipXml("AUDIO", 1, 2, 5, "", ExtraDataXml(params)))});

    EXPECT_EQ(xml.Value("@VERSION"), "1600");
    EXPECT_EQ(xml.Value("TITLE/TIMELINE/@START"), "(absent)");
    EXPECT_THAT(xml.Values("TITLE/TIMELINE/TRACK/CLIP/@MEDIASTOP"), ElementsAre("4", "1", "3"));
    EXPECT_THAT(xml.Values("TITLE/TIMELINE/TRACK/CLIP[0]/@START"), ElementsAre("0", "2"));
    const std::string param = "TITLE/TIMELINE/TRACK[TYPE=2]/CLIP/CLIP_EXTRA_DATA/PARAM";
    EXPECT_THAT(xml.Values(param + "[NAME=A/B]/@VALUE"), ElementsAre("<\"1\">"));
    EXPECT_THAT(xml.Values(param + "[NAME=TAB\t]/@VALUE"), ElementsAre("2"));
}

}  // namespace
}  // namespace orvi::test
