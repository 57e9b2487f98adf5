/*
 * Loads a project whose effects, lens profile and template plug-in cannot be found, and checks
 * that the load still succeeds. What is missing reaches the host as notices, while the clip itself
 * is built in the engine. Saving afterwards shows that clips are still in the project.
 */
#include <gmock/gmock.h>

#include "standin/engine/lens_correction.h"
#include "support/test_host.h"

namespace orvi::test {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

TEST(WithoutModules, LoadSucceedsAndTellsTheHostWhatItMisses) {
    constexpr char kProfile[] = "11111111-2222-3333-4444-555555555555";
    TestHost host;
    const std::string video = ClipXml(
        "VIDEO", 0, 0, kSecond, "",
        R"(<EFFECT GUID="glow"/><TRANSITION GUID="wipe" START="0" STOP="9" TRANSITIONNAME="PRETRANSITION"/>)" +
            ElementXml("EXTEND_PROPERTY", R"(ID="2")", ParamXml("Guid", kProfile)));
    const ProjectXml project{
        .library = VideoObjectXml(0, host.sandbox.Write("film.mp4")),
        .tracks = TrackXml(kVideoTrack,
                           video + ClipXml("3rdTEMPLATE", 0, kSecond, 2 * kSecond, R"(MODLENAME="a.dll")")) +
                  TrackXml(kEffectTrack, ClipXml("EFFECT", 0, 0, kSecond, "", R"(<EFFECT GUID="rain"/>)"))};

    ASSERT_EQ(host.LoadText(project), S_OK);

    // The two effects sit on different tracks, and the order of their notices is left open.
    EXPECT_THAT(host.Notices(HostNotice_EffectUnknown), UnorderedElementsAre("glow", "rain"));
    EXPECT_THAT(host.Notices(HostNotice_LensProfileMissing), ElementsAre(kProfile));
    EXPECT_THAT(host.Notices(HostNotice_TemplatePlugInMissing), ElementsAre(""));
    const standin::Clip& clip = host.engine.ClipAt(0, 0);
    // The unknown effect is left off the engine clip, whereas the transition is passed on by its
    // identifier.
    EXPECT_EQ(clip.Info().video.dwEffectCount, 0U);
    EXPECT_STREQ(clip.Info().video.PreTransition.FxID, "wipe");
    // The component is attached even though its profile is missing. The assertion guards the
    // pointer used on the next line.
    ASSERT_NE(clip.Component<standin::LensCorrection>(), nullptr);
    EXPECT_EQ(clip.Component<standin::LensCorrection>()->dstSensorFactor, -1);
    EXPECT_EQ(host.Save().Count("TITLE/TIMELINE/TRACK/CLIP"), 2U);
}

}  // namespace
}  // namespace orvi::test
