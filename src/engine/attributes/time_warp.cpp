// The time warp: its switches, its base position, and five parameters for each key.
#include <map>

#include "engine/attributes/component_params.h"
#include "engine/attributes/components.h"
#include "timeline/key_name.h"

namespace orvi {
namespace {

constexpr Name kKeyCount = u"TimeWarpCount";
constexpr Name kBasePosition = u"BasePosition";

struct WarpSwitch {
    Name name;
    std::uint32_t (IKelvoTimeWarp::*get)();
    HRESULT (IKelvoTimeWarp::*set)(std::uint8_t);
};

constexpr WarpSwitch kSwitches[] = {
    {u"IsFrameInterpolationEnabled", &IKelvoTimeWarp::IsFrameInterpolationEnabled,
     &IKelvoTimeWarp::SetFrameInterpolation},
    {u"IsROIMotionSyncEnabled", &IKelvoTimeWarp::IsROIMotionSyncEnabled, &IKelvoTimeWarp::SetROIMotionSync},
    {u"IsEffectSyncEnabled", &IKelvoTimeWarp::IsEffectSyncEnabled, &IKelvoTimeWarp::SetEffectSync},
    {u"IsPIPSyncEnabled", &IKelvoTimeWarp::IsPIPSyncEnabled, &IKelvoTimeWarp::SetPIPSync},
};

struct WarpKey {
    Time position = 0;
    double inSpeed = 0;
    double outSpeed = 0;
    std::uint32_t type = 0;
    std::uint8_t keepPitch = 0;
};

// These are base names: each key's parameters carry its index too, which IndexedName adds on
// writing and KeyBaseOf and KeyIndexOf take apart on reading.
constexpr ParamField<WarpKey> kKeyFields[] = {
    {u"Position", At<&WarpKey::position>},   {u"InSpeed", At<&WarpKey::inSpeed>},
    {u"OutSpeed", At<&WarpKey::outSpeed>},   {u"Type", At<&WarpKey::type>},
    {u"KeepPitch", At<&WarpKey::keepPitch>},
};

}  // namespace

PropertyMembers TimeWarpFromEngine(NamePool& names, IKelvoTimeWarp& warp) {
    PropertyMembers members;
    members.emplace_back(NewUIntParam(kKeyCount, warp.GetKeyCount()));
    for (const WarpSwitch& row : kSwitches) {
        // The engine answers with an integer, and any value but 0 is stored as true.
        members.emplace_back(NewBoolParam(row.name, (warp.*row.get)() != 0));
    }
    members.emplace_back(NewLongLongParam(kBasePosition, warp.GetBasePosition()));
    for (std::uint32_t index = 0; index < warp.GetKeyCount(); ++index) {
        WarpKey key;
        // A key that the engine withholds is written as zeros, so that the count and the keys agree.
        if (Failed(warp.GetKey(index, &key.position, &key.inSpeed, &key.outSpeed, &key.type, &key.keepPitch))) {
            // The failed call may have filled some of the fields already, so all five are reset
            // together.
            key = {};
        }
        for (const ParamField<WarpKey>& field : kKeyFields) {
            const Name name = IndexedName(names, field.name, index);
            members.emplace_back(ParamOf(name, field.in(key), DoubleForm::SixDecimals));
        }
    }
    return members;
}

// Gathers the keys first and adds them last, because the five parameters of a key are separate
// members. The stored count is not used: the keys are those whose parameters turn up.
void TimeWarpToEngine(const ORVI_EXTEND_PROPERTY_EX& property, IKelvoTimeWarp& warp) {
    std::map<std::int32_t, WarpKey> keys;
    ForEachMember<ORVI_PARAM_EX>(property, [&](const ORVI_PARAM_EX& param) {
        if (const ParamField<WarpKey>* field = FindRow(kKeyFields, KeyBaseOf(param.m_szName))) {
            // The first parameter that names an index creates its key with zeros, and the others
            // fill in the same one. A parameter that is missing therefore stays 0.
            SetField(field->in(keys[KeyIndexOf(param.m_szName)]), param);
        } else if (const WarpSwitch* row = FindRow(kSwitches, param.m_szName)) {
            (warp.*row->set)(param.GetBool() ? 1 : 0);
        } else if (param.m_szName == kBasePosition) {
            warp.SetBasePosition(param.GetInt64());
        }
    });
    // A key is complete only when all members have been read. The map yields the keys by rising
    // index, whatever order the members had: parameters stored for 2, 0 and 1 are added as 0, 1,
    // 2. AddKey gets no index, so with 0 and 2 alone the key of 2 is simply added second.
    for (const auto& [index, key] : keys) {
        warp.AddKey(key.position, key.inSpeed, key.outSpeed, key.type, key.keepPitch);
    }
}

}  // namespace orvi
