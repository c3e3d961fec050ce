/*
 * Keeps one pending flag with the frame it was set on, and raises the event from Update on a later
 * frame.
 */
#include "engine/scene/LightProbes.h"

#include <cstdint>

#include "engine/runtime/Time.h"

namespace Engine {

namespace {
struct State {
  bool pending = false;
  std::int64_t frameAsked = 0;
  Event<> completed;
};
State& S() {
  static State state;
  return state;
}
}  // namespace

void LightProbes::TetrahedralizeAsync() {
  State& s = S();
  if (s.pending) return;
  s.pending = true;
  s.frameAsked = Time::frameCount();
}

bool LightProbes::IsTetrahedralizing() { return S().pending; }

Event<>& LightProbes::tetrahedralizationCompleted() { return S().completed; }

void LightProbes::Update() {
  State& s = S();
  if (!s.pending || s.frameAsked >= Time::frameCount()) return;
  // Cleared before the event, so a listener may ask for another rebuild, which then completes on a
  // later frame.
  s.pending = false;
  s.completed.Invoke();
}

void LightProbes::ResetForTests() {
  State& s = S();
  s.pending = false;
  s.completed.RemoveAll();
}

}  // namespace Engine
