// The routine runner: one kept scene object, made on first use and again
// when destroyed, and a wrapper that turns a routine's exception into a
// callback instead of a logged escape.

#include "app/CoroutineExecutor.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/async/Routine.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "support/TestSupport.h"

namespace {

using Engine::Routine;
using Vesko::CoroutineExecutor;

// Counts before it yields, so steps is 1 as soon as the routine starts and grows by one per frame.
// The counter is held by reference and must outlive the routine.
Routine CountFrames(int& steps) {
  for (;;) {
    ++steps;
    co_await Engine::NextFrame();
  }
}

// Steps 1 and 2 yield; step 3 throws.
Routine ThrowOnThirdStep(int& steps) {
  for (;;) {
    if (++steps == 3) throw std::runtime_error("third step");
    co_await Engine::NextFrame();
  }
}

// Puts one routine between the throw and the runner, so the exception has to travel through a
// co_await first.
Routine AwaitThrowing(int& steps) { co_await ThrowOnThirdStep(steps); }

class CoroutineExecutorTest : public ::testing::Test {
protected:
  void SetUp() override {
    Engine::FrameLoop::ResetForTests();
    Engine::SceneManager::ResetForTests();
  }
  void TearDown() override {
    Engine::FrameLoop::ResetForTests();
    Engine::SceneManager::ResetForTests();
  }
  // Each Step resumes the waiting routines once, so n frames add n steps to a running CountFrames.
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) Engine::FrameLoop::Step(1.0f / 60);
  }
  // Runner objects in every scene, all of them kept across loads.
  static int RunnerObjects(bool* allKept = nullptr) {
    int count = 0;
    // The kept scene goes in first; the check below relies on scenes.front() being that one.
    std::vector<Engine::Scene> scenes{Engine::SceneManager::dontDestroyOnLoadScene()};
    for (int i = 0; i < Engine::SceneManager::sceneCount(); ++i) scenes.push_back(Engine::SceneManager::GetSceneAt(i));
    // Stays true when no runner is found, so the flag means something only together with the
    // count.
    if (allKept) *allKept = true;
    for (const Engine::Scene& scene : scenes) {
      for (Engine::SceneObject* root : scene.GetRootSceneObjects()) {
        if (root->name() != CoroutineExecutor::kObjectName) continue;
        ++count;
        if (allKept && scene != scenes.front()) *allKept = false;
      }
    }
    return count;
  }
};

TEST_F(CoroutineExecutorTest, OneRunnerIsMadeOnFirstUseAndKeptAcrossSceneLoads) {
  Engine::SceneManager::RegisterScene("Menu", [](Engine::Scene) { Engine::SceneObject::Create("MenuRoot"); });
  Engine::SceneManager::RegisterScene("Board", [](Engine::Scene) { Engine::SceneObject::Create("BoardRoot"); });
  Engine::SceneManager::LoadScene("Menu");
  int first = 0, second = 0;
  CoroutineExecutor::StartRoutine(CountFrames(first));
  CoroutineExecutor* runner = CoroutineExecutor::Instance();
  CoroutineExecutor::StartRoutine(CountFrames(second));
  EXPECT_EQ(CoroutineExecutor::Instance(), runner);
  bool kept = false;
  EXPECT_EQ(RunnerObjects(&kept), 1);
  EXPECT_TRUE(kept);

  Engine::SceneManager::LoadScene("Board");
  Frames(2);
  EXPECT_EQ(CoroutineExecutor::Instance(), runner);
  EXPECT_EQ(RunnerObjects(), 1);
  // One step at the start and one for each of the two frames make 3; the load itself adds none.
  EXPECT_EQ(first, 3) << "the routines went on past the load";
  EXPECT_EQ(second, 3);

  CoroutineExecutor::GlobalStopAllCoroutines();
  Frames(1);
  EXPECT_EQ(first, 3);
}

TEST_F(CoroutineExecutorTest, ADestroyedRunnerIsRemadeAndItsRoutinesAreGone) {
  int steps = 0;
  CoroutineExecutor::StartRoutine(CountFrames(steps));
  // Destroys the whole scene object, not just the component, and the routines running on it end
  // with it: steps stays at 1 through the next frame.
  Engine::Object::DestroyImmediate(CoroutineExecutor::Instance()->sceneObject());
  Frames(1);
  EXPECT_EQ(steps, 1);
  CoroutineExecutor* remade = CoroutineExecutor::Instance();
  ASSERT_NE(remade, nullptr);
  EXPECT_EQ(RunnerObjects(), 1);
  // Goes on with the same counter: 1 from the destroyed runner, 2 at this start, 3 after one
  // frame. A higher value would mean that the old routine had come back.
  const Engine::RoutineHandle handle = CoroutineExecutor::StartRoutine(CountFrames(steps));
  Frames(1);
  EXPECT_EQ(steps, 3);
  CoroutineExecutor::StopRoutine(handle);
  Frames(1);
  EXPECT_EQ(steps, 3);
}

TEST_F(CoroutineExecutorTest, ARoutineThrowingAtItsThirdStepYieldsTwiceThenCallsOnErrorOnce) {
  // Both forms must show the same counts, so awaiting an inner routine adds no frame and does not
  // swallow the error.
  for (const bool nested : {false, true}) {
    SCOPED_TRACE(nested ? "thrown by an awaited routine" : "thrown by the routine");
    int steps = 0, errors = 0;
    std::string message;
    Testing::LogCapture log;
    const auto handle = CoroutineExecutor::StartThrowingCoroutine(
        nested ? AwaitThrowing(steps) : ThrowOnThirdStep(steps), [&](std::exception_ptr error) {
          ++errors;
          try {
            // Rethrowing is the way to read what an exception_ptr holds. The handler names
            // runtime_error, so this also shows that the type survives the trip.
            std::rethrow_exception(error);
          } catch (const std::runtime_error& e) {
            message = e.what();
          }
        });
    // The first step runs inside the start call. The two frames then bring steps 2 and 3, and the
    // callback comes in the same frame as the throw.
    EXPECT_EQ(steps, 1);
    Frames(1);
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(errors, 0);
    Frames(1);
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(message, "third step");
    EXPECT_FALSE(Engine::RoutineScheduler::IsRunning(handle));
    // Further frames must not report the error again or resume the ended routine.
    Frames(2);
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0) << "the error went to the callback, not the log";
  }
}

TEST_F(CoroutineExecutorTest, WithoutACallbackTheErrorIsLoggedAndTheRoutineEnds) {
  int steps = 0;
  Testing::LogCapture log;
  const auto handle = CoroutineExecutor::StartThrowingCoroutine(ThrowOnThirdStep(steps), nullptr);
  // Two frames reach the throwing step; the third shows that the count stays at 3.
  Frames(3);
  EXPECT_EQ(steps, 3);
  EXPECT_FALSE(Engine::RoutineScheduler::IsRunning(handle));
  // Logged as a warning that carries the exception's own text, so the failure can still be traced
  // when no callback was given.
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "third step"));
}

}  // namespace
