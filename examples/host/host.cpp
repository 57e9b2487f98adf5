#include "host.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "callback_user_data.h"
#include "text.h"

namespace orvi::example {
namespace {

constexpr std::uint32_t kYes = 1;
constexpr std::uint32_t kNo = 0;

template <class Record>
const Record& As(const void* pointer) {
    // Nothing checks the type, so the callback code must have settled which record the pointer
    // leads to.
    return *static_cast<const Record*>(pointer);
}

/// As in "timeline 0, track 3, 00:00:05".
std::string Place(std::size_t timeline, const std::string& track, Time start) {
    return "timeline " + std::to_string(timeline) + ", " + track + ", " + Clock(start);
}

// The reason decides what `dwTrack` counts: a stored track, a source within a collage, or a track
// of the engine. The wording keeps the three apart.
std::string Describe(const RejectedClip& clip) {
    const std::string number = std::to_string(clip.dwTrack);
    switch (clip.dwReason) {
        case RejectedClip_NotBuilt:
            // The track as the project stores it: by its ID in an old project, by its place in a newer one.
            return "a clip that is not built (" +
                   Place(clip.dwTimeline, "stored track " + number, clip.cnsStart) + ")";
        case RejectedClip_SourceRefused:
            return "a source that a collage refused (" +
                   Place(clip.dwTimeline, "source " + number, clip.cnsStart) + ")";
        default:
            return "a clip that the engine refused (" +
                   Place(clip.dwTimeline, "track " + number, clip.cnsStart) + ")";
    }
}

/// Empty for a notice that only asks for a confirmation.
std::string Describe(const HostNotice& notice) {
    const std::string subject = Printable(notice.szText);
    switch (notice.dwKind) {
        case HostNotice_EffectUnknown:
            return "the effect " + subject + " could not be built, and was left out";
        case HostNotice_AudioSkipped:
            return "the sound of " + subject + " was left out";
        case HostNotice_TemplatePlugInMissing:
            return "a template's plug-in is not installed; a black clip took its place";
        case HostNotice_LensProfileMissing:
            return "the lens profile " + subject + " is not installed and was left out";
        default:
            return {};
    }
}

/// Up to its terminator, and short enough to go back with one.
std::u16string FieldText(const char16_t (&field)[kFieldSize]) {
    // The search stops one short of the array's end, so a field without a terminator gives
    // `kFieldSize - 1` characters, and one place is left when `Entry` copies them back.
    return {field, std::find(field, field + kFieldSize - 1, u'\0')};
}

}  // namespace

std::u16string WidePath(const std::filesystem::path& path) {
    return std::filesystem::absolute(path).u16string();
}

// `m_manager` is the last member, so it is released first, while the engine and the report that it
// was given access to still exist. That also holds when this constructor throws.
Host::Host(const std::filesystem::path& project)
    : m_manager(GetORVIMgr(nullptr, &standin::kMediaInfoClass), &ReleaseORVIMgr) {
    if (!m_manager) {
        throw std::bad_alloc();
    }
    // Both must be set before the load, which fills the engine and reports through the callback.
    // The manager is given the addresses of this object and its engine, so a `Host` has to stay
    // where it was built.
    m_manager->SetEngine(&m_engine);
    m_manager->SetCallback(&Callback, this);

    // `m_failure` starts out as `kDamaged`, and the callbacks may put a more exact reason there
    // during this call.
    const HRESULT loaded = m_manager->LoadProject(WidePath(project).c_str(), 0, FrameRate_25);
    // Running out of memory says nothing about the file, unless the manager named what took too much.
    if (loaded == E_OUTOFMEMORY && m_failure == kDamaged) {
        m_failure = "there is not enough memory to load it";
    }
    if (Failed(loaded)) {
        // The file is looked for only after a failure, and its absence then outranks whatever
        // reason the callbacks gave.
        throw std::runtime_error("cannot load " + project.string() + ": " +
                                 (exists(project) ? m_failure : "there is no such file"));
    }

    // The manager asks only about media of the library. Other missing ones show on their clips.
    for (std::size_t timeline = 0; timeline < m_engine.timelines.size(); ++timeline) {
        const auto& tracks = m_engine.timelines[timeline].tracks;
        for (std::size_t track = 0; track < tracks.size(); ++track) {
            for (const standin::Clip& clip : tracks[track].clips) {
                NoteMissingMedium(clip,
                                  Place(timeline, "track " + std::to_string(track), clip.Info().cnsTLBegin));
            }
        }
    }
}

std::uint32_t Host::Callback(std::uint32_t code, void* param, void* third) {
    // The user data sits in a different place depending on the code, so it cannot simply be read
    // from `third`.
    auto* host = static_cast<Host*>(UserDataOf(code, param, third));
    return host != nullptr ? host->Answer(code, param, third) : kYes;
}

// Codes that leave the switch, unknown ones included, are answered with yes. Only the cases about
// media and files return an answer of their own.
std::uint32_t Host::Answer(std::uint32_t code, void* param, void* third) {
    switch (code) {
        case HostCallback_ProjectType:
            // The pointer is itself the number here and must not be followed.
            m_report.projectType = reinterpret_cast<std::uintptr_t>(param);
            break;
        case HostCallback_InformationRead:
        case HostCallback_ProjectInformation:
            m_report.information = As<ORVI_PROJECT_INFO>(param);
            break;
        case HostCallback_MediaSource:
        case HostCallback_ExtraMedia:
            KeepEntry(As<ORVI_MEDIA_ENTRY>(third));
            return kNo;  // No need to probe it again.
        case HostCallback_MediaMissing:
            // The manager has already found this one missing. A `LocateFile` query says no such
            // thing, so its path is checked before it is noted.
            NoteMissing(As<ORVI_MEDIA_ENTRY>(third).szPath);
            return kNo;
        case HostCallback_LocateFile:
            NoteIfMissing(As<MediaFileQuery>(third).szPath);
            return param != nullptr ? kYes : kNo;
        case HostCallback_ChapterPoint:
            m_report.chapterPoints.push_back(As<ORVI_CHAPTER_POINT>(param));
            break;
        case HostCallback_PlaylistPoint:
            m_report.playlistPoints.push_back(As<ORVI_PLAYLIST_POINT>(param));
            break;
        case HostCallback_InfoBuffer:
            KeepInfoBuffer(As<InfoBufferNotice>(param).dwKind);
            break;
        case HostCallback_Notice:
            // The new text differs from `kDamaged`, and by that the constructor tells a project
            // that is too large from a machine that has run out of memory.
            if (As<HostNotice>(param).dwKind == HostNotice_ProjectTooLarge) {
                m_failure = "its " + Printable(As<HostNotice>(param).szText) +
                            " would take more memory than a project of its size may";
            } else if (const std::string notice = Describe(As<HostNotice>(param)); !notice.empty()) {
                m_report.notices.insert(notice);
            }
            break;
        case HostCallback_ClipRejected:
            // A list, so that two lost clips with the same description both count. Notices go into
            // a set, where repeats show once.
            m_report.lostClips.push_back(Describe(As<RejectedClip>(param)));
            break;
        case HostCallback_LegacyProject:
            m_report.notices.insert("this is a legacy binary project");
            break;
        case HostCallback_XmlError:
            m_failure = "it is not a project file";
            break;
        case HostCallback_LoadRefused:
            m_failure = "it was saved by a newer version";
            break;
        default:
            break;
    }
    return kYes;
}

// A count of zero or less gives an empty vector, and the array's pointer is then not followed, so
// it may be null.
LibraryEntry::LibraryEntry(const ORVI_MEDIA_ENTRY& entry)
    : type(entry.dwType),
      ask(entry.bAsk),
      path(FieldText(entry.szPath)),
      displayName(FieldText(entry.szDisplayName)),
      stereoMode(entry.dwStereoMode),
      types(entry.types),
      names(entry.pNames, entry.pNames + std::max(entry.nNameCount, 0)),
      scenes(entry.pScenes, entry.pScenes + std::max(entry.nSceneCount, 0)) {}

// The arrays of the result point into this object's vectors, so it may be used only while this
// object lives unchanged.
ORVI_MEDIA_ENTRY LibraryEntry::Entry() const {
    ORVI_MEDIA_ENTRY entry{.dwType = type,
                           .bAsk = ask,
                           .dwStereoMode = stereoMode,
                           .types = types,
                           .pNames = names.data(),
                           .nNameCount = static_cast<std::int32_t>(names.size()),
                           .pScenes = scenes.data(),
                           .nSceneCount = static_cast<std::int32_t>(scenes.size())};
    // `copy` writes no terminator. The fields start out zeroed and `FieldText` has kept the texts
    // shorter than them, so a zero remains behind each.
    path.copy(entry.szPath, path.size());
    displayName.copy(entry.szDisplayName, displayName.size());
    return entry;
}

void Host::KeepEntry(const ORVI_MEDIA_ENTRY& entry) {
    m_report.library.emplace_back(entry);
}

// `GetInfoBuffer` takes no kind, so the bytes must be fetched while the notice about them is being
// answered. The first call only asks for the size, the second fills the buffer. A later notice of
// the same kind replaces the bytes.
void Host::KeepInfoBuffer(std::uint32_t kind) {
    std::uint32_t size = 0;
    m_manager->GetInfoBuffer(nullptr, &size);
    std::vector<std::uint8_t>& bytes = m_report.infoBuffers[kind];
    bytes.resize(size);
    m_manager->GetInfoBuffer(bytes.data(), &size);
}

void Host::NoteIfMissing(const char16_t* path) {
    const std::u16string_view withStream = path;
    // A path may end in a stream after a bar: for "a.ts|2" the file "a.ts" is looked for, but the
    // whole text is noted. Without a bar `rfind` gives `npos`, and the path is checked whole.
    if (!standin::MediaFileExists(withStream.substr(0, withStream.rfind(u'|')))) {
        NoteMissing(path);
    }
}

void Host::NoteMissing(const char16_t* path) {
    // Colour clips and silence never had a file.
    if (const std::string name = Printable(path);
        !name.empty() && name != "AUDIO_DUMMY" && name != "RGB(0,0,0)") {
        m_report.missingMedia.insert(name);
    }
}

void Host::NoteMissingMedium(const standin::ClipContent& clip, const std::string& place) {
    if (clip.Item<std::int32_t>(ClipAttr_MissingMedia) == 1) {
        // A medium may name no file at all, as one whose file was skipped in a convert.
        const std::u16string path = clip.Item<std::u16string>(ClipAttr_MissingMediaPath).value_or(u"");
        if (path.empty()) {
            m_report.missingMedia.insert("a medium without a path (" + place + ")");
        } else {
            NoteMissing(path.c_str());
        }
    }
    // The sources of a collage are clip contents too and may hold collages of their own, hence the
    // recursion. They are reported at the place of the outermost clip.
    if (const auto* collage = clip.Component<standin::CollageLayout>()) {
        for (const standin::ClipContent& source : collage->sources) {
            NoteMissingMedium(source, place);
        }
    }
}

}  // namespace orvi::example
