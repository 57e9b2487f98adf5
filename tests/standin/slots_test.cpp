// An engine or a module that was not compiled against these headers knows its operations only by their
// positions.
#include <cstring>
#include <initializer_list>

#include <gmock/gmock.h>

#include "orvi/modules/frame_filter.h"
#include "orvi/modules/image_coder.h"
#include "orvi/modules/lens_profile_server.h"
#include "orvi/modules/plug_in_host.h"
#include "orvi/modules/stereo_converter.h"
#include "standin/engine/clip_attributes.h"
#include "standin/engine/engine.h"

namespace orvi::test {
namespace {

/// In this ABI, the pointer to a virtual function begins with its byte offset in the table, plus 1.
template <class Operation>
int SlotOf(Operation operation) {
    // The division drops the extra 1: with 8-byte pointers, slot 17 is stored as 17 * 8 + 1 = 137,
    // and 137 / 8 gives 17 again. The bytes are copied because a member pointer cannot be cast to
    // an integer. This works only for virtual functions.
    std::size_t offset = 0;
    std::memcpy(&offset, &operation, sizeof offset);
    return static_cast<int>(offset / sizeof(void*));
}

// Pairs the slot found in a header with the number expected.
struct Slot {
    // The constructor is a template because each operation has its own pointer type, while a list
    // needs one element type. It is not explicit, so that rows can be written as plain braces.
    template <class Operation>
    Slot(Operation operation, int position) : actual(SlotOf(operation)), expected(position) {}

    int actual;
    int expected;
};

// Goes on after a mismatch, so one run reports every wrong row. When a method is added or lost in
// a header, the rows behind it all fail, and the first failure is nearest to the cause.
void ExpectSlots(std::initializer_list<Slot> slots) {
    for (const Slot& slot : slots) {
        EXPECT_EQ(slot.actual, slot.expected);
    }
}

// Calls an operation as a caller would that knows only its number. The argument types are taken as
// they are passed, with no conversion to the real parameter types, so they must match exactly, as
// in `0U` for an unsigned parameter. Where the object has several interfaces, name the one wanted,
// so that the pointer is converted to the right part of the object.
template <class Interface, class... Arguments>
[[gnu::noinline]] HRESULT CallSlot(Interface* object, int slot, Arguments... arguments) {
    using Function = HRESULT (*)(Interface*, Arguments...);
    // An object with virtual functions begins with the pointer to its table, which is copied out
    // here.
    const Function* table = nullptr;
    std::memcpy(&table, static_cast<const void*>(object), sizeof table);
    // The object itself goes first, in the place of `this`.
    return table[slot](object, arguments...);
}

TEST(Slots, AreReachedByTheirNumbers) {
    standin::Engine engine;
    standin::ClipAttributes attributes;
    const ENGINE_CLIP_INFO info{.cnsTLEnd = kSecond};
    // The pointer has the interface type, not the class type, because CallSlot derives both the
    // table and the argument type from it.
    IKelvoClipAttributes* clip = &attributes;

    // The steps build on each other: slot 17 adds a track, 42 fills the attributes, 86 inserts the
    // clip, and 33 then counts it. This engine starts without the track that other tests get from
    // their fixture, so the new one has index 0.
    EXPECT_EQ(CallSlot<IKelvoEditEngine>(&engine, 17, EngineTrackType::Audio, kAppend), S_OK);
    EXPECT_EQ(CallSlot(clip, 42, &info, 0U), S_OK);
    EXPECT_EQ(CallSlot<IKelvoMovieEdit3>(&engine, 86, 0, 0, clip), S_OK);
    // The value is a number of clips and not a status, although it comes back through the same
    // return type.
    EXPECT_EQ(CallSlot<IKelvoEditEngine>(&engine, 33, 0, kCurrentTimeline), 1);
    // Slot 18 lies between AddTrack at 17 and RemoveTrack at 19. It has to be filled with
    // something that fails, so that the later numbers stay right.
    EXPECT_EQ(CallSlot<IKelvoEditEngine>(&engine, 18), E_FAIL) << "a reserved slot";
    EXPECT_EQ(engine.ClipAt(0, 0).Info().cnsTLEnd, kSecond);
}

// Numbers that are left out, such as 18 or 25 to 27, still take up room in the table. Removing an
// entry from such a gap would shift every operation behind it.
TEST(Slots, OfTheEngine) {
    using Edit = IKelvoEditEngine;
    ExpectSlots({{&Edit::QueryInterface, 0},
                 {&Edit::AddTimeline, 4},
                 {&Edit::GetTimelineLength, 7},
                 {&Edit::SelectTimeline, 8},
                 {&Edit::GetCurrentTimeline, 11},
                 {&Edit::ResetTimeline, 15},
                 {&Edit::ClearProject, 16},
                 {&Edit::AddTrack, 17},
                 {&Edit::RemoveTrack, 19},
                 {&Edit::MoveTrack, 20},
                 {&Edit::GetTrackCount, 21},
                 {&Edit::GetTrackInfo, 22},
                 {&Edit::Set3DTemplate, 23},
                 {&Edit::Get3DTemplate, 24},
                 {&Edit::RemoveClip, 28},
                 {&Edit::GetClipRange, 32},
                 {&Edit::GetClipCount, 33},
                 {&Edit::InsertVolumeKey, 36},
                 {&Edit::RemoveVolumeKey, 37},
                 {&Edit::GetVolumeKeyCount, 38},
                 {&Edit::GetVolumeKey, 39},
                 {&Edit::ResetVolumeKeys, 42},
                 {&Edit::SetTrackVolume, 43},
                 {&Edit::GetTrackVolume, 44},
                 {&Edit::SetTrackState, 60},
                 {&Edit::GetTrackState, 61},
                 {&Edit::SetClipMute, 67},
                 {&Edit::GetClipMute, 68},
                 {&Edit::SetMode, 73},
                 {&Edit::GetMode, 74},
                 {&Edit::RebuildCacheFiles, 75},
                 {&Edit::SetVideoCacheFilePath, 76},
                 {&Edit::SetAudioCacheFilePath, 77},
                 {&Edit::GetVideoCacheFilePath, 78},
                 {&Edit::GetAudioCacheFilePath, 79},
                 {&Edit::SetClipInfo, 87},
                 {&Edit::GetClipInfo, 88}});
    // InsertClip is looked up in a different interface from the list above, and its slot comes
    // directly before SetClipInfo at 87.
    EXPECT_EQ(SlotOf(&IKelvoMovieEdit3::InsertClip), 86);
    EXPECT_EQ(SlotOf(&IKelvoVideoCollage::AddClip), 16);
}

// From GetUInt32 to GetGuid each setter lies 16 behind its getter, for example 7 and 23, or 12 and
// 28. GetStringLength and GetBlobSize have no setter of their own, so the distance shrinks to 15
// for strings and 13 for blobs.
TEST(Slots, OfTheAttributeObject) {
    using Clip = IKelvoClipAttributes;
    ExpectSlots({{&Clip::GetItemType, 4},   {&Clip::GetUInt32, 7},          {&Clip::GetUInt64, 8},
                 {&Clip::GetInt32, 9},      {&Clip::GetInt64, 10},          {&Clip::GetDouble, 11},
                 {&Clip::GetGuid, 12},      {&Clip::GetStringLength, 13},   {&Clip::GetString, 14},
                 {&Clip::GetBlobSize, 16},  {&Clip::GetBlob, 17},           {&Clip::SetUInt32, 23},
                 {&Clip::SetUInt64, 24},    {&Clip::SetInt32, 25},          {&Clip::SetInt64, 26},
                 {&Clip::SetDouble, 27},    {&Clip::SetGuid, 28},           {&Clip::SetString, 29},
                 {&Clip::SetBlob, 30},      {&Clip::GetCount, 34},          {&Clip::GetItemByIndex, 35},
                 {&Clip::SetClipInfo, 42},  {&Clip::GetClipInfoPtr, 43},    {&Clip::GetComponent, 57},
                 {&Clip::SetComponent, 59}, {&Clip::GetComponentCount, 60}, {&Clip::GetComponentKind, 61}});
}

// Follows the path on which a transition is made: from the timeline node to the track, the
// transition, its parameter set, a key and at last a value.
TEST(Slots, OfTheTransitionChain) {
    EXPECT_EQ(SlotOf(&IKelvoEditModel::GetTimelineNode), 117);
    EXPECT_EQ(SlotOf(&IKelvoTimelineNode::GetTrackNode), 8);
    EXPECT_EQ(SlotOf(&IKelvoTrackNode::CreateTransition), 14);
    EXPECT_EQ(SlotOf(&IKelvoParamKey::SetTime), 3);
    EXPECT_EQ(SlotOf(&IKelvoParamKey::GetParam), 6);
    using Transition = IKelvoTransition;
    ExpectSlots({{&Transition::SetState, 5},
                 {&Transition::SetEffectId, 7},
                 {&Transition::GetParamSet, 8},
                 {&Transition::ApplyParamSet, 9}});
    using Set = IKelvoParamSet;
    ExpectSlots({{&Set::Init, 3}, {&Set::GetParamCount, 4}, {&Set::GetKey, 6}});
    using Value = IKelvoParamValue;
    // The setters stand at every second slot, from 5 for SetBool to 43 for SetPointer. The slot
    // between two setters has to stay, or all later values would be written through the wrong one.
    ExpectSlots({{&Value::SetBool, 5},    {&Value::SetInt, 7},       {&Value::SetUInt, 9},
                 {&Value::SetChar, 11},   {&Value::SetUChar, 13},    {&Value::SetByte, 15},
                 {&Value::SetDword, 17},  {&Value::SetLong, 19},     {&Value::SetLongLong, 21},
                 {&Value::SetType10, 23}, {&Value::SetFloat, 25},    {&Value::SetDouble, 27},
                 {&Value::SetColor, 29},  {&Value::SetCharText, 31}, {&Value::SetWideText, 33},
                 {&Value::SetType15, 35}, {&Value::SetLogFont, 37},  {&Value::SetRect, 39},
                 {&Value::SetBytes, 41},  {&Value::SetPointer, 43}});
}

TEST(Slots, OfTheComponents) {
    using Warp = IKelvoTimeWarp;
    // From 10 to 17 each setter is followed directly by its getter. Exchanging two such lines in
    // the header would still compile, and only the numbers show it.
    ExpectSlots({{&Warp::GetKeyCount, 4},
                 {&Warp::AddKey, 5},
                 {&Warp::GetKey, 9},
                 {&Warp::SetFrameInterpolation, 10},
                 {&Warp::IsFrameInterpolationEnabled, 11},
                 {&Warp::SetROIMotionSync, 12},
                 {&Warp::IsROIMotionSyncEnabled, 13},
                 {&Warp::SetEffectSync, 14},
                 {&Warp::IsEffectSyncEnabled, 15},
                 {&Warp::SetPIPSync, 16},
                 {&Warp::IsPIPSyncEnabled, 17},
                 {&Warp::SetBasePosition, 18},
                 {&Warp::GetBasePosition, 19}});
    using Lens = IKelvoLensCorrection;
    // Setters and getters alternate from 4 to 15. After SetProfile at 16 one slot is left out, so
    // GetProfileGuid is at 18 and not at 17.
    ExpectSlots({{&Lens::SetDistortion, 4},
                 {&Lens::GetDistortion, 5},
                 {&Lens::SetHorizontal, 6},
                 {&Lens::GetHorizontal, 7},
                 {&Lens::SetVertical, 8},
                 {&Lens::GetVertical, 9},
                 {&Lens::SetMidPoint, 10},
                 {&Lens::GetMidPoint, 11},
                 {&Lens::SetVignetteRemovalAmount, 12},
                 {&Lens::GetVignetteRemovalAmount, 13},
                 {&Lens::SetEnableEditView, 14},
                 {&Lens::GetEnableEditView, 15},
                 {&Lens::SetProfile, 16},
                 {&Lens::GetProfileGuid, 18},
                 {&Lens::SetDstSensorFactor, 19},
                 {&Lens::GetDstSensorFactor, 20}});
    using Layout = IKelvoCollageLayout;
    ExpectSlots({{&Layout::GetDescriptorBuffer, 7},
                 {&Layout::GetSourceCount, 8},
                 {&Layout::GetSource, 9},
                 {&Layout::GetSegments, 12},
                 {&Layout::SetDescriptorBuffer, 14},
                 {&Layout::SetSourceCount, 15},
                 {&Layout::SetSegments, 18}});
    // These two come right after slots 0 to 2.
    EXPECT_EQ(SlotOf(&IKelvoCollageAttributes::SetBorderClip), 3);
    EXPECT_EQ(SlotOf(&IKelvoCollageAttributes::GetBorderClip), 4);
}

TEST(Slots, OfTheSiblingModules) {
    ExpectSlots(
        {{&PlugInHost::FindPlugIn, 7}, {&PlugInHost::CreatePlugIn, 10}, {&PlugInHost::DestroyPlugIn, 11}});
    // This table and that of PlugInInfo begin with their own operations at 0. The edit engine, in
    // contrast, has QueryInterface there.
    ExpectSlots({{&PlugIn::GetInfo, 0},
                 {&PlugIn::SetFormat, 3},
                 {&PlugIn::InitFrame, 13},
                 {&PlugIn::Shutdown, 14},
                 {&PlugIn::SetInput, 15},
                 {&PlugIn::Process, 16},
                 {&PlugIn::GetParamCount, 21},
                 {&PlugIn::GetParamType, 27},
                 {&PlugIn::GetParamSize, 29},
                 {&PlugIn::GetParamDefault, 33},
                 {&PlugIn::GetParamValue, 35},
                 {&PlugIn::SetParamValue, 38}});
    EXPECT_EQ(SlotOf(&PlugInInfo::GetName), 0);
    ExpectSlots({{&ILensProfileServer::GetProfileCount, 4},
                 {&ILensProfileServer::GetProfiles, 8},
                 {&ILensProfileServer::AddProfileFolder, 11},
                 {&ILensProfileServer::GetValue, 15}});
    // These seven slots follow one another without a gap, from 3 to 9.
    ExpectSlots({{&IStereoConverter::SetDepth, 3},
                 {&IStereoConverter::SetScale, 4},
                 {&IStereoConverter::SetInput, 5},
                 {&IStereoConverter::Start, 6},
                 {&IStereoConverter::Reset, 7},
                 {&IStereoConverter::GetProgress, 8},
                 {&IStereoConverter::GetOutput, 9}});
    // The height comes before the width. The other order would compile as well, but callers that
    // go by number would get the two sizes exchanged.
    ExpectSlots({{&IImageCoder::Open, 4},
                 {&IImageCoder::GetHeight, 7},
                 {&IImageCoder::GetWidth, 8},
                 {&IImageCoder::Decode, 12},
                 {&IImageCoder::WriteStereoPair, 16}});
    EXPECT_EQ(SlotOf(&IImageCoderOptions::SetOption), 4);
    EXPECT_EQ(SlotOf(&IFrameFilter::Execute), 3);
}

}  // namespace
}  // namespace orvi::test
