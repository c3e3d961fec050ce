#pragma once
// Component: behaviour attached to a scene object. Subclasses override the
// lifecycle hooks they need; the scene layer calls them in this order:
//
//   Awake        once, when the object is first active in the hierarchy
//                (at once for objects that already are; for objects made
//                while a scene or template is being built, once the whole
//                tree exists)
//   OnEnable     each time the component becomes active and enabled
//   Start        once, before the first FixedUpdate/Update it gets
//   FixedUpdate, Update, LateUpdate   each frame while active and enabled,
//                in execution order (ExecutionOrder), ties in creation order
//   OnDisable    each time it stops being active and enabled
//   OnDestroy    once, when destroyed, if Awake ran
//
// Routines started by a component stop when it is destroyed or its object
// becomes inactive; disabling the component alone leaves them running.
//
// Components are copied to make clones (see Cloneable); a subclass that can
// be cloned derives from Cloneable<Self, Base> instead of Base.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Object.h"

namespace Engine {

class SceneObject;
class Transform;
class Routine;
struct RoutineHandle;

class Component : public Object {
public:
  ~Component() override;

  SceneObject* sceneObject() const { return m_Owner; }
  Transform* transform() const;
  // The owner's name and tag.
  const std::string& name() const;
  bool CompareTag(std::string_view tag) const;

  bool enabled() const { return m_Enabled; }
  void SetEnabled(bool enabled);
  // Enabled and on an object active in the hierarchy.
  bool isActiveAndEnabled() const;

  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;

  // Routines owned by this component. Starting one on an inactive object
  // fails with an error and returns an empty handle.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();

protected:
  Component();
  // Copies the enabled flag only: the copy belongs to no object yet and has
  // gone through none of the lifecycle.
  Component(const Component& other);

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationQuit() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnTransformParentChanged() {}
  virtual void OnTransformChildrenChanged() {}
  // For an animation layer that writes component fields each frame.
  virtual void OnDidApplyAnimationProperties() {}

  // A new, unattached copy of this component (Cloneable implements it).
  virtual std::unique_ptr<Component> CloneComponent() const { return nullptr; }
  // Components that are always on (Transform) refuse SetEnabled(false).
  virtual bool canBeDisabled() const { return true; }

private:
  friend class Lifecycle;
  friend class SceneObject;
  friend class Cloner;
  template <class, class>
  friend class Cloneable;

  SceneObject* m_Owner = nullptr;
  std::uint64_t m_Sequence = 0;  // creation order, for ties in execution order
  int m_ExecutionOrder = 0;
  bool m_Enabled = true;
  bool m_Awoken = false;
  bool m_Active = false;  // between OnEnable and OnDisable
  bool m_Started = false;
  bool m_InUpdateList = false;
  bool m_StartQueued = false;
};

// Gives a component class cloning through its copy constructor:
//   class Mover : public Cloneable<Mover> { ... };
//   class Fancy : public Cloneable<Fancy, Mover> { ... };
template <class Derived, class Base = Component>
class Cloneable : public Base {
public:
  using Base::Base;

protected:
  Cloneable() = default;
  Cloneable(const Cloneable&) = default;

  std::unique_ptr<Component> CloneComponent() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
};

}  // namespace Engine

#include "engine/scene/SceneObject.h"
