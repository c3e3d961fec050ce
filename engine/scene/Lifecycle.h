#pragma once
// The dispatcher behind the component lifecycle: activation, the update
// lists in execution order, start queues, destruction, and broadcasts.
// Internal to the scene layer and the frame loop.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine {

class Component;
class Object;
class SceneObject;

class Lifecycle {
public:
  // Brings one component's Awake/OnEnable/OnDisable state in line with its
  // object's activity and its enabled flag.
  static void Sync(Component* component);
  // After activeInHierarchy changed on these objects (parents first).
  static void ApplyActivation(const std::vector<SceneObject*>& changed);

  // While a batch is open, Awake (and what follows it) of newly active
  // components waits until the outermost batch closes, so a tree being
  // built or cloned is complete before any of it wakes.
  static void BeginBatch();
  static void EndBatch();

  static void QueueDestroy(Object* object, float delaySeconds);
  static void DestroyNow(Object* object);
  // allowTransform: the object's transform is being replaced by another.
  static void DestroyComponent(Component* component, bool allowTransform);
  // Destroys what Destroy queued and is due; the frame loop calls it last.
  static void ProcessDeferredDestroys();
  // Frees the memory of destroyed objects. Only safe when no scene code is
  // on the stack (end of frame, reset).
  static void FreeDestroyed();
  static std::size_t PendingDestroyCount();

  // Drops destroyed entries and takes in new ones, in execution order.
  static void MergeUpdateList();
  static void RunPendingStarts();
  static void RunFixedUpdate();
  static void RunUpdate();
  static void RunLateUpdate();
  static void BroadcastApplicationQuit();
  static void BroadcastApplicationPause(bool paused);
  static void BroadcastApplicationFocus(bool focused);
  static void NotifyParentChanged(SceneObject* moved);
  static void NotifyChildrenChanged(SceneObject* parent);
  // After animation wrote values of this component (active ones only).
  static void NotifyAnimationApplied(Component* component);

  static void ExecutionOrderChanged();
  // Creation order of components, for ties in execution order.
  static std::uint64_t NextSequence();
  // Routines owned by a component (engine/async does the work).
  static void StopRoutines(const Component* owner);

  // Destroys every object of every scene, templates included.
  static void DestroyAll();
  static void ResetForTests();
};

}  // namespace Engine
