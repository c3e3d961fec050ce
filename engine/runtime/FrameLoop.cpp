#include "engine/runtime/FrameLoop.h"

#include <algorithm>
#include <csignal>
#include <chrono>
#include <cmath>
#include <thread>
#include <vector>

#include "engine/async/MainThread.h"
#include "engine/async/RoutineScheduler.h"
#include "engine/core/Application.h"
#include "engine/core/Guarded.h"
#include "engine/core/Log.h"
#include "engine/runtime/Time.h"
#include "engine/scene/ExecutionOrder.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplateRegistry.h"

namespace Engine {

namespace {

struct Hook {
  int id;
  FrameHook kind;
  int order;
  std::function<void()> fn;
};

struct LoopState {
  std::vector<Hook> hooks;
  int nextHookId = 1;
  int targetFrameRate = -1;
  int renderInterval = 1;
  int maxFixedSteps = 8;
  int fixedStepsLastFrame = 0;
  float fixedAccumulator = 0.0f;
  bool inFrame = false;
};

LoopState& L() {
  static LoopState state;
  return state;
}

// Constant-initialised, so that the input module may install its roll-over
// from a static initialiser of its own, whatever the order of start-up.
void (*s_InputRollover)() = nullptr;
void (*s_FixedStepSimulation)(float) = nullptr;

void RunHooks(FrameHook kind) {
  // Hooks may add or remove hooks; run a copy of the ids due now.
  std::vector<int> ids;
  for (const Hook& h : L().hooks) {
    if (h.kind == kind) ids.push_back(h.id);
  }
  for (int id : ids) {
    auto& hooks = L().hooks;
    auto it = std::find_if(hooks.begin(), hooks.end(), [id](const Hook& h) { return h.id == id; });
    if (it == hooks.end()) continue;
    std::function<void()> fn = it->fn;  // the hook may remove itself
    CallGuarded("a frame hook", "", fn);
  }
}

void RunFixedSteps() {
  LoopState& s = L();
  s.fixedAccumulator += Time::deltaTime();
  const float step = Time::fixedDeltaTime();
  int steps = 0;
  while (s.fixedAccumulator >= step && steps < s.maxFixedSteps) {
    s.fixedAccumulator -= step;
    ++steps;
    Time::BeginFixedStep();
    Lifecycle::RunFixedUpdate();
    if (s_FixedStepSimulation) s_FixedStepSimulation(step);
    RoutineScheduler::RunPhase(RoutinePhase::FixedUpdate);
    Time::EndFixedStep();
  }
  // Time that did not fit is dropped, keeping only the part of a step that
  // is still to come.
  if (s.fixedAccumulator >= step) s.fixedAccumulator = std::fmod(s.fixedAccumulator, step);
  s.fixedStepsLastFrame = steps;
}

// Set from the signal handler; the loop turns it into an orderly quit at the
// end of the frame, where it is safe to run the quit sequence.
volatile std::sig_atomic_t s_QuitSignal = 0;

extern "C" void OnQuitSignal(int signal) { s_QuitSignal = signal; }

// SIGINT and SIGTERM ask for the orderly quit while Run is looping; the
// handlers that were there before come back when it returns.
class QuitSignals {
public:
  QuitSignals() {
    s_QuitSignal = 0;
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, &m_OldInt);
    sigaction(SIGTERM, &action, &m_OldTerm);
  }
  ~QuitSignals() {
    sigaction(SIGINT, &m_OldInt, nullptr);
    sigaction(SIGTERM, &m_OldTerm, nullptr);
  }
  QuitSignals(const QuitSignals&) = delete;
  QuitSignals& operator=(const QuitSignals&) = delete;

private:
  struct sigaction m_OldInt {};
  struct sigaction m_OldTerm {};
};

void TakeQuitSignal() {
  const int signal = s_QuitSignal;
  if (signal == 0) return;
  s_QuitSignal = 0;
  Log::Info(std::string("FrameLoop: ") + (signal == SIGINT ? "SIGINT" : "SIGTERM") + " received; quitting in order");
  Application::Quit(0);
}

struct FrameScope {
  FrameScope() { L().inFrame = true; }
  ~FrameScope() { L().inFrame = false; }
};

}  // namespace

int FrameLoop::AddHook(FrameHook kind, std::function<void()> hook, int order) {
  if (!hook) return 0;
  LoopState& s = L();
  const int id = s.nextHookId++;
  // Insert after every hook of a lower or equal order, keeping addition order
  // among equals.
  auto it = std::find_if(s.hooks.begin(), s.hooks.end(), [&](const Hook& h) { return h.order > order; });
  s.hooks.insert(it, Hook{id, kind, order, std::move(hook)});
  return id;
}

void FrameLoop::RemoveHook(int id) {
  std::erase_if(L().hooks, [id](const Hook& h) { return h.id == id; });
}

void FrameLoop::Step(float unscaledDelta) {
  if (L().inFrame) {
    Log::Error("FrameLoop::Step called from inside a frame; ignored");
    return;
  }
  FrameScope scope;
  Time::BeginFrame(unscaledDelta);
  // Realtime is the wall clock: it sees the whole delta, even the part
  // Time::maximumDeltaTime keeps out of the frame.
  if (std::isfinite(unscaledDelta) && unscaledDelta > 0.0f) Time::AdvanceRealtime(unscaledDelta);
  // Device back-ends inject the frame's events in BeginFrame hooks; the
  // input state then rolls its "this frame" flags over what they injected.
  RunHooks(FrameHook::BeginFrame);
  if (s_InputRollover) s_InputRollover();
  MainThread::Pump();
  SceneManager::UpdateAsyncOperations();
  Lifecycle::RunPendingStarts();
  RunFixedSteps();
  Lifecycle::RunPendingStarts();
  Lifecycle::RunUpdate();
  RoutineScheduler::RunPhase(RoutinePhase::Update);
  RunHooks(FrameHook::BeforeLateUpdate);
  RunHooks(FrameHook::Animation);
  RunHooks(FrameHook::AnimationApplied);
  RunHooks(FrameHook::LateUpdate);
  Lifecycle::RunLateUpdate();
  if (L().renderInterval <= 1 || Time::frameCount() % L().renderInterval == 0) RunHooks(FrameHook::Render);
  RoutineScheduler::RunPhase(RoutinePhase::EndOfFrame);
  Lifecycle::ProcessDeferredDestroys();
  Lifecycle::FreeDestroyed();
  RunHooks(FrameHook::EndFrame);
  TakeQuitSignal();
}

int FrameLoop::Run() {
  using Clock = std::chrono::steady_clock;
  QuitSignals signals;
  Clock::time_point last = Clock::now();
  bool first = true;
  while (!Application::IsQuitting()) {
    const Clock::time_point now = Clock::now();
    const float delta = first ? 0.0f : std::chrono::duration<float>(now - last).count();
    first = false;
    last = now;
    Step(delta);
    const int fps = L().targetFrameRate;
    if (fps > 0 && !Application::IsQuitting()) {
      const auto frameEnd = now + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
      std::this_thread::sleep_until(frameEnd);
    }
  }
  Lifecycle::BroadcastApplicationQuit();
  Application::RunQuitSequence();
  Lifecycle::DestroyAll();
  Lifecycle::FreeDestroyed();
  return Application::ExitCode();
}

void FrameLoop::SetTargetFrameRate(int framesPerSecond) { L().targetFrameRate = framesPerSecond; }
int FrameLoop::targetFrameRate() { return L().targetFrameRate; }
void FrameLoop::SetRenderInterval(int frames) { L().renderInterval = frames < 1 ? 1 : frames; }
int FrameLoop::renderInterval() { return L().renderInterval; }

void FrameLoop::SetMaximumFixedStepsPerFrame(int steps) { L().maxFixedSteps = std::max(1, steps); }
int FrameLoop::maximumFixedStepsPerFrame() { return L().maxFixedSteps; }
int FrameLoop::fixedStepsLastFrame() { return L().fixedStepsLastFrame; }

void FrameLoop::SendApplicationPause(bool paused) { Lifecycle::BroadcastApplicationPause(paused); }
void FrameLoop::SendApplicationFocus(bool focused) { Lifecycle::BroadcastApplicationFocus(focused); }

bool FrameLoop::IsInFrame() { return L().inFrame; }

void FrameLoop::SetInputRollover(void (*rollover)()) { s_InputRollover = rollover; }

void FrameLoop::SetFixedStepSimulation(void (*simulate)(float)) { s_FixedStepSimulation = simulate; }

void FrameLoop::ResetForTests() {
  RoutineScheduler::ResetForTests();
  TemplateRegistry::ResetForTests();
  Lifecycle::ResetForTests();
  SceneManager::ResetForTests();
  MainThread::ResetForTests();
  RoutineScheduler::ResetForTests();
  ExecutionOrder::ResetForTests();
  LayerMask::ResetForTests();
  Application::ResetQuitForTests();
  Time::ResetForTests();
  LoopState& s = L();
  s.hooks.clear();
  s.targetFrameRate = -1;
  s.renderInterval = 1;
  s.maxFixedSteps = 8;
  s.fixedStepsLastFrame = 0;
  s.fixedAccumulator = 0.0f;
}

}  // namespace Engine
