/*
 * Drives the frame loop one step at a time, or through Run, and compares what happened with an
 * expected sequence. Components and hooks append words to the shared Trace, and Joined turns it
 * into one string, so a single comparison covers both which callbacks ran and their order. Tests
 * clear the Trace once setup is done, because waking a Recorder writes to it too. The tests cover
 * fixed steps and clocks, phase order, scene loads, quitting, and callbacks that throw.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <stdexcept>

#include "../scene/SceneTestSupport.h"
#include "engine/async/MainThread.h"
#include "engine/core/Application.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneManager.h"
#include "support/TestSupport.h"

namespace {

using namespace Engine;
using SceneTesting::Joined;
using SceneTesting::Recorder;
using SceneTesting::Trace;

class FrameLoopTest : public SceneTesting::SceneTest {};

class FixedCounter : public Cloneable<FixedCounter> {
public:
  int fixed = 0;
  float lastFixedDelta = 0.0f;

protected:
  void FixedUpdate() override {
    ++fixed;
    // Read inside the step on purpose: deltaTime has to be the fixed step here, not the length of
    // the frame around it.
    lastFixedDelta = Time::deltaTime();
  }
};

TEST_F(FrameLoopTest, FixedStepsFollowScaledTimeAndAreCapped) {
  auto* counter = SceneObject::Create("C")->AddComponent<FixedCounter>();
  Time::SetFixedDeltaTime(0.02f);
  struct Case {
    float timeScale;
    float delta;
    int steps;
  };
  // The remainder of each frame carries into the next.
  const Case cases[] = {
      {1.0f, 0.05f, 2},  // 0.01 left
      {1.0f, 0.01f, 1},  // 0.00 left
      {1.0f, 0.019f, 0}, {1.0f, 0.001f, 1},
      {0.5f, 0.04f, 1},  // scaled to 0.02
      {0.0f, 0.10f, 0},  // paused
      {2.0f, 0.02f, 2},
  };
  // The cases share one running remainder, so their order matters: 0.019 is too short for a step
  // of 0.02, and the 0.001 after it completes one. Reordering or removing a row changes the counts
  // of the rows behind it.
  for (const Case& c : cases) {
    Time::SetTimeScale(c.timeScale);
    // The counter is never reset, so each case looks at how much it grew.
    const int before = counter->fixed;
    Step(c.delta);
    EXPECT_EQ(counter->fixed - before, c.steps) << c.timeScale << " " << c.delta;
    EXPECT_EQ(FrameLoop::fixedStepsLastFrame(), c.steps);
  }
  EXPECT_FLOAT_EQ(counter->lastFixedDelta, 0.02f);  // deltaTime inside a step is the step

  // A long frame runs at most the cap and drops the rest.
  Time::SetTimeScale(1.0f);
  FrameLoop::SetMaximumFixedStepsPerFrame(3);
  int before = counter->fixed;
  // About 15 steps of 0.02 would fit into 0.3, and 3 run. The frame is also shorter than the
  // maximum delta of a third of a second, so the step cap is the limit that acts here.
  Step(0.3f);
  EXPECT_EQ(counter->fixed - before, 3);
  before = counter->fixed;
  // A frame of zero length adds no time, so a step here could only come from a backlog kept from
  // the long frame.
  Step(0.0f);
  EXPECT_EQ(counter->fixed - before, 0);
}

TEST_F(FrameLoopTest, TimeScaleAndClocks) {
  Time::SetTimeScale(0.5f);
  // At half speed a frame of 0.1 moves the scaled clock by 0.05 and the unscaled one by the full
  // 0.1.
  Step(0.1f);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05f);
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.1f);
  EXPECT_FLOAT_EQ(Time::time(), 0.05f);
  EXPECT_FLOAT_EQ(Time::unscaledTime(), 0.1f);
  // The clock is a double fed from a float, so the expected value is 0.1f widened. The double
  // literal 0.1 differs from it by more than EXPECT_DOUBLE_EQ tolerates.
  EXPECT_DOUBLE_EQ(Time::realtimeSinceStartup(), static_cast<double>(0.1f));
  EXPECT_EQ(Time::frameCount(), 1);

  // One frame never counts for more than the maximum delta.
  Time::SetTimeScale(1.0f);
  // Even the unscaled delta is cut, from 5 seconds to a third of one, and the frame still counts
  // as one.
  Step(5.0f);
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 1.0f / 3.0f);
  EXPECT_EQ(Time::frameCount(), 2);

  Time::SetTimeScale(-1.0f);  // nonsense reads as paused
  EXPECT_EQ(Time::timeScale(), 0.0f);
  Step(0.1f);
  EXPECT_EQ(Time::deltaTime(), 0.0f);
}

TEST_F(FrameLoopTest, PhasesRunInOrder) {
  auto* r = SceneObject::Create("O")->AddComponent<Recorder>("c");
  Step(0.0f);  // Start out of the way
  r->recordUpdates = true;
  Trace().clear();
  FrameLoop::AddHook(FrameHook::Render, [] { Trace().push_back("render"); });
  // Added before input1 but with order 10, so it runs after it: the order value decides, not the
  // time of adding.
  FrameLoop::AddHook(FrameHook::BeginFrame, [] { Trace().push_back("input2"); }, 10);
  FrameLoop::AddHook(FrameHook::BeginFrame, [] {
    Trace().push_back("input1");
    // Posted from a BeginFrame hook and still run in the same frame, after the remaining
    // BeginFrame hooks and before FixedUpdate.
    MainThread::Post([] { Trace().push_back("posted"); });
  });
  const int tween = FrameLoop::AddHook(FrameHook::BeforeLateUpdate, [] { Trace().push_back("tween"); });
  FrameLoop::AddHook(FrameHook::EndFrame, [] { Trace().push_back("end"); });
  // The frame needs some length for c.FixedUpdate to appear; a frame of zero would run no fixed
  // step.
  Step(0.02f);
  EXPECT_EQ(Joined(), "input1 input2 posted c.FixedUpdate c.Update tween c.LateUpdate render end");

  Trace().clear();
  FrameLoop::RemoveHook(tween);
  // Silences the component's update entries, so the second trace shows the hooks alone: tween is
  // gone and the others stay registered from frame to frame.
  r->recordUpdates = false;
  Step(0.0f);
  EXPECT_EQ(Joined(), "input1 input2 posted render end");
}

TEST_F(FrameLoopTest, AnimationStagesRunBetweenTheTweensAndLateUpdateInTheirOrder) {
  SceneObject::Create("O")->AddComponent<Recorder>("c");
  // Gets Start out of the way, so that the trace below holds one plain frame.
  Step(0.0f);
  Trace().clear();
  // Added last stage first: the kind decides, then the order within it.
  const std::pair<FrameHook, int> hooks[] = {
      {FrameHook::LateUpdate, LateUpdateOrder::ProjectionOverlay}, {FrameHook::LateUpdate, LateUpdateOrder::ProjectionShift},
      {FrameHook::LateUpdate, LateUpdateOrder::CameraBrain},       {FrameHook::AnimationApplied, 0},
      {FrameHook::Animation, 0},                                   {FrameHook::BeforeLateUpdate, 0}};
  // Runs parallel to hooks, entry by entry. The expected trace is this list read backwards, with
  // c.Update before it and c.LateUpdate behind it.
  const char* names[] = {"overlay", "shift", "brain", "applied", "animate", "tween"};
  // The init capture copies the label pointer into each hook; capturing i by reference would leave
  // the hooks with a dead loop variable.
  for (size_t i = 0; i < std::size(hooks); ++i)
    FrameLoop::AddHook(hooks[i].first, [name = names[i]] { Trace().push_back(name); }, hooks[i].second);
  Step(0.0f);
  EXPECT_EQ(Joined(), "c.Update tween animate applied brain shift overlay c.LateUpdate");
}

TEST_F(FrameLoopTest, AsyncSceneLoadCompletesOverFrames) {
  int builds = 0;
  SceneManager::RegisterScene("Board", [&](Scene) {
    ++builds;
    SceneObject::Create("BoardRoot");
  });
  SceneManager::RegisterScene("Hud", [](Scene) { SceneObject::Create("HudRoot"); });
  std::vector<std::string> events;
  SceneManager::sceneLoaded().Add([&](Scene s, LoadSceneMode) { events.push_back("loaded " + s.name()); });

  auto board = SceneManager::LoadSceneAsync("Board", LoadSceneMode::Additive);
  ASSERT_TRUE(board);
  // Has to be set before the first Step, or the load could activate while the test still expects
  // it to be held.
  board->SetAllowSceneActivation(false);
  auto hud = SceneManager::LoadSceneAsync("Hud", LoadSceneMode::Additive);
  hud->OnCompleted([&](AsyncOperation& op) { events.push_back("hud done " + op.scene().name()); });
  EXPECT_FALSE(board->isDone());
  EXPECT_EQ(board->progress(), 0.0f);

  for (int i = 0; i < 3; ++i) Step();
  // Held at 0.9 until activation is allowed; the load behind it waits too.
  EXPECT_FLOAT_EQ(board->progress(), 0.9f);
  EXPECT_FALSE(board->isDone());
  EXPECT_FALSE(hud->isDone());
  // The builder belongs to activation, not to loading, so a held scene has created no objects yet.
  EXPECT_EQ(builds, 0);
  EXPECT_EQ(SceneObject::Find("BoardRoot"), nullptr);

  board->SetAllowSceneActivation(true);
  // One frame finishes both loads, in the order they were requested. Hud's completion callback
  // comes after its sceneLoaded event, so a callback can rely on the scene being there.
  Step();
  EXPECT_TRUE(board->isDone());
  EXPECT_TRUE(hud->isDone());
  EXPECT_EQ(board->progress(), 1.0f);
  EXPECT_EQ(board->scene().name(), "Board");
  EXPECT_NE(SceneObject::Find("BoardRoot"), nullptr);
  EXPECT_EQ(events, (std::vector<std::string>{"loaded Board", "loaded Hud", "hud done Hud"}));

  bool late = false;
  hud->OnCompleted([&](AsyncOperation&) { late = true; });  // already done: at once
  EXPECT_TRUE(late);

  auto unload = SceneManager::UnloadSceneAsync("Board");
  ASSERT_TRUE(unload);
  // Asking for the unload removes nothing yet; the objects go during the next Step.
  EXPECT_NE(SceneObject::Find("BoardRoot"), nullptr);
  Step();
  EXPECT_TRUE(unload->isDone());
  EXPECT_EQ(SceneObject::Find("BoardRoot"), nullptr);

  Testing::LogCapture log;
  // An unknown scene and one that is already unloaded both give a null operation and one error
  // each, so callers must check the pointer before using it.
  EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
  EXPECT_EQ(SceneManager::UnloadSceneAsync("Board"), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

TEST_F(FrameLoopTest, SingleLoadFromInsideTheSceneBeingReplaced) {
  SceneManager::RegisterScene("Menu", [](Scene) {
    auto* r = SceneObject::Create("MenuRoot")->AddComponent<Recorder>("menu");
    // Turns off only the update entries in the trace; onUpdate below is still called.
    r->recordUpdates = false;
    r->onUpdate = [](Recorder& self) {
      SceneManager::LoadScene("Board");
      // Destroyed, but still safe to touch until the frame ends.
      Trace().push_back(self.IsDestroyed() ? "caller destroyed" : "caller alive");
    };
  });
  SceneManager::RegisterScene("Board", [](Scene) { SceneObject::Create("BoardRoot")->AddComponent<Recorder>("board"); });
  SceneManager::LoadScene("Menu");
  // LoadScene has already run the Menu's Awake and OnEnable, so without this the expected text
  // would have to begin with them.
  Trace().clear();
  Step();
  // The whole switch happens inside the LoadScene call: Menu's OnDisable and OnDestroy, then
  // Board's Awake and OnEnable, and only then the caller's next line. Board's Start waits for the
  // following frame.
  EXPECT_EQ(Joined(), "menu.Start menu.OnDisable menu.OnDestroy board.Awake board.OnEnable caller destroyed");
  EXPECT_EQ(SceneObject::Find("MenuRoot"), nullptr);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Board");
  Trace().clear();
  Step();
  EXPECT_EQ(Joined(), "board.Start board.FixedUpdate board.Update board.LateUpdate");
}

class Quitter : public Cloneable<Quitter> {
protected:
  void Update() override {
    // Run has no frame limit of its own here, so this request is what ends the loop; the 4 comes
    // back as Run's result.
    if (Time::frameCount() == 3) Application::Quit(4);
  }
  void OnApplicationQuit() override { Trace().push_back("component quit"); }
  void OnDestroy() override { Trace().push_back("component destroyed"); }
};

TEST_F(FrameLoopTest, RunStopsOnQuitAndRunsTheQuitSequence) {
  // Quit state outlives a single test, so it is cleared on both sides of Run: an old request must
  // not end this loop, nor this one a later loop.
  Application::ResetQuitForTests();
  SceneObject::Create("Q")->AddComponent<Quitter>();
  const int listener = Application::AddQuitListener([] { Trace().push_back("application quit"); });
  const int code = FrameLoop::Run();
  Application::RemoveQuitListener(listener);
  Application::ResetQuitForTests();
  EXPECT_EQ(code, 4);
  EXPECT_EQ(Time::frameCount(), 3);
  // Components hear of the quit while they still exist, then the application's listeners, and
  // destruction comes last.
  EXPECT_EQ(Joined(), "component quit application quit component destroyed");
}

// Every kind of frame callback throws once; the frame goes on past each,
// the next frame runs whole, and each failure is one error line naming it.
TEST_F(FrameLoopTest, AThrowingCallbackIsLoggedAndTheFrameGoesOn) {
  Testing::LogCapture log;
  auto* r = SceneObject::Create("O")->AddComponent<Recorder>("c");
  auto* after = SceneObject::Create("P")->AddComponent<Recorder>("d");
  r->onStart = [](Recorder&) { throw std::runtime_error("start broke"); };
  r->onUpdate = [](Recorder&) { throw std::runtime_error("update broke"); };
  // Throws an int, which has no message to print, so the log line reads "unknown exception".
  r->onLateUpdate = [](Recorder&) { throw 7; };
  FrameLoop::AddHook(FrameHook::BeginFrame, [] { throw std::runtime_error("hook broke"); });
  FrameLoop::AddHook(FrameHook::BeginFrame, [] { Trace().push_back("next hook"); });
  MainThread::Post([] { throw std::runtime_error("posted broke"); });
  Trace().clear();
  Step(0.0f);
  // c.Start and c.Update are present although their callbacks threw, and d, which comes behind c,
  // still gets each of its calls.
  EXPECT_EQ(Joined(), "next hook c.Start d.Start c.Update d.Update c.LateUpdate d.LateUpdate");
  EXPECT_TRUE(log.Contains(LogLevel::Error, "hook broke"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "posted broke"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, ".Start: start broke"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, ".Update: update broke"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, ".LateUpdate: unknown exception"));
  // One line for each throw: the hook, the posted call, Start, Update and LateUpdate.
  EXPECT_EQ(log.Count(LogLevel::Error), 5);

  // onStart can stay set because Start does not run again. The throwing hook stays too, and "next
  // hook" must still follow it.
  r->onUpdate = nullptr;
  r->onLateUpdate = nullptr;
  Trace().clear();
  Step(0.0f);
  EXPECT_EQ(Joined(), "next hook c.Update d.Update c.LateUpdate d.LateUpdate");
}

// SIGINT and SIGTERM while the loop runs end it in order at the end of the
// frame they arrive in, with code 0, through the same quit sequence as
// Application::Quit; the handler that was there before comes back.
TEST_F(FrameLoopTest, QuitSignalsEndTheLoopInOrder) {
  for (const int signal : {SIGINT, SIGTERM}) {
    SCOPED_TRACE(signal);
    // Each round needs a fresh loop: a hook left from the SIGINT round would raise that signal
    // again in the SIGTERM round.
    FrameLoop::ResetForTests();
    Trace().clear();
    SceneObject::Create("Q")->AddComponent<Recorder>("c")->recordUpdates = false;
    FrameLoop::AddHook(FrameHook::BeginFrame, [signal] {
      // raise returns only after the handler has run, so the signal arrives at the very start of
      // frame 2. "end of frame 2" in the trace then shows that the frame was finished first.
      if (Time::frameCount() == 2) std::raise(signal);
    });
    FrameLoop::AddHook(FrameHook::EndFrame, [] { Trace().push_back("end of frame " + std::to_string(Time::frameCount())); });
    const int listener = Application::AddQuitListener([] { Trace().push_back("application quit"); });
    const int code = FrameLoop::Run();
    Application::RemoveQuitListener(listener);
    Application::ResetQuitForTests();
    EXPECT_EQ(code, 0);
    EXPECT_EQ(Time::frameCount(), 2);
    EXPECT_EQ(Joined(), "c.Awake c.OnEnable c.Start end of frame 1 end of frame 2 c.Quit application quit c.OnDisable c.OnDestroy");
    struct sigaction now {};
    // A null new action makes sigaction only report the current handler, so the check itself
    // changes nothing.
    sigaction(signal, nullptr, &now);
    EXPECT_EQ(now.sa_handler, SIG_DFL);
  }
}

}  // namespace
