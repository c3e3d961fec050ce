/*
 * Steps audio sources through a frame loop with fixed time steps and compares position, playing
 * state, clip loading and mixed samples with values worked out by hand. The position tests advance
 * time with FrameLoop::Step, the sample tests call AudioMixer::Mix on their own buffer, and the
 * device tests run only with SDL's dummy driver. Most clips hold one constant level, so a mixed
 * sample has the same known value wherever it is read in the clip. The frame loop and the mixer
 * are shared by the whole process, so the fixture resets them between tests.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AudioClip.h"
#include "engine/assets/WavFile.h"
#include "engine/core/Application.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

// A mono clip whose every sample is `level`, at a low rate to stay small.
std::shared_ptr<AudioClip> Flat(float seconds, float level = 0.5f, int frequency = 1000, int channels = 1) {
  // The length is given in sample frames, with the fraction cut off: 4 s at 1000 Hz makes 4000
  // frames.
  auto clip = AudioClip::Create("flat", static_cast<int>(seconds * frequency), channels, frequency);
  std::vector<float> data(clip->data().size(), level);
  clip->SetData(data, 0);
  return clip;
}

class AudioSourceTest : public ::testing::Test {
protected:
  void SetUp() override { FrameLoop::ResetForTests(); }
  void TearDown() override {
    FrameLoop::ResetForTests();
    AudioMixer::Shutdown();
  }
  // Play on awake is turned off so that sound starts only where a test calls Play. The returned
  // pointer is not the caller's to delete; it dies with its scene object.
  AudioSource* NewSource(std::shared_ptr<AudioClip> clip) {
    AudioSource* source = SceneObject::Create("speaker")->AddComponent<AudioSource>();
    source->SetPlayOnAwake(false);
    source->SetClip(std::move(clip));
    return source;
  }
  static void Steps(int count, float dt) {
    for (int i = 0; i < count; ++i) FrameLoop::Step(dt);
  }
};

TEST_F(AudioSourceTest, PositionFollowsTheFrameClockTimesPitch) {
  struct Case {
    const char* what;
    float pitch;
    bool loop;
    int frames;
    float expectedTime;
    bool expectedPlaying;
  };
  // The expected time is frames x 0.25 x pitch: 18 frames give 4.5 s, held at the 4 s length, and
  // 20 looping frames give 5.0 s, wrapped to 1.0. Pitch 0 stands still but still counts as
  // playing.
  const std::vector<Case> cases = {
      {"plain, part way", 1.0f, false, 6, 1.5f, true},
      {"plain, past the end, holds at the length", 1.0f, false, 18, 4.0f, false},
      {"looping wraps", 1.0f, true, 20, 1.0f, true},
      {"double pitch runs twice as fast", 2.0f, false, 6, 3.0f, true},
      {"pitch 0 holds the position", 0.0f, false, 10, 0.0f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AudioSource* source = NewSource(Flat(4.0f));
    source->SetPitch(c.pitch);
    source->SetLoop(c.loop);
    // Play is called between frames here, so the first step counts in full and 6 steps make 1.5 s.
    source->Play();
    Steps(c.frames, 0.25f);
    EXPECT_FLOAT_EQ(source->time(), c.expectedTime);
    EXPECT_EQ(source->isPlaying(), c.expectedPlaying);
  }
}

TEST_F(AudioSourceTest, APlayInsideAFrameStartsCountingWithTheNextFrame) {
  // A component whose Update, running before the source's, starts the
  // sound: the frame it started in has not been heard.
  struct Starter : Component {
    AudioSource* target = nullptr;
    void Update() override {
      // The time check makes this a single start: a source that has run out holds at its length,
      // not at 0, and is not started again.
      if (target && !target->isPlaying() && target->time() == 0.0f) target->Play();
    }
  };
  // Created before the source so that its Update comes first; the other way round, the case under
  // test would not arise.
  Starter* starter = SceneObject::Create("starter")->AddComponent<Starter>();
  AudioSource* source = NewSource(Flat(4.0f));
  starter->target = source;
  // Play happens inside this step, so its 0.25 s is not added; the next step is the first one that
  // moves the position.
  FrameLoop::Step(0.25f);
  ASSERT_TRUE(source->isPlaying());
  const float afterFirst = source->time();
  FrameLoop::Step(0.25f);
  EXPECT_FLOAT_EQ(afterFirst, 0.0f);
  EXPECT_FLOAT_EQ(source->time(), 0.25f);
}

TEST_F(AudioSourceTest, StopSetClipAndMissingClipsLeaveNothingPlaying) {
  AudioSource* source = NewSource(Flat(4.0f));
  source->Play();
  Steps(2, 0.25f);
  // Stop rewinds from 0.5 s to 0, unlike a clip that runs out, which leaves the position at its
  // length.
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_FLOAT_EQ(source->time(), 0.0f);

  source->Play();
  source->SetClip(Flat(2.0f));
  EXPECT_FALSE(source->isPlaying()) << "a new clip stops the old one";

  AudioSource* empty = NewSource(nullptr);
  // Without a clip Play has no effect, and the length reads as 0.
  empty->Play();
  EXPECT_FALSE(empty->isPlaying());
  EXPECT_FLOAT_EQ(empty->length(), 0.0f);
}

// A long clip read from a file gives its samples back once no source holds
// it; a short one stays for the next play.
TEST_F(AudioSourceTest, LongClipsAreDroppedWhenTheLastSourceLetsGo) {
  // The process id in the name keeps test processes that run at the same time out of each other's
  // files.
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("vesko-source-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  auto fromFile = [&](const char* name, float seconds) {
    PcmData pcm;
    pcm.channels = 2;
    pcm.frequency = 44100;
    // Samples are interleaved, so the count is frames times two channels: 6 s gives 264600 frames
    // and 529200 values.
    pcm.samples.assign(static_cast<std::size_t>(seconds * 44100) * 2, 0.25f);
    const std::string file = (dir / name).string();
    const Bytes bytes = WavFile::Encode16(pcm);
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before anything reads it back.
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                 static_cast<std::streamsize>(bytes.size()));
    std::string error;
    auto clip = AudioClip::FromWav(bytes, name, error);
    // Names the file from which dropped samples are loaded again, so it has to stay on disk until
    // the last Play of the test.
    clip->ReadAgainFrom(file);
    return clip;
  };
  auto music = fromFile("music.wav", 6.0f);
  auto click = fromFile("click.wav", 0.1f);
  AudioSource* first = NewSource(music);
  AudioSource* second = NewSource(music);
  AudioSource* sfx = NewSource(click);
  first->Play();
  sfx->Play();
  EXPECT_TRUE(music->isLoaded()) << "loaded when played";
  // `second` has not been played, yet it keeps the samples loaded: having the clip set is what
  // counts as holding it.
  first->SetClip(click);
  EXPECT_TRUE(music->isLoaded()) << "another source still holds it";
  second->SetClip(nullptr);
  EXPECT_FALSE(music->isLoaded());
  first->SetClip(nullptr);
  sfx->SetClip(nullptr);
  EXPECT_TRUE(click->isLoaded()) << "short clips stay";

  first->SetClip(music);
  // The samples were dropped above, so this Play has to read them from the file again.
  first->Play();
  ASSERT_TRUE(music->isLoaded());
  EXPECT_FLOAT_EQ(music->data()[100], 0.25f);
  // The component goes with its object, so `first` must not be used after this. The local `music`
  // pointer keeps the clip itself alive, so its state can still be asked.
  SceneObject::DestroyImmediate(first->sceneObject());
  Steps(1, 0.1f);  // the frame's end frees what was destroyed
  EXPECT_FALSE(music->isLoaded()) << "the source went away";
  std::filesystem::remove_all(dir);
}

TEST_F(AudioSourceTest, SettingsAreClampedAndNonFiniteValuesIgnored) {
  AudioSource* source = NewSource(Flat(1.0f));
  source->SetVolume(0.25f);
  // Comparisons with NaN are false, so a plain clamp could let it through. The setter has to
  // reject it and keep 0.25.
  source->SetVolume(std::numeric_limits<float>::quiet_NaN());
  EXPECT_FLOAT_EQ(source->volume(), 0.25f);
  source->SetVolume(4.0f);
  EXPECT_FLOAT_EQ(source->volume(), 1.0f);
  source->SetPitch(-1.0f);
  EXPECT_FLOAT_EQ(source->pitch(), 0.0f);
  // Infinity is ignored rather than clamped, so the 0 left by the negative pitch stays.
  source->SetPitch(std::numeric_limits<float>::infinity());
  EXPECT_FLOAT_EQ(source->pitch(), 0.0f);
  source->SetTime(9.0f);
  EXPECT_FLOAT_EQ(source->time(), 1.0f);
}

TEST_F(AudioSourceTest, DisablingTheObjectStopsTheSound) {
  AudioSource* source = NewSource(Flat(4.0f));
  source->Play();
  source->sceneObject()->SetActive(false);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, MixScalesByVolumeSilencesMutedAndEndsWithTheClip) {
  // At the mixer's rate, so one output frame is one clip frame.
  const int rate = AudioMixer::kFrequency;
  AudioSource* loud = NewSource(Flat(0.01f, 0.5f, rate));
  AudioSource* muted = NewSource(Flat(1.0f, 0.9f, rate));
  loud->SetVolume(0.5f);
  muted->SetMute(true);
  loud->Play();
  muted->Play();
  const int clipFrames = loud->clip()->samples();
  // Two floats per output frame. The 7.0 fill shows that Mix overwrites the buffer, silence
  // included, instead of adding to it or leaving the tail alone.
  std::vector<float> out(static_cast<std::size_t>(clipFrames + 10) * 2, 7.0f);
  AudioMixer::Mix(out.data(), clipFrames + 10);
  // Level 0.5 times volume 0.5 gives 0.25; the muted source would show up here if it added its
  // 0.9.
  EXPECT_FLOAT_EQ(out[0], 0.25f) << "mono goes to the left";
  EXPECT_FLOAT_EQ(out[1], 0.25f) << "and to the right";
  EXPECT_FLOAT_EQ(out[2 * (clipFrames - 2)], 0.25f);
  // The muted clip lasts 1 s and is still running at this point, so the zero also shows that
  // muting holds.
  EXPECT_FLOAT_EQ(out[2 * (clipFrames + 5)], 0.0f) << "silence after a clip that does not loop";
}

TEST_F(AudioSourceTest, MixKeepsTheSumInRange) {
  const int rate = AudioMixer::kFrequency;
  for (int i = 0; i < 3; ++i) NewSource(Flat(0.01f, 0.9f, rate))->Play();
  std::vector<float> out(20);
  AudioMixer::Mix(out.data(), 10);
  // Three sources at 0.9 add up to 2.7, which must come out limited to 1.0.
  for (float v : out) EXPECT_FLOAT_EQ(v, 1.0f);
}

TEST_F(AudioSourceTest, PlaysOnTheDummyDeviceAndWithout) {
  const char* driver = std::getenv("SDL_AUDIODRIVER");
  if (driver == nullptr || std::string(driver) != "dummy")
    GTEST_SKIP() << "needs SDL_AUDIODRIVER=dummy (set by the test runner) to avoid a real sound device";
  AudioSource* source = NewSource(Flat(1.0f));
  source->Play();
  EXPECT_TRUE(AudioMixer::HasDevice());
  EXPECT_EQ(AudioMixer::DriverName(), "dummy");
  // Four steps of 0.25 s land exactly on the 1 s length, and reaching it already ends playback.
  Steps(4, 0.25f);
  EXPECT_FALSE(source->isPlaying()) << "the position follows the frame clock, not the device";
  EXPECT_FLOAT_EQ(source->time(), 1.0f);

  Application::RunQuitSequence();
  EXPECT_FALSE(AudioMixer::HasDevice()) << "the orderly quit closes the device";
  // The quit state outlives this test, so it is cleared for those that follow in the same process.
  Application::ResetQuitForTests();
}

TEST_F(AudioSourceTest, AJumpIsMixedAtOnceFromTheNewPosition) {
  const char* driver = std::getenv("SDL_AUDIODRIVER");
  if (driver == nullptr || std::string(driver) != "dummy")
    GTEST_SKIP() << "needs SDL_AUDIODRIVER=dummy (set by the test runner) to avoid a real sound device";
  AudioSource* source = NewSource(Flat(4.0f));  // 1000 Hz
  source->Play();
  // Plays on to 1.0 s first, so that reading on from the old place and reading from the new one
  // give clearly different cursors.
  Steps(4, 0.25f);
  ASSERT_TRUE(AudioMixer::HasDevice());
  source->SetTime(0.5f);
  FrameLoop::Step(0.25f);
  // The queued sound was dropped and the mixer read on from 0.5 s for one
  // queue's length; a mixer that kept its old place would be past 1 s.
  EXPECT_NEAR(source->mixCursor(), (0.5 + AudioMixer::kLatencySeconds) * 1000.0, 0.5);
  // The audible position follows the frame clock, 0.5 + 0.25 s, while the mix cursor above counts
  // clip frames and depends on the queue length.
  EXPECT_FLOAT_EQ(source->time(), 0.75f);
}

}  // namespace
}  // namespace Engine
