#pragma once
// A hand-driven frame for the async tests: the same order the frame loop
// uses (time, queue, fixed steps, Update routines, end of frame), on the fake
// realtime clock.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "engine/async/AsyncLock.h"
#include "engine/async/MainThread.h"
#include "engine/async/RoutineScheduler.h"
#include "engine/async/TaskTimers.h"
#include "engine/runtime/Time.h"

namespace AsyncTesting {

class AsyncTest : public ::testing::Test {
public:
  void SetUp() override {
    ResetAll();
    s_Frame = 0;
    s_Phase = Phase::Between;
  }
  void TearDown() override {
    // Let queued continuations finish so no coroutine frame outlives the test.
    for (int i = 0; i < 10 && Engine::MainThread::PendingCount() > 0; ++i) Engine::MainThread::Pump();
    ResetAll();
  }
  static void ResetAll() {
    Engine::RoutineScheduler::ResetForTests();
    Engine::AsyncLock::ResetForTests();
    Engine::TaskTimers::ResetForTests();
    Engine::MainThread::ResetForTests();
    Engine::Time::ResetForTests();  // fake realtime from zero
  }

  enum class Phase { Between, Fixed, Components, Update, EndOfFrame };

  // One frame of `dt` seconds (realtime advances by the same amount), split
  // where components' Update would run.
  void BeginFrame(float dt = 0.1f, int fixedSteps = 0) {
    ++s_Frame;
    Engine::Time::BeginFrame(dt);
    Engine::Time::AdvanceRealtime(dt);
    Engine::MainThread::Pump();
    s_Phase = Phase::Fixed;
    for (int i = 0; i < fixedSteps; ++i) {
      Engine::Time::BeginFixedStep();
      Engine::RoutineScheduler::RunPhase(Engine::RoutinePhase::FixedUpdate);
      Engine::Time::EndFixedStep();
    }
    s_Phase = Phase::Components;
  }
  void FinishFrame() {
    s_Phase = Phase::Update;
    Engine::RoutineScheduler::RunPhase(Engine::RoutinePhase::Update);
    s_Phase = Phase::EndOfFrame;
    Engine::RoutineScheduler::RunPhase(Engine::RoutinePhase::EndOfFrame);
    s_Phase = Phase::Between;
  }
  void StepFrame(float dt = 0.1f, int fixedSteps = 0) {
    BeginFrame(dt, fixedSteps);
    FinishFrame();
  }

  // For work on other threads: pumps until done() holds (or about ten seconds pass).
  static bool PumpUntil(const std::function<bool()>& done) {
    for (int i = 0; i < 10000; ++i) {
      Engine::MainThread::Pump();
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
  }

  static inline int s_Frame = 0;
  static inline Phase s_Phase = Phase::Between;
};

}  // namespace AsyncTesting
