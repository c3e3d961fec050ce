/*
 * Builds the object tree and keeps its links consistent while objects are created, moved, switched
 * on or off and searched for. An object's place is held twice, in its own parent and scene fields
 * and in one sibling list (the parent's children or the scene's roots), and SiblingList picks the
 * list from those fields, so a move leaves the old list before the fields change and joins the new
 * one after. The pointers between objects and components own nothing; ownership goes to
 * ObjectTable through Adopt. Activity is cached per object, and changed objects are gathered first
 * and then passed to Lifecycle in one batch. The searches walk the visible scenes using the same
 * lists.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <deque>

#include "engine/core/Log.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/ObjectTable.h"
#include "engine/scene/SceneGraph.h"
#include "engine/scene/Transform.h"

namespace Engine {

namespace {

// Splits "A/B/C" into its parts; empty parts (doubled or trailing slashes)
// are kept so that they match nothing.
std::vector<std::string_view> SplitPath(std::string_view path) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    // "A//B" gives "A", "", "B", and "A/" gives "A", "". Even an empty path gives one empty part,
    // so callers can read parts[0] unchecked. The parts are views into the caller's text and must
    // not outlive it.
    const std::size_t slash = path.find('/', start);
    parts.push_back(path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start));
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return parts;
}

// Walks down one level per part, starting at parts[first]; when no parts are left, the result is
// the starting object itself. The first matching child at each level is final: if two children are
// named "A" and only the second has a "B", "A/B" gives null. With activeOnly, inactive children
// are passed over, so a later active one of the same name can match.
SceneObject* FindPathBelow(const SceneObject* from, const std::vector<std::string_view>& parts, std::size_t first,
                           bool activeOnly) {
  const SceneObject* current = from;
  for (std::size_t i = first; i < parts.size(); ++i) {
    const SceneObject* next = nullptr;
    for (SceneObject* child : current->children()) {
      if (activeOnly && !child->activeInHierarchy()) continue;
      if (child->name() == parts[i]) {
        next = child;
        break;
      }
    }
    if (next == nullptr) return nullptr;
    current = next;
  }
  return const_cast<SceneObject*>(current);
}

// Shared gate of the path, tag and component searches, so all of them skip the same scenes.
bool VisibleScene(const SceneData& scene) { return scene.loaded && !scene.hidden; }

}  // namespace

// ---------------------------------------------------------------------------
// [SECTION] Creation

SceneObject::SceneObject(std::string name) : m_Name(std::move(name)) {}

SceneObject::~SceneObject() = default;

// Makes an object with no transform and no entry in any sibling list; the caller must link it. The
// constructor is private, so make_unique cannot reach it and plain new is used. The raw pointer
// stays usable because ownership has moved to ObjectTable.
SceneObject* SceneObject::CreateBare(std::string name, int sceneHandle) {
  std::unique_ptr<SceneObject> object(new SceneObject(std::move(name)));
  SceneObject* raw = object.get();
  raw->m_Scene = sceneHandle;
  ObjectTable::Adopt(std::move(object));
  return raw;
}

SceneObject* SceneObject::Create(std::string name, SceneObject* parent) {
  // A parent on its way out does not fail the call: the object is still made, as a root in the
  // scene for new objects.
  if (parent && (parent->m_Destroying || parent->IsDestroyed())) {
    Log::Error("Cannot create '" + name + "' under '" + parent->name() + "', which is being destroyed");
    parent = nullptr;
  }
  const int sceneHandle = parent ? parent->m_Scene : SceneGraph::TargetForNewObjects();
  SceneObject* object = CreateBare(std::move(name), sceneHandle);
  object->m_Parent = parent;
  // A new object is active itself, so its cached state is simply the parent's. Parent, state and
  // sibling entry are all set before the transform is attached, because attaching already calls
  // Lifecycle::Sync.
  object->m_ActiveInHierarchy = parent ? parent->m_ActiveInHierarchy : true;
  object->SiblingList().push_back(object);
  auto transform = std::make_unique<Transform>();
  object->m_Transform = transform.get();
  object->AttachComponent(std::move(transform));
  if (parent) Lifecycle::NotifyChildrenChanged(parent);
  return object;
}

// The answer depends on m_Parent and m_Scene at the moment of the call. Code that moves an object
// must erase it from this list before changing either field, or it would search the wrong list and
// leave a stale entry behind.
std::vector<SceneObject*>& SceneObject::SiblingList() const {
  if (m_Parent) return m_Parent->m_Children;
  SceneData* scene = SceneGraph::Get(m_Scene);
  if (scene == nullptr) {
    // Only reachable if a scene vanished under its objects; park them in the
    // scene new objects go to rather than lose them.
    auto* self = const_cast<SceneObject*>(this);
    self->m_Scene = SceneGraph::TargetForNewObjects();
    scene = SceneGraph::Get(m_Scene);
  }
  return scene->roots;
}

// ---------------------------------------------------------------------------
// [SECTION] Activity and layers

void SceneObject::SetLayer(int layer) {
  if (layer < 0 || layer > 31) {
    Log::Error("Layer " + std::to_string(layer) + " of '" + m_Name + "' is outside 0..31; the layer is unchanged");
    return;
  }
  m_Layer = layer;
}

// Recomputes the cached state from the object's own flag and its parent's cached state, so parents
// must be updated first; changed therefore lists parents before children. The walk stops where the
// value stays the same, since everything below depends on it alone. If A is switched off and its
// child B was already off by its own flag, only A is added and B's children are not visited.
void SceneObject::UpdateActiveInHierarchy(std::vector<SceneObject*>& changed) {
  const bool now = m_ActiveSelf && (m_Parent ? m_Parent->m_ActiveInHierarchy : true);
  if (now == m_ActiveInHierarchy) return;
  m_ActiveInHierarchy = now;
  changed.push_back(this);
  for (SceneObject* child : m_Children) child->UpdateActiveInHierarchy(changed);
}

void SceneObject::SetActive(bool active) {
  if (m_Destroying || IsDestroyed()) return;
  if (m_ActiveSelf == active) return;
  m_ActiveSelf = active;
  // Under an inactive parent only the object's own flag changes and this list stays empty. The
  // whole subtree has its new state before Lifecycle acts on any of it.
  std::vector<SceneObject*> changed;
  UpdateActiveInHierarchy(changed);
  Lifecycle::ApplyActivation(changed);
}

// ---------------------------------------------------------------------------
// [SECTION] Hierarchy

SceneObject* SceneObject::root() const {
  const SceneObject* o = this;
  while (o->m_Parent) o = o->m_Parent;
  return const_cast<SceneObject*>(o);
}

// Walks up from the object itself; a null ancestor gives false, since the loop ends before null is
// compared.
bool SceneObject::IsChildOf(const SceneObject* ancestor) const {
  for (const SceneObject* o = this; o; o = o->m_Parent) {
    if (o == ancestor) return true;
  }
  return false;
}

SceneObject* SceneObject::GetChild(int index) const {
  if (index < 0 || index >= childCount()) {
    Log::Error("Child index " + std::to_string(index) + " is out of range for '" + m_Name + "' (" +
               std::to_string(childCount()) + " children)");
    return nullptr;
  }
  return m_Children[static_cast<std::size_t>(index)];
}

// Changes only the stored handles. Moving the top object between root lists is left to the caller;
// descendants stay in their parents' lists.
void SceneObject::SetSceneRecursive(int sceneHandle) {
  m_Scene = sceneHandle;
  for (SceneObject* child : m_Children) child->SetSceneRecursive(sceneHandle);
}

void SceneObject::SetParent(SceneObject* newParent, bool worldPositionStays) {
  // Setting the same parent again keeps the sibling position as it is.
  if (newParent == m_Parent) return;
  if (m_Destroying || IsDestroyed()) return;
  if (newParent && (newParent->m_Destroying || newParent->IsDestroyed())) {
    Log::Error("Cannot move '" + m_Name + "' under '" + newParent->m_Name + "', which is being destroyed");
    return;
  }
  // IsChildOf is true for the object itself, so this also stops self-parenting. A cycle would make
  // the upward walks in root and IsChildOf endless.
  if (newParent && newParent->IsChildOf(this)) {
    Log::Error("Cannot move '" + m_Name + "' under '" + newParent->m_Name + "': it is that object or below it");
    return;
  }
  Vector3 worldPosition{0.0f}, worldScale{1.0f};
  Quaternion worldRotation{1.0f, 0.0f, 0.0f, 0.0f};
  // The world pose has to be read while the old parent is still in place.
  if (worldPositionStays && m_Transform) {
    worldPosition = m_Transform->position();
    worldRotation = m_Transform->rotation();
    worldScale = m_Transform->lossyScale();
  }

  SceneObject* oldParent = m_Parent;
  // The order matters: leave the list chosen by the old fields, change parent and scene, then join
  // the list chosen by the new ones. With a null parent m_Scene is unchanged, so the object
  // becomes the last root of its present scene.
  std::erase(SiblingList(), this);
  m_Parent = newParent;
  if (newParent && newParent->m_Scene != m_Scene) SetSceneRecursive(newParent->m_Scene);
  SiblingList().push_back(this);

  if (m_Transform) {
    if (worldPositionStays) {
      m_Transform->RestoreWorld(worldPosition, worldRotation, worldScale);
    } else {
      // The local values stay, so the world pose now follows from the new parent.
      m_Transform->MarkDirty();
    }
  }

  std::vector<SceneObject*> changed;
  UpdateActiveInHierarchy(changed);
  // Activity settles first, so the notified components see where they ended up.
  const ObjectHandle self = handle();
  // The lifecycle calls below can run component code that destroys any of these three objects.
  // Handles are taken while the pointers are still good, and each is resolved again right before
  // its notification.
  const ObjectHandle oldParentHandle = oldParent ? oldParent->handle() : ObjectHandle{};
  const ObjectHandle newParentHandle = newParent ? newParent->handle() : ObjectHandle{};
  Lifecycle::ApplyActivation(changed);
  if (Object::Resolve(self) != nullptr) Lifecycle::NotifyParentChanged(this);
  if (auto* p = dynamic_cast<SceneObject*>(Object::Resolve(oldParentHandle))) Lifecycle::NotifyChildrenChanged(p);
  if (auto* p = dynamic_cast<SceneObject*>(Object::Resolve(newParentHandle))) Lifecycle::NotifyChildrenChanged(p);
}

int SceneObject::GetSiblingIndex() const {
  const std::vector<SceneObject*>& list = SiblingList();
  auto it = std::find(list.begin(), list.end(), this);
  return it == list.end() ? 0 : static_cast<int>(it - list.begin());
}

// The index counts places in the list without this object. In [A, B, C, D], moving A to 2 first
// leaves [B, C, D] and then gives [B, C, A, D], so A ends at 2. An index of 9 is clamped to 3, the
// last place, and a negative one to 0.
void SceneObject::SetSiblingIndex(int index) {
  std::vector<SceneObject*>& list = SiblingList();
  auto it = std::find(list.begin(), list.end(), this);
  if (it == list.end()) return;
  list.erase(it);
  index = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + index, this);
}

// The full size is one past the last place; SetSiblingIndex clamps it after taking the object out.
void SceneObject::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(SiblingList().size())); }

SceneObject* SceneObject::FindChild(std::string_view path) const {
  if (path.empty()) return nullptr;
  return FindPathBelow(this, SplitPath(path), 0, false);
}

// ---------------------------------------------------------------------------
// [SECTION] Components

Component* SceneObject::GetComponentAt(int index) const {
  if (index < 0 || index >= componentCount()) return nullptr;
  return m_Components[static_cast<std::size_t>(index)];
}

Component* SceneObject::AddComponent(std::unique_ptr<Component> component) {
  if (!component) return nullptr;
  // A transform replaces the present one instead of joining it. ReplaceTransform returns nothing,
  // so success is read from whether m_Transform is now the given component.
  if (auto* t = dynamic_cast<Transform*>(component.get())) {
    ReplaceTransform(std::move(component));
    return m_Transform == t ? t : nullptr;
  }
  return AttachComponent(std::move(component));
}

// Takes ownership in every case: a refused component is destroyed when the parameter goes out of
// scope. Owner, sequence number and list entry are set before Lifecycle::Sync sees the component.
Component* SceneObject::AttachComponent(std::unique_ptr<Component> component) {
  if (m_Destroying || IsDestroyed()) {
    Log::Error("Cannot add " + std::string(component->className()) + " to '" + m_Name +
               "', which is being destroyed");
    return nullptr;
  }
  if (component->m_Owner != nullptr) {
    Log::Error("A " + std::string(component->className()) + " that belongs to another object cannot be added to '" +
               m_Name + "'");
    return nullptr;
  }
  Component* raw = component.get();
  raw->m_Owner = this;
  raw->m_Sequence = Lifecycle::NextSequence();
  m_Components.push_back(raw);
  ObjectTable::Adopt(std::move(component));
  Lifecycle::Sync(raw);
  return raw;
}

// Called by the AddComponent template once it has found a transform, so m_Transform is not null
// here.
void SceneObject::WarnTransformPresent() const {
  Log::Warning("'" + m_Name + "' already has a " + std::string(m_Transform->className()));
}

void SceneObject::ReplaceTransform(std::unique_ptr<Component> component) {
  auto* replacement = static_cast<Transform*>(component.get());
  Transform* old = m_Transform;
  // Only the exact same class is refused, so a derived transform can take the place of a plain
  // one.
  if (old && typeid(*old) == typeid(*replacement)) {
    Log::Warning("'" + m_Name + "' already has a " + std::string(old->className()));
    return;
  }
  if (m_Destroying || IsDestroyed()) {
    Log::Error("Cannot add " + std::string(replacement->className()) + " to '" + m_Name +
               "', which is being destroyed");
    return;
  }
  if (old) {
    // Copying the local values keeps the object's pose under the new transform.
    replacement->m_LocalPosition = old->m_LocalPosition;
    replacement->m_LocalRotation = old->m_LocalRotation;
    replacement->m_LocalScale = old->m_LocalScale;
  }
  replacement->m_Owner = this;
  replacement->m_Sequence = Lifecycle::NextSequence();
  // Goes in at the front to keep the transform first in the list. m_Transform is switched before
  // the old one is destroyed, so the object has a current transform throughout.
  m_Components.insert(m_Components.begin(), replacement);
  m_Transform = replacement;
  ObjectTable::Adopt(std::move(component));
  replacement->MarkDirty();
  if (old) Lifecycle::DestroyComponent(old, true);
  Lifecycle::Sync(replacement);
}

// Returns false only when visit stopped the walk; an inactive starting object that is skipped
// counts as a finished walk. For A with children B and D, and C below B, the order is A, B, C, D.
bool SceneObject::VisitComponentsInChildren(bool includeInactive, bool (*visit)(Component*, void*), void* ctx) const {
  if (!includeInactive && !m_ActiveInHierarchy) return true;
  for (Component* c : m_Components) {
    if (c->IsDestroyed()) continue;
    if (!visit(c, ctx)) return false;
  }
  // Depth first without recursion through user code: visit never calls back.
  struct Frame {
    // An object whose components were already visited, and the index of its next child to enter.
    const SceneObject* object;
    std::size_t next;
  };
  std::vector<Frame> stack{{this, 0}};
  while (!stack.empty()) {
    Frame& top = stack.back();
    if (top.next >= top.object->m_Children.size()) {
      stack.pop_back();
      continue;
    }
    // Advances the index before the push below, which may reallocate the stack and leave top
    // dangling; top is not used after that.
    const SceneObject* child = top.object->m_Children[top.next++];
    if (!includeInactive && !child->m_ActiveInHierarchy) continue;
    for (Component* c : child->m_Components) {
      if (c->IsDestroyed()) continue;
      if (!visit(c, ctx)) return false;
    }
    stack.push_back({child, 0});
  }
  return true;
}

bool SceneObject::VisitComponentsInParent(bool includeInactive, bool (*visit)(Component*, void*), void* ctx) const {
  for (const SceneObject* o = this; o; o = o->m_Parent) {
    // Skips this object but keeps climbing, since an inactive object can have active ancestors.
    if (!includeInactive && !o->m_ActiveInHierarchy) continue;
    for (Component* c : o->m_Components) {
      if (c->IsDestroyed()) continue;
      if (!visit(c, ctx)) return false;
    }
  }
  return true;
}

// ---------------------------------------------------------------------------
// [SECTION] Finding

namespace {

// Every object of the visible scenes, breadth first, so roots come first.
template <class Fn>
SceneObject* FindBreadthFirst(bool activeOnly, Fn&& match) {
  // Roots of all visible scenes are queued before any child, so a root in a later scene is tested
  // before a child in an earlier one. An inactive object is dropped with its whole subtree when
  // activeOnly is set.
  std::deque<SceneObject*> queue;
  for (const auto& scene : SceneGraph::All()) {
    if (!VisibleScene(*scene)) continue;
    for (SceneObject* r : scene->roots) queue.push_back(r);
  }
  while (!queue.empty()) {
    SceneObject* o = queue.front();
    queue.pop_front();
    if (activeOnly && !o->activeInHierarchy()) continue;
    if (match(o)) return o;
    for (SceneObject* c : o->children()) queue.push_back(c);
  }
  return nullptr;
}

}  // namespace

SceneObject* SceneObject::Find(std::string_view path) {
  if (path.empty()) return nullptr;
  if (path.front() == '/') {
    // "/A/B" becomes "A", "B": the first part is compared with root names and the rest is followed
    // from index 1. If the path breaks off below one root, later roots of the same name are still
    // tried.
    const std::vector<std::string_view> parts = SplitPath(path.substr(1));
    for (const auto& scene : SceneGraph::All()) {
      if (!VisibleScene(*scene)) continue;
      for (SceneObject* r : scene->roots) {
        if (!r->activeInHierarchy() || r->name() != parts[0]) continue;
        if (SceneObject* found = FindPathBelow(r, parts, 1, true)) return found;
      }
    }
    return nullptr;
  }
  const std::vector<std::string_view> parts = SplitPath(path);
  SceneObject* result = nullptr;
  // The search returns the object where the path starts, so the end of the path is kept in result.
  // For "A/B" each active "A" is tried in turn until one has an active "B" below it.
  FindBreadthFirst(true, [&](SceneObject* o) {
    if (o->name() != parts[0]) return false;
    result = FindPathBelow(o, parts, 1, true);
    return result != nullptr;
  });
  return result;
}

SceneObject* SceneObject::FindWithTag(std::string_view tag) {
  return FindBreadthFirst(true, [&](SceneObject* o) { return o->CompareTag(tag); });
}

std::vector<SceneObject*> SceneObject::FindObjectsWithTag(std::string_view tag) {
  std::vector<SceneObject*> result;
  // The callback reports no match each time, which makes the search cover every active object;
  // results come in breadth-first order.
  FindBreadthFirst(true, [&](SceneObject* o) {
    if (o->CompareTag(tag)) result.push_back(o);
    return false;
  });
  return result;
}

void SceneObject::DontDestroyOnLoad(SceneObject* object) {
  if (object == nullptr || object->IsDestroyed()) return;
  if (object->m_Parent != nullptr) {
    Log::Warning("DontDestroyOnLoad applies to root objects only; '" + object->m_Name + "' has a parent");
    return;
  }
  const int target = SceneGraph::DontDestroyOnLoadHandle();
  // An object already there keeps its place among the roots.
  if (object->m_Scene == target) return;
  // Erased while m_Scene still names the old scene, because SiblingList finds the root list
  // through it.
  std::erase(object->SiblingList(), object);
  object->SetSceneRecursive(target);
  object->SiblingList().push_back(object);
}

namespace SceneQuery {

void VisitAllComponents(bool includeInactive, bool (*visit)(Component*, void*), void* ctx) {
  for (const auto& scene : SceneGraph::All()) {
    if (!VisibleScene(*scene)) continue;
    for (SceneObject* r : scene->roots) {
      // A stop requested by visit ends the walk over the remaining roots and scenes too, which
      // lets FindObjectOfType finish at its first hit.
      if (!r->VisitComponentsInChildren(includeInactive, visit, ctx)) return;
    }
  }
}

}  // namespace SceneQuery

}  // namespace Engine
