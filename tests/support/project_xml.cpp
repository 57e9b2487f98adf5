/*
 * Composes project XML by joining strings. Attributes and elements are the two basic pieces, and
 * the functions for library objects, clips, tracks and timelines put them together; ProjectXml
 * then sets the results in their places under PROJECT. Only attribute values are escaped, so text
 * passed as attributes or children must already be XML. Defaults are added only where the caller
 * has not named the attribute.
 */
#include "support/project_xml.h"

#include "base/unicode.h"

namespace orvi::test {
namespace {

// The kind names both elements: VIDEO gives a VIDEOSLOT without attributes around a VIDEOOBJECT
// whose ID comes first.
std::string ObjectXml(const std::string& kind, int id, const std::string& attributes) {
    return ElementXml(kind + "SLOT", "", ElementXml(kind + "OBJECT", AttributeXml("ID", id) + attributes));
}

/// `attributes` with one more, unless it has that one already.
std::string WithDefault(std::string_view attributes, const std::string& attribute) {
    const std::string given = ' ' + std::string(attributes);
    // The name keeps the leading space that AttributeXml writes and its equals sign, so a default
    // ID is still added when only IDREF is given. `given` starts with a space for the same reason.
    const std::string name = attribute.substr(0, attribute.find('=') + 1);
    // A default goes in front of the given attributes. When it is not needed, the caller's text
    // returns unchanged, perhaps without a leading space.
    return given.find(name) != std::string::npos ? std::string(attributes) : attribute + given;
}

std::string FileObjectXml(const std::string& kind, int id, TextView path, std::string_view attributes) {
    // The space is needed because WithDefault may return text that does not start with one, and
    // attributes must be separated.
    return ObjectXml(kind, id,
                     AttributeXml("SRC", path) + ' ' + WithDefault(attributes, AttributeXml("MUTE", "FALSE")));
}

}  // namespace

std::string ProjectXml::ToString() const {
    // The first timeline has the ID 0 unless `timeline` names another. `title` follows it inside
    // the same TITLE element, which is where further timelines belong.
    return ElementXml(
        "PROJECT", AttributeXml("VERSION", version) + AttributeXml("PROJECT_TYPE", 0),
        ElementXml("INFORMATION", information) + ElementXml("LIBRARY", "", library) +
            ElementXml("TITLE", "",
                       ElementXml("TIMELINE", WithDefault(timeline, AttributeXml("ID", 0)), tracks) + title));
}

std::string Utf16File(TextView text, std::endian order) {
    // How far to shift a unit to get the byte that is written first: 0 gives the low byte, 8 the
    // high one. The mark 0xFEFF thus becomes FF FE in little endian and FE FF in big endian,
    // whatever the byte order of the machine.
    const int first = order == std::endian::little ? 0 : 8;
    std::string bytes;
    for (const char16_t unit : u'\xFEFF' + Text(text)) {
        bytes += static_cast<char>(unit >> first);
        bytes += static_cast<char>(unit >> (8 - first));
    }
    return bytes;
}

std::string AttributeXml(std::string_view name, std::string_view value) {
    std::string text = ' ' + std::string(name) + "=\"";
    for (const char c : value) {
        // Tab, carriage return and line feed become character references because an XML parser
        // turns raw ones in an attribute value into spaces. An ampersand becomes the reference
        // with the number 38. The bytes of non-ASCII characters are not in the list and pass
        // unchanged.
        const bool special = std::string_view("&<\"\t\r\n").find(c) != std::string_view::npos;
        text += special ? "&#" + std::to_string(c) + ';' : std::string(1, c);
    }
    return text + '"';
}

std::string AttributeXml(std::string_view name, TextView value) {
    return AttributeXml(name, ToUtf8(value));
}

std::string AttributeXml(std::string_view name, std::int64_t value) {
    return AttributeXml(name, std::to_string(value));
}

std::string ElementXml(std::string_view name, std::string_view attributes, std::string_view children) {
    // There is always a closing tag, even without children, and a space after the name, so
    // `attributes` may come with or without a leading one.
    std::string text = "<";
    text.append(name).append(" ").append(attributes).append(">").append(children);
    return text.append("</").append(name).append(">");
}

std::string VideoObjectXml(int id, TextView path, std::string_view attributes) {
    return FileObjectXml("VIDEO", id, path, attributes);
}

std::string AudioObjectXml(int id, TextView path, std::string_view attributes) {
    return FileObjectXml("AUDIO", id, path, attributes);
}

std::string ImageObjectXml(int id, TextView path, std::string_view attributes) {
    return FileObjectXml("IMAGE", id, path, attributes);
}

std::string ColorObjectXml(int id, std::uint32_t color) {
    // The colour is written as an unsigned decimal number, 0xFF as 255; widened to 64 bits, a
    // value with its top bit set stays positive.
    return ObjectXml("COLOR", id, AttributeXml("COLOR", color));
}

std::string SmartSoundObjectXml(int id, TextView path) {
    return FileObjectXml("SMARTSOUND", id, path, {});
}

std::string VirtualCutObjectXml(int id, int movieId) {
    return ObjectXml("VIRTUALCUT", id, AttributeXml("MOVIEID", movieId));
}

std::string TimelineXml(int id, std::string_view tracks) {
    return ElementXml("TIMELINE", AttributeXml("ID", id), tracks);
}

std::string TrackXml(EngineTrackType type, std::string_view clips, std::string_view attributes) {
    return ElementXml("TRACK", WithDefault(attributes, AttributeXml("TYPE", static_cast<std::int64_t>(type))),
                      clips);
}

std::string ClipXml(std::string_view kind, int idRef, Time start, Time stop, std::string_view attributes,
                    std::string_view children) {
    // Subtracting as unsigned makes a difference beyond the range of Time wrap around, where
    // signed overflow would be undefined. Ordinary values are unaffected: 2 s to 5 s gives 3 s,
    // and a stop before the start gives a negative length.
    const auto length = static_cast<Time>(static_cast<std::uint64_t>(stop) - static_cast<std::uint64_t>(start));
    std::string all(attributes);
    // WithDefault puts each attribute in front of the earlier ones, so the list runs backwards:
    // without `attributes`, the element begins with ID and IDREF and ends with MEDIASTOP.
    for (const std::string& attribute :
         {AttributeXml("MEDIASTOP", length), AttributeXml("MEDIASTART", 0), AttributeXml("STOP", stop),
          AttributeXml("START", start), AttributeXml("ORVI_CLIP_NAME", "ORVI_CLIP_" + std::string(kind)),
          AttributeXml("IDREF", idRef), AttributeXml("ID", 0)}) {
        all = WithDefault(all, attribute);
    }
    return ElementXml("CLIP", all, children);
}

std::string ExtraDataXml(std::string_view params) {
    return ElementXml("CLIP_EXTRA_DATA", AttributeXml("ID", 0), params);
}

std::string ParamXml(std::string_view name, std::string_view value, std::string_view type,
                     std::string_view children) {
    return ElementXml(
        "PARAM", AttributeXml("NAME", name) + AttributeXml("VALUE", value) + AttributeXml("VALUETYPE", type),
        children);
}

std::string KeyTableXml(std::size_t params, std::size_t keys, std::size_t keysOfTheOthers) {
    const auto keysXml = [](std::size_t count) {
        std::string linears;
        for (std::size_t key = 0; key < count; ++key) {
            linears += LinearXml(static_cast<Time>(key), std::to_string(key));
        }
        return ParamXml("P", "", "INT", linears);
    };
    std::string table = params > 0 ? keysXml(keys) : "";
    // The others are all alike, so their text is built once and repeated. For 3 parameters with 2
    // keys, the table has one P with keys at the times 0 and 1, then two without keys; for 0
    // parameters it is empty.
    const std::string other = keysXml(keysOfTheOthers);
    for (std::size_t param = 1; param < params; ++param) {
        table += other;
    }
    return table;
}

std::string LinearXml(Time time, std::string_view value) {
    return ElementXml("LINEAR",
                      AttributeXml("TIME", time) + AttributeXml("VALUE", value) + AttributeXml("VALID", 1));
}

ProjectXml TracksThatAreNotReadXml(TextView film, std::string_view timeline1Start) {
    const std::string video = ClipXml("VIDEO", 0, 0, kSecond);
    // The unread clips start at 2, 3, 5 and 7 s, so the start alone tells them apart, also in the
    // whole seconds that DescribeRejectedClips prints. The clips that read both start at 0.
    return {.library = VideoObjectXml(0, film) + ColorObjectXml(1, 0xFF),
            .tracks = TrackXml(kVideoTrack, video) +
                      TrackXml(kVideoTrack, ClipXml("VIDEO", 0, 2 * kSecond, 3 * kSecond) +
                                                ClipXml("COLOR", 1, 3 * kSecond, 4 * kSecond)) +
                      ElementXml("TRACK", R"(TYPE="4")", ClipXml("VIDEO", 0, 5 * kSecond, 6 * kSecond)),
            .title = TimelineXml(1, std::string(timeline1Start) +
                                        TrackXml(kVideoTrack, ClipXml("AUDIO", 0, 7 * kSecond, 8 * kSecond)) +
                                        TrackXml(kVideoTrack, video))};
}

}  // namespace orvi::test
