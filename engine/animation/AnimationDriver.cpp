#include "engine/animation/AnimationDriver.h"

#include <algorithm>
#include <memory>

#include "engine/core/Guarded.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

// The drivers in the order they were enabled, and the frame loop's hooks
// that run them. A reset of the loop drops its hooks: the guard held by
// the hook tells, so the next driver enabled puts them back.
class AnimationSystem {
public:
  static void Add(AnimationDriver* driver) {
    EnsureHooks();
    Drivers().push_back(driver->handle());
  }
  static void Remove(AnimationDriver* driver) { std::erase(Drivers(), driver->handle()); }

  static void AnimateAll(float delta) {
    const std::vector<ObjectHandle> drivers = Drivers();
    for (ObjectHandle h : drivers) {
      auto* driver = dynamic_cast<AnimationDriver*>(Object::Resolve(h));
      if (driver == nullptr || driver->IsDestroyed() || !driver->isActiveAndEnabled()) continue;
      CallGuarded("the animation of ", driver->name(), [&] { driver->Animate(delta); });
      if (Object::Resolve(h) != driver) continue;
      for (Ref<Renderer>& r : driver->m_Binding.TakeTouchedRenderers()) {
        if (Renderer* renderer = r.get(); renderer && std::find(Applied().begin(), Applied().end(), renderer) == Applied().end())
          Applied().emplace_back(renderer);
      }
    }
  }

  static void SendApplied() {
    std::vector<Ref<Component>> applied;
    applied.swap(Applied());
    for (Ref<Component>& c : applied) {
      if (Component* component = c.get())
        CallGuarded("OnDidApplyAnimationProperties of ", component->name(), [&] { Lifecycle::NotifyAnimationApplied(component); });
    }
  }

private:
  struct HookGuard {
    ~HookGuard() { Installed() = false; }
  };

  static std::vector<ObjectHandle>& Drivers() {
    static std::vector<ObjectHandle> drivers;
    return drivers;
  }
  static std::vector<Ref<Component>>& Applied() {
    static std::vector<Ref<Component>> applied;
    return applied;
  }
  static bool& Installed() {
    static bool installed = false;
    return installed;
  }

  static void EnsureHooks() {
    if (Installed()) return;
    auto guard = std::make_shared<HookGuard>();
    FrameLoop::AddHook(FrameHook::Animation, [guard] { AnimateAll(Time::deltaTime()); });
    FrameLoop::AddHook(FrameHook::AnimationApplied, [guard] { SendApplied(); });
    Installed() = true;
  }
};

void AnimationDriver::AnimateAll(float deltaSeconds) {
  AnimationSystem::AnimateAll(deltaSeconds);
  AnimationSystem::SendApplied();
}

void AnimationDriver::OnEnable() { AnimationSystem::Add(this); }

void AnimationDriver::OnDisable() { AnimationSystem::Remove(this); }

AnimationBinding& AnimationDriver::binding() {
  if (!m_Bound) {
    m_Binding.SetRoot(sceneObject());
    m_Bound = true;
  }
  return m_Binding;
}

}  // namespace Engine
