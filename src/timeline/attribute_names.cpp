/*
 * Translates between the readable names of clip attributes and the GUIDs that key them. Both
 * directions search the same table from the top, so one row serves both, and neither reports an
 * unknown input as an error: the result is then a zero GUID or an empty name.
 */
#include "timeline/attribute_names.h"

#include <algorithm>
#include <iterator>

namespace orvi {
namespace {

struct NamedKey {
    TextView name;
    GUID key;
};

// Rows with a named constant take their key from a shared definition, so a change there carries
// over to this table; the other keys are spelled out here. If a key stood in two rows, the reverse
// lookup would give only the name of the upper one.
constexpr NamedKey kAttributeGuidMap[] = {
    {u"BlendingMode", MakeGuid("9950E62F-3E0C-429D-B280-83FE0A3112F9")},
    {u"BlendingBehavior", MakeGuid("DC529AF4-2DE3-4F9E-A436-967C204FE0CB")},
    {u"VQColKeyframeCount", kVQColKeyframeCountKey},
    {u"VQColKeyframe", kVQColKeyframeKey},
    {u"Camera360Enable360To2D", MakeGuid("0D2D5B3B-CB0B-45F0-9CD0-78BB85FF9E8A")},
    {u"Camera360PreviewMode", MakeGuid("B9A6EDFE-251C-4874-9EC1-377EAE6737D1")},
    {u"Camera360KeyframeCount", kCamera360KeyframeCountKey},
    {u"Camera360Keyframe", kCamera360KeyframeKey},
    {u"Camera360InitParm", kCamera360InitParmKey},
    {u"Camera360EnableStabilizer", MakeGuid("5F31D810-BF0B-4DD9-9747-9362E9AB0BF9")},
    {u"Camera360StabilizerAdjustWindowSize", MakeGuid("96F4C08A-0400-44EF-BC10-A78F1D9634F9")},
    {u"Camera360EnableCanvasShift", MakeGuid("8BBA1420-0E72-43C6-885F-E53945502141")},
    {u"Camera360CanvasShift", kCamera360CanvasShiftKey},
    {u"Camera360EnablePreCanvasShift", MakeGuid("4F241DF4-D14B-49A6-BCEE-3F81913BA692")},
    {u"Camera360PreCanvasShift", kCamera360PreCanvasShiftKey},
    {u"LinkedUsage", kLinkedUsageKey},
    {u"CollageSrcBG", MakeGuid("E63D2AEF-0F37-4552-9130-8C7AA01F4410")},
    {u"EnableLut", MakeGuid("43CD7824-4264-4AA9-9909-3464B7DCFABB")},
    {u"LutPath", kLutPathKey},
    {u"EnableReplay", MakeGuid("D930AF30-85AC-45F3-9F7B-8E8E425BA8B2")},
    {u"ReplayRate", MakeGuid("DAC0594D-CA05-43D7-8E2E-C29E9B1CA575")},
    {u"AudioMute", MakeGuid("70094021-31AC-442D-896D-B8A377F02921")},
};

}  // namespace

// "LutPath" gives kLutPathKey. A name without a row gives GUID{}, which the caller has to check
// for.
GUID AttributeGuidFromName(TextView name) {
    const auto* row = std::ranges::find(kAttributeGuidMap, name, &NamedKey::name);
    return row != std::end(kAttributeGuidMap) ? row->key : GUID{};
}

// The view refers to a string literal in the table, so it stays valid for the life of the program
// and needs no copy.
TextView AttributeNameFromGuid(const GUID& key) {
    const auto* row = std::ranges::find(kAttributeGuidMap, key, &NamedKey::key);
    return row != std::end(kAttributeGuidMap) ? row->name : TextView();
}

}  // namespace orvi
