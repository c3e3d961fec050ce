#pragma once
// SceneObject: a named node of a scene with an ordered list of children, a
// transform and components. Objects are made with Create or Instantiate and
// end with Destroy; the scene layer owns them. Keep a Ref<SceneObject> to
// refer to one past the current call.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace Engine {

class SceneObject final : public Object {
public:
  // A new root object in the active scene (or under parent), with a plain
  // Transform. While a scene is being built it goes into that scene.
  static SceneObject* Create(std::string name = "New Object", SceneObject* parent = nullptr);
  ~SceneObject() override;

  const std::string& name() const { return m_Name; }
  void SetName(std::string name) { m_Name = std::move(name); }
  const std::string& tag() const { return m_Tag; }
  void SetTag(std::string tag) { m_Tag = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return m_Tag == tag; }
  // 0..31; names in LayerMask.
  int layer() const { return m_Layer; }
  void SetLayer(int layer);

  bool activeSelf() const { return m_ActiveSelf; }
  bool activeInHierarchy() const { return m_ActiveInHierarchy; }
  void SetActive(bool active);

  Transform* transform() const { return m_Transform; }
  Scene scene() const { return Scene(m_Scene); }

  // --- hierarchy ---
  SceneObject* parent() const { return m_Parent; }
  SceneObject* root() const;
  // Re-parents (null: becomes a root of its scene). With worldPositionStays
  // the world pose is kept, otherwise the local values are. A parent in
  // another scene moves the object into that scene.
  void SetParent(SceneObject* parent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(m_Children.size()); }
  SceneObject* GetChild(int index) const;
  const std::vector<SceneObject*>& children() const { return m_Children; }
  bool IsChildOf(const SceneObject* ancestor) const;  // true for itself too
  // Position among its siblings (or among its scene's roots).
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // "A/B/C" below this object, through inactive objects too.
  SceneObject* FindChild(std::string_view path) const;

  // --- components ---
  template <class T, class... Args>
  T* AddComponent(Args&&... args);
  // For factories that build components by class name. Returns the attached
  // component, or null when it could not be attached.
  Component* AddComponent(std::unique_ptr<Component> component);
  int componentCount() const { return static_cast<int>(m_Components.size()); }
  Component* GetComponentAt(int index) const;
  const std::vector<Component*>& components() const { return m_Components; }

  // Exact class or derived.
  template <class T>
  T* GetComponent() const;
  template <class T>
  bool TryGetComponent(T*& out) const {
    out = GetComponent<T>();
    return out != nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const;
  // This object first, then its descendants depth first; only objects active
  // in the hierarchy unless includeInactive.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  // This object, then its ancestors.
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;

  // --- finding ---
  // "Name" finds an active object of that name anywhere; "A/B/C" an active
  // object at that path, starting at any depth; "/A/B" starts at a root.
  // Roots are preferred to deeper matches.
  static SceneObject* Find(std::string_view path);
  static SceneObject* FindWithTag(std::string_view tag);
  static std::vector<SceneObject*> FindObjectsWithTag(std::string_view tag);

  // Moves a root object into the scene that survives single-mode loads.
  static void DontDestroyOnLoad(SceneObject* object);

  // Calls visit for the components of this object and its descendants
  // (depth first) or of it and its ancestors, until visit returns false;
  // returns false when stopped. visit must not change the hierarchy.
  bool VisitComponentsInChildren(bool includeInactive, bool (*visit)(Component*, void*), void* ctx) const;
  bool VisitComponentsInParent(bool includeInactive, bool (*visit)(Component*, void*), void* ctx) const;

private:
  friend class Lifecycle;
  friend class Cloner;
  friend class SceneManager;
  friend class TemplateRegistry;
  friend class Transform;

  explicit SceneObject(std::string name);
  static SceneObject* CreateBare(std::string name, int sceneHandle);

  Component* AttachComponent(std::unique_ptr<Component> component);
  void ReplaceTransform(std::unique_ptr<Component> transform);
  void WarnTransformPresent() const;
  void SetSceneRecursive(int sceneHandle);
  void UpdateActiveInHierarchy(std::vector<SceneObject*>& changed);
  std::vector<SceneObject*>& SiblingList() const;

  std::string m_Name;
  std::string m_Tag = "Untagged";
  int m_Layer = 0;
  int m_Scene = 0;
  bool m_ActiveSelf = true;
  bool m_ActiveInHierarchy = true;
  SceneObject* m_Parent = nullptr;
  std::vector<SceneObject*> m_Children;
  std::vector<Component*> m_Components;  // the transform first
  Transform* m_Transform = nullptr;
};

// ---------------------------------------------------------------------------
// Templates of SceneObject

template <class T, class... Args>
T* SceneObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component class");
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  T* raw = component.get();
  if constexpr (std::is_base_of_v<Transform, T>) {
    if (dynamic_cast<T*>(m_Transform) != nullptr) {
      WarnTransformPresent();
      return nullptr;
    }
    ReplaceTransform(std::move(component));
    return m_Transform == static_cast<Transform*>(raw) ? raw : nullptr;
  } else {
    return AttachComponent(std::move(component)) ? raw : nullptr;
  }
}

template <class T>
T* SceneObject::GetComponent() const {
  for (Component* c : m_Components) {
    if (c->IsDestroyed()) continue;
    if (T* t = dynamic_cast<T*>(c)) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponents() const {
  std::vector<T*> result;
  for (Component* c : m_Components) {
    if (c->IsDestroyed()) continue;
    if (T* t = dynamic_cast<T*>(c)) result.push_back(t);
  }
  return result;
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
  T* found = nullptr;
  VisitComponentsInChildren(
      includeInactive,
      [](Component* c, void* ctx) {
        if (T* t = dynamic_cast<T*>(c)) {
          *static_cast<T**>(ctx) = t;
          return false;
        }
        return true;
      },
      &found);
  return found;
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> result;
  VisitComponentsInChildren(
      includeInactive,
      [](Component* c, void* ctx) {
        if (T* t = dynamic_cast<T*>(c)) static_cast<std::vector<T*>*>(ctx)->push_back(t);
        return true;
      },
      &result);
  return result;
}

template <class T>
T* SceneObject::GetComponentInParent(bool includeInactive) const {
  T* found = nullptr;
  VisitComponentsInParent(
      includeInactive,
      [](Component* c, void* ctx) {
        if (T* t = dynamic_cast<T*>(c)) {
          *static_cast<T**>(ctx) = t;
          return false;
        }
        return true;
      },
      &found);
  return found;
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInParent(bool includeInactive) const {
  std::vector<T*> result;
  VisitComponentsInParent(
      includeInactive,
      [](Component* c, void* ctx) {
        if (T* t = dynamic_cast<T*>(c)) static_cast<std::vector<T*>*>(ctx)->push_back(t);
        return true;
      },
      &result);
  return result;
}

// ---------------------------------------------------------------------------
// Templates of Component (declared in Component.h)

template <class T>
T* Component::GetComponent() const {
  return m_Owner ? m_Owner->GetComponent<T>() : nullptr;
}
template <class T>
std::vector<T*> Component::GetComponents() const {
  return m_Owner ? m_Owner->GetComponents<T>() : std::vector<T*>{};
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return m_Owner ? m_Owner->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return m_Owner ? m_Owner->GetComponentsInChildren<T>(includeInactive) : std::vector<T*>{};
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
  return m_Owner ? m_Owner->GetComponentInParent<T>(includeInactive) : nullptr;
}

// ---------------------------------------------------------------------------
// Finding components in every loaded scene

namespace SceneQuery {
// Visits every component of every loaded scene (roots in order, depth first)
// until visit returns false.
void VisitAllComponents(bool includeInactive, bool (*visit)(Component*, void*), void* ctx);
}  // namespace SceneQuery

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  T* found = nullptr;
  SceneQuery::VisitAllComponents(
      includeInactive,
      [](Component* c, void* ctx) {
        if (T* t = dynamic_cast<T*>(c)) {
          *static_cast<T**>(ctx) = t;
          return false;
        }
        return true;
      },
      &found);
  return found;
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  std::vector<T*> result;
  SceneQuery::VisitAllComponents(
      includeInactive,
      [](Component* c, void* ctx) {
        if (T* t = dynamic_cast<T*>(c)) static_cast<std::vector<T*>*>(ctx)->push_back(t);
        return true;
      },
      &result);
  return result;
}

}  // namespace Engine
