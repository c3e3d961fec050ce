/*
 * Runs tweens from one shared list of runners, stepped by a single frame loop hook. StartTween
 * puts a runner on the list and adds the hook when needed; TickAll calls Step on each runner and
 * drops those that report no tween left. Callbacks may start or stop tweens in the middle of a
 * tick, which shapes the order of the steps below.
 */
#include "engine/ui/core/TweenRunner.h"

#include <algorithm>
#include <vector>

#include "engine/runtime/FrameLoop.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneObject.h"

namespace Engine::UI {

namespace {

struct TickerState {
  std::vector<TweenRunner*> running;
  int hook = 0;
  bool ticking = false;
};

TickerState& T() {
  static TickerState state;
  return state;
}

float Clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }

// The owner is looked up by handle at every check, and anything that does not resolve to a
// component counts as inactive.
const Component* Owner(ObjectHandle h) { return dynamic_cast<const Component*>(Object::Resolve(h)); }

bool OwnerActive(ObjectHandle h) {
  const Component* c = Owner(h);
  return c != nullptr && !c->IsMarkedForDestroy() && c->sceneObject() != nullptr &&
         c->sceneObject()->activeInHierarchy();
}

}  // namespace

void ColorTween::TweenValue(float percentage) {
  // Calling an empty std::function throws, and StartTween's immediate jump gets here without
  // having checked the target.
  if (!ValidTarget()) return;
  const Color c = Color::Lerp(startColor, targetColor, percentage);
  switch (tweenMode) {
    case ColorTweenMode::All: onColorChange(c); break;
    // RGB keeps the start alpha and Alpha keeps the start colour: fading alpha from 1 to 0 leaves
    // red, green and blue untouched at every step.
    case ColorTweenMode::RGB: onColorChange(Color(c.r, c.g, c.b, startColor.a)); break;
    case ColorTweenMode::Alpha: onColorChange(Color(startColor.r, startColor.g, startColor.b, c.a)); break;
  }
}

void FloatTween::TweenValue(float percentage) {
  if (!ValidTarget()) return;
  onValueChange(startValue + (targetValue - startValue) * percentage);
}

TweenRunner::~TweenRunner() {
  if (m_Registered) std::erase(T().running, this);
}

void TweenRunner::Init(const Component* owner) { m_Owner = owner != nullptr ? owner->handle() : ObjectHandle{}; }

void TweenRunner::StartTween(std::unique_ptr<ITweenValue> tween) {
  StopTween();
  if (!tween) return;
  // The tween stays in the local pointer here, so a callback that starts another on this runner
  // does not destroy the one being finished. Catching a zero duration also keeps Step from
  // dividing by it.
  if (!OwnerActive(m_Owner) || tween->duration() <= 0.0f) {
    tween->TweenValue(1.0f);
    tween->OnFinished();
    return;
  }
  m_Tween = std::move(tween);
  m_Elapsed = 0.0f;
  TickerState& t = T();
  // Runners of objects gone since (a reset of the frame loop takes the
  // hook with it) drop out, so an empty list means the hook must be added.
  std::erase_if(t.running, [](TweenRunner* r) { return !OwnerActive(r->m_Owner); });
  // While ticking, the hook is plainly in place (and the loop's hook list
  // must not change under it).
  if (t.running.empty() && !t.ticking) {
    // The hook is not removed when the list runs empty, so the earlier one goes first; otherwise
    // TickAll would run twice a frame.
    FrameLoop::RemoveHook(t.hook);
    t.hook = FrameLoop::AddHook(FrameHook::BeforeLateUpdate, [] { TweenRunner::TickAll(); });
  }
  t.running.push_back(this);
  m_Registered = true;
}

void TweenRunner::StopTween() {
  m_Tween.reset();
  m_Elapsed = 0.0f;
  if (m_Registered) {
    std::erase(T().running, this);
    m_Registered = false;
  }
}

bool TweenRunner::Step(float scaledDelta, float unscaledDelta) {
  if (!m_Tween) return false;
  // A tween dropped here gets neither its last step nor OnFinished.
  if (!OwnerActive(m_Owner) || !m_Tween->ValidTarget()) {
    m_Tween.reset();
    return false;
  }
  // With a duration of 0.1 and frames of 0.04, the steps are 0.4 and 0.8, and the third frame, at
  // 0.12, goes to the finish below.
  m_Elapsed += m_Tween->ignoreTimeScale() ? unscaledDelta : scaledDelta;
  if (m_Elapsed < m_Tween->duration()) {
    m_Tween->TweenValue(Clamp01(m_Elapsed / m_Tween->duration()));
    return true;
  }
  // The callbacks may start another tween on this runner.
  std::unique_ptr<ITweenValue> finished = std::move(m_Tween);
  finished->TweenValue(1.0f);
  finished->OnFinished();
  // True when a callback has started a new tween; returning false would make TickAll take the
  // runner off the list again.
  return static_cast<bool>(m_Tween);
}

void TweenRunner::TickAll() {
  TickerState& t = T();
  if (t.ticking) return;
  t.ticking = true;
  const float scaled = Time::deltaTime();
  const float unscaled = Time::unscaledDeltaTime();
  // A copy: callbacks start and stop tweens.
  const std::vector<TweenRunner*> runners = t.running;
  for (TweenRunner* r : runners) {
    // The pointer is looked up before it is used, since an earlier callback may have stopped or
    // destroyed that runner. A runner first added during this tick is not in the copy and waits
    // for the next one.
    if (std::find(t.running.begin(), t.running.end(), r) == t.running.end()) continue;
    if (!r->Step(scaled, unscaled)) {
      std::erase(t.running, r);
      r->m_Registered = false;
    }
  }
  t.ticking = false;
}

// Counts listed runners, including one whose owner has gone inactive until a tick or a new start
// drops it.
int TweenRunner::runningCount() { return static_cast<int>(T().running.size()); }

}  // namespace Engine::UI
