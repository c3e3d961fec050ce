#pragma once
// Frame time as the frame loop advances it. Scaled values follow timeScale;
// unscaled and realtime values do not. The loop (or a test stepping it)
// is the only writer.

#include <cstdint>

namespace Engine {

class Time {
public:
  static float deltaTime();          // scaled seconds of this frame
  static float unscaledDeltaTime();  // seconds of this frame
  static float time();               // scaled seconds since start-up, at the start of this frame
  static float unscaledTime();       // seconds since start-up, at the start of this frame
  static float fixedDeltaTime();     // seconds per fixed step (default 0.02)
  static float fixedTime();          // scaled time of the current fixed step
  static double realtimeSinceStartup();  // wall-clock seconds since start-up (the fake clock in tests)
  static float timeScale();
  static std::int64_t frameCount();
  static bool inFixedStep();

  static void SetTimeScale(float scale);
  static void SetFixedDeltaTime(float seconds);
  static void SetMaximumDeltaTime(float seconds);  // cap of one frame's delta (default 1/3 s)
  static float maximumDeltaTime();

  // Written by the frame loop.
  static void BeginFrame(float unscaledDelta);
  static void BeginFixedStep();
  static void EndFixedStep();
  // Realtime normally follows a monotonic clock; tests can drive it by hand.
  static void UseManualRealtime(bool manual);
  static void AdvanceRealtime(double seconds);
  static void ResetForTests();
};

}  // namespace Engine
