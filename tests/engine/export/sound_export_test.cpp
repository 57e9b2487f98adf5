/*
 * Loads audio and smart sound clips and reads back their record, their mute state, their volume
 * keys and the marks for missing media. A clip's volume comes from its volume effect if that has
 * enough keys, and otherwise from a default envelope over its whole length. Sound without its file
 * stays on the timeline with a null name and a mark, while a clip that is not built or that the
 * engine refuses is reported to the host. Several tests put a neighbour beside the clip, to show
 * that nothing passes from one to the other.
 */
#include "base/unicode.h"
#include "engine/export/export_fixture.h"

namespace orvi::test {
namespace {

using standin::VolumeKey;
using testing::ElementsAre;
using testing::IsEmpty;

// Each value differs from what a clip without these attributes shows, so a field that was not
// carried over, or that reached the wrong clip, is noticed.
constexpr char kFades[] = R"( FGAIN="0.5" BFADIN="1" BFADOUT="0" FADINDUR="30" FADOUTDUR="40" MUTE="TRUE")";

using SoundExport = ExportTest;

TEST_F(SoundExport, AudioClipFillsItsRecordAndGetsTheDefaultEnvelope) {
    // The library is replaced, not extended, so ID 0 is the song here. The text behind the bar is
    // the stream number and not part of the path.
    project.library = AudioObjectXml(0, song + u"|0002");
    Load(TrackXml(kAudioTrack, ClipXml("AUDIO", 0, 100, 1100, kFades + RangeXml("MEDIA", 7, 1007))));

    const AudioClipPart& audio = InfoAt(0).audio;
    EXPECT_EQ(InfoAt(0).dwClipType, TYPE_AUDIO);
    EXPECT_EQ(ViewOf(audio.pwszFileName), song);
    EXPECT_EQ(audio.dwStreamIndex, 2U);
    EXPECT_THAT(
        (std::vector{audio.cnsInPoint, audio.cnsOutPoint, audio.cnsFadeInDuration, audio.cnsFadeOutDuration}),
        ElementsAre(7, 1007, 30, 40));
    EXPECT_EQ(std::tuple(audio.fGain, audio.bApplyFadIn, audio.bApplyFadOut), std::tuple(0.5F, 1U, 0U));
    EXPECT_EQ(ClipAt(0).mute, 1U);
    // Key times count from the start of the clip, so the last is 1100 - 100 = 1000. The gain of
    // 0.5 has its own field and does not lower the keys.
    EXPECT_THAT(ClipAt(0).volumeKeys, ElementsAre(VolumeKey{0, 1}, VolumeKey{1000, 1}));
}

TEST_F(SoundExport, LastVolumeKeyMovesToTheEndOfTheClip) {
    const std::string keys = LinearXml(0, "1") + LinearXml(10, "0.5") + LinearXml(20, "0.25");
    // The stored time 20 of the last key gives way to the clip's length of 1000, and its value
    // stays. The keys before it do not move.
    Load(TrackXml(kAudioTrack, ClipXml("AUDIO", kSong, 0, 1000, "", VolumeEffectXml(keys))));
    EXPECT_THAT(ClipAt(0).volumeKeys, ElementsAre(VolumeKey{0, 1}, VolumeKey{10, 0.5}, VolumeKey{1000, 0.25}));
}

TEST_F(SoundExport, MissingFileIsMarkedAndTheEngineSeesItInOrder) {
    // Path() only names the file. Nothing writes it, so the load finds it missing.
    const Text gone = host.sandbox.Path("gone.mp3");
    project.library += AudioObjectXml(5, gone);
    // The video clip has a media range of its own, 200 to 1200, so a sound that borrowed its
    // neighbour's range would be found out below.
    Load(TrackXml(kVideoTrack, ClipXml("VIDEO", kFilm, 0, 1000, RangeXml("MEDIA", 200, 1200))) +
         TrackXml(kAudioTrack, ClipXml("AUDIO", 5, 0, 1000, "",
                                       VolumeEffectXml(LinearXml(0, "0.5")) + TransitionXml("PRE", 0, 100))));

    const AudioClipPart& audio = InfoAt(1).audio;
    EXPECT_EQ(audio.pwszFileName, nullptr);
    // No media range is stored for the sound, so it runs from 0 for the length of the clip.
    EXPECT_EQ(std::tuple(audio.cnsInPoint, audio.cnsOutPoint), std::tuple(0, 1000));
    // The stored "plugin\Fade" does not suit an audio track and is exchanged.
    EXPECT_STREQ(audio.PreTransition.FxID, "KELVO_AudTr_LinearFade");
    EXPECT_EQ(ClipAt(1).Item<Text>(ClipAttr_MissingMediaPath), gone);
    // The marks are set before the clip is inserted. The volume effect has a single key: it goes
    // in, the count is asked for, and the keys are reset and replaced by the two of the default
    // envelope. GetClipInfo is among the prefixes to show that it is not called.
    EXPECT_THAT(CallNames({"Attributes.Set", "Track.Create", "Insert", "GetClipInfo", "SetClipMute",
                           "GetVolume", "ResetVolume"}),
                ElementsAre("Attributes.SetClipInfo", "InsertClip", "Attributes.SetInt32",
                            "Attributes.SetString", "Track.CreateTransition", "Attributes.SetClipInfo",
                            "InsertClip", "SetClipMute", "InsertVolumeKey", "GetVolumeKeyCount",
                            "ResetVolumeKeys", "InsertVolumeKey", "InsertVolumeKey"));
}

TEST_F(SoundExport, SoundOfAMediumThatNamesNoFileIsMarkedWithWhatWasStored) {
    const Text stored[] = {u"", u"ORVI://FakeImage//..\\x.mp3"};
    project.library += AudioObjectXml(5, stored[0]) + AudioObjectXml(6, stored[1]);
    Load(TrackXml(kAudioTrack, ClipXml("AUDIO", 5, 0, 1000) + ClipXml("AUDIO", 6, 1000, 2000)));

    // Neither text names a file to look for, so the host is not bothered with a question.
    EXPECT_EQ(host.Count(HostCallback_LocateFile) + host.Count(HostCallback_MediaMissing), 0U);
    for (std::size_t k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(InfoAt(0, k).audio.pwszFileName, nullptr);
        EXPECT_EQ(ClipAt(0, k).Item<std::int32_t>(ClipAttr_MissingMedia), 1);
        // The mark keeps the stored text as it was, without resolving the ".." in it.
        EXPECT_EQ(ClipAt(0, k).Item<Text>(ClipAttr_MissingMediaPath), stored[k]);
    }
}

TEST_F(SoundExport, SoundWithoutItsFileKeepsItsOwnRangeThroughLoadAndSave) {
    project.library += AudioObjectXml(5, u"AUDIO_DUMMY") + AudioObjectXml(6, host.sandbox.Path("gone.mp3"));
    // Times are in seconds and each clip lasts 4 of them. The kind follows from the ID, which
    // works because the film has 0 and the sounds have 5 and 6.
    const auto clip = [](int idRef, Time start, Time mediaStart) {
        return ClipXml(idRef == kFilm ? "VIDEO" : "AUDIO", idRef, start * kSecond, (start + 4) * kSecond,
                       RangeXml("MEDIA", mediaStart * kSecond, (mediaStart + 4) * kSecond));
    };
    // Picture and sound lie side by side with different media starts, 0, 2 and 6 against 5, 1 and
    // 7, so a range taken from the clip on the other track could not pass.
    Load(TrackXml(kVideoTrack, clip(kFilm, 0, 0) + clip(kFilm, 4, 2) + clip(kFilm, 8, 6)) +
         TrackXml(kAudioTrack, clip(5, 0, 5) + clip(6, 4, 1) + clip(5, 8, 7)));

    const std::vector<Time> videoStarts = {0, 2, 6};
    const std::vector<Time> soundStarts = {5, 1, 7};
    for (std::size_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const AudioClipPart& audio = InfoAt(1, k).audio;
        EXPECT_EQ(audio.pwszFileName, nullptr);
        EXPECT_EQ(std::tuple(audio.cnsInPoint, audio.cnsOutPoint),
                  std::tuple(soundStarts[k] * kSecond, (soundStarts[k] + 4) * kSecond));
        EXPECT_EQ(InfoAt(0, k).video.cnsInPoint, videoStarts[k] * kSecond);
        EXPECT_EQ(ClipAt(1, k).Item<std::int32_t>(ClipAttr_MissingMedia), 1);
    }
    // The sound's range comes from its own attributes, without asking the engine about a clip that
    // is already in.
    EXPECT_THAT(CallNames({"GetClipInfo"}), IsEmpty());

    const SavedXml saved = host.Save();
    // A second is 10,000,000 units, so the start at 5 s is saved as 50000000. The tracks count
    // from 0, which makes TRACK[1] the audio track.
    EXPECT_THAT(saved.Values("TITLE/TIMELINE/TRACK[1]/CLIP/@MEDIASTART"),
                ElementsAre("50000000", "10000000", "70000000"));
    EXPECT_THAT(saved.Values("TITLE/TIMELINE/TRACK[1]/CLIP/@MEDIASTOP"),
                ElementsAre("90000000", "50000000", "110000000"));
    EXPECT_THAT(saved.Values("TITLE/TIMELINE/TRACK[0]/CLIP/@MEDIASTART"),
                ElementsAre("0", "20000000", "60000000"));
}

TEST_F(SoundExport, RefusedFileIsReportedAndItsClipStays) {
    // The file exists; it is the host that turns it down by answering 0.
    host.Answer(HostCallback_LocateFile, 0);
    Load(TrackXml(kAudioTrack, ClipXml("AUDIO", kSong, 0, 1000)));

    EXPECT_THAT(host.Notices(HostNotice_AudioSkipped), ElementsAre(ToUtf8(song)));
    EXPECT_EQ(InfoAt(0).audio.pwszFileName, nullptr);
    EXPECT_EQ(InfoAt(0).audio.cnsOutPoint, 1000);
}

TEST_F(SoundExport, RelinkedFileKeepsItsOwnRangeAndPath) {
    project.library += AudioObjectXml(5, host.sandbox.Path("gone.mp3"));
    // The host answers the question about the missing file with the path of another one.
    AnswerMissing(Locate_UsePath, song);
    Load(TrackXml(kVideoTrack, ClipXml("VIDEO", kFilm, 0, 50)) +
         TrackXml(kAudioTrack, ClipXml("AUDIO", 5, 0, 1000, RangeXml("MEDIA", 7, 1007))));

    EXPECT_EQ(ViewOf(InfoAt(1).audio.pwszFileName), song);
    EXPECT_EQ(std::tuple(InfoAt(1).audio.cnsInPoint, InfoAt(1).audio.cnsOutPoint), std::tuple(7, 1007));
    // A file that was found again is not missing, so the clip carries no mark.
    EXPECT_THAT(ClipAt(1).items, IsEmpty());
}

TEST_F(SoundExport, ClipThatStaysOutLeavesItsNeighbourAlone) {
    // Two keys are enough for an envelope, so these would be visible on the neighbour if they were
    // applied to the wrong clip.
    const std::string loud = VolumeEffectXml(LinearXml(0, "2") + LinearXml(5, "2"));
    for (const char* kind : {"AUDIO", "SMARTSOUND"}) {
        for (const bool refused : {false, true}) {
            SCOPED_TRACE(kind + std::to_string(refused));
            if (refused) {
                // Clips go in at the front, the last one first, so the second insertion is that of
                // the first clip in the text.
                standin::Calls().FailNth("InsertClip", 2);
            }
            // The first clip either ends one unit past 100 hours and is not built, or is short
            // enough and is refused by the engine.
            Load(TrackXml(kAudioTrack, ClipXml(kind, kSong, 0, refused ? 10 : kHundredHours + 1, kFades, loud) +
                                           ClipXml("AUDIO", kSong, 20, 50)));

            EXPECT_THAT(StartsOf(0), ElementsAre(20));
            // The clip that stayed out was muted, and its neighbour must not be.
            EXPECT_EQ(ClipAt(0).mute, 0U);
            // The default envelope over the neighbour's own length, 50 - 20 = 30.
            EXPECT_THAT(ClipAt(0).volumeKeys, ElementsAre(VolumeKey{0, 1}, VolumeKey{30, 1}));
            ASSERT_EQ(host.reports.rejectedClips.size(), 1U) << "refused, or beyond 100 hours";
            EXPECT_EQ(host.reports.rejectedClips[0].dwReason,
                      refused ? RejectedClip_EngineRefused : RejectedClip_NotBuilt);
        }
    }
}

TEST_F(SoundExport, SmartSoundIsSnappedOnlyOnTheTimeline) {
    project.library += SmartSoundObjectXml(5, u"C:\\tunes\\calm.sds");
    // At 25 frames a second a frame is 400,000 units: the start at 10 goes to 0, and 1,234,567
    // goes to 3 frames, 1,200,000.
    Load(TrackXml(kAudioTrack, ClipXml("SMARTSOUND", 5, 10, 1'234'567, kFades + AttributeXml("VFLAG", 3))),
         FrameRate_25);

    const SmartSoundClipPart& sound = InfoAt(0).smartSound;
    EXPECT_THAT(host.Notices(HostNotice_SmartSoundClip), ElementsAre("C:\\tunes\\calm.sds"));
    EXPECT_EQ(ViewOf(sound.pwszFileName), u"C:\\tunes\\calm.sds");
    EXPECT_EQ(std::tuple(InfoAt(0).cnsTLBegin, InfoAt(0).cnsTLEnd), std::tuple(0, 1'200'000));
    // The fades are no multiples of a frame and stay at 30 and 40.
    EXPECT_EQ(std::tuple(sound.dwVFlag, sound.bApplyFadIn, sound.cnsFadeInDuration, sound.cnsFadeOutDuration,
                         sound.fGain),
              std::tuple(3U, 1U, 30, 40, 0.5F));
    EXPECT_EQ(ClipAt(0).UserData<AudioUserData>()->dwType, EngineUserDataType::SmartSound);
    // The envelope ends with the snapped length and not with the stored one.
    EXPECT_THAT(ClipAt(0).volumeKeys, ElementsAre(VolumeKey{0, 1}, VolumeKey{1'200'000, 1}));
}

TEST_F(SoundExport, DeclinedSmartSoundIsNotBuilt) {
    // For a smart sound the notice is also a question, and 0 means no.
    host.Answer(HostCallback_Notice, 0);
    Load(TrackXml(kAudioTrack, ClipXml("SMARTSOUND", kNotInLibrary, 0, 1000)));
    EXPECT_THAT(host.Notices(HostNotice_SmartSoundClip), ElementsAre(""));
    // Unlike an audio clip whose file was refused, this one does not stay on the timeline.
    EXPECT_THAT(StartsOf(0), IsEmpty());
}

}  // namespace
}  // namespace orvi::test
