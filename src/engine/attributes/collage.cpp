// The collage: its descriptor, its border, its source clips and the segments of its animation.
#include <algorithm>
#include <map>
#include <optional>
#include <utility>

#include "base/format.h"
#include "engine/attributes/component_params.h"
#include "engine/attributes/components.h"
#include "engine/export/clip_export.h"
#include "engine/import/clip_import.h"
#include "engine/import/library_media.h"
#include "engine/user_data/defaults.h"
#include "timeline/key_name.h"

namespace orvi {
namespace {

// These names are both written and looked up, so changing one makes the matching part of projects
// already saved unreadable.
constexpr Name kDescriptorSize = u"DescriptorBufferSize";
constexpr Name kDescriptor = u"DescriptorBuffer";
constexpr Name kBorder = u"Border";
constexpr Name kSourceCount = u"SourceCount";
constexpr Name kSources = u"Source";
constexpr Name kSegmentCount = u"SegmentCount";
constexpr Name kSegment = u"Segment";

// Older files have no clip for an empty cell, so nothing but this limits what a count makes the engine
// allocate.
constexpr std::size_t kMaxEmptyCells = 256;

// The defaults count twice: `GetBorder` gives them for a layout without a border clip, and
// `RecordOf` starts from them, so a stored border that lacks a parameter is enabled, white or of
// width 0 there.
struct Border {
    std::int32_t enable = 1;
    double inner = 0;
    double outer = 0;
    Rgb color{0xFFFFFF};
};

// One table serves both directions. `GroupOf` writes the parameters in this order, while
// `RecordOf` finds them by name and accepts them in whatever order they stand.
constexpr ParamField<Border> kBorderFields[] = {
    {u"Enable", At<&Border::enable>},
    {u"Inner", At<&Border::inner>},
    {u"Outter", At<&Border::outer>},  // as stored projects spell it
    {u"Color", At<&Border::color>},
};

constexpr ParamField<CollageSegment> kSegmentFields[] = {
    {u"Type", At<&CollageSegment::dwType>},
    {u"Position", At<&CollageSegment::cnsPosition>},
    {u"Progress", At<&CollageSegment::dProgress>},
    {u"InterpolationMode", At<&CollageSegment::dwInterpolationMode>},
    {u"InterpolationParms0", AtElement<&CollageSegment::dInterpolationParms, 0>},
    {u"InterpolationParms1", AtElement<&CollageSegment::dInterpolationParms, 1>},
    {u"InterpolationParms2", AtElement<&CollageSegment::dInterpolationParms, 2>},
    {u"InterpolationParms3", AtElement<&CollageSegment::dInterpolationParms, 3>},
};

// The record comes by value because the field pointers are not const: `field.in` needs an object
// it may point into, which the caller's const segment is not.
template <class Record, std::size_t N>
ORVI_EXTEND_PROPERTY_EX GroupOf(TextView name, Record record, const ParamField<Record> (&fields)[N]) {
    ORVI_EXTEND_PROPERTY_EX group{.m_szName = FieldText(name)};
    for (const ParamField<Record>& field : fields) {
        group.m_members.emplace_back(ParamOf(field.name, field.in(record), DoubleForm::SixDigits));
    }
    return group;
}

// Starts from the record's defaults and overwrites what the group names. A parameter without a row
// in the table is passed over, and of two with the same name the later one wins.
template <class Record, std::size_t N>
Record RecordOf(const ORVI_EXTEND_PROPERTY_EX& group, const ParamField<Record> (&fields)[N]) {
    Record record{};
    ForEachMember<ORVI_PARAM_EX>(group, [&](const ORVI_PARAM_EX& param) {
        if (const ParamField<Record>* field = FindRow(fields, param.m_szName)) {
            SetField(field->in(record), param);
        }
    });
    return record;
}

Border GetBorder(IKelvoCollageLayout& layout) {
    Border border;
    InterfacePtr<IKelvoClipAttributes> clip;
    // A layout that does not offer this interface leaves `clip` empty, and the default border is
    // returned.
    if (const auto attributes = Query<IKelvoCollageAttributes>(&layout)) {
        attributes->GetBorderClip(clip.Receive());
    }
    if (!clip) {
        return border;
    }
    clip->GetInt32(ClipAttr_BorderEnable, &border.enable);
    clip->GetDouble(ClipAttr_BorderInner, &border.inner);
    clip->GetDouble(ClipAttr_BorderOuter, &border.outer);
    const ENGINE_CLIP_INFO* info = nullptr;
    // The colour lies in the video part of the record, so it is read only when the record says it
    // is video. Otherwise it stays white.
    if (Succeeded(clip->GetClipInfoPtr(&info)) && info != nullptr && info->dwClipType == TYPE_MASTER_VIDEO) {
        border.color.value = info->video.dwColor;
    }
    return border;
}

// False only when the engine gives no object for the border clip. A layout that cannot take a
// border gives true, so the rest of the collage is still built.
bool SetBorder(ClassFactories& classes, const Border& border, IKelvoCollageLayout& layout) {
    const auto attributes = Query<IKelvoCollageAttributes>(&layout);
    if (!attributes) {
        return true;
    }
    CEngineClipInfo record(classes, TYPE_MASTER_VIDEO, 0, 0);
    IKelvoClipAttributes* clip = record.Object();
    if (clip == nullptr) {
        return false;
    }
    const std::uint32_t color = border.color.value;
    record.Info().video.dwColor = color;
    // The alias spells the colour in decimal with red first, which is the lowest byte: 0x00336699
    // becomes "153, 102, 51".
    WriteField(InitVideoUserData(record, EngineUserDataType::Color).szAlias,
               Format(u"{}, {}, {}", color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF));
    // The colour and the alias are set in the record, so it is written to its object only after
    // both are filled in and before the layout gets that object.
    record.WriteToObject();
    clip->SetInt32(ClipAttr_BorderEnable, border.enable);
    clip->SetDouble(ClipAttr_BorderInner, border.inner);
    clip->SetDouble(ClipAttr_BorderOuter, border.outer);
    attributes->SetBorderClip(clip);
    return true;
}

/// A clip for each cell that holds one, with the index of its cell as its id: the source count makes the empty
/// cells, so they cost nothing.
ORVI_EXTEND_PROPERTY_EX ImportSources(CaptureContext& context, IKelvoCollageLayout& layout,
                                      std::uint32_t count) {
    // With three cells and the middle one empty, this gives two clips with the ids 0 and 2. The
    // stored source count of 3 brings the cell between them back.
    ORVI_EXTEND_PROPERTY_EX group{.m_szName = FieldText(kSources)};
    for (std::uint32_t index = 0; index < count; ++index) {
        InterfacePtr<IKelvoClipAttributes> object;
        layout.GetSource(index, object.Receive());
        const CEngineClipInfo record(std::move(object));
        // Only a video record may be read as one; a cell that holds another is kept as an empty cell.
        if (record.Info().dwClipType == TYPE_MASTER_VIDEO) {
            ORVI_CLIP_Video clip;
            ImportFromEngine(context, clip, {record, static_cast<std::int32_t>(index)});
            group.m_members.emplace_back(std::move(clip));
        }
    }
    return group;
}

/// What earlier saves wrote for an empty cell: a clip of no medium and no length. The source count makes the
/// cell.
bool IsEmptyCell(const ORVI_CLIP_Video& clip) {
    // Both conditions must hold. A clip without a library object that still has a length, say from
    // 0 to 50, is exported like the others.
    return clip.m_nIdRef == kNoLibraryObject && clip.m_cnsStop <= clip.m_cnsStart;
}

void ExportSources(BuildContext& context, const ORVI_EXTEND_PROPERTY_EX& group, IKelvoCollageLayout& layout) {
    ForEachMember<ORVI_CLIP_Video>(group, [&](const ORVI_CLIP_Video& clip) {
        if (!IsEmptyCell(clip)) {
            // The id is the index of the cell, as `ImportSources` set it, so clips find their
            // cells whatever their order in the group.
            ExportToEngine(context, clip, {.track = clip.m_nId, .collage = &layout});
        }
    });
}

void AppendSegments(NamePool& names, IKelvoCollageLayout& layout, PropertyMembers& members) {
    std::uint32_t count = 0;
    const CollageSegment* first = nullptr;
    layout.GetSegments(&count, &first);
    const std::span<const CollageSegment> segments = SpanOf(first, count);
    // Without segments neither the count nor a group is written. `ReadCollage` takes a missing
    // count as 0, so the result is the same.
    if (!segments.empty()) {
        members.emplace_back(NewUIntParam(kSegmentCount, count));
    }
    for (std::size_t index = 0; index < segments.size(); ++index) {
        members.emplace_back(GroupOf(IndexedName(names, kSegment, index), segments[index], kSegmentFields));
    }
}

/// A stored collage. Its counts never exceed what stands behind them.
struct StoredCollage {
    // Already cut to the stored size, and empty when the project has no size for it.
    Bytes descriptor;
    // Null when the project stores no border. This and `sourceGroups` point into the property that
    // was read, which must outlive the struct.
    const ORVI_EXTEND_PROPERTY_EX* border = nullptr;
    // Unset when the project has no count, which differs from 0: the engine's source count is then
    // left as it is.
    std::optional<std::uint32_t> sourceCount;
    std::vector<const ORVI_EXTEND_PROPERTY_EX*> sourceGroups;
    std::vector<CollageSegment> segments;
};

// Reads the groups before the parameters, since the source count is checked against the number of
// stored sources. The sizes and counts are only noted on the way and applied at the end, so the
// order of members in the file does not matter.
StoredCollage ReadCollage(const ORVI_EXTEND_PROPERTY_EX& property) {
    StoredCollage collage;
    std::size_t cellLimit = kMaxEmptyCells;
    // Sorted by the index in the name, so segment 10 follows segment 9 wherever they stand in the
    // file. A repeated index keeps the later group.
    std::map<std::int32_t, CollageSegment> segments;
    ForEachMember<ORVI_EXTEND_PROPERTY_EX>(property, [&](const ORVI_EXTEND_PROPERTY_EX& group) {
        if (group.m_szName == kBorder.view()) {
            collage.border = &group;
        } else if (group.m_szName == kSources.view()) {
            collage.sourceGroups.push_back(&group);
            // Stored sources raise the limit, so a collage with more than 256 real clips keeps
            // them all.
            cellLimit += group.m_members.size();
        } else if (KeyBaseOf(group.m_szName) == kSegment.view()) {
            segments[KeyIndexOf(group.m_szName)] = RecordOf(group, kSegmentFields);
        }
    });

    std::size_t descriptorSize = 0;
    std::size_t segmentCount = 0;
    ForEachMember<ORVI_PARAM_EX>(property, [&](const ORVI_PARAM_EX& param) {
        if (param.m_szName == kDescriptorSize) {
            descriptorSize = param.GetUInt();
        } else if (param.m_szName == kDescriptor) {
            collage.descriptor = param.GetBlob();
        } else if (param.m_szName == kSourceCount) {
            // With 4 stored sources the limit is 256 + 4, so a count of 1000 becomes 260 and a
            // count of 9 stays 9.
            collage.sourceCount = static_cast<std::uint32_t>(std::min<std::size_t>(param.GetUInt(), cellLimit));
        } else if (param.m_szName == kSegmentCount) {
            segmentCount = param.GetUInt();
        }
    });

    // Only ever shortens: 80 bytes with a stored size of 60 become 60, and with a stored size of
    // 100 they stay 80. The engine is thus never told of bytes that are not there.
    collage.descriptor.resize(std::min(descriptorSize, collage.descriptor.size()));
    for (const auto& [index, segment] : segments) {
        // The count limits how many are taken, not which indexes. With a count of 2 and the
        // segments 0, 3 and 5, the first two are kept and the gap between them closes.
        if (collage.segments.size() < segmentCount) {
            collage.segments.push_back(segment);
        }
    }
    return collage;
}

}  // namespace

// Writes the members in a fixed order: descriptor, border, sources, segments. The descriptor, the
// border and the source count are written even when empty or default; the groups for sources and
// segments only when there is something to hold.
PropertyMembers CollageFromEngine(CaptureContext& context, IKelvoCollageLayout& layout) {
    PropertyMembers members;
    const std::uint8_t* bytes = nullptr;
    std::uint32_t size = 0;
    layout.GetDescriptorBuffer(&bytes, &size);
    const ByteView descriptor = ViewOf(bytes, size);
    members.emplace_back(NewUIntParam(kDescriptorSize, static_cast<std::uint32_t>(descriptor.size())));
    members.emplace_back(NewBlobParam(kDescriptor, descriptor));

    members.emplace_back(GroupOf(kBorder, GetBorder(layout), kBorderFields));

    std::uint32_t sourceCount = 0;
    layout.GetSourceCount(&sourceCount);
    members.emplace_back(NewUIntParam(kSourceCount, sourceCount));
    if (sourceCount > 0) {
        members.emplace_back(ImportSources(context, layout, sourceCount));
    }
    AppendSegments(context.Names(), layout, members);
    return members;
}

// The border goes first because it alone can fail, so a failure returns before sources are
// exported. The source count precedes the sources, since it makes the cells that they go into.
bool CollageToEngine(BuildContext& context, const ORVI_EXTEND_PROPERTY_EX& property,
                     IKelvoCollageLayout& layout) {
    const StoredCollage collage = ReadCollage(property);
    if (collage.border != nullptr &&
        !SetBorder(context.Classes(), RecordOf(*collage.border, kBorderFields), layout)) {
        return false;
    }
    if (collage.sourceCount) {
        layout.SetSourceCount(*collage.sourceCount);
    }
    for (const ORVI_EXTEND_PROPERTY_EX* group : collage.sourceGroups) {
        ExportSources(context, *group, layout);
    }
    layout.SetDescriptorBuffer(collage.descriptor.data(),
                               static_cast<std::uint32_t>(collage.descriptor.size()));
    // Called without segments too, with a count of 0.
    layout.SetSegments(static_cast<std::uint32_t>(collage.segments.size()), collage.segments.data());
    return true;
}

}  // namespace orvi
