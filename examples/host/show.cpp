/*
 * Prints a project as plain text in three parts: its information, each engine timeline, then what
 * the report holds. Show builds one Host from the path and reads both the engine and the report
 * from it, so the Host has to outlive all the printing. Everything but the timelines ends in
 * PrintRow, which lines up label and value.
 */
#include <iomanip>

#include "commands.h"
#include "host.h"
#include "text.h"
#include "timeline_text.h"

namespace orvi::example {
namespace {

/// Prints nothing for an empty value.
void PrintRow(std::ostream& out, const char* label, const std::string& value) {
    if (!value.empty()) {
        // The width holds only for the next item, so it pads the label and not the value: "title"
        // gets nine blanks. A label of 14 characters or more would touch its value.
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
    // The colon keeps this value from being empty, so the row appears even for 0:0.
    PrintRow(out, "aspect ratio",
             std::to_string(info.dwAspectRatioX) + ':' + std::to_string(info.dwAspectRatioY));
}

// Rows follow the order of the report's lists. The heading is printed even when all of them are
// empty.
void PrintReport(std::ostream& out, const LoadReport& report) {
    out << "\nReported\n";
    for (const LibraryEntry& kept : report.library) {
        // An extra entry is shown by its display name, any other by its path.
        const bool isFolder = kept.type == MediaEntry_Extra;
        PrintRow(out, isFolder ? "folder" : "medium",
                 Printable(isFolder ? kept.displayName.c_str() : kept.path.c_str()));
    }
    for (const std::string& name : report.missingMedia) {
        PrintRow(out, "missing", name);
    }
    for (const std::string& clip : report.lostClips) {
        PrintRow(out, "lost", clip);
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
