// Composing small project texts, in UTF-8. Pieces are joined with `+`.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/text.h"
#include "orvi/engine/edit_engine.h"

namespace orvi::test {

/// A whole project with one timeline. Each member is XML text.
struct ProjectXml {
    std::string version = "1600";
    std::string information;  ///< the attributes of INFORMATION
    std::string library;      ///< slot elements
    std::string timeline;     ///< further attributes of the first TIMELINE
    std::string tracks;       ///< its children
    std::string title;        ///< what follows it in TITLE: further timelines, points and buffers

    std::string ToString() const;

    /// For passing it straight to a load; the view lives as long as this object.
    operator std::string_view() const { return text = ToString(); }  // NOLINT(google-explicit-constructor)
    mutable std::string text;
};

/// The text as a file holds it in UTF-16 of that byte order, after its byte-order mark.
std::string Utf16File(TextView text, std::endian order);

/// ` NAME="value"`, escaped.
std::string AttributeXml(std::string_view name, std::string_view value);
std::string AttributeXml(std::string_view name, TextView value);
std::string AttributeXml(std::string_view name, std::int64_t value);
std::string ElementXml(std::string_view name, std::string_view attributes, std::string_view children = {});

/// A library object in a slot element of its own. It is enabled, and its types are left to be probed.
std::string VideoObjectXml(int id, TextView path, std::string_view attributes = {});
std::string AudioObjectXml(int id, TextView path, std::string_view attributes = {});
std::string ImageObjectXml(int id, TextView path, std::string_view attributes = {});
std::string ColorObjectXml(int id, std::uint32_t color);
std::string SmartSoundObjectXml(int id, TextView path);
std::string VirtualCutObjectXml(int id, int movieId);

inline constexpr EngineTrackType kVideoTrack = EngineTrackType::Video;
inline constexpr EngineTrackType kAudioTrack = EngineTrackType::Audio;
inline constexpr EngineTrackType kEffectTrack = EngineTrackType::Effect;

std::string TimelineXml(int id, std::string_view tracks);

/// Four clips that are not read, with the film as library object 0: in timeline 0, a track that reads, one that
/// holds a colour clip (which no track takes) at 3 s behind a video at 2 s, and one of no known type with a
/// video at 5 s; in timeline 1, after `timeline1Start`, a video track that begins with a sound at 7 s, then one
/// that reads.
ProjectXml TracksThatAreNotReadXml(TextView film, std::string_view timeline1Start = {});
std::string TrackXml(EngineTrackType type, std::string_view clips = {}, std::string_view attributes = {});

/// `kind` is what follows "ORVI_CLIP_": VIDEO, AUDIO, SMARTSOUND, VIRTUALCUT, TEMPLATE, 3rdTEMPLATE or EFFECT.
/// Unless `attributes` says otherwise, the clip has the ID 0 and plays its medium from the start at normal
/// speed.
std::string ClipXml(std::string_view kind, int idRef, Time start, Time stop, std::string_view attributes = {},
                    std::string_view children = {});

std::string ExtraDataXml(std::string_view params);
std::string ParamXml(std::string_view name, std::string_view value, std::string_view type = "STRING",
                     std::string_view children = {});
std::string LinearXml(Time time, std::string_view value);

/// The INT parameters of an effect or a transition: the first with `keys` keys, whose times and values count
/// from 0, and each of the others with `keysOfTheOthers` of them.
std::string KeyTableXml(std::size_t params, std::size_t keys, std::size_t keysOfTheOthers = 0);

}  // namespace orvi::test
