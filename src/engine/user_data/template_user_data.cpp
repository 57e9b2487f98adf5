// The user data of titles, particles, strokes and the templates that a plug-in draws.
#include "base/guid.h"
#include "engine/user_data/capture.h"
#include "engine/user_data/defaults.h"
#include "engine/user_data/fill.h"
#include "engine/user_data/key_rules.h"
#include "engine/user_data/slide_show_user_data.h"

namespace orvi {
namespace {

using Data = TemplateUserData;
using Title = TitleUserData;
using PlugIn = ThirdPartyTemplateUserData;

// Particles and strokes fill the same four fields, but their keys differ in the prefix, so each
// kind needs its own rows.
constexpr Key<Data> kParticleRows[] = {
    {u"ORVI_PARTICLE_USERDATA_THUMBNAIL_PROGRESS", kTypeFloat, Field<&Data::fThumbnailProgress>()},
    {u"ORVI_PARTICLE_USERDATA_ALIAS", kTypeString, Field<&Data::szAlias>()},
    {u"ORVI_PARTICLE_USERDATA_QY_TEMPLATE_ID", kTypeString, Field<&Data::szQyTemplateId>()},
    {u"ORVI_PARTICLE_USERDATA_QY_PARENT_TEMPLATE_ID", kTypeString, Field<&Data::szQyParentTemplateId>()},
};

constexpr Key<Data> kStrokeRows[] = {
    {u"ORVI_STROKE_USERDATA_THUMBNAIL_PROGRESS", kTypeFloat, Field<&Data::fThumbnailProgress>()},
    {u"ORVI_STROKE_USERDATA_ALIAS", kTypeString, Field<&Data::szAlias>()},
    {u"ORVI_STROKE_USERDATA_QY_TEMPLATE_ID", kTypeString, Field<&Data::szQyTemplateId>()},
    {u"ORVI_STROKE_USERDATA_QY_PARENT_TEMPLATE_ID", kTypeString, Field<&Data::szQyParentTemplateId>()},
};

// These fields are members of `Data` that a title has as well, which is why rows of `Title` can
// name them. Those that belong to titles alone are in `kUserContentRows`.
constexpr Key<Title> kTitleRows[] = {
    {u"ORVI_TITLE_USERDATA_THUMBNAIL_PROGRESS", kTypeFloat, Field<&Data::fThumbnailProgress>()},
    {u"ORVI_TITLE_USERDATA_ALIAS", kTypeString, Field<&Data::szAlias>()},
    {u"ORVI_TITLE_USERDATA_QY_TEMPLATE_ID", kTypeString, Field<&Data::szQyTemplateId>()},
    {u"ORVI_TITLE_USERDATA_QY_PARENT_TEMPLATE_ID", kTypeString, Field<&Data::szQyParentTemplateId>()},
};

constexpr Key<Title> kUserContentRows[] = {
    {u"ORVI_TITLE_USERDATA_USERCONTENT_ID", kTypeInt, Field<&Title::nUserContentId>()},
    {u"ORVI_TITLE_USERDATA_USERCONTENT_PROP", kTypeUInt, Field<&Title::dwUserContentProps>()},
};

// The block holds the signature as a GUID and the project holds it as text, so a plain `Field`
// will not do. `WriteSignature` is the way back, and the two have to agree on the text form.
void ReadSignature(PlugIn& data, const KeyInput& input) {
    data.signature = TextToGuid(input.Value());
}

void WriteSignature(const PlugIn& data, const KeyOutput& output) {
    output.Put(GuidToText(data.signature));
}

constexpr Key<PlugIn> kPlugInRows[] = {
    {u"ORVI_3RDPARTY_TEMPLATE_USERDATA_THUMBNAIL_PROGRESS", kTypeFloat, Field<&PlugIn::fThumbnailProgress>()},
    {u"ORVI_3RDPARTY_TEMPLATE_USERDATA_ALIAS", kTypeString, Field<&PlugIn::szAlias>()},
    {u"ORVI_3RDPARTY_TEMPLATE_USERDATA_SIGNATURE", kTypeString, ReadSignature, WriteSignature},
};

constexpr KeyTable<Data> kParticleKeys(kParticleRows, kTransitionRows<Data>);
constexpr KeyTable<Data> kStrokeKeys(kStrokeRows, kTransitionRows<Data>);
constexpr KeyTable<Title> kTitleKeys(kTitleRows, kTransitionRows<Title, Data>, kUserContentRows);
constexpr KeyTable<PlugIn> kPlugInKeys(kPlugInRows);

// Reads the last extra data of the clip, so the caller must have made sure that there is one:
// `back()` on an empty vector is undefined. The mark is a field of the clip and not a key, so it
// is copied separately. `FieldOf` lets the same line serve a `Data` and a `Title`.
template <class Block>
void Fill(Block& block, const KeyTable<Block>& keys, const ORVI_CLIP_Template& clip, ClipArena& arena) {
    keys.ReadAll(block, clip.m_extraData.back(), arena);
    FieldOf(block, &Data::nMarkId) = clip.m_nMarkId;
}

// The extra data is appended only once the block is found, so a record without one leaves the
// clip's list as it was. Taking the base `ORVI_CLIP_EX` lets both kinds of template clip use this.
template <class Block>
void Capture(const ENGINE_CLIP_INFO& info, const KeyTable<Block>& keys, ORVI_CLIP_EX& clip, NamePool& names) {
    if (const auto* block = UserDataOf<Block>(info)) {
        keys.Write(*block, clip.m_extraData.emplace_back(), names);
    }
}

}  // namespace

void FillUserData(BuildContext& context, const ORVI_CLIP_Template& clip, CEngineClipInfo& record) {
    // Both `Fill` and `FillSlideShow` rely on this check, as neither takes an empty list.
    if (clip.m_extraData.empty()) {
        return;
    }
    // The number comes from the project and may name a kind that has no case here. Such a clip
    // ends in `default`, and its record gets no block from this function.
    switch (const auto type = static_cast<EngineUserDataType>(clip.m_nUserDataType)) {
        case EngineUserDataType::Particle:
            return Fill(InitTemplateUserData(record, type), kParticleKeys, clip, record.Arena());
        case EngineUserDataType::Stroke:
            return Fill(InitTemplateUserData(record, type), kStrokeKeys, clip, record.Arena());
        // Both title types share one block layout and one table. The type is passed on so that the
        // block is set up for the one that was stored.
        case EngineUserDataType::Title:
        case EngineUserDataType::TitleAlternate:
            return Fill(InitTitleUserData(record, type), kTitleKeys, clip, record.Arena());
        case EngineUserDataType::QplTemplate:
            // A slide show needs the whole list, where the other kinds read a single entry.
            return FillSlideShow(context.media, clip.m_extraData, record);
        default:
            return;
    }
}

void CaptureUserData(CaptureContext& context, ORVI_CLIP_Template& clip, const ENGINE_CLIP_INFO& info) {
    // Only the type at the start of the block is looked at here, since it decides which layout the
    // rest is read with.
    const auto* type = UserDataBeginning<EngineUserDataType>(info);
    if (type == nullptr) {
        return;
    }
    // Stored before the switch, so the clip keeps the number even of a kind whose block is not
    // captured.
    clip.m_nUserDataType = static_cast<std::int32_t>(*type);
    switch (*type) {
        case EngineUserDataType::Particle:
            return Capture(info, kParticleKeys, clip, context.Names());
        case EngineUserDataType::Stroke:
            return Capture(info, kStrokeKeys, clip, context.Names());
        case EngineUserDataType::Title:
        case EngineUserDataType::TitleAlternate:
            return Capture(info, kTitleKeys, clip, context.Names());
        case EngineUserDataType::QplTemplate:
            // Replaces the clip's list as a whole, while `Capture` appends to it.
            clip.m_extraData = CaptureSlideShow(info, context.Names());
            return;
        default:
            return;
    }
}

// A plug-in's template has one layout, so there is no type to choose by. It reads the first extra
// data, not the last as `Fill` does.
void FillUserData(BuildContext&, const ORVI_CLIP_3rdTemplate& clip, CEngineClipInfo& record) {
    if (!clip.m_extraData.empty()) {
        kPlugInKeys.ReadAll(InitThirdPartyTemplateUserData(record), clip.m_extraData.front(), record.Arena());
    }
}

void CaptureUserData(CaptureContext& context, ORVI_CLIP_3rdTemplate& clip, const ENGINE_CLIP_INFO& info) {
    Capture(info, kPlugInKeys, clip, context.Names());
}

}  // namespace orvi
