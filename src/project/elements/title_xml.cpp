/*
 * Moves the TITLE element into and out of the project state. Each TIMELINE is read in the form
 * that the state's traits call for and gets a track registry of its own; other children are passed
 * to the host data. Writing puts out the timelines first and the host data after them.
 */
#include "project/elements/title_xml.h"

#include "project/elements/host_data_xml.h"
#include "project/elements/timeline_xml.h"
#include "timeline/clip_xml.h"
#include "xml/attribute_table.h"

namespace orvi {
namespace {

constexpr Attribute<ORVI_TITLE> kTitleAttributes[] = {
    {"ID", &ORVI_TITLE::m_nId, Form::ReadOnly},
    {"NAME", &ORVI_TITLE::m_szName, Form::ReadOnly},
};

void ReadTimeline(XmlNode element, ProjectState& state) {
    // Taken before the registry is appended, so it equals the index that the new registry gets: 0
    // for the first timeline.
    const auto timelineIndex = static_cast<std::uint32_t>(state.registries.size());
    const TimelineReadContext context{
        .names = state.project.m_names,
        .noteClip = [&state](std::int32_t idRef) { state.NoteClipRead(static_cast<std::uint32_t>(idRef)); },
        .budget = state.budget,
        .noteLeftOutClip =
            [&state, timelineIndex](std::uint32_t track, Time start) {
                AppendWithin(state.budget, kClipElement, state.leftOutClips,
                             LeftOutClip{.timeline = timelineIndex, .track = track, .start = start});
            },
    };
    ORVI_TITLE& title = state.project.m_title;
    // Added for both forms, though only the old one fills it, so that registries and timeline
    // indexes stay in step. Nothing may be appended to the registries while this reference is in
    // use.
    TrackRegistry& registry = AppendWithin(state.budget, kTimelineElement, state.registries);
    if (state.traits.HasOldTimelines()) {
        AppendWithin(state.budget, kTimelineElement, title.m_oldTimelines,
                     ReadTimelineOld(context, registry, element));
    } else {
        AppendWithin(state.budget, kTimelineElement, title.m_timelines, ReadTimelineEx(context, element));
    }
}

}  // namespace

void ReadTitle(XmlNode element, ProjectState& state) {
    ReadAttributes(element, kTitleAttributes, state.project.m_title);
    // Only the points added by this element are counted: with 3 held before and 5 after, the
    // counter rises by 2.
    const std::size_t earlierChapterPoints = state.hostData.m_chapterPoints.size();
    for (const XmlNode child : element.Children()) {
        if (child.Is(kTimelineElement)) {
            ReadTimeline(child, state);
        } else {
            ReadHostDataElement(child, state.hostData, state.budget);
        }
    }
    state.counters.chapterPoints +=
        static_cast<std::uint32_t>(state.hostData.m_chapterPoints.size() - earlierChapterPoints);
}

void WriteTitle(XmlWriter& writer, const ProjectState& state) {
    writer.Element(kTitleElement, [&] {
        // The traits are not asked here; whichever list holds timelines is written.
        for (const ORVI_TIMELINE& timeline : state.project.m_title.m_oldTimelines) {
            WriteTimelineOld(writer, timeline);
        }
        for (const ORVI_TIMELINE_EX& timeline : state.project.m_title.m_timelines) {
            WriteTimelineEx(writer, timeline);
        }
        WriteHostData(writer, state.hostData);
    });
}

}  // namespace orvi
