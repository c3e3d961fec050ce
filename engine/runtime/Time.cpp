#include "engine/runtime/Time.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace Engine {

namespace {

using Clock = std::chrono::steady_clock;

struct TimeState {
  float deltaTime = 0.0f;
  float unscaledDeltaTime = 0.0f;
  float time = 0.0f;
  float unscaledTime = 0.0f;
  float fixedDeltaTime = 0.02f;
  float fixedTime = 0.0f;
  float timeScale = 1.0f;
  float maximumDeltaTime = 1.0f / 3.0f;
  std::int64_t frameCount = 0;
  bool inFixedStep = false;
  bool manualRealtime = false;
  double manualRealtimeSeconds = 0.0;
  Clock::time_point start = Clock::now();
};

TimeState& State() {
  static TimeState state;
  return state;
}

}  // namespace

float Time::deltaTime() {
  const TimeState& s = State();
  // Code running in a fixed step sees the step's length, so the same physics
  // code works from either update.
  return s.inFixedStep ? s.fixedDeltaTime : s.deltaTime;
}

float Time::unscaledDeltaTime() { return State().unscaledDeltaTime; }

float Time::time() {
  const TimeState& s = State();
  return s.inFixedStep ? s.fixedTime : s.time;
}

float Time::unscaledTime() { return State().unscaledTime; }
float Time::fixedDeltaTime() { return State().fixedDeltaTime; }
float Time::fixedTime() { return State().fixedTime; }

double Time::realtimeSinceStartup() {
  const TimeState& s = State();
  if (s.manualRealtime) return s.manualRealtimeSeconds;
  return std::chrono::duration<double>(Clock::now() - s.start).count();
}

float Time::timeScale() { return State().timeScale; }
std::int64_t Time::frameCount() { return State().frameCount; }
bool Time::inFixedStep() { return State().inFixedStep; }

void Time::SetTimeScale(float scale) {
  // A negative or non-finite scale would run time backwards or poison every
  // accumulated value; zero (pause) is fine.
  if (!std::isfinite(scale) || scale < 0.0f) scale = 0.0f;
  State().timeScale = scale;
}

void Time::SetFixedDeltaTime(float seconds) {
  // A zero step would make the fixed-step loop never finish.
  if (!std::isfinite(seconds) || seconds < 0.0001f) seconds = 0.0001f;
  State().fixedDeltaTime = seconds;
}

void Time::SetMaximumDeltaTime(float seconds) {
  if (!std::isfinite(seconds) || seconds <= 0.0f) return;
  State().maximumDeltaTime = seconds;
}

float Time::maximumDeltaTime() { return State().maximumDeltaTime; }

void Time::BeginFrame(float unscaledDelta) {
  TimeState& s = State();
  if (!std::isfinite(unscaledDelta) || unscaledDelta < 0.0f) unscaledDelta = 0.0f;
  // A long stall (debugger, window drag, slow load) must not arrive as one
  // huge step.
  unscaledDelta = std::min(unscaledDelta, s.maximumDeltaTime);
  s.unscaledDeltaTime = unscaledDelta;
  s.deltaTime = unscaledDelta * s.timeScale;
  s.unscaledTime += unscaledDelta;
  s.time += s.deltaTime;
  s.inFixedStep = false;
  ++s.frameCount;
}

void Time::BeginFixedStep() {
  TimeState& s = State();
  s.fixedTime += s.fixedDeltaTime;
  s.inFixedStep = true;
}

void Time::EndFixedStep() { State().inFixedStep = false; }

void Time::UseManualRealtime(bool manual) {
  TimeState& s = State();
  if (manual == s.manualRealtime) return;
  // Switching keeps the clock continuous in both directions.
  if (manual) {
    s.manualRealtimeSeconds = std::chrono::duration<double>(Clock::now() - s.start).count();
  } else {
    s.start = Clock::now() - std::chrono::duration_cast<Clock::duration>(
                                 std::chrono::duration<double>(s.manualRealtimeSeconds));
  }
  s.manualRealtime = manual;
}

void Time::AdvanceRealtime(double seconds) {
  TimeState& s = State();
  if (!s.manualRealtime || !std::isfinite(seconds) || seconds <= 0.0) return;
  s.manualRealtimeSeconds += seconds;
}

void Time::ResetForTests() {
  TimeState& s = State();
  s = TimeState{};
  // Tests run on the fake clock from zero, so waits on realtime are exact.
  s.manualRealtime = true;
  s.manualRealtimeSeconds = 0.0;
}

}  // namespace Engine
