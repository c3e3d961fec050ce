// The audio steps: what they ask of the presentation services, when the
// waiting fades finish, and a real fade holding the queue.

#include "presentation/steps/audio/FeedbackAudio.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
// (the sources before the system that keeps references to them)
#include "app/audio/AudioSystem.h"
#include "app/host/AppPresentationServices.h"
#include "core/logging/M.h"
#include "engine/scene/SceneObject.h"
#include "game/feedback/FeedbackController.h"
#include "game/feedback/ServiceSteps.h"
#include "game/utils/SeededRandom.h"
#include "presentation/StepsTestSupport.h"
#include "presentation/steps/audio/FeedbackChannelSteps.h"
#include "support/TestSupport.h"

namespace {

using namespace Vesko::Feedback;
using Engine::LogLevel;

// Records every audio request; fade callbacks are kept to be called by the test.
class RecordingServices : public IPresentationServices {
public:
  void PlayAudio(const std::string& soundId, bool loop, bool interruptPrevious, Callback onStop,
                 bool loopFollowUp) override {
    // The tests compare these lines whole, so flags appear as 0 or 1 and a change of wording
    // breaks the expectations. onStop is only noted as present or not; it is neither kept nor
    // called.
    calls.push_back("play " + soundId + " loop " + std::to_string(loop) + " interrupt " +
                    std::to_string(interruptPrevious) + " followUp " + std::to_string(loopFollowUp) + " onStop " +
                    std::to_string(static_cast<bool>(onStop)));
  }
  void StopAudio(const std::vector<std::string>& soundIds) override {
    // One line per id, so a request with an empty list leaves no trace in calls.
    for (const std::string& id : soundIds) calls.push_back("stop " + id);
  }
  void StopMusic() override { calls.push_back("stop music"); }
  void FadeInChannel(EVolumeChannel channel, float duration, float finalValue, Callback onEnd) override {
    calls.push_back("fade in " + std::to_string(static_cast<int>(channel)) + " " + std::to_string(duration) + " " +
                    std::to_string(finalValue));
    // Holding the callback instead of calling it keeps a waiting fade unfinished until the test
    // decides otherwise. Only the latest one is held: the next fade request overwrites it.
    pending = std::move(onEnd);
  }
  void FadeOutChannel(EVolumeChannel channel, float duration, Callback onEnd, float initialValue) override {
    calls.push_back("fade out " + std::to_string(static_cast<int>(channel)) + " " + std::to_string(duration) + " " +
                    std::to_string(initialValue) + " callback " + std::to_string(static_cast<bool>(onEnd)));
    // Empty after an asynchronous fade, which passes no callback, so a test must not call pending
    // then.
    pending = std::move(onEnd);
  }
  void SetChannelVolume(EVolumeChannel channel, float volume) override {
    calls.push_back("level " + std::to_string(static_cast<int>(channel)) + " " + std::to_string(volume));
  }
  void GainAchievement(const std::string&) override {}
  void IncrementAchievementStatProgress(const std::string&, int) override {}
  void Rumble(ERumbleMode) override {}
  void OpenLobby(Vesko::Logic::GameContext&) override {}

  std::vector<std::string> calls;
  Callback pending;
};

class FeedbackAudioStepsTest : public StepsTesting::FrameTest {
protected:
  void SetUp() override {
    FrameTest::SetUp();
    QztLogger::M::Init();
    // The installed services are global to the process, hence the matching null in TearDown, which
    // keeps this recorder from reaching later tests.
    IPresentationServices::Install(services);
  }
  void TearDown() override {
    IPresentationServices::Install(nullptr);
    FrameTest::TearDown();
  }
  // Started and ended as its container would.
  static void Run(IFeedback& step) {
    // Only for steps that finish within OnStart: no frame runs and no update is made between start
    // and end.
    step.OnStart();
    EXPECT_TRUE(step.IsFinished());
    step.OnEnd();
  }

  std::shared_ptr<RecordingServices> services = std::make_shared<RecordingServices>();
};

TEST_F(FeedbackAudioStepsTest, SoundStepsPlayWithTheirArgumentsAndFinishAtOnce) {
  // Has to exist before the steps are built, since the blank name is reported by the constructor,
  // as the check ahead of any Run shows.
  Testing::LogCapture log;
  FeedbackAudio looped("SFX_TokenStart", true, false, [] {});
  FeedbackAudioWithFollowUp followUp("MUS_Intro", true, true);
  FeedbackAudio blank("");
  EXPECT_TRUE(log.Contains(LogLevel::Error, "blank/null file given"));
  FeedbackStopMusic stopMusic;
  FeedbackStopAudio stopTwo({"SFX_A", "SFX_B"});
  FeedbackStopAudio stopNone({});
  // The order of this list is the order of the expected calls. The blank step still sends its
  // request, with an empty id, and stopNone adds no line.
  for (IFeedback* step : std::vector<IFeedback*>{&looped, &followUp, &blank, &stopMusic, &stopTwo, &stopNone})
    Run(*step);
  EXPECT_EQ(services->calls, (std::vector<std::string>{
                                 "play SFX_TokenStart loop 1 interrupt 0 followUp 0 onStop 1",
                                 "play MUS_Intro loop 0 interrupt 1 followUp 1 onStop 0",
                                 "play  loop 0 interrupt 0 followUp 0 onStop 0",
                                 "stop music",
                                 "stop SFX_A",
                                 "stop SFX_B",
                             }));
  EXPECT_TRUE(log.Contains("play SFX_TokenStart"));
}

TEST_F(FeedbackAudioStepsTest, OneOfSeveralIsDrawnWithThePresentationsOwnGenerator) {
  const std::vector<std::string> files{"SFX_1", "SFX_2", "SFX_3", "SFX_4"};
  Vesko::Utils::SeededRandom random(77);
  // A second generator with the same seed predicts each pick. The two stay in step only while a
  // step draws exactly once; an extra draw would shift the later rounds.
  Vesko::Utils::SeededRandom expected(77);
  for (int i = 0; i < 6; ++i) {
    FeedbackAudioMultiple step(files, false, true, {}, random);
    Run(step);
    const std::string file = files[static_cast<std::size_t>(expected.Next(0, 4))];
    EXPECT_EQ(services->calls.back(), "play " + file + " loop 0 interrupt 1 followUp 0 onStop 0");
  }

  Testing::LogCapture log;
  // With nothing to choose from, the step logs one error and asks for no sound, but still finishes
  // at once, as Run checks.
  FeedbackAudioMultiple none({});
  services->calls.clear();
  Run(none);
  EXPECT_TRUE(services->calls.empty());
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST_F(FeedbackAudioStepsTest, WaitingFadesFinishOnTheCallbackThenCallOnStop) {
  struct FadeCase {
    const char* name;
    std::function<std::shared_ptr<IFeedback>(std::function<void()>)> make;
    const char* call;
  };
  const FadeCase cases[] = {
      {"in",
       [](auto onStop) { return std::make_shared<FeedbackFadeInChannel>(EVolumeChannel::Music, 1.5f, 0.8f, onStop); },
       "fade in 2 1.500000 0.800000"},
      {"out",
       [](auto onStop) { return std::make_shared<FeedbackFadeOutChannel>(EVolumeChannel::Ambient, 2.0f, 0.6f, onStop); },
       "fade out 4 2.000000 0.600000 callback 1"},
  };
  for (const FadeCase& c : cases) {
    SCOPED_TRACE(c.name);
    services->calls.clear();
    // Declared before the callback is made, because the callback reads it by reference. It is
    // assigned by the time pending is called.
    std::shared_ptr<IFeedback> step;
    bool finishedWhenStopped = false;
    int stops = 0;
    step = c.make([&] {
      ++stops;
      finishedWhenStopped = step->IsFinished();
    });
    step->OnStart();
    EXPECT_EQ(services->calls, std::vector<std::string>{c.call});
    EXPECT_FALSE(step->IsFinished());
    // Stands in for the end of the fade. The step must mark itself finished before it calls
    // onStop, so that code run from there already sees it as done.
    services->pending();
    EXPECT_TRUE(step->IsFinished());
    EXPECT_EQ(stops, 1);
    EXPECT_TRUE(finishedWhenStopped);
  }

  services->calls.clear();
  FeedbackFadeOutChannelAsync async(EVolumeChannel::Music, 1.0f, 0.5f);
  // Run itself proves that this variant does not wait: it finishes although no callback is ever
  // called.
  Run(async);
  EXPECT_EQ(services->calls, std::vector<std::string>{"fade out 2 1.000000 0.500000 callback 0"});
}

TEST_F(FeedbackAudioStepsTest, ChannelLevelIsSetInTheEndAlsoWhenSkipped) {
  FeedbackSetChannelLevel level(EVolumeChannel::SFX, 0.3f);
  // Nothing is sent at the start; the level goes out in OnEnd. That is why a controller in skip
  // mode still applies it, as the second half checks.
  level.OnStart();
  EXPECT_TRUE(services->calls.empty());
  level.OnEnd();
  EXPECT_EQ(services->calls, std::vector<std::string>{"level 1 0.300000"});

  FeedbackController skipping;
  skipping.SetSkipMode(true);
  skipping.Add(std::make_shared<FeedbackSetChannelLevel>(EVolumeChannel::Music, 0.0f));
  Frame();
  skipping.OnUpdate();
  EXPECT_EQ(services->calls.back(), "level 2 0.000000");
}

TEST_F(FeedbackAudioStepsTest, WithoutServicesAFadeDoesNotHoldThePresentation) {
  IPresentationServices::Install(nullptr);
  FeedbackFadeOutChannel fade(EVolumeChannel::Music, 1.0f, 0.8f);
  // With no services installed, no callback could ever arrive, so the step has to finish by itself
  // on start or the queue would hang.
  fade.OnStart();
  EXPECT_TRUE(fade.IsFinished());
}

// The application's services on the root's audio system: a waiting fade
// of 1 s holds the queue for that second, the asynchronous one does not.
TEST_F(FeedbackAudioStepsTest, ARealWaitingFadeHoldsTheQueueForItsDuration) {
  Engine::SceneObject* root = Engine::SceneObject::Create("AppController");
  auto* audio = root->AddComponent<Vesko::Audio::AudioSystem>();
  audio->Init(nullptr, {}, {});
  // Replaces the recorder from SetUp, so the fades below act on the real audio system and calls
  // stays empty.
  IPresentationServices::Install(std::make_shared<Vesko::AppPresentationServices>());

  struct Played {
    int frames;
    float level;
  };
  // Each run gets its own controller and at least one frame. The limit of 100 frames, 10 s of loop
  // time, turns a fade that does not finish into a failed check instead of an endless loop.
  auto play = [&](FeedbackPtr step) {
    FeedbackController controller;
    controller.Add(step);
    int frames = 0;
    do {
      Frame(0.1f);
      controller.OnUpdate();
      ++frames;
    } while (!controller.IsFinished() && frames < 100);
    return Played{frames, audio->GetChannelVolume(EVolumeChannel::Music)};
  };
  const Played waiting = play(std::make_shared<FeedbackFadeOutChannel>(EVolumeChannel::Music, 1.0f, 0.8f));
  // A fade of 1 s takes ten frames of 0.1 s; up to two more are allowed for starting the step and
  // noticing its end.
  EXPECT_GE(waiting.frames, 10);
  EXPECT_LE(waiting.frames, 12);
  EXPECT_FLOAT_EQ(waiting.level, 0.0f);

  const Played async = play(std::make_shared<FeedbackFadeOutChannelAsync>(EVolumeChannel::Music, 1.0f, 0.8f));
  EXPECT_EQ(async.frames, 1);
  // The first fade left the music at 0, so a level above 0 also shows that this one began again
  // from its initial value of 0.8.
  EXPECT_GT(async.level, 0.0f);  // still fading
  Engine::Object::DestroyImmediate(root);
}

}  // namespace
