#pragma once
// FrameLoop: one frame of the engine, in this order:
//
//   Time::BeginFrame
//   BeginFrame hooks (device back-ends inject events)
//   the input roll-over (the input state rolls its "this frame" flags)
//   MainThread::Pump
//   scene async operations
//   Start of new components
//   fixed steps, as many as the scaled time calls for (at most
//     maximumFixedStepsPerFrame): FixedUpdate, the physics step, then
//     FixedUpdate routines
//   Start of components made meanwhile
//   Update (execution order), then Update routines
//   BeforeLateUpdate hooks (tweens)
//   Animation hooks (clip players and animators pose their objects)
//   AnimationApplied hooks (components told their animated values changed)
//   LateUpdate hooks, by LateUpdateOrder (the camera brain blends, then the
//     projection shift, then what is placed on the shifted picture)
//   LateUpdate
//   Render hooks
//   EndOfFrame routines
//   deferred destroys, then the memory of destroyed objects
//   EndFrame hooks
//
// Step(dt) runs exactly one frame (tests and headless tools); Run() runs
// frames on the real clock until Application::IsQuitting().
//
// The loop is below the input module: the module installs its roll-over
// (Input::BeginFrame) when it is linked into the program, and a program
// without it runs frames without one.

#include <functional>

namespace Engine {

enum class FrameHook { BeginFrame, BeforeLateUpdate, Animation, AnimationApplied, LateUpdate, Render, EndFrame };

// Orders of FrameHook::LateUpdate hooks, which run before the components'
// LateUpdate: each reads what the one before it wrote in the same frame.
namespace LateUpdateOrder {
inline constexpr int CameraBrain = -300;
inline constexpr int ProjectionShift = -200;
inline constexpr int ProjectionOverlay = -100;
}  // namespace LateUpdateOrder

class FrameLoop {
public:
  // Hooks of one kind run by order, then in the order added. Returns an id
  // for RemoveHook.
  static int AddHook(FrameHook kind, std::function<void()> hook, int order = 0);
  static void RemoveHook(int id);

  // One frame with this unscaled delta in seconds. With a manual realtime
  // clock, realtime advances by the same delta. Not re-entrant: a Step from
  // inside a frame is refused.
  static void Step(float unscaledDelta);
  // Frames on the monotonic clock until a quit is asked for (Application::
  // Quit, a window close, or SIGINT/SIGTERM while it runs, taken at the end
  // of the frame); then OnApplicationQuit on every component,
  // Application::RunQuitSequence, and every scene torn down. Returns the
  // exit code. A hook or component callback that throws is logged and the
  // frame goes on.
  static int Run();

  // Frames per second Run aims at; 0 or less: as fast as the frames go
  // (the renderer's vertical sync paces them).
  static void SetTargetFrameRate(int framesPerSecond);
  static int targetFrameRate();
  // The Render hooks run on every n-th frame only (1 or less: every frame,
  // the default): a development option that plays the frames' updates
  // faster on a slow renderer. A frame without them shows the last one.
  static void SetRenderInterval(int frames);
  static int renderInterval();
  // Default 8: a slow frame drops fixed steps rather than spiralling.
  static void SetMaximumFixedStepsPerFrame(int steps);
  static int maximumFixedStepsPerFrame();
  // Fixed steps run in the last frame.
  static int fixedStepsLastFrame();

  static void SendApplicationPause(bool paused);
  static void SendApplicationFocus(bool focused);

  static bool IsInFrame();

  // The step that runs after the BeginFrame hooks and before the main-thread
  // queue is pumped; null for none. Installed by the input module; kept by
  // ResetForTests, as it belongs to the program, not to a test.
  static void SetInputRollover(void (*rollover)());
  // The physics step of each fixed step (given the fixed delta), after
  // FixedUpdate; null for none. Installed by the physics module when it is
  // linked; kept by ResetForTests like the input roll-over.
  static void SetFixedStepSimulation(void (*simulate)(float fixedDelta));

  // Destroys every scene, object and template; clears hooks, pending scene
  // operations, routines and the main-thread queue; resets Time (to the
  // manual realtime clock), layers, execution orders and a pending quit.
  static void ResetForTests();
};

}  // namespace Engine
