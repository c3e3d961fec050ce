/*
 * Keeps a table from method name to type-checked calls and runs the matching ones on an object's
 * components. Registration fills the table; Invoke tries each call of the name on each component,
 * and a call answers false when the component is of another class.
 */
#include "engine/animation/AnimationEvents.h"

#include <unordered_map>
#include <vector>

#include "engine/core/Guarded.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

namespace {

// Built on first use, so a registration made during static initialisation finds it ready.
std::unordered_map<std::string, std::vector<std::function<bool(Component&, const AnimationEvent&)>>>& Methods() {
  static std::unordered_map<std::string, std::vector<std::function<bool(Component&, const AnimationEvent&)>>> methods;
  return methods;
}

}  // namespace

void AnimationEvents::Add(std::string name, Call call) { Methods()[std::move(name)].push_back(std::move(call)); }

int AnimationEvents::Invoke(SceneObject& object, const AnimationEvent& event) {
  const auto it = Methods().find(event.functionName);
  if (it == Methods().end()) return 0;
  // A method may add or remove components: call over handles taken first.
  std::vector<ObjectHandle> handles;
  for (Component* c : object.components()) handles.push_back(c->handle());
  // Copied because a called method could itself register or clear methods and invalidate the
  // iterator.
  const std::vector<Call> calls = it->second;
  int called = 0;
  for (ObjectHandle h : handles) {
    auto* component = dynamic_cast<Component*>(Object::Resolve(h));
    if (component == nullptr || component->IsDestroyed()) continue;
    for (const Call& call : calls) {
      // Stays false when the call throws, so that call is not counted.
      bool matched = false;
      CallGuarded("the animation event method ", event.functionName, [&] { matched = call(*component, event); });
      if (matched) ++called;
    }
  }
  return called;
}

void AnimationEvents::ResetForTests() { Methods().clear(); }

}  // namespace Engine
