/*
 * Writes one timeline as indented text: a heading, its tracks with a line for each clip, then the
 * 3D template if there is one. PrintTimeline walks the tracks in engine order and leaves the
 * wording of a clip to DescribeClip, which looks first at the attributes for missing media and
 * only then at the clip's type. Nothing is kept between calls.
 */
#include "timeline_text.h"

#include "orvi/engine/user_data.h"
#include "text.h"

namespace orvi::example {
namespace {

// Takes red from bits 16 to 23, green from 8 to 15 and blue from the lowest eight; the top byte is
// ignored. 0x00FF8000 gives 255,128,0.
std::string ColorText(std::uint32_t color) {
    return std::to_string(color >> 16 & 0xFF) + ',' + std::to_string(color >> 8 & 0xFF) + ',' +
           std::to_string(color & 0xFF);
}

/// The colour clips of a binary project have the colour's name in place of a file.
bool IsColor(const VideoClipPart& video) {
    // A null name is treated as an empty one, and so counts as a colour too.
    const std::u16string_view file = video.pwszFileName != nullptr ? video.pwszFileName : u"";
    return file.empty() || file == u"0,0,0" || (file.starts_with(u"RGB(") && file.ends_with(u')'));
}

std::string DescribeClip(const standin::Clip& clip) {
    const std::string missing =
        Printable(clip.Item<std::u16string>(ClipAttr_MissingMediaPath).value_or(u"").c_str());
    // This comes before the type, so a missing clip of any type is reported as missing. A clip
    // without the attribute compares unequal to 1 and goes on to the switch, as does one whose
    // path is AUDIO_DUMMY.
    if (clip.Item<std::int32_t>(ClipAttr_MissingMedia) == 1 && missing != "AUDIO_DUMMY") {
        return "missing " + (missing.empty() ? "medium without a path" : missing);
    }
    const ENGINE_CLIP_INFO& info = clip.Info();
    // The type decides which part of the record is read, so a new case must use the part that
    // belongs to its type.
    switch (info.dwClipType) {
        case TYPE_MASTER_VIDEO:
            return IsColor(info.video) ? "colour " + ColorText(info.video.dwColor)
                                       : "video " + Printable(info.video.pwszFileName);
        case TYPE_AUDIO:
            return info.audio.pwszFileName != nullptr ? "audio " + Printable(info.audio.pwszFileName)
                                                      : "silence";
        case TYPE_EFFECT:
            // The identifier is narrow text and becomes a std::string, which must not be built
            // from null.
            return "effect " + Printable(info.effect.FxID != nullptr ? info.effect.FxID : "");
        case TYPE_SMARTSOUND:
            return "SmartSound " + Printable(info.smartSound.pwszFileName);
        case TYPE_TEMPLATE: {
            const auto* block = clip.UserData<TemplateUserData>();
            // Without a user data block, or with one of type QplTemplate, no alias is read and the
            // clip is just "template".
            const bool hasAlias = block != nullptr && block->dwType != EngineUserDataType::QplTemplate;
            return hasAlias ? "template " + Printable(block->szAlias) : "template";
        }
        case TYPE_3RDPARTY_TEMPLATE:
            return "plug-in template " + Printable(info.templ.pwszModuleName);
        case TYPE_VIRTUALCUT:
            return "virtual cut of timeline " + std::to_string(info.virtualCut.dwRefTimeline);
        default:
            return "unknown";
    }
}

const char* NameOf(EngineTrackType type) {
    switch (type) {
        case EngineTrackType::Video:
            return "video";
        case EngineTrackType::Audio:
            return "audio";
        case EngineTrackType::Effect:
            return "effect";
        default:
            return "unknown";
    }
}

}  // namespace

void PrintTimeline(std::ostream& out, std::size_t index, const standin::Timeline& timeline) {
    out << "\nTimeline " << index << " (" << Clock(timeline.Length()) << ")\n";
    for (std::size_t i = 0; i < timeline.tracks.size(); ++i) {
        out << "  Track " << i << " (" << NameOf(timeline.tracks[i].type) << ")\n";
        for (const standin::Clip& clip : timeline.tracks[i].clips) {
            out << "    " << Clock(clip.Info().cnsTLBegin) << " - " << Clock(clip.Info().cnsTLEnd) << "  "
                << DescribeClip(clip) << '\n';
        }
    }
    // The 3D template is held by the timeline and not by a track, so the loop above does not reach
    // it.
    if (timeline.template3D) {
        const ENGINE_3DTEMPLATE_INFO& info = timeline.template3D->Info();
        out << "  3D template\n    " << Clock(info.cnsStart) << " - " << Clock(info.cnsStop) << "  "
            << Printable(info.szFileName) << '\n';
    }
}

}  // namespace orvi::example
