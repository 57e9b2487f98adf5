// The group of keys that describes one transition of a video, template or virtual-cut clip.
#include "engine/user_data/key_rules.h"

namespace orvi {
namespace {

using Data = TransitionUserData;

/// Unlike other flags, it is read in any case.
void ReadIsCustom(Data& data, const KeyInput& input) {
    // Text that is not the word for true, an empty one included, gives 0, so the field holds 0 or
    // 1 after a read.
    data.bIsCustom = EqualsNoCase(input.Value(), BoolText(true)) ? 1 : 0;
}

// The first row pairs its own reader with the writer of `Flag`: reading is lenient about case,
// while saving keeps the usual spelling.
constexpr Key<Data> kGroupRows[] = {
    {u"ORVI_USERDATA_TRANS_ISCUSTOM", kTypeString, ReadIsCustom, Flag<&Data::bIsCustom>::Write},
    {u"ORVI_USERDATA_TRANS_ALIAS", kTypeString, Field<&Data::szAlias>()},
    {u"ORVI_USERDATA_TRANS_TEMPLATE_TYPE", kTypeUInt, Field<&Data::nTemplateType>()},
    {u"ORVI_USERDATA_TRANS_MASKRATIOTYPE", kTypeUInt, Field<&Data::nMaskRatioType>()},
    {u"ORVI_USERDATA_TRANS_THUMBNAIL_POS", kTypeFloat, Field<&Data::fThumbnailPos>()},
    {u"ORVI_USERDATA_TRANS_TEMPLATE_KEY", kTypeString, Field<&Data::szTemplateKey>()},
    {u"ORVI_USERDATA_TRANS_PARENT_TEMPLATE_KEY", kTypeString, Field<&Data::szParentTemplateKey>()},
};

constexpr KeyTable<Data> kTransitionKeys(kGroupRows);

}  // namespace

void ReadTransitionKeys(TransitionUserData& transition, ParamSpan params, ClipArena& arena) {
    kTransitionKeys.ReadParams(transition, params, arena);
}

void WriteTransitionKeys(const TransitionUserData& transition, const KeyOutput& output) {
    // The keys are first collected in a scratch extra data. Its parameters then move into a single
    // group under the name of the key being written, so the keys of two transitions on one clip do
    // not mix.
    ORVI_CLIP_EXTRA_DATA_EX group;
    kTransitionKeys.Write(transition, group, output.names);
    output.extraData.AppendGroup({output.name, std::move(group.m_params)});
}

}  // namespace orvi
