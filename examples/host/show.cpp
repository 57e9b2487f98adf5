#include <iomanip>

#include "commands.h"
#include "host.h"
#include "orvi/engine/user_data.h"
#include "text.h"

namespace orvi::example {
namespace {

/// Prints nothing for an empty value.
void PrintRow(std::ostream& out, const char* label, const std::string& value) {
    if (!value.empty()) {
        out << "  " << std::left << std::setw(14) << label << value << '\n';
    }
}

void PrintInformation(std::ostream& out, const ORVI_PROJECT_INFO& info) {
    out << "Information\n";
    PrintRow(out, "title", Printable(info.szProject));
    PrintRow(out, "author", Printable(info.szAuthor));
    PrintRow(out, "company", Printable(info.szCompany));
    PrintRow(out, "description", Printable(info.szDescription));
    PrintRow(out, "class", Printable(info.szClass));
    PrintRow(out, "keywords", Printable(info.szKeyword));
    PrintRow(out, "created", Printable(info.szCreateDate));
    PrintRow(out, "modified", Printable(info.szModifyDate));
    PrintRow(out, "aspect ratio",
             std::to_string(info.dwAspectRatioX) + ':' + std::to_string(info.dwAspectRatioY));
}

std::string ColorText(std::uint32_t color) {
    return std::to_string(color >> 16 & 0xFF) + ',' + std::to_string(color >> 8 & 0xFF) + ',' +
           std::to_string(color & 0xFF);
}

/// The colour clips of a binary project have the colour's name in place of a file.
bool IsColor(const VideoClipPart& video) {
    const std::u16string_view file = video.pwszFileName != nullptr ? video.pwszFileName : u"";
    return file.empty() || file == u"0,0,0" || (file.starts_with(u"RGB(") && file.ends_with(u')'));
}

std::string DescribeClip(const standin::Clip& clip) {
    const std::string missing =
        Printable(clip.Item<std::u16string>(ClipAttr_MissingMediaPath).value_or(u"").c_str());
    if (clip.Item<std::int32_t>(ClipAttr_MissingMedia) == 1 && missing != "AUDIO_DUMMY") {
        return "missing " + (missing.empty() ? "medium without a path" : missing);
    }
    const ENGINE_CLIP_INFO& info = clip.Info();
    switch (info.dwClipType) {
        case TYPE_MASTER_VIDEO:
            return IsColor(info.video) ? "colour " + ColorText(info.video.dwColor)
                                       : "video " + Printable(info.video.pwszFileName);
        case TYPE_AUDIO:
            return info.audio.pwszFileName != nullptr ? "audio " + Printable(info.audio.pwszFileName)
                                                      : "silence";
        case TYPE_EFFECT:
            return "effect " + Printable(info.effect.FxID != nullptr ? info.effect.FxID : "");
        case TYPE_SMARTSOUND:
            return "SmartSound " + Printable(info.smartSound.pwszFileName);
        case TYPE_TEMPLATE: {
            const auto* block = clip.UserData<TemplateUserData>();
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

void PrintTimeline(std::ostream& out, std::size_t index, const standin::Timeline& timeline) {
    out << "\nTimeline " << index << " (" << Clock(timeline.Length()) << ")\n";
    for (std::size_t i = 0; i < timeline.tracks.size(); ++i) {
        out << "  Track " << i << " (" << NameOf(timeline.tracks[i].type) << ")\n";
        for (const standin::Clip& clip : timeline.tracks[i].clips) {
            out << "    " << Clock(clip.Info().cnsTLBegin) << " - " << Clock(clip.Info().cnsTLEnd) << "  "
                << DescribeClip(clip) << '\n';
        }
    }
    if (timeline.template3D) {
        const ENGINE_3DTEMPLATE_INFO& info = timeline.template3D->Info();
        out << "  3D template\n    " << Clock(info.cnsStart) << " - " << Clock(info.cnsStop) << "  "
            << Printable(info.szFileName) << '\n';
    }
}

void PrintReport(std::ostream& out, const LoadReport& report) {
    out << "\nReported\n";
    for (const LibraryEntry& kept : report.library) {
        const bool isFolder = kept.entry.dwType == MediaEntry_Extra;
        PrintRow(out, isFolder ? "folder" : "medium",
                 Printable(isFolder ? kept.entry.szDisplayName : kept.entry.szPath));
    }
    for (const std::string& name : report.missingMedia) {
        PrintRow(out, "missing", name);
    }
    for (const ORVI_CHAPTER_POINT& point : report.chapterPoints) {
        PrintRow(out, "chapter", Clock(point.cnsStart) + "  " + Printable(point.szAlias));
    }
    for (const ORVI_PLAYLIST_POINT& point : report.playlistPoints) {
        PrintRow(out, "playlist", Clock(point.cnsStart));
    }
    for (const auto& [kind, bytes] : report.infoBuffers) {
        PrintRow(out, "info buffer",
                 "kind " + std::to_string(kind) + ", " + std::to_string(bytes.size()) + " bytes");
    }
    for (const std::string& notice : report.notices) {
        PrintRow(out, "note", notice);
    }
}

}  // namespace

void Show(const std::filesystem::path& project, std::ostream& out) {
    const Host host(project);
    PrintInformation(out, host.Report().information);
    for (std::size_t i = 0; i < host.Engine().timelines.size(); ++i) {
        PrintTimeline(out, i, host.Engine().timelines[i]);
    }
    PrintReport(out, host.Report());
}

}  // namespace orvi::example
