// A list of stored keys, each with the bytes that it must come to in the engine. The places are plain offsets,
// as the engine sees them, so that a key and its field cannot go wrong together.
#pragma once

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "base/bytes.h"
#include "base/unicode.h"
#include "engine/export/export_fixture.h"

namespace orvi::test {

// Pairs the text of a stored key with the bytes expected in the engine, so that one list can drive
// a whole round trip. Small builders such as Int and String derive text and bytes from the field's
// offset; KeysXml writes a list as XML, ExpectInEngine compares it with the loaded record, and
// ExpectSaved compares it with the saved element. ExpectRoundTrip in the fixture runs these steps
// in that order. The order of a list matters, both for loading and for the saved file.
struct Place {
    std::optional<std::size_t>
        pointer;  ///< the offset of a pointer in the record; nothing for the record itself
    std::size_t offset = 0;
    Bytes bytes;
};

// Takes the value's memory as it is, so the type of the argument sets how much is compared: 1
// checks four bytes, 1.1 eight, and "ab" three with its terminator.
template <class Value>
Bytes BytesOf(const Value& value) {
    return ToBytes(ViewOf(&value, sizeof value));
}

// Without this overload the template would compare the string object itself and not its
// characters.
inline Bytes BytesOf(const Text& text) {
    return TextToBytes(text);
}

Place InRecord(std::size_t offset, const auto& value) {
    return {std::nullopt, offset, BytesOf(value)};
}

// `pointer` is where the record keeps the address, and `offset` counts from what that address
// leads to.
Place Behind(std::size_t pointer, std::size_t offset, const auto& value) {
    return {pointer, offset, BytesOf(value)};
}

Place InBlock(std::size_t offset, const auto& value) {
    return Behind(offsetof(ENGINE_CLIP_INFO, pUserData), offset, value);
}

// A key with a non-empty `group` is an element around other keys. Its type, value and place stay
// empty, and a place without bytes matches anything.
struct KeyCase {
    std::string name;
    std::string type;
    std::string value;
    Place place;
    std::vector<KeyCase> group;
};

using KeyCases = std::vector<KeyCase>;

inline KeyCases operator+(KeyCases left, const KeyCases& right) {
    left.insert(left.end(), right.begin(), right.end());
    return left;
}

// Keys of a block whose values follow from their offsets, so that no two are alike.

inline KeyCase Int(std::string name, std::size_t offset) {
    // Offset 8 gives -10. The result is never above -2, so a field left at a default of 0 or -1
    // cannot pass. The cast comes before the minus because the offset is unsigned.
    const std::int32_t value = -static_cast<std::int32_t>(offset) - 2;
    return {std::move(name), "INT", std::to_string(value), InBlock(offset, value)};
}

inline KeyCase UInt(std::string name, std::size_t offset, std::string type = "UNSIGNED_INT") {
    // Above the largest signed 32-bit number, so reading the text as a signed int would show.
    const auto value = static_cast<std::uint32_t>(4'000'000'000 + offset);
    return {std::move(name), std::move(type), std::to_string(value), InBlock(offset, value)};
}

inline KeyCase Byte(std::string name, std::size_t offset) {
    // The cast keeps the low byte, and the set top bit keeps the value at 128 or more: 1068 is
    // 0x42C and gives 0xAC, or 172.
    const auto value = static_cast<std::uint8_t>(offset | 0x80);
    return {std::move(name), "BYTE", std::to_string(value), InBlock(offset, value)};
}

inline KeyCase Long(std::string name, std::size_t offset) {
    // Needs more than 32 bits, so a time cut to an int would show.
    const auto value = static_cast<Time>(50'000'000'000 + offset);
    return {std::move(name), "LONGLONG", std::to_string(value), InBlock(offset, value)};
}

inline KeyCase Float(std::string name, std::size_t offset) {
    // A quarter is exact in binary, so text and float agree without rounding: offset 532 gives
    // "532.250000".
    return {std::move(name), "FLOAT", std::to_string(offset) + ".250000",
            InBlock(offset, static_cast<float>(offset) + 0.25F)};
}

inline KeyCase String(std::string name, std::size_t offset, const Text& value = {}) {
    // An empty `value` asks for a text made from the offset. Its ë is not ASCII, so the conversion
    // between UTF-8 and the engine's text is tested too.
    const Text text = value.empty() ? FromUtf8("tëxt at " + std::to_string(offset)) : value;
    return {std::move(name), "STRING", ToUtf8(text), InBlock(offset, text)};
}

/// The two groups of a block whose transitions begin at `offset`.
inline KeyCases Transitions(std::size_t offset) {
    // Offsets count from the start of one transition. The two groups use opposite flags, so
    // exchanging them would be noticed.
    const auto group = [](std::string name, std::size_t at, bool isCustom) {
        return KeyCase{.name = std::move(name),
                       .group = {
                           {"ORVI_USERDATA_TRANS_ISCUSTOM", "STRING", isCustom ? "TRUE" : "FALSE",
                            InBlock(at, isCustom ? 1 : 0)},
                           String("ORVI_USERDATA_TRANS_ALIAS", at + 4),
                           UInt("ORVI_USERDATA_TRANS_TEMPLATE_TYPE", at + 524),
                           UInt("ORVI_USERDATA_TRANS_MASKRATIOTYPE", at + 528),
                           Float("ORVI_USERDATA_TRANS_THUMBNAIL_POS", at + 532),
                           String("ORVI_USERDATA_TRANS_TEMPLATE_KEY", at + 536),
                           String("ORVI_USERDATA_TRANS_PARENT_TEMPLATE_KEY", at + 610),
                       }};
    };
    return {group("ORVI_USERDATA_TRANS_PRE", offset, true),
            group("ORVI_USERDATA_TRANS_POST", offset + 684, false)};
}

inline std::string KeysXml(const KeyCases& keys) {
    std::string xml;
    for (const KeyCase& key : keys) {
        // A group becomes a PARAMTRANS element with its own keys inside, by recursion; other keys
        // become a plain PARAM.
        xml += key.group.empty() ? ParamXml(key.name, key.value, key.type)
                                 : ElementXml("PARAMTRANS", AttributeXml("NAME", key.name), KeysXml(key.group));
    }
    return xml;
}

inline void ExpectAt(const ENGINE_CLIP_INFO& info, const Place& place) {
    const auto* base = reinterpret_cast<const std::uint8_t*>(&info);
    if (place.pointer) {
        // Replaces the record's address by the one stored in it, so the offset below counts from
        // the target. Copying the bytes avoids reading the record through a pointer of another
        // type.
        std::memcpy(&base, base + *place.pointer, sizeof base);
        // Leaves only this function, so a caller's loop goes on to its next key.
        ASSERT_NE(base, nullptr);
    }
    EXPECT_EQ(ToBytes({base + place.offset, place.bytes.size()}), place.bytes) << "at " << place.offset;
}

inline void ExpectInEngine(const ENGINE_CLIP_INFO& info, const KeyCases& keys) {
    for (const KeyCase& key : keys) {
        SCOPED_TRACE(key.name);
        ExpectAt(info, key.place);
        ExpectInEngine(info, key.group);
    }
}

/// The element has these keys and no others, in this order.
inline void ExpectSaved(XmlNode element, const KeyCases& keys) {
    auto key = keys.begin();
    // Other elements, such as the effect's, are passed over here and need a check of their own.
    for (const XmlNode child : element.Children()) {
        if (child.Is("PARAM") || child.Is("PARAMTRANS")) {
            // Must come before the lines that read `key`, which would otherwise go past the end
            // when the file has one key too many.
            ASSERT_NE(key, keys.end()) << child.FindAttribute("NAME").Value();
            ASSERT_EQ(child.FindAttribute("NAME").Value(), key->name);
            EXPECT_EQ(child.FindAttribute("VALUETYPE").Value(), key->type) << key->name;
            EXPECT_EQ(child.FindAttribute("VALUE").Value(), key->value) << key->name;
            // Moves on to the next key while handing over the current one's group. For a plain key
            // that group is empty, so keys nested in it would fail.
            ExpectSaved(child, key++->group);
        }
    }
    EXPECT_EQ(key, keys.end());
}

inline const std::string kSavedExtraData = "TITLE/TIMELINE[0]/TRACK/CLIP/CLIP_EXTRA_DATA";

/// A project whose first track has one clip, and which has a second, empty timeline for it to refer to.
class UserDataTest : public ExportTest {
protected:
    static constexpr int kCut = 7;
    static constexpr int kSmartSound = 8;

    UserDataTest() {
        project.library += VirtualCutObjectXml(kCut, 1) + SmartSoundObjectXml(kSmartSound, song);
        project.title = TimelineXml(1, TrackXml(kVideoTrack));
    }

    void LoadClip(std::string_view kind, int idRef, std::string_view extraData,
                  std::string_view attributes = {}) {
        // Templates and virtual cuts go on the video track as well; only these two kinds need an
        // audio track.
        const EngineTrackType track = kind == "AUDIO" || kind == "SMARTSOUND" ? kAudioTrack : kVideoTrack;
        Load(TrackXml(track, ClipXml(kind, idRef, 0, 4 * kSecond, attributes, extraData)));
    }

    /// From the file to the engine and back to the file.
    void ExpectRoundTrip(std::string_view kind, int idRef, const KeyCases& keys, std::uint32_t blockSize,
                         std::string_view attributes = {}) {
        LoadClip(kind, idRef, ExtraDataXml(KeysXml(keys)), attributes);
        // Comes first because the comparisons read at raw offsets, and in a smaller block they
        // would run past its end.
        ASSERT_EQ(InfoAt(0).dwUserDataSize, blockSize);
        ExpectInEngine(InfoAt(0), keys);
        const SavedXml saved = host.Save();
        ASSERT_EQ(saved.Count(kSavedExtraData), 1U);
        // Uses the list that was loaded, so this helper suits only blocks whose keys come back
        // unchanged. A multi-camera id is renumbered on saving, which is why the video and audio
        // tests do these steps themselves.
        ExpectSaved(saved.First(kSavedExtraData), keys);
    }
};

}  // namespace orvi::test
