/*
 * Turns the contents of an engine into plain text that can be compared line by line. EngineText
 * first has example::PrintTimeline print the timelines, then walks the same tracks and clips again
 * under the heading "Records" to write what each clip's record holds. WriteClip gives the common
 * fields and PartOf picks the formatter for the clip's type, built from the small Range and Table
 * pieces. A collage calls WriteClip again for its sources, so nested clips come out in the same
 * form as their parent. The engine is only read, and no state is kept between calls.
 */
#include "engine_text.h"

#include <sstream>

#include "callback_text.h"
#include "orvi/engine/clip_attributes.h"
#include "standin/engine/collage_layout.h"
#include "timeline_text.h"

namespace orvi::compare {
namespace {

std::string Range(Time begin, Time end) {
    return std::to_string(begin) + ".." + std::to_string(end);
}

// An effect or transition in short: its id, then parameters by keys, so id "Blur" with 3
// parameters and 2 keys gives "Blur 3x2". A null id becomes "?", as std::string must not be built
// from null.
std::string Table(const char* id, std::uint32_t params, std::uint32_t keys) {
    return std::string(id != nullptr ? id : "?") + ' ' + std::to_string(params) + 'x' + std::to_string(keys);
}

// A null FxID means there is no transition; the result is then empty and the clip's line carries
// no trace of it. Otherwise the text starts with a blank, so that callers can append it directly.
std::string TransitionOf(const char* which, const ENGINE_TRANSITION_INFO& transition) {
    return transition.FxID == nullptr
               ? std::string()
               : std::string(" ") + which + ' ' +
                     Table(transition.FxID, transition.dwParamCount, transition.dwKeyCount) + ' ' +
                     Range(transition.cnsTLBegin, transition.cnsTLEnd);
}

// The null check is part of the loop condition, so a count without an array gives an empty text
// instead of a read through null.
std::string EffectsOf(const ENGINE_EFFECT_INFO* effects, std::uint32_t count) {
    std::string text;
    for (std::uint32_t i = 0; effects != nullptr && i < count; ++i) {
        text += " effect " + Table(effects[i].FxID, effects[i].dwParamCount, effects[i].dwKeyCount);
    }
    return text;
}

std::string VideoOf(const VideoClipPart& video) {
    return " file \"" + Utf8(video.pwszFileName) + "\" colour " + std::to_string(video.dwColor) + " plays " +
           Range(video.cnsInPoint, video.cnsOutPoint) + " scene " +
           Range(video.cnsSceneBegin, video.cnsSceneEnd) + TransitionOf("pre", video.PreTransition) +
           TransitionOf("post", video.PostTransition) + EffectsOf(video.pEffects, video.dwEffectCount) +
           " key frames " + std::to_string(video.dwPrismwardenKeyCount) + ' ' +
           std::to_string(video.dwStabilizerKeyCount) + ' ' + std::to_string(video.dwDenoiseKeyCount) + ' ' +
           std::to_string(video.dwVqhdKeyCount) + ' ' + std::to_string(video.dwVq3dKeyCount) + ' ' +
           std::to_string(video.dwS3dAdjustKeyCount);
}

std::string AudioOf(const AudioClipPart& audio) {
    return " file \"" + Utf8(audio.pwszFileName) + "\" plays " + Range(audio.cnsInPoint, audio.cnsOutPoint) +
           " gain " + std::to_string(audio.fGain) + " fades " + std::to_string(audio.bApplyFadIn) + ' ' +
           std::to_string(audio.cnsFadeInDuration) + ' ' + std::to_string(audio.bApplyFadOut) + ' ' +
           std::to_string(audio.cnsFadeOutDuration) + TransitionOf("pre", audio.PreTransition) +
           TransitionOf("post", audio.PostTransition);
}

// dwClipType decides which part of the record is read, so a part is touched only when the type
// says it is the one in use. Both template types share one layout, and an unlisted type adds
// nothing to the line.
std::string PartOf(const ENGINE_CLIP_INFO& info) {
    switch (info.dwClipType) {
        case TYPE_MASTER_VIDEO:
            return VideoOf(info.video);
        case TYPE_AUDIO:
            return AudioOf(info.audio);
        case TYPE_EFFECT:
            return " " + Table(info.effect.FxID, info.effect.dwParamCount, info.effect.dwKeyCount);
        case TYPE_TEMPLATE:
        case TYPE_3RDPARTY_TEMPLATE:
            return " script " + std::to_string(info.templ.dwScriptBufferSize) + " plays " +
                   Range(info.templ.cnsInPoint, info.templ.cnsOutPoint) +
                   EffectsOf(info.templ.pEffects, info.templ.dwEffectCount);
        default:
            return {};
    }
}

void WriteClip(std::ostream& out, const std::string& place, const standin::ClipContent& clip) {
    const ENGINE_CLIP_INFO& info = clip.Info();
    out << "  " << place << " type " << static_cast<long long>(info.dwClipType) << ' '
        << Range(info.cnsTLBegin, info.cnsTLEnd) << " user data " << info.dwUserDataSize << " items "
        << clip.items.size() << PartOf(info);
    if (const auto missing = clip.Item<std::u16string>(ClipAttr_MissingMediaPath)) {
        out << " missing \"" << Utf8(missing->c_str()) << '"';
    }
    out << '\n';
    if (const auto* collage = clip.Component<standin::CollageLayout>()) {
        out << "  " << place << " collage of " << collage->sources.size() << '\n';
        for (std::size_t i = 0; i < collage->sources.size(); ++i) {
            if (collage->sources[i].record) {
                WriteClip(out, place + '.' + std::to_string(i), collage->sources[i]);
            }
        }
    }
}

}  // namespace

std::string EngineText(const standin::Engine& engine) {
    std::ostringstream out;
    for (std::size_t t = 0; t < engine.timelines.size(); ++t) {
        example::PrintTimeline(out, t, engine.timelines[t]);
    }
    out << "\nRecords\n";
    for (std::size_t t = 0; t < engine.timelines.size(); ++t) {
        const standin::Timeline& timeline = engine.timelines[t];
        for (std::size_t k = 0; k < timeline.tracks.size(); ++k) {
            const standin::Track& track = timeline.tracks[k];
            out << "  track " << t << '.' << k << " state " << track.state << " gain " << track.gain << '\n';
            for (std::size_t c = 0; c < track.clips.size(); ++c) {
                const standin::Clip& clip = track.clips[c];
                const std::string place = std::to_string(t) + '.' + std::to_string(k) + '.' + std::to_string(c);
                WriteClip(out, place, clip);
                // This second line appears only for a clip that is muted or has volume keys. It is
                // written here and not in WriteClip, so sources inside a collage don't get one.
                if (clip.mute != 0 || !clip.volumeKeys.empty()) {
                    out << "  " << place << " mute " << clip.mute << " volume keys";
                    for (const standin::VolumeKey& key : clip.volumeKeys) {
                        out << ' ' << key.time << '=' << key.gain;
                    }
                    out << '\n';
                }
            }
        }
    }
    return out.str();
}

}  // namespace orvi::compare
