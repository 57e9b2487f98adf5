// The named items of a clip and their key-frame blobs.
#include <cstring>

#include "engine/export/export_fixture.h"
#include "orvi/engine/attribute_blobs.h"
#include "timeline/attribute_names.h"

namespace orvi::test {
namespace {

using standin::Blob;
using testing::IsEmpty;

// The group in a saved project where the items of a clip are expected.
constexpr char kGroup[] = "TITLE/TIMELINE/TRACK/CLIP/ATTRIBUTES";

// One element of the group. A BLOB has no value of its own; its content is the nested items.
struct Item {
    std::string name;
    std::string type;
    std::string value;
    std::vector<Item> nested = {};
};
using Items = std::vector<Item>;

// Nested items become child elements by recursion, which ends at an item that has none.
std::string ItemsXml(const Items& items) {
    std::string xml;
    for (const Item& item : items) {
        const std::string value = item.type != "BLOB" ? AttributeXml("VALUE", item.value) : "";
        xml += ElementXml(item.name, AttributeXml("TYPE", item.type) + value, ItemsXml(item.nested));
    }
    return xml;
}

/// The saved children of `path` are these items.
void ExpectSaved(const SavedXml& saved, const std::string& path, const Items& items) {
    // Names repeat within a blob, so each is found by its place among its namesakes. The second
    // KeyFrameTime is KeyFrameTime[1]. The count starts anew for each parent.
    std::map<std::string, int> seen;
    for (const Item& item : items) {
        const std::string element = path + '/' + item.name + '[' + std::to_string(seen[item.name]++) + ']';
        EXPECT_EQ(saved.Value(element + "/@TYPE"), item.type) << element;
        // A BLOB must have no VALUE attribute at all, which is not the same as an empty one.
        EXPECT_EQ(saved.Value(element + "/@VALUE"), item.type != "BLOB" ? item.value : "(absent)") << element;
        ExpectSaved(saved, element, item.nested);
    }
}

// The entries are flat, with a time and a strength for each key. Key 1 gives the time 10000000000
// and the strength 1.5, key 2 gives 20000000000 and 2.5.
Items ColorKeys(int count) {
    Items items;
    for (int key = 1; key <= count; ++key) {
        items.push_back({"KeyFrameTime", "INT64", std::to_string(key) + "0000000000"});
        items.push_back({"Strength", "DOUBLE", std::to_string(key) + ".5"});
    }
    return items;
}

// The ratio is compared with 1.23457F in the blobs. As a double that float has further digits, so
// the saved text matches only if it is rounded to six significant ones.
const Items kCameraView = {{"CurrentPreviewMode", "INT32", "7"},
                           {"ScaleRatio", "DOUBLE", "1.23457"},
                           {"PitchAngle", "DOUBLE", "9"},
                           {"YawAngle", "DOUBLE", "10"},
                           {"RollAngle", "DOUBLE", "11"}};

// Two keys, at the times 0 and 500, of eleven items each: six for the time and the interpolation,
// then the five of the camera view.
Items CameraKeys() {
    Items items;
    for (const std::string time : {"0", "500"}) {
        items.insert(items.end(), {{"Time", "INT64", time},
                                   {"InterpolationMode", "INT32", "2"},
                                   {"InterpolationParms0", "DOUBLE", "3"},
                                   {"InterpolationParms1", "DOUBLE", "4"},
                                   {"InterpolationParms2", "DOUBLE", "5"},
                                   {"InterpolationParms3", "DOUBLE", "6"}});
        items.insert(items.end(), kCameraView.begin(), kCameraView.end());
    }
    return items;
}

Items Shift(const std::string& offset) {
    return {{"RollAngle", "DOUBLE", "1"},
            {"PitchAngle", "DOUBLE", "2"},
            {"YawAngle", "DOUBLE", "3"},
            {"YOffset", "DOUBLE", offset}};
}

class ClipItems : public ExportTest {
protected:
    // Loads a project with one clip that has these items. `more` goes behind the group, inside the
    // same clip.
    standin::Clip& LoadItems(const Items& items, const std::string& more = {}) {
        Load(TrackXml(kVideoTrack, ClipXml("VIDEO", kFilm, 0, kSecond, "",
                                           ElementXml("ATTRIBUTES", "", ItemsXml(items)) + more)));
        return ClipAt(0);
    }

    // The key is computed from the name, so a test also checks which key the library stored the
    // item under. The result is empty when the clip has no such item.
    template <class T>
    std::optional<T> ItemNamed(TextView name) {
        return ClipAt(0).Item<T>(AttributeGuidFromName(name));
    }

    // Lays the bytes of the entries end to end. All bytes take part in a comparison, so the
    // expected entries also spell out, as 0, the fields that no item fills. At least one entry is
    // needed, since a sum over none does not compile.
    template <class... Entries>
    static Blob BlobOf(const Entries&... entries) {
        Blob blob((sizeof entries + ...));
        std::size_t at = 0;
        for (const ByteView bytes : {ViewOf(&entries, sizeof entries)...}) {
            std::memcpy(blob.data() + at, bytes.data(), bytes.size());
            at += bytes.size();
        }
        return blob;
    }
};

// The values sit at the limits where a wrong type would show: the largest UINT32 and UINT64, an
// INT64 below the 32-bit range, and a path of more than 300 characters, one of them outside ASCII.
TEST_F(ClipItems, AllNamesAndTypesReachTheEngineAndComeBack) {
    // A blob may stand before the item that counts its entries.
    const Items items = {
        {"BlendingMode", "GUID", "11111111-2222-3333-4444-555555555555"},
        {"BlendingBehavior", "UINT32", "4294967295"},
        {"VQColKeyframe", "BLOB", "", ColorKeys(2)},
        {"VQColKeyframeCount", "INT32", "2"},
        {"Camera360Enable360To2D", "INT32", "1"},
        {"Camera360PreviewMode", "INT32", "-2"},
        {"Camera360KeyframeCount", "INT32", "2"},
        {"Camera360Keyframe", "BLOB", "", CameraKeys()},
        {"Camera360InitParm", "BLOB", "", kCameraView},
        {"Camera360EnableStabilizer", "INT32", "3"},
        {"Camera360StabilizerAdjustWindowSize", "UINT64", "18446744073709551615"},
        {"Camera360EnableCanvasShift", "INT32", "4"},
        {"Camera360CanvasShift", "BLOB", "", Shift("0.25")},
        {"Camera360EnablePreCanvasShift", "INT32", "5"},
        {"Camera360PreCanvasShift", "BLOB", "", Shift("-0.5")},
        {"LinkedUsage", "INT32", "0"},
        {"CollageSrcBG", "INT64", "-5000000000"},
        {"EnableLut", "INT32", "6"},
        {"LutPath", "STRING", "C:\\Lüts\\" + std::string(300, 'a')},
        {"EnableReplay", "INT32", "7"},
        {"ReplayRate", "DOUBLE", "0.125"},
        {"AudioMute", "INT32", "8"},
    };

    EXPECT_EQ(LoadItems(items).items.size(), 22U);

    EXPECT_EQ(ItemNamed<GUID>(u"BlendingMode"), MakeGuid("11111111-2222-3333-4444-555555555555"));
    EXPECT_EQ(ItemNamed<std::uint32_t>(u"BlendingBehavior"), UINT32_MAX);
    EXPECT_EQ(ItemNamed<std::int32_t>(u"Camera360PreviewMode"), -2);
    EXPECT_EQ(ItemNamed<std::uint64_t>(u"Camera360StabilizerAdjustWindowSize"), UINT64_MAX);
    EXPECT_EQ(ItemNamed<std::int64_t>(u"CollageSrcBG"), -5'000'000'000);
    EXPECT_EQ(ItemNamed<double>(u"ReplayRate"), 0.125);
    EXPECT_EQ(ItemNamed<Text>(u"LutPath"), u"C:\\Lüts\\" + Text(300, u'a'));
    EXPECT_EQ(ItemNamed<Blob>(u"VQColKeyframe"),
              BlobOf(VqColorKeyFrame{10'000'000'000, 1.5, 0}, VqColorKeyFrame{20'000'000'000, 2.5, 0}));
    EXPECT_EQ(ItemNamed<Blob>(u"Camera360Keyframe"),
              BlobOf(Camera360KeyFrame{0, 2, 0, {3, 4, 5, 6}, 7, 1.23457F, 9, 10, 11, 0},
                     Camera360KeyFrame{500, 2, 0, {3, 4, 5, 6}, 7, 1.23457F, 9, 10, 11, 0}));
    EXPECT_EQ(ItemNamed<Blob>(u"Camera360InitParm"), BlobOf(Camera360InitParm{7, 1.23457F, 9, 10, 11}));
    EXPECT_EQ(ItemNamed<Blob>(u"Camera360CanvasShift"), BlobOf(Camera360CanvasShift{1, 2, 3, 0.25}));
    EXPECT_EQ(ItemNamed<Blob>(u"Camera360PreCanvasShift"), BlobOf(Camera360CanvasShift{1, 2, 3, -0.5}));

    ExpectSaved(host.Save(), kGroup, items);
}

// The first item differs from a known name by its case, the second has its type in lower case, and
// the third has a known name with the wrong type. The valid item in the second group must not be
// read either.
TEST_F(ClipItems, UnknownNamesTypesAndLaterGroupsStayOut) {
    const std::string later = ElementXml("ATTRIBUTES", "", ItemsXml({{"AudioMute", "INT32", "1"}}));
    standin::Clip& clip =
        LoadItems({{"linkedusage", "INT32", "1"}, {"EnableLut", "int32", "1"}, {"LutPath", "BLOB", ""}}, later);
    EXPECT_THAT(clip.items, IsEmpty());
    EXPECT_EQ(host.Save().Count(kGroup), 0U);

    // An item that a project does not store leaves no empty group, which a load of the saved project would
    // not give back.
    clip.SetItem(ClipAttr_MissingMediaPath, Text(u"x"));
    // The group is left out altogether, although the clip now has an item in the engine.
    EXPECT_EQ(host.Save().Count(kGroup), 0U);
}

// The nested attributes are shared out over the counted entries, so a count that is zero, negative
// or larger than the number of attributes gives no item.
TEST_F(ClipItems, BlobIsNeverLargerThanItsCountOrItsAttributes) {
    const auto blobWith = [this](const std::string& count, const Items& nested) {
        LoadItems({{"VQColKeyframeCount", "INT32", count}, {"VQColKeyframe", "BLOB", "", nested}});
        return ItemNamed<Blob>(u"VQColKeyframe");
    };
    // ColorKeys(2) has four attributes, so 5 is the first count that leaves an entry without any.
    for (const std::string count : {"0", "-1", "5", "2147483647"}) {
        EXPECT_EQ(blobWith(count, ColorKeys(2)), std::nullopt) << count;
    }
    // One attribute for each entry, and one too many.
    EXPECT_EQ(blobWith("3", ColorKeys(2)),
              BlobOf(VqColorKeyFrame{10'000'000'000, 0, 0}, VqColorKeyFrame{0, 1.5, 0},
                     VqColorKeyFrame{20'000'000'000, 0, 0}));
}

TEST_F(ClipItems, BlobOfAnotherSizeIsSavedWithoutContent) {
    // The items are set in the engine directly, because a load would build blobs of the right
    // size. Neither 48 bytes for two keys nor 19 bytes for the camera view fits.
    standin::Clip& clip = LoadItems({});
    clip.SetItem(kVQColKeyframeCountKey, 2);
    clip.SetItem(kVQColKeyframeKey, Blob(48));
    clip.SetItem(kCamera360InitParmKey, Blob(19));

    const SavedXml saved = host.Save();

    ExpectSaved(saved, kGroup, {{"VQColKeyframe", "BLOB", ""}, {"Camera360InitParm", "BLOB", ""}});
    // ExpectSaved does not notice children that it was not told of, so their absence is checked by
    // itself.
    EXPECT_EQ(saved.Count(kGroup + std::string("/VQColKeyframe/Strength")), 0U);
    EXPECT_EQ(saved.Count(kGroup + std::string("/Camera360InitParm/ScaleRatio")), 0U);
}

}  // namespace
}  // namespace orvi::test
