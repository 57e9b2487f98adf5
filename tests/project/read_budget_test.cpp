// The records that reading a document makes are paid for from the budget of its load.
#include <functional>
#include <string>
#include <utility>

#include <gmock/gmock.h>

#include "base/load_budget.h"
#include "base/unicode.h"
#include "project/elements/host_data_xml.h"
#include "project/elements/library_xml.h"
#include "project/elements/template_3d_xml.h"
#include "project/elements/timeline_xml.h"
#include "project/elements/title_xml.h"
#include "xml/tree.h"

namespace orvi::test {
namespace {

constexpr int kCount = 100;

std::string Repeated(const std::string& piece, int times = kCount) {
    std::string text;
    for (int i = 0; i < times; ++i) {
        text += piece;
    }
    return text;
}

/// Reads the root of a document into a project of its own, and says how many records of the kind it made.
using Reader = std::function<std::size_t(XmlNode root, LoadBudget& budget)>;

std::size_t ReadHostData(XmlNode root, LoadBudget& budget) {
    HostData data;
    ReadHostDataElement(root, data, budget);
    return data.m_chapterPoints.size() + data.m_playlistPoints.size();
}

std::size_t ReadVideos(XmlNode root, LoadBudget& budget) {
    MediaLibrary library;
    ReadLibrary(root, library, budget);
    std::size_t records = library.m_videos.size();
    for (const CORVIVideoObject& video : library.m_videos) {
        records += video.m_scenes.size() + video.m_subFolderNames.size();
    }
    return records;
}

std::size_t ReadTimeline(XmlNode root, LoadBudget& budget, bool old) {
    NamePool names;
    const TimelineReadContext context{names, [](std::int32_t /*idRef*/) {}, budget};
    if (old) {
        TrackRegistry registry;
        const ORVI_TIMELINE timeline = ReadTimelineOld(context, registry, root);
        std::size_t records = timeline.m_groups.size() + timeline.m_3dTemplateClips.size();
        for (const ORVI_GROUP& group : timeline.m_groups) {
            records += group.m_composites.size();
            for (const ORVI_COMPOSITE& composite : group.m_composites) {
                records += composite.m_tracks.size();
                for (const ORVI_TRACK& track : composite.m_tracks) {
                    records += track.m_clips.size();
                }
            }
        }
        return records;
    }
    const ORVI_TIMELINE_EX timeline = ReadTimelineEx(context, root);
    return timeline.m_tracks.size() + timeline.m_3dTemplateClips.size();
}

struct Case {
    std::string name;
    std::string xml;
    Reader read;
    std::string element;  ///< that the budget runs out in
};

std::vector<Case> Cases() {
    const auto current = [](XmlNode root, LoadBudget& budget) { return ReadTimeline(root, budget, false); };
    const auto old = [](XmlNode root, LoadBudget& budget) { return ReadTimeline(root, budget, true); };
    const std::string group = "<GROUP><COMPOSITE><TRACK>";
    const std::string groupEnd = "</TRACK></COMPOSITE></GROUP>";
    return {
        {"chapter points", "<CHAPTER>" + Repeated("<ENTRYPOINT/>") + "</CHAPTER>", ReadHostData, "ENTRYPOINT"},
        {"playlist points", "<PLAYLIST>" + Repeated("<ENTRYPOINT/>") + "</PLAYLIST>", ReadHostData,
         "ENTRYPOINT"},
        {"videos", "<LIBRARY><VIDEOSLOT>" + Repeated("<VIDEOOBJECT/>") + "</VIDEOSLOT></LIBRARY>", ReadVideos,
         "VIDEOOBJECT"},
        {"scenes",
         "<LIBRARY><VIDEOSLOT><VIDEOOBJECT>" + Repeated("<SCENE/>") + "</VIDEOOBJECT></VIDEOSLOT></LIBRARY>",
         ReadVideos, "SCENE"},
        {"sub-folder names",
         "<LIBRARY><VIDEOSLOT><VIDEOOBJECT><SUBFOLDER>" + Repeated("<SUBFOLDERNAME/>") +
             "</SUBFOLDER></VIDEOOBJECT></VIDEOSLOT></LIBRARY>",
         ReadVideos, "SUBFOLDERNAME"},
        {"tracks", "<TIMELINE>" + Repeated("<TRACK TYPE='1'/>") + "</TIMELINE>", current, "TRACK"},
        {"3D-template clips", "<TIMELINE><_3DTEMPLATE>" + Repeated("<CLIP/>") + "</_3DTEMPLATE></TIMELINE>",
         current, "CLIP"},
        {"old groups", "<TIMELINE>" + Repeated("<GROUP/>") + "</TIMELINE>", old, "GROUP"},
        {"old clips", "<TIMELINE>" + group + Repeated("<CLIP/>") + groupEnd + "</TIMELINE>", old, "CLIP"},
    };
}

TEST(ReadBudget, EveryListThatTheReaderGrowsIsPaidForAndNamesItsElement) {
    for (const Case& test : Cases()) {
        SCOPED_TRACE(test.name);
        // A read may take what it has read out of the tree.
        const auto parsed = [&] { return XmlTree::ParseText(FromUtf8(test.xml)).value(); };

        LoadBudget enough;
        EXPECT_GE(test.read(parsed().Root(), enough), std::size_t{kCount});

        LoadBudget small = LoadBudget::Exactly(kCount * sizeof(ORVI_PLAYLIST_POINT) - 1);
        try {
            test.read(parsed().Root(), small);
            ADD_FAILURE() << "read within a budget too small for it";
        } catch (const BudgetExceeded& exceeded) {
            EXPECT_EQ(exceeded.Element(), test.element);
        }
    }
}

TEST(ReadBudget, TheClipsOfATrackThatIsLeftOutAreNotedWithinIt) {
    const auto read = [](const std::string& track, LoadBudget budget) {
        ProjectState state;
        state.traits.version = kCurrentVersion;
        state.budget = std::move(budget);
        const XmlTree tree =
            XmlTree::ParseText(FromUtf8("<TITLE><TIMELINE>" + track + "</TIMELINE></TITLE>")).value();
        ReadTitle(tree.Root(), state);
        return state.leftOutClips.size();
    };
    const std::string leftOut = "<TRACK TYPE='4'>" + Repeated("<CLIP/>") + "</TRACK>";
    EXPECT_EQ(read(leftOut, LoadBudget()), std::size_t{kCount});

    // Room for the timeline, and for all but one of the notes.
    const std::size_t room =
        sizeof(TrackRegistry) + sizeof(ORVI_TIMELINE_EX) + (kCount * sizeof(LeftOutClip)) - 1;
    EXPECT_EQ(read("<TRACK TYPE='4'/>", LoadBudget::Exactly(room)), 0U);
    try {
        read(leftOut, LoadBudget::Exactly(room));
        ADD_FAILURE() << "noted within a budget too small for it";
    } catch (const BudgetExceeded& exceeded) {
        EXPECT_EQ(exceeded.Element(), "CLIP");
    }
}

TEST(ReadBudget, AListReadInPiecesGrowsInStepsThatDouble) {
    LoadBudget budget;
    std::vector<ORVI_CHAPTER_POINT> points;
    for (int chapter = 0; chapter < 1000; ++chapter) {
        ReserveWithin(budget, "ENTRYPOINT", points, 1);
        points.emplace_back();
    }
    EXPECT_LT(points.capacity(), 2 * points.size());

    LoadBudget afterwards = LoadBudget::Exactly(points.capacity() * sizeof(ORVI_CHAPTER_POINT));
    std::vector<ORVI_CHAPTER_POINT> again;
    for (std::size_t point = 0; point < points.size(); ++point) {
        AppendWithin(afterwards, "ENTRYPOINT", again);
    }
    EXPECT_THROW(afterwards.Take(1), BudgetExceeded) << "each byte of room is paid for once";
}

}  // namespace
}  // namespace orvi::test
