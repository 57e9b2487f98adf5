/*
 * Translates between the engine's binary blobs and the flat list of named attributes that a
 * project stores. `VisitLayout` ties a key to its field table and its count item, and both
 * directions run through it, so they agree on the layout. Import writes the fields of one entry
 * after another without a mark between them. Export therefore needs the count item to be on the
 * object already, and it divides the list evenly by that count.
 */
#include "engine/attributes/key_frame_blobs.h"

#include <variant>
#include <vector>

#include "base/number_text.h"
#include "engine/attributes/named_field.h"
#include "orvi/engine/attribute_blobs.h"
#include "timeline/attribute_names.h"
#include "timeline/visit.h"

namespace orvi {
namespace {

using FieldPointer = std::variant<std::int32_t*, std::int64_t*, float*, double*>;

template <class Entry>
using BlobField = NamedField<Entry, FieldPointer>;

// The order of the rows is the order in which import writes the attributes of an entry. Reading
// goes by name, so the rows may move, but a renamed one loses the values already stored under the
// old name.
constexpr BlobField<VqColorKeyFrame> kVqColorFields[] = {
    {u"KeyFrameTime", At<&VqColorKeyFrame::cnsTime>},
    {u"Strength", At<&VqColorKeyFrame::fStrength>},
};

constexpr BlobField<Camera360KeyFrame> kCameraKeyFields[] = {
    {u"Time", At<&Camera360KeyFrame::cnsTime>},
    {u"InterpolationMode", At<&Camera360KeyFrame::nInterpolationMode>},
    {u"InterpolationParms0", AtElement<&Camera360KeyFrame::dInterpolationParms, 0>},
    {u"InterpolationParms1", AtElement<&Camera360KeyFrame::dInterpolationParms, 1>},
    {u"InterpolationParms2", AtElement<&Camera360KeyFrame::dInterpolationParms, 2>},
    {u"InterpolationParms3", AtElement<&Camera360KeyFrame::dInterpolationParms, 3>},
    {u"CurrentPreviewMode", At<&Camera360KeyFrame::nCurrentPreviewMode>},
    {u"ScaleRatio", At<&Camera360KeyFrame::fScaleRatio>},
    {u"PitchAngle", At<&Camera360KeyFrame::fPitchAngle>},
    {u"YawAngle", At<&Camera360KeyFrame::fYawAngle>},
    {u"RollAngle", At<&Camera360KeyFrame::fRollAngle>},
};

constexpr BlobField<Camera360InitParm> kCameraInitFields[] = {
    {u"CurrentPreviewMode", At<&Camera360InitParm::nCurrentPreviewMode>},
    {u"ScaleRatio", At<&Camera360InitParm::fScaleRatio>},
    {u"PitchAngle", At<&Camera360InitParm::fPitchAngle>},
    {u"YawAngle", At<&Camera360InitParm::fYawAngle>},
    {u"RollAngle", At<&Camera360InitParm::fRollAngle>},
};

constexpr BlobField<Camera360CanvasShift> kCanvasShiftFields[] = {
    {u"RollAngle", At<&Camera360CanvasShift::fRollAngle>},
    {u"PitchAngle", At<&Camera360CanvasShift::fPitchAngle>},
    {u"YawAngle", At<&Camera360CanvasShift::fYawAngle>},
    {u"YOffset", At<&Camera360CanvasShift::fYOffset>},
};

/// Calls `operation` with the fields of the key's entries and the item that counts them, which is null for a
/// blob of one entry; not at all for a key without a layout.
template <class Operation>
void VisitLayout(const GUID& key, Operation&& operation) {
    // The table's type also fixes the entry type for the caller's lambda, so a new blob needs only
    // a table and a branch here. Keys with the same entry type can share one, as the two canvas
    // shifts do.
    if (key == kVQColKeyframeKey) {
        operation(kVqColorFields, &kVQColKeyframeCountKey);
    } else if (key == kCamera360KeyframeKey) {
        operation(kCameraKeyFields, &kCamera360KeyframeCountKey);
    } else if (key == kCamera360InitParmKey) {
        operation(kCameraInitFields, nullptr);
    } else if (key == kCamera360CanvasShiftKey || key == kCamera360PreCanvasShiftKey) {
        operation(kCanvasShiftFields, nullptr);
    }
}

std::size_t CountEntries(IKelvoClipAttributes& object, const GUID* countKey) {
    if (countKey == nullptr) {
        // A blob without a count item holds exactly one entry.
        return 1;
    }
    std::int32_t count = 0;
    object.GetInt32(*countKey, &count);
    // A negative count becomes 0; cast as it is, it would turn into a huge unsigned number.
    return static_cast<std::size_t>(std::max(count, 0));
}

ORVI_ATTRIBUTE_PARAM_EX AttributeOf(TextView name, FieldPointer field) {
    // One generic lambda serves all the types: the type of the pointer picks the value that the
    // attribute is built from.
    return std::visit([name](const auto* value) { return ORVI_ATTRIBUTE_PARAM_EX(name, *value); }, field);
}

// A float is parsed from the attribute's text, while the other types have getters of their own. A
// type added to `FieldPointer` needs a branch here.
void SetField(FieldPointer field, const ORVI_ATTRIBUTE_PARAM_EX& attribute) {
    std::visit(Overloaded{
                   [&](std::int32_t* value) { *value = attribute.GetInt32(); },
                   [&](std::int64_t* value) { *value = attribute.GetInt64(); },
                   [&](float* value) { *value = ParseFloat(attribute.GetString()); },
                   [&](double* value) { *value = attribute.GetDouble(); },
               },
               field);
}

/// Empty unless the blob has exactly `count` entries.
template <class Entry>
std::vector<Entry> GetEntries(IKelvoClipAttributes& object, const GUID& key, std::size_t count) {
    std::uint32_t size = 0;
    object.GetBlobSize(key, &size);
    // The bytes are copied straight over the entries, so 3 entries need exactly 3 * sizeof(Entry).
    // With another size the entries would not line up with the data, so none are read.
    if (count == 0 || size != count * sizeof(Entry)) {
        return {};
    }
    std::vector<Entry> entries(count);
    // The vector already has the full size, so the engine writes into memory that exists. If it
    // fails, the entries are dropped instead of being returned half filled.
    if (Failed(object.GetBlob(key, reinterpret_cast<std::uint8_t*>(entries.data()), size, &size))) {
        return {};
    }
    return entries;
}

// Writes the entries as raw memory, the same form that `GetEntries` reads, so the entry types must
// keep the engine's layout.
template <class Entry>
void SetEntries(IKelvoClipAttributes& object, const GUID& key, const std::vector<Entry>& entries) {
    object.SetBlob(key, reinterpret_cast<const std::uint8_t*>(entries.data()),
                   static_cast<std::uint32_t>(entries.size() * sizeof(Entry)));
}

}  // namespace

void KeyframeBlobFromEngine(ORVI_ATTRIBUTE_PARAM_EX& blob, IKelvoClipAttributes& object, const GUID& key) {
    VisitLayout(key, [&]<class Entry, std::size_t N>(const BlobField<Entry>(&fields)[N], const GUID* countKey) {
        // Without entries the loop does not run, and the blob keeps its name with nothing inside.
        for (Entry& entry : GetEntries<Entry>(object, key, CountEntries(object, countKey))) {
            for (const BlobField<Entry>& field : fields) {
                // `AttributeOf` copies the value at once, so the attributes do not depend on the
                // entries, which go away after the loop.
                blob.m_attributes.push_back(AttributeOf(field.name, field.in(entry)));
            }
        }
    });
}

void KeyframeBlobToEngine(const ORVI_ATTRIBUTE_PARAM_EX& blob, IKelvoClipAttributes& object, const GUID& key) {
    VisitLayout(key, [&]<class Entry, std::size_t N>(const BlobField<Entry>(&fields)[N], const GUID* countKey) {
        const std::size_t count = CountEntries(object, countKey);
        // A count of 0 would divide by zero below. A count above the number of attributes would
        // give a share of 0 and entries with nothing stored behind them. In both cases no blob is
        // set.
        if (countKey != nullptr && (count == 0 || count > blob.m_attributes.size())) {
            return;
        }
        // Nothing marks where an entry ends, so each takes an equal share of the attributes.
        const std::size_t share = blob.m_attributes.size() / count;
        // Entries start zeroed, so a field that the project does not store goes to the engine as
        // 0. A blob without a count item is set even when it has no attributes.
        std::vector<Entry> entries(count);
        // With 7 attributes and a count of 3 the share is 2: index 5 goes to entry 5 / 2 = 2, and
        // the seventh attribute is left out. Stopping at count * share keeps index / share below
        // count.
        for (std::size_t index = 0; index < count * share; ++index) {
            const ORVI_ATTRIBUTE_PARAM_EX& attribute = blob.m_attributes[index];
            // A name that the table lacks is skipped but still takes its place in the share, so
            // the entries after it do not shift.
            if (const BlobField<Entry>* field = FindRow(fields, attribute.m_szName)) {
                SetField(field->in(entries[index / share]), attribute);
            }
        }
        SetEntries(object, key, entries);
    });
}

}  // namespace orvi
