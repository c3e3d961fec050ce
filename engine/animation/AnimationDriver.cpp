/*
 * Runs the animation pass over the enabled drivers, then tells the components whose values were
 * written. Enabling a driver puts its handle in a static list and, when needed, installs two frame
 * loop hooks. The first hook poses the drivers and gathers the renderers they touched in a second
 * static list; the other empties that list and sends the notifications.
 * AnimationDriver::AnimateAll does both steps at once, in the same order.
 */
#include "engine/animation/AnimationDriver.h"

#include <algorithm>
#include <memory>

#include "engine/core/Guarded.h"
#include "engine/core/Log.h"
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
    // Over a copy (a driver may enable or disable others); kept for its capacity.
    static std::vector<ObjectHandle> drivers;
    static std::vector<Ref<Renderer>> touched;
    static bool running = false;
    // The lists above are static, so a nested pass would overwrite them while the outer one is
    // still iterating.
    if (running) {
      Log::Error("Animation: a pass was asked for from inside the animation pass; ignored");
      return;
    }
    running = true;
    struct Done {
      ~Done() { running = false; }
    } done;
    drivers = Drivers();
    for (ObjectHandle h : drivers) {
      auto* driver = dynamic_cast<AnimationDriver*>(Object::Resolve(h));
      // An earlier driver of this pass may have destroyed or disabled this one after the copy was
      // taken.
      if (driver == nullptr || driver->IsDestroyed() || !driver->isActiveAndEnabled()) continue;
      CallGuarded("the animation of ", driver->name(), [&] { driver->Animate(delta); });
      // Posing can send events whose methods may destroy the driver, so it is resolved again
      // before its binding is read.
      if (Object::Resolve(h) != driver) continue;
      touched.clear();
      driver->m_Binding.TakeTouchedRenderers(touched);
      for (Ref<Renderer>& r : touched) {
        // A renderer written by two drivers is listed once and so notified once.
        if (Renderer* renderer = r.get(); renderer && std::find(Applied().begin(), Applied().end(), renderer) == Applied().end())
          Applied().emplace_back(renderer);
      }
    }
  }

  static void SendApplied() {
    static std::vector<Ref<Component>> applied;
    applied.clear();
    // Swapped out first, so that components added while the notifications run go to the emptied
    // list and wait for the next call.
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
    // Both hooks share one guard, so the flag clears when the last of them is dropped.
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
