// Projects of the current form: every kind of medium on a few tracks, with the user data, effects, transitions,
// key tables, a collage, points and buffers that saved projects carry.
#include "base/base64.h"
#include "base/unicode.h"
#include "corpus/corpus.h"
#include "support/module_standins.h"
#include "support/project_xml.h"

namespace orvi::compare {
namespace {

using namespace orvi::test;

// The library IDs.
enum Medium : int { kFilm, kSong, kPhoto, kRed, kVoice, kBeach, kRefused, kSky, kBlank, kOrvi, kGone, kTitle };

// Turns seconds into the text of a whole number of Time units. The cast drops any fraction of a
// unit, so Seconds(2) is twice kSecond and Seconds(0.5) half of it.
std::string Seconds(double seconds) {
    return std::to_string(static_cast<Time>(seconds * static_cast<double>(kSecond)));
}

// Holds one object for each Medium value. The template's ID is written as a literal 11 and has to
// equal kTitle, so a value inserted before kTitle means changing that literal too. The corpus
// writes no gone.mp4 into the media folder, which makes kGone a medium that a load cannot find
// there.
std::string Library() {
    return VideoObjectXml(kFilm, StoredMedium("film.mp4")) + AudioObjectXml(kSong, StoredMedium("song.mp3")) +
           ImageObjectXml(kPhoto, StoredMedium("photo.png")) + ColorObjectXml(kRed, 0xC02020) +
           AudioObjectXml(kVoice, StoredMedium("voice.wav")) +
           VideoObjectXml(kBeach, StoredMedium("beach.mp4"), R"(PACKSUBFOLDER="films")") +
           ImageObjectXml(kRefused, kRefusedFakeImage) + ImageObjectXml(kSky, StoredMedium("stills/sky.jpg")) +
           ImageObjectXml(kBlank, kFakeImage) + VideoObjectXml(kOrvi, StoredMedium("Orvi.mp4")) +
           VideoObjectXml(kGone, StoredMedium("gone.mp4")) +
           ElementXml("TEMPLATESLOT", "", ElementXml("TEMPLATEOBJECT", R"(ID="11" MUTE="FALSE")"));
}

/// A clip from `start` to `stop` seconds.
std::string Clip(std::string_view kind, int idRef, double start, double stop, std::string attributes = {},
                 std::string_view children = {}) {
    // The counter lives as long as the program, so every clip built here has an ID of its own,
    // across tracks, timelines and all the projects of one run. A clip added early shifts the IDs
    // of those built after it. Collage sources bypass the counter by calling ClipXml directly.
    static int nextId = 100;
    attributes += AttributeXml("ID", nextId++);
    return ClipXml(kind, idRef, static_cast<Time>(start * kSecond), static_cast<Time>(stop * kSecond),
                   attributes, children);
}

// The part of the medium that a clip plays, in seconds of the medium and not of the timeline.
// Callers keep it as long as the clip: the film at 0 to 4 on the timeline plays 2 to 6 of its
// file.
std::string Range(double start, double stop) {
    return AttributeXml("MEDIASTART", Seconds(start)) + AttributeXml("MEDIASTOP", Seconds(stop));
}

// The GUID also serves as the name, and the ID is fixed at 1. Callers count the times from the
// start of the clip: the glow's clip lies at 1 to 3 on the timeline, while its effect runs from 0
// to 2.
std::string Effect(std::string_view guid, double start, double stop, std::string_view params) {
    return ElementXml("EFFECT",
                      AttributeXml("ID", 1) + AttributeXml("NAME", guid) + AttributeXml("GUID", guid) +
                          AttributeXml("START", Seconds(start)) + AttributeXml("STOP", Seconds(stop)) +
                          R"( MUTE="FALSE" VALID="1")",
                      params);
}

// Starts at zero, so the stop is simply the transition's length. The name tells which end of the
// clip it belongs to, as POSTTRANSITION does for the fade after the film.
std::string Transition(std::string_view guid, std::string_view name, double seconds, std::string_view params) {
    return ElementXml("TRANSITION",
                      AttributeXml("ID", 2) + AttributeXml("GUID", guid) + AttributeXml("START", 0) +
                          AttributeXml("STOP", Seconds(seconds)) + AttributeXml("TRANSITIONNAME", name),
                      params);
}

/// Two frames of denoising, each with its time and strength.
std::string DenoiseFrames() {
    // The count has to equal the number of time and strength pairs, which are numbered from 0. The
    // times carry the ORVI_ prefix and the strengths do not. Both keys, at 0 and 2 seconds, fall
    // within the four-second clip that uses them.
    return ParamXml("ORVI_VIDEO_DENOISE_KEYFRAME_COUNT", "2", "UNSIGNED_INT") +
           ParamXml("ORVI_VIDEO_DENOISE_KEYTIME_0", "0", "INT") +
           ParamXml("VIDEO_DENOISE_STRENGTH_0", "0.5", "FLOAT") +
           ParamXml("ORVI_VIDEO_DENOISE_KEYTIME_1", Seconds(2), "INT") +
           ParamXml("VIDEO_DENOISE_STRENGTH_1", "0.75", "FLOAT");
}

std::string FilmClip() {
    // These parameters hold UTF-8, so each stored path is converted from the UTF-16 that
    // StoredMedium returns. The film and its film.db are both among the media that the corpus
    // writes.
    const std::string userData =
        ParamXml("ORVI_VIDEO_USERDATA_ALIAS", "Harbour") +
        ParamXml("ORVI_VIDEO_USERDATA_ORI_FILENAME", ToUtf8(StoredMedium("film.mp4"))) +
        ParamXml("ORVI_VIDEO_USERDATA_HISTORY_DB", ToUtf8(StoredMedium("film.db"))) + DenoiseFrames();
    // The keys take the progress from 0 to 1 within one second, the length given to the transition
    // below, so the fade completes exactly as it ends.
    const std::string fade = ParamXml("Progress", "0", "DOUBLE", LinearXml(0, "0") + LinearXml(kSecond, "1"));
    return Clip("VIDEO", kFilm, 0, 4, Range(2, 6),
                ExtraDataXml(userData) + Effect("Basic\\Blur", 0, 4, KeyTableXml(3, 4, 1)) +
                    Transition("Basic\\Fade", "POSTTRANSITION", 1, fade));
}

/// A collage of four cells, of which the first holds the beach and the third the sky, and a source of the film
/// whose cell lies past the most that a layout takes, so that the engine refuses it. A source's ID is its cell.
std::string CollageClip(double start, double stop) {
    // Every source starts at 0 and lasts as long as the whole collage, so a collage at 12 to 14
    // has sources of 0 to 2 seconds. ClipXml is called directly because Clip would add an ID from
    // its counter beside the cell.
    const auto source = [&](int idRef, int cell) {
        return ClipXml("VIDEO", idRef, 0, static_cast<Time>((stop - start) * kSecond),
                       AttributeXml("ID", cell));
    };
    // Cells count from 0, so 0 and 2 are the first and third. SourceCount tells the cells of the
    // layout, not the sources that follow: three are listed for a count of four, and cells 1 and 3
    // stay empty.
    const std::string members =
        ParamXml("SourceCount", "4", "UNSIGNED_INT") +
        ElementXml("PARAMS", R"(NAME="Source")", source(kBeach, 0) + source(kSky, 2) + source(kFilm, 300));
    return Clip("VIDEO", kFilm, start, stop, {},
                ElementXml("EXTEND_PROPERTY", R"(ID="4" NAME="VideoCollage")", members));
}

std::string TitleClip(double start, double stop) {
    // The listed photo is missing, and lies in the archive beside it.
    const Bytes script = ScriptBytes(
        {u"picture " + StoredMedium("photo.png"), u"data Welcome", u"listed " + StoredMedium("harbour.jpg")});
    // The size is that of the script's bytes before encoding, not of the Base64 text, which is
    // longer: 30 bytes become 40 characters.
    return Clip("TEMPLATE", kTitle, start, stop,
                AttributeXml("USERDATATYPE", 21) +
                    AttributeXml("SCRIPTBUFFERSIZE", static_cast<std::int64_t>(script.size())) +
                    AttributeXml("SCRIPTBUFFER", Base64Encode(script)));
}

// The clips follow each other without a gap from 0 to 16 seconds, so a change to one clip's length
// means moving all that come after it.
std::string MainTrack() {
    // No file of this name is written to the media folder, so the user data of the refused image
    // points to an original that is not there either.
    const std::string lostOriginal =
        ExtraDataXml(ParamXml("ORVI_VIDEO_USERDATA_ORI_FILENAME", ToUtf8(StoredMedium("x-original.jpg"))));
    return TrackXml(kVideoTrack, FilmClip() + Clip("VIDEO", kPhoto, 4, 6) + Clip("VIDEO", kSky, 6, 8) +
                                     Clip("VIDEO", kBlank, 8, 9) +
                                     Clip("VIDEO", kRefused, 9, 10, {}, lostOriginal) +
                                     Clip("VIDEO", kOrvi, 10, 12, Range(1, 3)) + CollageClip(12, 14) +
                                     Clip("VIDEO", kGone, 14, 15) + Clip("VIDEO", kRed, 15, 16));
}

// Two video tracks, two audio tracks and an effect track. The second audio track carries the
// film's own sound, with the same timeline and media ranges as FilmClip's picture, so the two have
// to change together. The gain strings for clips open with a space because they are appended to
// the attributes from Range.
std::string Tracks() {
    const std::string full = R"( FGAIN="1.000000")";
    const std::string faded = R"( FGAIN="0.500000" BFADIN="1" FADINDUR="10000000")";
    const std::string track = R"(FGAIN="1.000000")";
    return MainTrack() + TrackXml(kVideoTrack, Clip("VIDEO", kBeach, 2, 5, Range(10, 13)) + TitleClip(6, 9)) +
           TrackXml(kAudioTrack,
                    Clip("AUDIO", kSong, 0, 10, Range(2, 12) + full) +
                        Clip("AUDIO", kVoice, 11, 13, Range(0, 2) + faded),
                    track) +
           TrackXml(kAudioTrack, Clip("AUDIO", kFilm, 0, 4, Range(2, 6) + full), track) +
           TrackXml(kEffectTrack, Clip("EFFECT", kFilm, 1, 3, R"( EFFECTVALID="1")",
                                       Effect("Basic\\Glow", 0, 2, ParamXml("Level", "3", "INT"))));
}

// What follows the main timeline: a second timeline with ID 1, then the chapter points, the
// playlist and two buffers. Each buffer size counts decoded bytes, so four bytes stand beside
// eight Base64 characters. The START values are plain Time units and do not go through Seconds.
std::string Title() {
    const std::string chapters =
        R"(<CHAPTER><ENTRYPOINT TYPE="NORMAL" INVALID="FALSE" ALIAS="Boats" START="50000000"/>)"
        R"(<ENTRYPOINT TYPE="NORMAL" INVALID="FALSE" ALIAS="Sky" START="60000000"/></CHAPTER>)";
    const std::string playlist =
        R"(<PLAYLIST><ENTRYPOINT PLAYLIST_ID="1" GROUP="1" TYPE="BEGIN" INVALID="FALSE" START="0"/></PLAYLIST>)";
    const std::string buffers =
        R"(<TRACKINFO TRACKINFOBUFFERSIZE="4" TRACKINFOBUFFER="AQIDBA=="/>)"
        R"(<RULERMARKERINFO RULERMARKERINFOBUFFERSIZE="1" RULERMARKERINFOBUFFER="Aw=="/>)";
    const std::string second = TimelineXml(1, TrackXml(kVideoTrack, Clip("VIDEO", kBeach, 0, 3)) +
                                                  TrackXml(kAudioTrack, Clip("AUDIO", kSong, 0, 3)));
    return second + chapters + playlist + buffers;
}

// The projects differ in their version and in the clip IDs, since Library, Tracks and Title run
// anew for each and the ID counter keeps counting.
CorpusProject Current(const std::string& version) {
    const ProjectXml project{
        .version = version,
        .information =
            R"(PROJECT="A day at the harbour" AUTHOR="Mara" CREATEDATE="2024/ 3/ 5  9: 7: 2" ASPECTRATIO="16:9")"
            R"( PROJECTID="{acfc585c-d304-4702-8161-28c79478da0d}" PACKPROJECT="FALSE")",
        .library = Library(),
        .timeline = R"(Name="Main" FRAMERATE="25")",
        .tracks = Tracks(),
        .title = Title()};
    // The name also becomes the project's folder in the corpus, so it has to be unique; the
    // version makes it so.
    return {"current-" + version, "project.xml",
            R"(<?xml version="1.0" encoding="UTF-8"?>)" + project.ToString(), kXmlScenarios};
}

}  // namespace

// The braces evaluate from left to right, so the 0800 project takes the lowest clip IDs. The extra
// scenario goes to the last one, 1600; a version added at the end would take it over.
std::vector<CorpusProject> CurrentProjects() {
    std::vector<CorpusProject> projects = {Current("0800"), Current("1200"), Current("1600")};
    // One project shows what its fake images become when the host sets no folder for them.
    projects.back().scenarios.emplace_back("no-fake-image-folder");
    return projects;
}

}  // namespace orvi::compare
