/*
 * Turns a callback of the engine into one line of text: the name of its code, then what its
 * arguments hold. The code alone decides how the untyped pointers are read, as a record, as text
 * or as a plain number, so it has to match what the engine passes. All text goes through Utf8,
 * which replaces control characters, so a line break inside a path cannot split a line.
 */
#include "callback_text.h"

#include <string_view>

#include "orvi/manager.h"
#include "standin/engine/utf8.h"

namespace orvi::compare {
namespace {

// Names only. A callback that passes a record also needs a case in Describe; a code listed here
// without one is followed by its first argument as a number.
constexpr std::pair<std::uint32_t, std::string_view> kNames[] = {
    {HostCallback_MediaSource, "MediaSource"},
    {HostCallback_MediaCheckDone, "MediaCheckDone"},
    {HostCallback_LocateFile, "LocateFile"},
    {HostCallback_ChapterPoint, "ChapterPoint"},
    {HostCallback_PlaylistPoint, "PlaylistPoint"},
    {HostCallback_ProjectInformation, "ProjectInformation"},
    {HostCallback_RelinkFile, "RelinkFile"},
    {HostCallback_TemplateInfo, "TemplateInfo"},
    {HostCallback_ProjectType, "ProjectType"},
    {HostCallback_ImageCopied, "ImageCopied"},
    {HostCallback_ExtraMedia, "ExtraMedia"},
    {HostCallback_UsedMediaFile, "UsedMediaFile"},
    {HostCallback_RelinkMediaFile, "RelinkMediaFile"},
    {HostCallback_ProjectRead, "ProjectRead"},
    {HostCallback_InfoBufferRefused, "InfoBufferRefused"},
    {HostCallback_CollectFolder, "CollectFolder"},
    {HostCallback_ConfirmMedia, "ConfirmMedia"},
    {HostCallback_Notice, "Notice"},
    {HostCallback_TrackFixDone, "TrackFixDone"},
    {HostCallback_ClipFixUp, "ClipFixUp"},
    {HostCallback_CollectAllFiles, "CollectAllFiles"},
    {HostCallback_FramePrecision, "FramePrecision"},
    {HostCallback_NoTimeline, "NoTimeline"},
    {HostCallback_MaskFile, "MaskFile"},
    {HostCallback_QueryCollectFolder, "QueryCollectFolder"},
    {HostCallback_ClipRejected, "ClipRejected"},
    {HostCallback_InformationRead, "InformationRead"},
    {HostCallback_InfoBuffer, "InfoBuffer"},
    {HostCallback_MediaMissing, "MediaMissing"},
    {HostCallback_ProjectSaved, "ProjectSaved"},
    {HostCallback_LegacyProject, "LegacyProject"},
    {HostCallback_XmlError, "XmlError"},
    {HostCallback_LoadRefused, "LoadRefused"},
};

// A code missing from the table still gives a line, such as "code 999", instead of failing.
std::string NameOf(std::uint32_t code) {
    for (const auto& [known, name] : kNames) {
        if (known == code) {
            return std::string(name);
        }
    }
    return "code " + std::to_string(code);
}

// Reads the pointer as a record without copying or checking it. The caller has to know from the
// code that it points to a live Record and is not null.
template <class Record>
const Record& As(const void* pointer) {
    return *static_cast<const Record*>(pointer);
}

// The quotes make an empty text visible; a null pointer gives the same "" here, so callers that
// tell the two apart test for null first.
std::string Quoted(const char16_t* text) {
    return '"' + Utf8(text) + '"';
}

std::string TypesOf(const MediaTypes& types) {
    return "types " + std::to_string(types.dwKind) + ' ' + std::to_string(types.dwMediaSubtype) + ' ' +
           std::to_string(types.dwVideoSubtype) + ' ' + std::to_string(types.dwAudioSubtype);
}

// The folders and scenes are optional: a null array or a count of zero adds nothing. A scene
// called Pier from 0 to 50 adds: scene "Pier" 0-50.
std::string EntryOf(const ORVI_MEDIA_ENTRY& entry) {
    std::string line = Quoted(entry.szPath) + " name " + Quoted(entry.szDisplayName) + " type " +
                       std::to_string(entry.dwType) + " ask " + std::to_string(entry.bAsk) + " stereo " +
                       std::to_string(entry.dwStereoMode) + ' ' + TypesOf(entry.types);
    for (int i = 0; entry.pNames != nullptr && i < entry.nNameCount; ++i) {
        line += " folder " + Quoted(entry.pNames[i].szName);
    }
    for (int i = 0; entry.pScenes != nullptr && i < entry.nSceneCount; ++i) {
        const ORVI_MEDIA_SCENE& scene = entry.pScenes[i];
        line += " scene " + Quoted(scene.szName) + ' ' + std::to_string(scene.cnsStart) + '-' +
                std::to_string(scene.cnsStop);
    }
    return line;
}

std::string InformationOf(const ORVI_PROJECT_INFO& info) {
    return Quoted(info.szProject) + " author " + Quoted(info.szAuthor) + " created " +
           Quoted(info.szCreateDate) + " aspect " + std::to_string(info.dwAspectRatioX) + ':' +
           std::to_string(info.dwAspectRatioY);
}

std::string RejectedClipOf(const RejectedClip& clip) {
    return "reason " + std::to_string(clip.dwReason) + " timeline " + std::to_string(clip.dwTimeline) +
           " track " + std::to_string(clip.dwTrack) + " start " + std::to_string(clip.cnsStart);
}

// Some callbacks pass a small number in the pointer itself, so its value is taken before the
// switch, for the default and for the cases that print it first. A callback that passes a real
// pointer needs a case of its own, since an address can differ from run to run and would make
// equal runs look different.
std::string Describe(std::uint32_t code, void* param, void* third) {
    auto number = std::to_string(reinterpret_cast<std::uintptr_t>(param));
    switch (code) {
        case HostCallback_MediaSource:
        case HostCallback_MediaMissing:
        case HostCallback_ExtraMedia:
            // Here the first argument is a plain number and the record comes in the third; most of
            // the other records come in the first.
            return number + ' ' + EntryOf(As<ORVI_MEDIA_ENTRY>(third));
        case HostCallback_LocateFile:
            return number + ' ' + Quoted(As<MediaFileQuery>(third).szPath) + ' ' +
                   TypesOf(As<MediaFileQuery>(third).types);
        case HostCallback_ChapterPoint: {
            const auto& point = As<ORVI_CHAPTER_POINT>(param);
            return std::to_string(point.cnsStart) + ' ' + Quoted(point.szAlias) + " type " +
                   std::to_string(point.dwType) + " invalid " + std::to_string(point.bInvalid);
        }
        case HostCallback_PlaylistPoint: {
            const auto& point = As<ORVI_PLAYLIST_POINT>(param);
            return std::to_string(point.cnsStart) + " id " + std::to_string(point.dwPlaylistId) + " group " +
                   std::to_string(point.dwGroup) + " type " + std::to_string(point.dwType);
        }
        case HostCallback_ProjectInformation:
        case HostCallback_InformationRead:
            return InformationOf(As<ORVI_PROJECT_INFO>(param));
        case HostCallback_TemplateInfo:
            return std::to_string(As<TemplateInfo>(param).dwCount) + ' ' +
                   std::to_string(As<TemplateInfo>(param).dwPosition) + ' ' +
                   Quoted(As<TemplateInfo>(param).szAlias);
        case HostCallback_ImageCopied:
            return Quoted(As<ImageCopyNotice>(param).szSource) + " to " +
                   Quoted(As<ImageCopyNotice>(param).szCopy);
        case HostCallback_Notice:
            return std::to_string(As<HostNotice>(param).dwKind) + ' ' + Quoted(As<HostNotice>(param).szText);
        case HostCallback_ClipRejected:
            // Earlier libraries sent no record.
            return param != nullptr ? RejectedClipOf(As<RejectedClip>(param)) : "null";
        case HostCallback_InfoBuffer:
            return std::to_string(As<InfoBufferNotice>(param).dwTimeline) + " kind " +
                   std::to_string(As<InfoBufferNotice>(param).dwKind);
        // These pass the text itself. A missing one prints as null without quotes, which keeps it
        // apart from an empty text, printed as "".
        case HostCallback_RelinkFile:
        case HostCallback_RelinkMediaFile:
        case HostCallback_UsedMediaFile:
        case HostCallback_CollectFolder:
        case HostCallback_XmlError:
            return param != nullptr ? Quoted(static_cast<const char16_t*>(param)) : "null";
        // These pass a std::u16string object, not its characters, so reading the pointer as text
        // would print the object's own bytes.
        case HostCallback_MaskFile:
        case HostCallback_QueryCollectFolder:
            return Quoted(As<std::u16string>(param).c_str());
        // The pointer leads to the number here, unlike in the default case, where the pointer is
        // the number.
        case HostCallback_CollectAllFiles:
        case HostCallback_FramePrecision:
            return std::to_string(As<std::uint32_t>(param));
        default:
            return number;
    }
}

}  // namespace

// Gives empty text for null. Every byte below a space, such as a tab or a line break, becomes a
// space. The cast to unsigned matters where char is signed: the bytes of a letter such as é would
// count as negative, hence below a space, and be lost.
std::string Utf8(const char16_t* text) {
    std::string utf8 = text != nullptr ? standin::ToUtf8(text) : std::string();
    for (char& c : utf8) {
        c = static_cast<unsigned char>(c) < ' ' ? ' ' : c;
    }
    return utf8;
}

// The first argument follows the name directly: FramePrecision with a pointer to 25 gives
// "FramePrecision 25". The third is read only for the codes whose record it carries.
std::string CallbackLine(std::uint32_t code, void* param, void* third) {
    return NameOf(code) + ' ' + Describe(code, param, third);
}

}  // namespace orvi::compare
