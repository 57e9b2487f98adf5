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
#include "timeline/clip.h"
#include "xml/tree.h"

namespace orvi::test {
namespace {

// The number of records in the list under test. The documents, the minimum counts and the small
// budgets are all derived from it, so they change together.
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

// A document here fills only one of the two lists, so their sum is the length of that list.
std::size_t ReadHostData(XmlNode root, LoadBudget& budget) {
    HostData data;
    ReadHostDataElement(root, data, budget);
    return data.m_chapterPoints.size() + data.m_playlistPoints.size();
}

std::size_t ReadVideos(XmlNode root, LoadBudget& budget) {
    MediaLibrary library;
    ReadLibrary(root, library, budget);
    // Adds the videos and the lists inside each one, so that one function serves the cases for
    // videos, scenes and sub-folder names.
    std::size_t records = library.m_videos.size();
    for (const CORVIVideoObject& video : library.m_videos) {
        records += video.m_scenes.size() + video.m_subFolderNames.size();
    }
    return records;
}

// Counts parameters together with their key frames. Effects, transitions and extra-data blocks all
// come through here, so a key frame counts wherever its parameter hangs.
std::size_t CountParams(const std::vector<ORVI_PARAM_EX>& params) {
    std::size_t records = params.size();
    for (const ORVI_PARAM_EX& param : params) {
        records += param.m_keys.size();
    }
    return records;
}

// A template because effects and transitions may differ in type between the layouts; all that is
// needed is a list named m_params.
template <class Fx>
std::size_t CountFx(const std::vector<Fx>& effects) {
    std::size_t records = effects.size();
    for (const Fx& effect : effects) {
        records += CountParams(effect.m_params);
    }
    return records;
}

std::size_t CountAttributes(const std::vector<ORVI_ATTRIBUTE_PARAM_EX>& items) {
    std::size_t records = items.size();
    for (const ORVI_ATTRIBUTE_PARAM_EX& item : items) {
        // Attributes nest, so the count descends into each item. The recursion ends at an item
        // without attributes and goes no deeper than the document did.
        records += CountAttributes(item.m_attributes);
    }
    return records;
}

std::size_t CountMembers(const std::vector<PropertyMember>& members) {
    std::size_t records = members.size();
    for (const PropertyMember& member : members) {
        // A member is one of several types. Parameters add their key frames and nested properties
        // add their own members; any other member, such as a clip, counts as one record without
        // its contents.
        if (const auto* param = std::get_if<ORVI_PARAM_EX>(&member)) {
            records += param->m_keys.size();
        } else if (const auto* nested = std::get_if<ORVI_EXTEND_PROPERTY_EX>(&member)) {
            records += CountMembers(nested->m_members);
        }
    }
    return records;
}

// Adds up every list that hangs on a clip of the current layout. A new list in the clip has to be
// added here, or a case for it would fall short of kCount although it was read in full.
std::size_t CountClip(const Clip& clip) {
    const ORVI_CLIP_EX& common = CommonPart(clip);
    std::size_t records = CountFx(common.m_effects) + common.m_extraData.size() + common.m_properties.size() +
                          common.m_attributeGroups.size();
    for (const ORVI_CLIP_EXTRA_DATA_EX& block : common.m_extraData) {
        records += CountParams(block.m_params) + block.m_groups.size() + CountParams(block.m_zephiEffectParams);
    }
    for (const ORVI_EXTEND_PROPERTY_EX& property : common.m_properties) {
        records += CountMembers(property.m_members);
    }
    for (const ORVI_ATTRIBUTES_EX& group : common.m_attributeGroups) {
        records += CountAttributes(group.m_attributes);
    }
    // Only a video clip has this transition, and only if the document gave one, so both are
    // checked before it is used. The transition is a single value, not a list, so just its
    // parameters are counted.
    if (const auto* video = std::get_if<ORVI_CLIP_Video>(&clip); video && video->m_preTransition) {
        records += CountParams(video->m_preTransition->m_params);
    }
    return records;
}

// In the old layout the transitions hang on the track, not on the clip, while effects may hang on
// both. The old clip is a type of its own, so CountClip cannot be used for it.
std::size_t CountOldTrack(const ORVI_TRACK& track) {
    std::size_t records = track.m_clips.size() + CountFx(track.m_transitions) + CountFx(track.m_effects);
    for (const ORVI_CLIP& clip : track.m_clips) {
        records += CountFx(clip.m_effects) + clip.m_extraData.size();
        for (const ORVI_CLIP_EXTRA_DATA& block : clip.m_extraData) {
            records += CountParams(block.m_params) + CountParams(block.m_zephiEffectParams);
        }
    }
    return records;
}

std::size_t ReadTimeline(XmlNode root, LoadBudget& budget, bool old) {
    NamePool names;
    // The callback for id references does nothing, since no library stands behind the timeline and
    // only records are counted.
    const TimelineReadContext context{names, [](std::int32_t /*idRef*/) {}, budget};
    // The two layouts differ in shape: the old one goes from groups through composites to tracks
    // and needs a registry for them, the current one holds its tracks directly. Both totals
    // include the levels on the way, so they may exceed kCount.
    if (old) {
        TrackRegistry registry;
        const ORVI_TIMELINE timeline = ReadTimelineOld(context, registry, root);
        std::size_t records = timeline.m_groups.size() + timeline.m_3dTemplateClips.size();
        for (const ORVI_GROUP& group : timeline.m_groups) {
            records += group.m_composites.size();
            for (const ORVI_COMPOSITE& composite : group.m_composites) {
                records += composite.m_tracks.size() + CountFx(composite.m_effects);
                for (const ORVI_TRACK& track : composite.m_tracks) {
                    records += CountOldTrack(track);
                }
            }
        }
        return records;
    }
    const ORVI_TIMELINE_EX timeline = ReadTimelineEx(context, root);
    std::size_t records = timeline.m_tracks.size() + timeline.m_3dTemplateClips.size();
    for (const Track& track : timeline.m_tracks) {
        records += CommonPart(track).m_clips.size();
        for (const Clip& clip : CommonPart(track).m_clips) {
            records += CountClip(clip);
        }
    }
    return records;
}

// One list that the reader grows. The root of `xml` has to be the element that `read` starts from,
// such as LIBRARY for ReadVideos or TIMELINE for the two timeline readers.
struct Case {
    std::string name;
    std::string xml;
    Reader read;
    std::string element;  ///< that the budget runs out in
};

std::vector<Case> Cases() {
    // Both bind the flag of ReadTimeline, so that a case can name its layout and still fit the
    // Reader signature.
    const auto current = [](XmlNode root, LoadBudget& budget) { return ReadTimeline(root, budget, false); };
    const auto old = [](XmlNode root, LoadBudget& budget) { return ReadTimeline(root, budget, true); };
    const std::string group = "<GROUP><COMPOSITE><TRACK>";
    const std::string groupEnd = "</TRACK></COMPOSITE></GROUP>";
    // One video clip whose children are read; the test's fixture is put between these two.
    const auto inClip = [](const std::string& children) {
        return "<TIMELINE><TRACK TYPE='1'><CLIP ORVI_CLIP_NAME='ORVI_CLIP_VIDEO'>" + children +
               "</CLIP></TRACK></TIMELINE>";
    };
    // Captures the wrapper strings by reference, which is sound because it is called only inside
    // this function; the cases keep the finished text.
    const auto inOldTrack = [&](const std::string& children) {
        return "<TIMELINE>" + group + children + groupEnd + "</TIMELINE>";
    };
    const std::string params = Repeated("<PARAM/>");
    // A single parameter with a hundred key frames. The parameter costs one record, so the budget
    // has to run out in LINEAR and not in PARAM.
    const std::string keys = "<PARAM>" + Repeated("<LINEAR/>") + "</PARAM>";
    // Each case repeats one element kCount times and has the elements around it once. The expected
    // name is the one under which the room is charged, which need not be the repeated tag: the
    // <a/> children of the Zephi-effect block are charged as PARAM, attributes as ATTRIBUTES, and
    // members of a property under the element that holds them.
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
        {"clips",
         "<TIMELINE><TRACK TYPE='1'>" + Repeated("<CLIP ORVI_CLIP_NAME='ORVI_CLIP_VIDEO'/>") +
             "</TRACK></TIMELINE>",
         current, "CLIP"},
        {"effects", inClip(Repeated("<EFFECT/>")), current, "EFFECT"},
        {"effect parameters", inClip("<EFFECT>" + params + "</EFFECT>"), current, "PARAM"},
        {"key frames", inClip("<EFFECT>" + keys + "</EFFECT>"), current, "LINEAR"},
        {"transition parameters",
         inClip("<TRANSITION TRANSITIONNAME='PRETRANSITION'>" + params + "</TRANSITION>"), current, "PARAM"},
        {"extra-data blocks", inClip(Repeated("<CLIP_EXTRA_DATA/>")), current, "CLIP_EXTRA_DATA"},
        {"extra-data parameters", inClip("<CLIP_EXTRA_DATA>" + params + "</CLIP_EXTRA_DATA>"), current,
         "PARAM"},
        {"transition user data", inClip("<CLIP_EXTRA_DATA>" + Repeated("<PARAMTRANS/>") + "</CLIP_EXTRA_DATA>"),
         current, "PARAMTRANS"},
        {"Zephi-effect parameters",
         inClip("<CLIP_EXTRA_DATA><CLIP_EXTRA_DATA_ZEPHIEFFECT>" + Repeated("<a/>") +
                "</CLIP_EXTRA_DATA_ZEPHIEFFECT></CLIP_EXTRA_DATA>"),
         current, "PARAM"},
        {"attribute groups", inClip(Repeated("<ATTRIBUTES/>")), current, "ATTRIBUTES"},
        {"attributes", inClip("<ATTRIBUTES>" + Repeated("<AudioMute/>") + "</ATTRIBUTES>"), current,
         "ATTRIBUTES"},
        {"nested attributes",
         inClip("<ATTRIBUTES><VQColKeyframe>" + Repeated("<a/>") + "</VQColKeyframe></ATTRIBUTES>"), current,
         "ATTRIBUTES"},
        {"extended properties", inClip(Repeated("<EXTEND_PROPERTY/>")), current, "EXTEND_PROPERTY"},
        {"property members", inClip("<EXTEND_PROPERTY>" + params + "</EXTEND_PROPERTY>"), current,
         "EXTEND_PROPERTY"},
        {"nested property members",
         inClip("<EXTEND_PROPERTY><PARAMS>" + params + "</PARAMS></EXTEND_PROPERTY>"), current, "PARAMS"},
        {"old effect parameters", inOldTrack("<EFFECT>" + params + "</EFFECT>"), old, "PARAM"},
        {"old transition parameters", inOldTrack("<TRANSITION>" + params + "</TRANSITION>"), old, "PARAM"},
        {"old key frames", inOldTrack("<EFFECT>" + keys + "</EFFECT>"), old, "LINEAR"},
        {"old extra-data parameters",
         inOldTrack("<CLIP><CLIP_EXTRA_DATA>" + params + "</CLIP_EXTRA_DATA></CLIP>"), old, "PARAM"},
        {"old Zephi-effect parameters",
         inOldTrack("<CLIP><CLIP_EXTRA_DATA><CLIP_EXTRA_DATA_ZEPHIEFFECT>" + params +
                    "</CLIP_EXTRA_DATA_ZEPHIEFFECT></CLIP_EXTRA_DATA></CLIP>"),
         old, "PARAM"},
    };
}

TEST(ReadBudget, EveryListThatTheReaderGrowsIsPaidForAndNamesItsElement) {
    for (const Case& test : Cases()) {
        SCOPED_TRACE(test.name);
        // A read may take what it has read out of the tree.
        const auto parsed = [&] { return XmlTree::ParseText(FromUtf8(test.xml)).value(); };

        // A default budget has to suffice for every case, which shows that the failure further
        // down comes from the budget and not from the document.
        LoadBudget enough;
        // At least, not exactly, because the surrounding records count too: the key frame case
        // gives 1 track + 1 clip + 1 effect + 1 parameter + 100 key frames = 104. The temporary
        // tree lasts until the whole expression ends, and so through the read.
        EXPECT_GE(test.read(parsed().Root(), enough), std::size_t{kCount});

        // One byte short of a hundred playlist points, and used for the other kinds as well. A new
        // case therefore needs surrounding records that fit into this room and a hundred repeated
        // ones that do not; otherwise another element is named or nothing is thrown.
        LoadBudget small = LoadBudget::Exactly(kCount * sizeof(ORVI_PLAYLIST_POINT) - 1);
        try {
            test.read(parsed().Root(), small);
            // Reached only if the read did not throw. The exception is caught by hand because its
            // element has to be compared, not just its type.
            ADD_FAILURE() << "read within a budget too small for it";
        } catch (const BudgetExceeded& exceeded) {
            EXPECT_EQ(exceeded.Element(), test.element);
        }
    }
}

TEST(ReadBudget, TheClipsOfATrackThatIsLeftOutAreNotedWithinIt) {
    // The budget is passed by value and moved into the state, so each read starts with its full
    // amount, whatever an earlier one used up.
    const auto read = [](const std::string& track, LoadBudget budget) {
        ProjectState state;
        // Selects the current layout, which the sum for `room` below relies on when it counts an
        // ORVI_TIMELINE_EX.
        state.traits.version = kCurrentVersion;
        state.budget = std::move(budget);
        const XmlTree tree =
            XmlTree::ParseText(FromUtf8("<TITLE><TIMELINE>" + track + "</TIMELINE></TITLE>")).value();
        ReadTitle(tree.Root(), state);
        return state.leftOutClips.size();
    };
    const std::string leftOut = "<TRACK TYPE='4'>" + Repeated("<CLIP/>") + "</TRACK>";
    // The track is left out of the project, but each of its hundred clips still leaves a note, and
    // each note takes memory that a document can ask for.
    EXPECT_EQ(read(leftOut, LoadBudget()), std::size_t{kCount});

    // Room for the timeline, and for all but one of the notes.
    const std::size_t room =
        sizeof(TrackRegistry) + sizeof(ORVI_TIMELINE_EX) + (kCount * sizeof(LeftOutClip)) - 1;
    // The same budget is enough when the track is empty. What fails below is therefore the
    // hundredth note and not the timeline around it.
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
        // Asks for a single place each time, the way a list grows when it is read chapter by
        // chapter. The room is paid for first, so emplace_back finds it ready and does not
        // allocate.
        ReserveWithin(budget, "ENTRYPOINT", points, 1);
        points.emplace_back();
    }
    // Reserving just one more place each time would move the whole list at every step, and
    // tripling would overshoot. Doubling from one place ends at 1024 for these 1000 points, below
    // the limit of 2000.
    EXPECT_LT(points.capacity(), 2 * points.size());

    // Holds exactly what the final capacity costs. If each growth were charged in full, steps of
    // 1, 2, 4 up to 1024 would add up to 2047 places, and the loop would throw long before its
    // end.
    LoadBudget afterwards = LoadBudget::Exactly(points.capacity() * sizeof(ORVI_CHAPTER_POINT));
    std::vector<ORVI_CHAPTER_POINT> again;
    for (std::size_t point = 0; point < points.size(); ++point) {
        AppendWithin(afterwards, "ENTRYPOINT", again);
    }
    // Nothing may be left either. This needs AppendWithin to end at the same capacity as
    // ReserveWithin, so the two have to grow by the same steps.
    EXPECT_THROW(afterwards.Take(1), BudgetExceeded) << "each byte of room is paid for once";
}

}  // namespace
}  // namespace orvi::test
