/*
 * Drives the audio system with a small set of made-up records and clips, and steps the frame loop
 * by hand to see what each source does over time. The records are written as a JSON collection
 * into the test's data folder and loaded as a store, then joined to generated clips by the id both
 * sides build from the record's name. Clips must be bound before the system is initialised, since
 * that is when missing ones are reported. Expected volumes and times follow from the numbers in
 * the record table, so a change there reaches many tests.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "../../game/content/ContentTestSupport.h"
#include "app/audio/AmbientAudioSource.h"
#include "app/audio/AudioSystem.h"
#include "app/host/AppPresentationServices.h"
#include "engine/assets/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/timeline/TimelineAudio.h"

namespace Vesko::Audio {
namespace {

using Engine::AudioSource;
using Engine::LogLevel;
using EVolumeChannel = AudioSystem::EVolumeChannel;
using EMuteChannel = AudioSystem::EMuteChannel;

// The sounds of these tests: the clip of each is named after its file and
// lasts the given seconds.
struct SoundRecord {
  const char* name;
  const char* file;
  // Sets the length of the generated clip only; it is not written to the JSON.
  float seconds;
  const char* fields;  // more JSON fields
};
// Each row serves a particular case: channels listed twice, a follow-up that does not exist, a
// record without a file, a record left without a clip. MuteChannels are the channels a sound
// belongs to, Mutes those it silences while it plays: the 4 in SFX_ArrestCutscene matches the 4 of
// both music records.
const std::vector<SoundRecord>& Records() {
  static const std::vector<SoundRecord> records = {
      {"Music_FrontEnd_Intro", "intro", 10.0f,
       R"("Type":1,"MuteChannels":4,"VolumeChannels":[2],"FollowUpAudio":"Music_FrontEnd_Loop","FollowUpTrigger":2.0)"},
      {"Music_FrontEnd_Loop", "loop", 6.0f, R"("Type":1,"MuteChannels":4,"VolumeChannels":[2])"},
      {"SFX_Mixed", "mixed", 1.0f, R"("MuteChannels":1,"VolumeChannels":[1,3],"VolumeScale":0.9)"},
      {"SFX_Twice", "twice", 1.0f, R"("MuteChannels":1,"VolumeChannels":[1,1])"},
      {"SFX_ArrestCutscene", "arrest", 1.0f, R"("MuteChannels":1,"VolumeChannels":[1],"Mutes":4)"},
      {"SFX_RollDice3", "dice", 0.5f, R"("MuteChannels":1,"VolumeChannels":[1])"},
      {"SFX_Harrowmere_Wind", "wind", 4.0f, R"("MuteChannels":2,"VolumeChannels":[4],"VolumeScale":0.5)"},
      {"SFX_BadFollowUp", "bad", 0.5f, R"("VolumeChannels":[1],"FollowUpAudio":"SFX_Nowhere","FollowUpTrigger":0.1)"},
      {"SFX_Unbound", "unbound", 1.0f, R"("VolumeChannels":[1])"},
      {"SFX_NoFile", "", 1.0f, R"("VolumeChannels":[1])"},
  };
  return records;
}

std::string AudioCollection() {
  std::string records;
  for (const SoundRecord& r : Records()) {
    if (!records.empty()) records += ",";
    // The id is "id_" plus the name, as in id_SFX_Mixed, and Bind must build the same one. The
    // extra fields go in as raw JSON after a comma, so a row's fields may be neither empty nor end
    // in a comma.
    records += std::string(R"({"$type":"Vesko.DataStore.Audio, Vesko","UniqueId":"id_)") + r.name + R"(","Name":")" +
               r.name + R"(","File":")" + r.file + R"(",)" + r.fields + "}";
  }
  return R"({"$type":"Qzt.DataStore.MetadataCollection, Qzt.DataStore","CollectionType":"Audio","Collection":[)" +
         records + "]}";
}

class AudioSystemTest : public ContentTesting::ContentTest {
protected:
  // The base class comes first because it provides the data folder, and the files must be in place
  // before the store is loaded from it.
  void SetUp() override {
    ContentTest::SetUp();
    Engine::FrameLoop::ResetForTests();
    // These collections are taken out so that the table above is the source of the audio records.
    for (const char* old : {"Audio_Sfx.json", "Audio_Music.json"})
      std::filesystem::remove(datastoreFolder + "/DataStore/" + old);
    ContentTesting::WriteFile(datastoreFolder + "/DataStore/Audio.json", AudioCollection());
    store = std::shared_ptr<DataStore::VeskoDataStore>(LoadFromFolder().release());
    root = Engine::SceneObject::Create("AppController");
    audio = root->AddComponent<AudioSystem>();
  }
  void TearDown() override {
    Engine::FrameLoop::ResetForTests();
    Engine::AudioMixer::Shutdown();
    ContentTest::TearDown();
  }

  // Binds a clip to every record with a file except those named.
  void Bind(const std::vector<std::string>& except = {"SFX_Unbound"}) {
    for (const SoundRecord& r : Records()) {
      // A record without a file never gets a clip, whatever the list says; the list holds back
      // records that do name one.
      if (std::string(r.file).empty() || std::find(except.begin(), except.end(), r.name) != except.end()) continue;
      const int rate = 100;
      // At 100 samples a second a 0.5 s sound becomes a clip of 50 samples. The binding goes by
      // record id, while the clip itself carries the file's name.
      audio->AudioFiles.push_back({std::string("id_") + r.name,
                                   Engine::AudioClip::Create(r.file, static_cast<int>(r.seconds * rate), 1, rate)});
    }
  }
  // SFX_Unbound is left without a clip, so Init logs an error for it every time. Tests about later
  // messages therefore open their log capture after this call.
  void Init(float music = 0.8f, float sfx = 0.8f) {
    Bind();
    audio->Init(store, [music] { return music; }, [sfx] { return sfx; });
  }
  // Time moves in quarter-second frames, which a float holds exactly, so elapsed times can be
  // compared without drift. Pass multiples of 0.25: 7.75 gives 31 steps, while 0.1 rounds to none.
  static void Seconds(float seconds) {
    for (int i = 0; i < static_cast<int>(std::lround(seconds / 0.25f)); ++i) Engine::FrameLoop::Step(0.25f);
  }
  std::string RecordOn(const AudioSource* source) const {
    auto record = audio->CurrentRecord(source);
    return record ? record->Name : std::string("<none>");
  }

  std::shared_ptr<DataStore::VeskoDataStore> store;
  // Plain pointers to objects the scene owns. A test that destroys the root sets both to null, so
  // nothing uses them afterwards.
  Engine::SceneObject* root = nullptr;
  AudioSystem* audio = nullptr;
};

TEST_F(AudioSystemTest, InitTakesTheSettingsSilencesAmbienceAndReportsUnboundRecords) {
  Testing::LogCapture log;
  Init(0.6f, 0.7f);
  EXPECT_FLOAT_EQ(audio->MusicVolume(), 0.6f);
  EXPECT_FLOAT_EQ(audio->SfxVolume(), 0.7f);
  // Ambience starts at 0 whatever the settings say, and has to be faded in before it is heard.
  EXPECT_FLOAT_EQ(audio->GetChannelVolume(EVolumeChannel::Ambient), 0.0f);
  EXPECT_FLOAT_EQ(audio->GetChannelVolume(EVolumeChannel::AnimationSounds), 1.0f);
  // A record without a file is not a missing binding.
  EXPECT_TRUE(log.Contains(LogLevel::Error, "AudioSystem object is out of sync with Audio Metadata! Missing: SFX_Unbound"));
  EXPECT_FALSE(log.Contains("SFX_NoFile"));
}

// A timeline's audio cue sounds through the initialised system, and is not
// kept; once the system is gone, cues are only recorded again.
TEST_F(AudioSystemTest, ATimelineCuePlaysItsSoundWhileTheSystemIsUp) {
  // The recorded cues are static and outlive a test, so they are cleared here and again at the
  // end.
  Engine::TimelineAudio::ClearRecorded();
  EXPECT_FALSE(Engine::TimelineAudio::hasHandler());
  Init();
  ASSERT_TRUE(Engine::TimelineAudio::hasHandler());
  Engine::TimelineAudio::Cue("SFX_Mixed", nullptr);
  EXPECT_TRUE(audio->IsAudioPlaying("SFX_Mixed"));
  EXPECT_TRUE(Engine::TimelineAudio::recordedCues().empty());

  // Destroying at once, with no frame in between, shows that the system gives up the handler as it
  // goes and that no later cue can reach a dead object.
  Engine::SceneObject::DestroyImmediate(root);
  root = nullptr;
  audio = nullptr;
  EXPECT_FALSE(Engine::TimelineAudio::hasHandler());
  Engine::TimelineAudio::Cue("SFX_Mixed", nullptr);
  EXPECT_EQ(Engine::TimelineAudio::recordedCues(), std::vector<std::string>{"SFX_Mixed"});
  Engine::TimelineAudio::ClearRecorded();
}

TEST_F(AudioSystemTest, FullyBoundRecordsInitWithoutComplaint) {
  Testing::LogCapture log;
  // The empty exception list binds SFX_Unbound too. SFX_NoFile still has no clip, and Init does
  // not complain about it.
  Bind({});
  audio->Init(store, {}, {});
  EXPECT_FALSE(log.Contains("out of sync"));
  EXPECT_FLOAT_EQ(audio->MusicVolume(), 1.0f) << "no level functions leave the channels at 1";
}

TEST_F(AudioSystemTest, VolumeIsTheProductOfTheRecordsChannelsTimesItsScale) {
  Init(0.8f, 0.8f);
  audio->SetChannelVolume(EVolumeChannel::AnimationSounds, 0.5f);
  AudioSource* mixed = audio->PlaySoundEffect("SFX_Mixed", false);
  AudioSource* twice = audio->PlaySoundEffect("SFX_Twice", false);
  ASSERT_NE(mixed, nullptr);
  ASSERT_NE(twice, nullptr);
  // SFX at 0.8 times AnimationSounds at 0.5 times the record's scale of 0.9.
  EXPECT_NEAR(mixed->volume(), 0.36f, 1e-6f);
  // Multiplying the repeated channel in twice would give 0.64.
  EXPECT_NEAR(twice->volume(), 0.8f, 1e-6f) << "a channel listed twice counts once";
  audio->SetSfxVolume(0.4f);
  // 0.4 x 0.5 x 0.9; the source was already playing, and no new Play call is made.
  EXPECT_NEAR(mixed->volume(), 0.18f, 1e-6f) << "a channel change recomputes playing sounds";
}

TEST_F(AudioSystemTest, ChannelListVolumeIsTheLowestOrInfinityForNone) {
  Init(0.8f, 0.5f);
  struct Case {
    std::vector<EVolumeChannel> channels;
    float expected;
  };
  const std::vector<Case> cases = {
      {{}, std::numeric_limits<float>::infinity()},
      {{EVolumeChannel::Music}, 0.8f},
      {{EVolumeChannel::Music, EVolumeChannel::SFX}, 0.5f},
      {{EVolumeChannel::SFX, EVolumeChannel::Ambient}, 0.0f},
  };
  for (const Case& c : cases) EXPECT_EQ(audio->GetChannelVolume(c.channels), c.expected);
}

TEST_F(AudioSystemTest, StopMatchesTheNameExactlyAndIsAudioPlayingInAnyCase) {
  Init();
  AudioSource* music = audio->PlayMusic("Music_FrontEnd_Loop");
  ASSERT_NE(music, nullptr);
  EXPECT_TRUE(audio->IsAudioPlaying("music_frontend_loop"));
  audio->Stop("music_frontend_loop");
  EXPECT_TRUE(music->isPlaying()) << "Stop is case-sensitive";
  audio->Stop("Music_FrontEnd_Loop");
  EXPECT_FALSE(music->isPlaying());
  EXPECT_TRUE(audio->IsAudioPlaying("MUSIC_FRONTEND_LOOP")) << "the record stays current on its source";
  EXPECT_FALSE(audio->IsAudioPlaying("SFX_Mixed"));
}

TEST_F(AudioSystemTest, ARecordCountsAsPlayingAfterItsClipEnded) {
  Init();
  AudioSource* effect = audio->PlaySoundEffect("SFX_Mixed", true);
  // Twice the clip's length, so the source is surely quiet while the record is still current on
  // it.
  Seconds(2.0f);
  EXPECT_FALSE(effect->isPlaying());
  EXPECT_TRUE(audio->IsAudioPlaying("sfx_mixed"));
}

TEST_F(AudioSystemTest, TheCurrentLoopGoesOnAndOtherSoundsRestart) {
  Init();
  AudioSource* music = audio->PlayMusic("Music_FrontEnd_Loop");
  Seconds(1.0f);
  // Asking again for the music that is already looping returns its source and leaves the position
  // alone, so a caller may repeat the request without an audible jump.
  EXPECT_EQ(audio->PlayMusic("Music_FrontEnd_Loop"), music);
  EXPECT_FLOAT_EQ(music->time(), 1.0f) << "not restarted";

  // With true the effect comes back to the same source each time; with false, as in the pool test
  // below, it takes any idle one.
  AudioSource* effect = audio->PlaySoundEffect("SFX_Mixed", true);
  Seconds(0.5f);
  EXPECT_EQ(audio->PlaySoundEffect("SFX_Mixed", true), effect);
  EXPECT_FLOAT_EQ(effect->time(), 0.0f) << "a sound that does not loop starts again";

  // Going on applies only while the source sounds. After a stop the record is still current, so
  // the name alone must not be enough to skip the start.
  audio->StopMusic();
  audio->PlayMusic("Music_FrontEnd_Loop");
  EXPECT_TRUE(music->isPlaying()) << "a stopped loop starts again";
}

TEST_F(AudioSystemTest, InterruptingMusicReplacesTheMusicOnTheStaticSource) {
  Init();
  AudioSource* first = audio->PlayMusic("Music_FrontEnd_Intro");
  AudioSource* second = audio->PlayMusic("Music_FrontEnd_Loop");
  EXPECT_EQ(first, second);
  EXPECT_EQ(first, audio->StaticMusicAudioSource());
  EXPECT_EQ(RecordOn(second), "Music_FrontEnd_Loop");
  EXPECT_FALSE(audio->IsAudioPlaying("Music_FrontEnd_Intro"));
}

TEST_F(AudioSystemTest, TheFollowUpStartsTwoSecondsBeforeTheEndAndPlaysOnce) {
  Init();
  std::vector<std::pair<std::string, bool>> raised;
  audio->OnFollowUpTriggered.Add([&](std::string name, bool loop) { raised.emplace_back(name, loop); });
  AudioSource* music = audio->PlayMusicWithFollowUp("Music_FrontEnd_Intro", true);
  ASSERT_NE(music, nullptr);
  // The intro lasts 10 s and its trigger is 2, so the hand-over is due at 8 s; 7.75 s is the last
  // frame before it.
  Seconds(7.75f);
  EXPECT_EQ(RecordOn(music), "Music_FrontEnd_Intro");
  EXPECT_TRUE(raised.empty());
  Seconds(0.25f);  // 8 s into the 10 s intro
  EXPECT_EQ(RecordOn(music), "Music_FrontEnd_Loop");
  EXPECT_TRUE(music->isPlaying());
  EXPECT_FALSE(music->loop()) << "loopFollowUp only travels with the event";
  ASSERT_EQ(raised.size(), 1u);
  EXPECT_EQ(raised[0], std::make_pair(std::string("Music_FrontEnd_Loop"), true));
  // The loop began at 8 s and lasts 6 s, so 7 s more takes it past its end. Its record here names
  // no follow-up, so nothing is raised a second time.
  Seconds(7.0f);
  EXPECT_FALSE(music->isPlaying()) << "the follow-up plays once";
  EXPECT_EQ(raised.size(), 1u);
}

TEST_F(AudioSystemTest, StoppingTheIntroCancelsItsFollowUp) {
  Init();
  int raised = 0;
  audio->OnFollowUpTriggered.Add([&](std::string, bool) { ++raised; });
  AudioSource* music = audio->PlayMusicWithFollowUp("Music_FrontEnd_Intro", false);
  Seconds(1.0f);
  audio->Stop("Music_FrontEnd_Intro");
  music->Play();  // even when the source sounds again, the stopped record hands over to nothing
  // Long enough to pass the 8 s hand-over point even if the source began again from the start.
  Seconds(9.0f);
  EXPECT_EQ(raised, 0);
}

TEST_F(AudioSystemTest, ABusyPoolGrowsAndAnIdleSourceIsReused) {
  Init();
  AudioSource* a = audio->PlaySoundEffect("SFX_Mixed", false);
  AudioSource* b = audio->PlaySoundEffect("SFX_Mixed", false);
  // SFX_RollDice3 is the only dice record in the table, so the random choice is settled and the
  // clip lasts 0.5 s.
  AudioSource* c = audio->PlayRandomDiceSound(1.0f);
  ASSERT_TRUE(a && b && c);
  EXPECT_NE(a, b);
  EXPECT_NE(b, c);
  EXPECT_TRUE(a->isPlaying() && b->isPlaying() && c->isPlaying());
  EXPECT_EQ(audio->DynamicAudioSources().size(), 3u);
  // The two effects of 1 s are still sounding, which leaves the dice's source as the only idle
  // one. The next sound must take it, and the pool stays at three.
  Seconds(0.5f);  // the dice (0.5 s) has ended
  EXPECT_EQ(audio->PlaySoundEffect("SFX_Twice", false), c);
  EXPECT_EQ(audio->DynamicAudioSources().size(), 3u);
}

TEST_F(AudioSystemTest, ASoundThatMutesMusicSilencesItUntilItEnds) {
  Init();
  AudioSource* music = audio->PlayMusic("Music_FrontEnd_Intro");
  audio->PlaySoundEffect("SFX_ArrestCutscene", false);
  EXPECT_TRUE(music->mute());
  // This replaces the record on the static source while the cutscene sound is still running. The
  // mute has to come from the channels muted at that moment, not from the earlier record.
  audio->PlayMusic("Music_FrontEnd_Loop");
  EXPECT_TRUE(music->mute()) << "new music starts muted";
  // One frame past the end of the 1 s cutscene sound, so the system has had a step in which to
  // release the channel.
  Seconds(1.25f);
  EXPECT_FALSE(music->mute());
  EXPECT_EQ(static_cast<int>(audio->MutedMuteChannels()), 0);
}

TEST_F(AudioSystemTest, APooledSourceReusedFromAMutedSoundIsHeard) {
  Init();
  audio->MuteChannel(EMuteChannel::Music, true);
  // Plays music on a pooled source, which is how a pooled source comes to be muted.
  AudioSource* pooled = audio->Play("Music_FrontEnd_Loop", false, false);
  ASSERT_TRUE(pooled->mute());
  // Stopping makes the source idle but leaves its mute flag set. Reuse has to work the flag out
  // anew for the next record, or the effect would be silent.
  pooled->Stop();
  EXPECT_EQ(audio->PlaySoundEffect("SFX_Mixed", false), pooled);
  EXPECT_FALSE(pooled->mute()) << "the effect belongs to no muted channel";
}

TEST_F(AudioSystemTest, UnplayableNamesAreLoggedAndPlayNothing) {
  Init();
  Testing::LogCapture log;
  // The cases differ in what the caller gets: an unknown name or a record without a file gives
  // null, a missing follow-up is logged but the sound still plays, and a record without its clip
  // gives a source that stays quiet. A caller must therefore check for null, and a non-null source
  // does not prove that something is heard.
  EXPECT_EQ(audio->PlaySoundEffect("SFX_Nothing", false), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Audio asset not found! SFX_Nothing"));
  EXPECT_EQ(audio->PlaySoundEffect("SFX_NoFile", false), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Audio asset SFX_NoFile has no AudioClip!"));
  EXPECT_NE(audio->PlaySoundEffect("SFX_BadFollowUp", false), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Follow up clip SFX_Nowhere not found for clip SFX_BadFollowUp"));
  AudioSource* silent = audio->PlaySoundEffect("SFX_Unbound", false);
  ASSERT_NE(silent, nullptr) << "a record whose clip is missing plays silence";
  EXPECT_FALSE(silent->isPlaying());
}

// The playback line ends with the clip's name, or names the completion
// callback when there is one; it never ends on a bare "with".
TEST_F(AudioSystemTest, ThePlaybackLineNamesTheCallbackOnlyWhenThereIsOne) {
  Init();
  Testing::LogCapture log;
  ASSERT_NE(audio->PlaySoundEffect("SFX_Mixed", false), nullptr);
  ASSERT_NE(audio->Play("SFX_RollDice3", false, false, [] {}), nullptr);
  std::vector<std::string> lines;
  for (const auto& line : log.Lines())
    if (line.text.find("Started playing: ") != std::string::npos) lines.push_back(line.text);
  ASSERT_EQ(lines.size(), 2u);
  // The line names the record's id, id_SFX_Mixed, and not the file name "mixed". Only the ending
  // is compared, so text in front of it may change.
  EXPECT_TRUE(lines[0].ends_with("Started playing: id_SFX_Mixed")) << lines[0];
  EXPECT_TRUE(lines[1].ends_with("Started playing: id_SFX_RollDice3 with a completion callback")) << lines[1];
}

TEST_F(AudioSystemTest, FadeOutAudioLowersTheVolumeWithoutStopping) {
  Init();
  int ended = 0;
  // Nothing plays under this name, so its callback is never run. Together with the repeated
  // request below, that leaves one call out of three.
  audio->FadeOutAudio("nothing", 1.0f, [&] { ++ended; });
  AudioSource* music = audio->PlayMusic("Music_FrontEnd_Loop");
  audio->FadeOutAudio("loop", 1.0f, [&] { ++ended; });
  audio->FadeOutAudio("loop", 1.0f, [&] { ++ended; });  // already fading: ignored
  Seconds(0.5f);
  // Half of the 1 s fade from 0.8.
  EXPECT_NEAR(music->volume(), 0.4f, 1e-5f);
  Seconds(0.75f);
  EXPECT_FLOAT_EQ(music->volume(), 0.0f);
  // The source goes on silently at volume 0, so whoever fades a sound out must also stop it if it
  // should end.
  EXPECT_TRUE(music->isPlaying());
  EXPECT_EQ(ended, 1);
}

TEST_F(AudioSystemTest, VolumeAndPitchSteps) {
  Init();
  AudioSource* effect = audio->PlaySoundEffect("SFX_Mixed", false);
  Engine::Ref<AudioSource> cached;
  float scale = 0;
  // The empty reference and the zero scale are filled by this first call, which starts from the
  // minimum and not from the present volume of 0.72. Later calls pass them in again.
  audio->ChangeAudioVolume("mixed", 0.5f, 0.2f, 1.0f, cached, scale);
  EXPECT_EQ(cached.get(), effect);
  EXPECT_FLOAT_EQ(scale, 0.9f);
  EXPECT_NEAR(effect->volume(), 0.68f, 1e-5f);  // 0.9 x 0.2 + 0.5
  // 0.68 + 0.5 would be 1.18; the upper limit is the maximum of 1.0 times the scale of 0.9.
  audio->ChangeAudioVolume("mixed", 0.5f, 0.2f, 1.0f, cached, scale);
  EXPECT_FLOAT_EQ(effect->volume(), 0.9f) << "never above the record's scale";

  audio->SetAudioPitch("mixed", 1.5f);
  audio->ChangeAudioPitch("mixed", 0.0f, 0.8f, 1.2f, cached);
  EXPECT_FLOAT_EQ(effect->pitch(), 0.8f) << "a difference of 0 sets the minimum";
  audio->ChangeAudioPitch("mixed", 0.3f, 0.8f, 1.2f, cached);
  // From 0.8 the first step gives 1.1, and the second would give 1.4 but is held at the maximum of
  // 1.2.
  audio->ChangeAudioPitch("mixed", 0.3f, 0.8f, 1.2f, cached);
  EXPECT_FLOAT_EQ(effect->pitch(), 1.2f);

  Testing::LogCapture log;
  Engine::Ref<AudioSource> none;
  // A failed lookup returns 0 and logs, so 0 can also mean that no source was found. The reference
  // stays usable, and the pitch call below fills it.
  EXPECT_EQ(audio->GetAudioVolume("nothing", none), 0.0f);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "No source playing the audio! nothing"));
  EXPECT_FLOAT_EQ(audio->GetAudioPitch("mixed", none), 1.2f);
  EXPECT_EQ(none.get(), effect);
}

TEST_F(AudioSystemTest, AnAmbientSceneSourceIsSilentUntilItsChannelFadesIn) {
  Init();
  Engine::SceneObject* board = Engine::SceneObject::Create("Fireplace");
  auto* ambient = new AmbientAudioSource();
  // The file must be set before the component is added, as it is already playing right afterwards.
  // The lower-case name still finds the record SFX_Harrowmere_Wind.
  ambient->m_AudioFile = "sfx_harrowmere_wind";
  board->AddComponent(std::unique_ptr<Engine::Component>(ambient));
  ASSERT_NE(ambient->AudioSource(), nullptr);
  EXPECT_TRUE(ambient->AudioSource()->isPlaying());
  // The system did not create this source, so it has to look through the scene before it can match
  // a record to it and control its volume.
  audio->FindSceneAudioSources();
  EXPECT_EQ(RecordOn(ambient->AudioSource()), "SFX_Harrowmere_Wind");
  EXPECT_FLOAT_EQ(ambient->AudioSource()->volume(), 0.0f);

  bool faded = false;
  audio->FadeInChannel(EVolumeChannel::Ambient, 1.0f, 1.0f, [&] { faded = true; });
  Seconds(0.5f);
  // The channel is halfway at 0.5 and the record's scale is 0.5; at the end of the fade 1.0 x 0.5
  // leaves 0.5.
  EXPECT_NEAR(ambient->AudioSource()->volume(), 0.25f, 1e-5f);
  Seconds(0.75f);
  EXPECT_TRUE(faded);
  EXPECT_FLOAT_EQ(ambient->AudioSource()->volume(), 0.5f);

  Testing::LogCapture log;
  auto* stranger = Engine::SceneObject::Create("Radio")->AddComponent<AudioSource>();
  // No record goes with this clip, so registering the source only gives a warning.
  stranger->SetClip(Engine::AudioClip::Create("radio", 10, 1, 100));
  audio->RegisterAudioSource(stranger);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Did not recognize clip radio (playing on source: Radio)"));
}

TEST_F(AudioSystemTest, DestroyedSourcesAreForgotten) {
  Init();
  AudioSource* effect = audio->PlaySoundEffect("SFX_ArrestCutscene", false);
  ASSERT_TRUE(audio->MutedMuteChannels() == EMuteChannel::Music);
  Engine::Object::DestroyImmediate(effect);
  // One frame lets the system notice that the source is gone. The clip still had 0.75 s to run, so
  // the release of the music channel comes from the destruction and not from the sound ending.
  Seconds(0.25f);
  EXPECT_FALSE(audio->IsAudioPlaying("SFX_ArrestCutscene"));
  EXPECT_EQ(static_cast<int>(audio->MutedMuteChannels()), 0) << "its muted channels are released";
  // The destroyed source must not be handed out again from the pool.
  EXPECT_NE(audio->PlaySoundEffect("SFX_Mixed", false), nullptr);
}

// A match's stop step stops each named sound on the system the root set
// up, by the exact name; with no system it only logs.
TEST_F(AudioSystemTest, TheMatchsStopStepStopsTheNamedSounds) {
  Init();
  AudioSource* music = audio->PlayMusic("Music_FrontEnd_Loop");
  AudioSource* wind = audio->PlaySoundEffect("SFX_Harrowmere_Wind", false);
  AudioSource* mixed = audio->PlaySoundEffect("SFX_Mixed", false);
  ASSERT_TRUE(music && wind && mixed);
  AppPresentationServices services;
  // The name in the wrong case stands in the middle, so the wind stopping shows that an unmatched
  // name does not end the list early.
  services.StopAudio({"Music_FrontEnd_Loop", "sfx_mixed", "SFX_Harrowmere_Wind"});
  EXPECT_FALSE(music->isPlaying());
  EXPECT_FALSE(wind->isPlaying());
  EXPECT_TRUE(mixed->isPlaying()) << "the name is matched exactly";

  Engine::Object::DestroyImmediate(root);
  root = nullptr;
  audio = nullptr;
  ASSERT_EQ(AudioSystem::Current(), nullptr);
  Testing::LogCapture log;
  // The same services object is used after the system has gone, so it must find the current system
  // on each call and not keep one from before.
  services.StopAudio({"SFX_Mixed"});
  EXPECT_TRUE(log.Contains("SFX_Mixed"));
}

}  // namespace
}  // namespace Vesko::Audio
