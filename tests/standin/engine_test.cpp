/*
 * Checks the engine that the tests run against: how it edits timelines, tracks and clips, what it
 * copies, and how it logs calls or fails them on request. Clips go in as a record wrapped in an
 * attribute object, and the results are read directly from the engine's own tracks and clips.
 * Transitions take another path: they are made first, through a chain of nodes, and land in the
 * record of the clip that is inserted next.
 */
#include "standin/engine/engine.h"

#include <gmock/gmock.h>

#include "base/interface_ptr.h"
#include "orvi/engine/user_data.h"
#include "standin/engine/clip_attributes.h"

namespace orvi::standin {
namespace {

using ::testing::ElementsAre;

// Fields that are not named here start at zero or null, so the record has no file, effects,
// transitions or user data until a test adds them.
ENGINE_CLIP_INFO VideoRecord(Time begin, Time end) {
    return {.cnsTLBegin = begin, .cnsTLEnd = end, .dwClipType = TYPE_MASTER_VIDEO};
}

class StandinEngine : public ::testing::Test {
protected:
    // Track 0 is there before a test body runs. The helpers below rely on it, and a test that
    // clears the project loses it.
    StandinEngine() { engine.AddTrack(EngineTrackType::Video, kAppend); }

    // The attribute object ends with this call, so whatever the engine needs later must be kept by
    // the engine itself. The default position 0 puts a clip before those already on the track.
    HRESULT Insert(const ENGINE_CLIP_INFO& info, std::int32_t position = 0, std::int32_t track = 0) {
        ClipAttributes attributes;
        attributes.SetClipInfo(&info, 0);
        return engine.InsertClip(track, position, &attributes);
    }

    /// Goes down the chain, and gives the transition one key with its own identifier as the value.
    void MakeTransition(const char* id, const ENGINE_TIME_RANGE& range) {
        InterfacePtr<IKelvoTimelineNode> timeline;
        InterfacePtr<IKelvoTrackNode> track;
        InterfacePtr<IKelvoTransition> transition;
        InterfacePtr<IKelvoParamSet> set;
        InterfacePtr<IKelvoParamKey> key;
        InterfacePtr<IKelvoParamValue> value;
        std::int32_t position = -1;
        engine.GetTimelineNode(timeline.Receive());
        timeline->GetTrackNode(0, track.Receive());
        track->CreateTransition(&range, 0, IKelvoTransition::kIid, transition.ReceiveVoid(), &position);
        transition->SetEffectId(id);
        transition->GetParamSet(set.Receive());
        // Makes room for two parameters and one key. It has to come before GetKey and GetParam,
        // and index 1 below is the last valid parameter.
        set->Init(2, 1);
        set->GetKey(0, key.Receive());
        key->SetTime(7);
        key->GetParam(1, value.Receive());
        // The temporary string is gone after this statement, so the value has to take a copy of
        // the text.
        value->SetCharText(std::string(id).c_str());
        // The set is applied last, when its key already has a time and a value.
        transition->ApplyParamSet(set.Get());
    }

    // Gives the start times in the order in which the track holds its clips, without sorting, so
    // that a wrong insert position shows.
    std::vector<Time> Begins() {
        std::vector<Time> begins;
        for (const Clip& clip : engine.TrackAt(0).clips) {
            begins.push_back(clip.Info().cnsTLBegin);
        }
        return begins;
    }

    Engine engine;
};

TEST_F(StandinEngine, InsertsWhereAskedAndAppendsBeyondTheEnd) {
    // The starts on the track go from 2 to 0, 2, then to 0, 2, 3, because position 99 lies beyond
    // the end and appends, and last to 0, 1, 2, 3.
    Insert(VideoRecord(2, 3));
    Insert(VideoRecord(0, 1));
    Insert(VideoRecord(3, 4), 99);
    Insert(VideoRecord(1, 2), 1);
    EXPECT_THAT(Begins(), ElementsAre(0, 1, 2, 3));

    // Position 5 is beyond the end of an empty key list, so this key is appended. The next one
    // goes in front of it at position 0.
    engine.InsertVolumeKey(0, 1, 5, 10, 0.5F);
    engine.InsertVolumeKey(0, 1, 0, 0, 1.0F);
    // Clip 1 moves up to index 0 and must bring its volume keys along.
    engine.RemoveClip(0, 0);
    EXPECT_THAT(engine.ClipAt(0, 0).volumeKeys, ElementsAre(VolumeKey{0, 1.0F}, VolumeKey{10, 0.5F}));

    // The tracks go from video, audio to effect, video, audio, and moving index 2 to 1 gives
    // effect, audio, video. The video track ends at index 2 with three clips, four inserted less
    // one removed.
    engine.AddTrack(EngineTrackType::Audio, kAppend);
    engine.AddTrack(EngineTrackType::Effect, 0);
    engine.MoveTrack(2, 1);
    EXPECT_EQ(engine.TrackAt(0).type, EngineTrackType::Effect);
    EXPECT_EQ(engine.TrackAt(1).type, EngineTrackType::Audio);
    EXPECT_EQ(engine.GetClipCount(2, kCurrentTimeline), 3);
}

TEST_F(StandinEngine, RefusesWhatIsNotThere) {
    ClipAttributes attributes;
    ENGINE_3DTEMPLATE_INFO template3D{};
    // One clip on one track makes index 0 valid, so index 1 and the negative ones below are the
    // nearest wrong values.
    Insert(VideoRecord(0, 1));

    EXPECT_TRUE(Failed(Insert(VideoRecord(0, 1), 0, 1)));
    EXPECT_TRUE(Failed(engine.InsertClip(0, 0, &attributes))) << "it holds no record";
    EXPECT_TRUE(Failed(engine.GetClipInfo(0, 1, &attributes, 0)));
    EXPECT_TRUE(Failed(engine.GetClipInfo(0, 0, &attributes, 1)));
    EXPECT_TRUE(Failed(engine.SetClipMute(0, -1, 1)));
    EXPECT_TRUE(Failed(engine.RemoveTrack(-1)));
    EXPECT_TRUE(Failed(engine.RemoveVolumeKey(0, 0, 0)));
    EXPECT_TRUE(Failed(engine.SelectTimeline(1)));
    EXPECT_TRUE(Failed(engine.Get3DTemplate(&template3D, 0)));
    // This method returns the count itself, so a track that does not exist gives 0 and not an
    // error code.
    EXPECT_EQ(engine.GetClipCount(-1, 0), 0);
    // The refused inserts must not have changed the track.
    EXPECT_THAT(Begins(), ElementsAre(0));
}

TEST_F(StandinEngine, KeepsTimelinesApart) {
    Insert(VideoRecord(0, 5));
    ASSERT_EQ(engine.AddTimeline(), 1);
    engine.SelectTimeline(1);
    engine.AddTrack(EngineTrackType::Video, kAppend);
    engine.SetVideoCacheFilePath(u"cache", kCurrentTimeline);

    std::uint32_t length = 0;
    // The first call has no buffer and only asks for the length, which does not include the
    // terminator. The buffer is filled with question marks, so the terminator can come only from
    // the second call.
    engine.GetVideoCacheFilePath(nullptr, &length, 1);
    std::vector<char16_t> path(length + 1, u'?');
    engine.GetVideoCacheFilePath(path.data(), &length, 1);
    EXPECT_EQ(std::u16string(path.data()), u"cache");

    // Only the selected timeline 1 is emptied. Timeline 0 keeps its clip and thus its length of 5.
    engine.ResetTimeline();
    EXPECT_EQ(engine.GetTrackCount(1), 0);
    EXPECT_EQ(engine.timelines[0].Length(), 5);

    // Timeline 1 is still selected here, so the engine also has to go back to timeline 0, which is
    // left without tracks.
    engine.ClearProject();
    EXPECT_EQ(engine.timelines.size(), 1U);
    EXPECT_EQ(engine.GetCurrentTimeline(), 0);
    EXPECT_EQ(engine.GetTrackCount(0), 0);
}

TEST_F(StandinEngine, CopiesAllThatARecordPointsTo) {
    char16_t file[] = u"a.mp4";
    std::uint8_t block[] = {5, 0, 0, 0, 42};
    // The record leads to this parameter over three pointers, from the effect to its key and on to
    // the parameter. A copy that stops at any level would see the changes made below.
    _FX_PARAM param{EngineParamType::Bytes, 1, {.pBlock = block}};
    ENGINE_FX_KEY key{0, &param};
    ENGINE_EFFECT_INFO effect{.FxID = "Blur", .dwParamCount = 1, .dwKeyCount = 1, .pKeys = &key};
    DepthKey depth{.nSceneDepth = 3};
    VideoUserData userData{.nMarkId = 8};
    TimeWarp colorGrading;  // Any counted object will do.
    ENGINE_CLIP_INFO info = VideoRecord(0, 1);
    info.pUserData = &userData;
    info.dwUserDataSize = sizeof userData;
    info.video = {.pwszFileName = file,
                  .dwEffectCount = 1,
                  .pEffects = &effect,
                  .dwVq3dKeyCount = 1,
                  .pVq3dKeys = &depth,
                  .pColorGradingClip = reinterpret_cast<ColorGradingClip*>(colorGrading.Unknown())};
    Insert(info);
    // Everything the record pointed to is overwritten after the insert. A stored pointer into
    // these locals would now show "b.mp4", a zero or a null.
    file[0] = u'b';
    block[4] = 0;
    param = {};
    key = {};
    effect = {};
    depth = {};
    userData = {};

    const VideoClipPart& stored = engine.ClipAt(0, 0).Info().video;
    EXPECT_EQ(std::u16string(stored.pwszFileName), u"a.mp4");
    EXPECT_EQ(stored.pEffects[0].pKeys[0].pParams[0].Value.pBlock[4], 42);
    EXPECT_EQ(stored.pVq3dKeys[0].nSceneDepth, 3);
    EXPECT_EQ(engine.ClipAt(0, 0).UserData<VideoUserData>()->nMarkId, 8);
    // One reference belongs to the local object and one to the stored clip. The attribute object
    // used for the insert has already given back its own, and clearing the project gives back the
    // clip's.
    EXPECT_EQ(colorGrading.References(), 2U);
    engine.ClearProject();
    EXPECT_EQ(colorGrading.References(), 1U);
}

TEST_F(StandinEngine, ARecordReadBackOutlivesItsReplacementAndItsClip) {
    ENGINE_CLIP_INFO info = VideoRecord(0, 1);
    info.video.pwszFileName = u"a.mp4";
    Insert(info);

    ClipAttributes attributes;
    engine.GetClipInfo(0, 0, &attributes, 0);
    attributes.GetClipInfo(&info);
    // Changing the record read back, and even putting it into the attribute object, leaves the
    // stored clip at 1. Only SetClipInfo on the engine brings the 9 into it.
    info.cnsTLEnd = 9;
    attributes.SetClipInfo(&info, 0);
    EXPECT_EQ(engine.ClipAt(0, 0).Info().cnsTLEnd, 1);
    engine.SetClipInfo(0, 0, &attributes);
    EXPECT_EQ(engine.ClipAt(0, 0).Info().cnsTLEnd, 9);

    engine.ClearProject();
    // The file name is still the pointer that came with the record read back. Since then the
    // attribute object has received another record and the clip has gone, yet the text must remain
    // readable.
    EXPECT_EQ(std::u16string(info.video.pwszFileName), u"a.mp4");
}

TEST_F(StandinEngine, ItemsAndComponentsTravelAsCopies) {
    const ENGINE_CLIP_INFO info = VideoRecord(0, 1);
    CollageLayout collage;
    ClipAttributes attributes;
    attributes.SetClipInfo(&info, 0);
    attributes.SetString(ClipAttr_MissingMediaPath, u"gone");
    // The collage takes its copy of the attributes now, with the text item but before the collage
    // itself becomes one of their components.
    collage.AddClip(1, &attributes);
    attributes.SetComponent(ComponentKind::Collage, collage.Unknown(), 1);
    engine.InsertClip(0, 0, &attributes);
    // The original collage and the original item are changed after the insert. The stored clip
    // must keep one source at index 1 and a text item.
    collage.SetSourceCount(0);
    attributes.SetInt32(ClipAttr_MissingMediaPath, 1);

    ClipAttributes read;
    engine.GetClipInfo(0, 0, &read, 0);
    InterfacePtr<IKelvoClipAttributes> clone;
    InterfacePtr<IKelvoCollageLayout> layout;
    InterfacePtr<IKelvoClipAttributes> source;
    ASSERT_EQ(read.Clone(IKelvoClipAttributes::kIid, clone.ReceiveVoid()), S_OK);
    ASSERT_EQ(clone->GetComponent(ComponentKind::Collage, IKelvoCollageLayout::kIid, layout.ReceiveVoid()),
              S_OK);
    // Only index 1 was filled, so index 0 has no source to give.
    EXPECT_TRUE(Failed(layout->GetSource(0, source.Receive())));
    ASSERT_EQ(layout->GetSource(1, source.Receive()), S_OK);

    char16_t text[5];
    std::int32_t number = 0;
    // In the copy the item is still a text, so asking for a number fails, although the original
    // now holds one.
    EXPECT_TRUE(Failed(clone->GetInt32(ClipAttr_MissingMediaPath, &number)));
    // "gone" needs five characters with its terminator, so room for four is refused.
    EXPECT_TRUE(Failed(source->GetString(ClipAttr_MissingMediaPath, text, 4, nullptr)));
    ASSERT_EQ(source->GetString(ClipAttr_MissingMediaPath, text, 5, nullptr), S_OK);
    EXPECT_EQ(std::u16string(text), u"gone");
}

TEST_F(StandinEngine, GivesTransitionsToTheNextClipByTheEndTheyLieAt) {
    struct Case {
        ENGINE_TIME_RANGE range;
        bool incoming;
    };
    // The clip runs from 100 to 200. A range equal to the clip counts as incoming. The last range
    // starts just 10 after the clip does but runs 90 past its end, and it counts as outgoing.
    for (const auto& [range, incoming] :
         {Case{{100, 120}, true}, Case{{101, 120}, true}, Case{{100, 200}, true}, Case{{180, 200}, false},
          Case{{180, 199}, false}, Case{{110, 290}, false}}) {
        SCOPED_TRACE(std::to_string(range.cnsStart) + " to " + std::to_string(range.cnsStop));
        MakeTransition("Wipe", range);
        // Each new clip goes in at position 0 and pushes the earlier ones back, so ClipAt(0, 0) is
        // the clip of this round.
        Insert(VideoRecord(100, 200));

        const VideoClipPart& video = engine.ClipAt(0, 0).Info().video;
        const ENGINE_TRANSITION_INFO& got = incoming ? video.PreTransition : video.PostTransition;
        // The transition may appear at one end only, so the other end has to stay empty.
        EXPECT_EQ((incoming ? video.PostTransition : video.PreTransition).FxID, nullptr);
        ASSERT_STREQ(got.FxID, "Wipe");
        EXPECT_EQ(got.cnsTLEnd, range.cnsStop);
        EXPECT_EQ(got.pKeys[0].cnsTime, 7);
        EXPECT_STREQ(got.pKeys[0].pParams[1].Value.pszText, "Wipe");
    }
}

TEST_F(StandinEngine, DropsTheTransitionsOfAClipThatDidNotGoIn) {
    // This range also touches the end of the clip from 0 to 100 inserted below. If the refused
    // insert left the transition waiting, it would turn up there.
    MakeTransition("Of a refused clip", {90, 110});
    Calls().FailNth("InsertClip", 1);
    EXPECT_EQ(Insert(VideoRecord(90, 200)), E_FAIL);
    // The range lies wholly outside the clip, so the insert succeeds and the transition is
    // dropped.
    MakeTransition("Of a skipped clip", {500, 510});
    EXPECT_EQ(Insert(VideoRecord(0, 100)), S_OK);

    EXPECT_EQ(engine.ClipAt(0, 0).Info().video.PreTransition.FxID, nullptr);
    EXPECT_EQ(engine.ClipAt(0, 0).Info().video.PostTransition.FxID, nullptr);
}

TEST_F(StandinEngine, RecordsCallsAndFailsThoseAskedFor) {
    // Recording starts after the fixture has added its track, so that call is not among the lines
    // below.
    Calls().Record();
    // Counts calls whatever their name, so it hits the second SetTrackVolume, while the next line
    // fails a method by its name.
    Calls().FailNth(2);
    Calls().Fail("SetMode");
    Calls().Withhold(IKelvoProjectFormat::kIid);

    EXPECT_EQ(engine.SetTrackVolume(0, 0.5F), S_OK);
    EXPECT_EQ(engine.SetTrackVolume(0, 2.0F), E_FAIL);
    EXPECT_EQ(Insert(VideoRecord(0, 1)), S_OK);
    EXPECT_EQ(engine.SetMode(0), E_FAIL);

    // The failed call is logged like the others but must not have changed the volume.
    EXPECT_EQ(engine.TrackAt(0).gain, 0.5F);
    EXPECT_FALSE(Query<IKelvoProjectFormat>(engine.Unknown()));
    EXPECT_TRUE(Query<IKelvoMovieEdit3>(engine.Unknown()));
    EXPECT_THAT(Calls().EngineLines(), ElementsAre("SetTrackVolume(0, 0.5)", "SetTrackVolume(0, 2)",
                                                   "InsertClip(0, 0)", "SetMode(0)"));
    // Calls on attribute objects are logged too, under their own prefix, and do not appear among
    // the engine lines.
    EXPECT_THAT(Calls().Lines({"Attributes."}), ElementsAre("Attributes.SetClipInfo(0)"));
}

}  // namespace
}  // namespace orvi::standin
