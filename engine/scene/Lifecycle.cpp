/*
 * Drives components from waking to burial. Sync wakes a component once its object is active,
 * enters it in the update list and queues its Start; RunPendingStarts empties that queue, and the
 * update phases walk the sorted list, calling components that are started and active. Destruction
 * runs the closing callbacks, then moves the memory to a graveyard that FreeDestroyed empties
 * later. These steps share one State, and since callbacks may destroy objects, its lists keep
 * handles that are resolved again before use.
 */
#include "engine/scene/Lifecycle.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/Guarded.h"
#include "engine/core/Log.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/ExecutionOrder.h"
#include "engine/scene/ObjectTable.h"
#include "engine/scene/SceneGraph.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Engine {

namespace {

// A component's class name, made only when asked (it is a table lookup).
// A component destroyed by its own call is only buried until the frame's
// end, so it can still be named.
auto ClassNameOf(const Component* c) {
  return [c] { return c->className(); };
}

// The raw pointer is used only after the handle has resolved, since the pointer alone cannot tell
// that its component was destroyed.
struct UpdateEntry {
  int order;
  std::uint64_t sequence;
  Component* component;
  ObjectHandle handle;
};

struct PendingDestroy {
  ObjectHandle handle;
  float dueTime;
};

struct State {
  std::vector<UpdateEntry> updateList;
  // Components woken since the last merge; kept apart so the update list does not grow while a
  // phase walks it.
  std::vector<UpdateEntry> added;
  bool orderDirty = false;
  std::vector<ObjectHandle> startQueue;
  int batchDepth = 0;
  std::vector<ObjectHandle> batched;
  std::vector<PendingDestroy> pendingDestroys;
  std::vector<std::unique_ptr<Object>> graveyard;
};

// Never destroyed, like the object table, so nothing runs at exit.
State& S() {
  static State* state = new State;
  return *state;
}

Component* ResolveComponent(ObjectHandle h) { return dynamic_cast<Component*>(Object::Resolve(h)); }

bool EntryLess(const UpdateEntry& a, const UpdateEntry& b) {
  if (a.order != b.order) return a.order < b.order;
  return a.sequence < b.sequence;
}

void CollectSubtree(SceneObject* root, std::vector<SceneObject*>& out) {
  out.push_back(root);
  for (SceneObject* child : root->children()) CollectSubtree(child, out);
}

// Release retires the handle at once, so lookups fail from here on, while the memory stays
// readable in the graveyard for callers still on the stack. An object the table does not own
// yields null and is not stored.
void Bury(Object* object) {
  std::unique_ptr<Object> owned = ObjectTable::Release(object);
  if (owned) S().graveyard.push_back(std::move(owned));
}

}  // namespace

// ---------------------------------------------------------------------------
// [SECTION] Activation

void Lifecycle::Sync(Component* c) {
  if (c == nullptr || c->m_Destroying || c->IsDestroyed() || c->m_Owner == nullptr) return;
  SceneObject* owner = c->m_Owner;
  if (!c->m_Awoken) {
    if (!owner->activeInHierarchy()) return;
    State& s = S();
    // Awake waits for EndBatch, which calls Sync again; nothing has been marked yet, so that call
    // starts afresh.
    if (s.batchDepth > 0) {
      s.batched.push_back(c->handle());
      return;
    }
    // Set before Awake runs, so a nested Sync cannot wake the component twice.
    c->m_Awoken = true;
    // Disabled components join as well; the update phases check m_Started and m_Active on each
    // call.
    if (!c->m_InUpdateList) {
      c->m_InUpdateList = true;
      c->m_ExecutionOrder = ExecutionOrder::Get(c->className());
      s.added.push_back(UpdateEntry{c->m_ExecutionOrder, c->m_Sequence, c, c->handle()});
    }
    c->Awake();
    if (c->m_Destroying || c->IsDestroyed()) return;
  }
  const bool desired = owner->activeInHierarchy() && c->m_Enabled;
  if (desired && !c->m_Active) {
    c->m_Active = true;
    // Start is queued at the first activation only; m_StartQueued stops a quick off and on from
    // queueing it twice.
    if (!c->m_Started && !c->m_StartQueued) {
      c->m_StartQueued = true;
      S().startQueue.push_back(c->handle());
    }
    c->OnEnable();
  } else if (!desired && c->m_Active) {
    c->m_Active = false;
    c->OnDisable();
  }
}

void Lifecycle::ApplyActivation(const std::vector<SceneObject*>& changed) {
  // Handles are taken up front, because the callbacks below may destroy objects or change the
  // component lists.
  std::vector<ObjectHandle> handles;
  handles.reserve(changed.size());
  for (SceneObject* o : changed) handles.push_back(o->handle());
  std::vector<ObjectHandle> components;
  for (ObjectHandle oh : handles) {
    auto* o = dynamic_cast<SceneObject*>(Object::Resolve(oh));
    if (o == nullptr || o->m_Destroying) continue;
    components.clear();
    for (Component* c : o->components()) components.push_back(c->handle());
    for (ObjectHandle ch : components) {
      Component* c = ResolveComponent(ch);
      if (c == nullptr) continue;
      // Sync does not stop routines itself, so those of a deactivated object end here, before
      // OnDisable.
      if (!o->activeInHierarchy()) StopRoutines(c);
      Sync(c);
    }
  }
}

void Lifecycle::BeginBatch() { ++S().batchDepth; }

void Lifecycle::EndBatch() {
  State& s = S();
  // An EndBatch with no open batch is ignored, so the depth never goes below zero.
  if (s.batchDepth == 0) return;
  if (--s.batchDepth > 0) return;
  while (!s.batched.empty()) {
    // Moved out first: an Awake may open a batch of its own and add to s.batched while this one is
    // walked.
    std::vector<ObjectHandle> batch = std::move(s.batched);
    s.batched.clear();
    for (ObjectHandle h : batch) Sync(ResolveComponent(h));
  }
}

// ---------------------------------------------------------------------------
// [SECTION] Destruction

void Lifecycle::QueueDestroy(Object* object, float delaySeconds) {
  if (object == nullptr || object->IsDestroyed() || object->m_Destroying) return;
  if (auto* c = dynamic_cast<Component*>(object)) {
    if (c->m_Owner && static_cast<Component*>(c->m_Owner->transform()) == c) {
      Log::Error("Destroying the transform of '" + c->m_Owner->name() +
                 "' is not allowed; destroy the object instead");
      return;
    }
  }
  // Written as a negation so that NaN counts as no delay too. Only an undelayed request marks the
  // object.
  if (!(delaySeconds > 0.0f)) {
    delaySeconds = 0.0f;
    object->m_MarkedForDestroy = true;
  }
  // At time 10 a delay of 2.5 is due at 12.5. An object queued twice is destroyed once, since its
  // second handle no longer resolves.
  S().pendingDestroys.push_back(PendingDestroy{object->handle(), Time::time() + delaySeconds});
}

void Lifecycle::DestroyComponent(Component* c, bool allowTransform) {
  if (c == nullptr || c->IsDestroyed() || c->m_Destroying) return;
  SceneObject* owner = c->sceneObject();
  if (!allowTransform && owner && static_cast<Component*>(owner->transform()) == c) {
    Log::Error("Destroying the transform of '" + owner->name() + "' is not allowed; destroy the object instead");
    return;
  }
  // Set before any callback, so a destroy request for this component made from OnDisable or
  // OnDestroy returns at the top.
  c->m_Destroying = true;
  if (c->m_Active) {
    c->m_Active = false;
    c->OnDisable();
  }
  Lifecycle::StopRoutines(c);
  if (c->m_Awoken) c->OnDestroy();
  Lifecycle::StopRoutines(c);
  // Taken off the owner before burial, so the owner's list does not keep a pointer to memory that
  // FreeDestroyed will release.
  if (owner) std::erase(owner->m_Components, c);
  c->m_Destroyed = true;
  c->m_Destroying = false;
  Bury(c);
}

void Lifecycle::DestroyNow(Object* object) {
  if (object == nullptr || object->IsDestroyed() || object->m_Destroying) return;
  if (auto* c = dynamic_cast<Component*>(object)) {
    DestroyComponent(c, false);
    return;
  }
  auto* root = dynamic_cast<SceneObject*>(object);
  if (root == nullptr) return;

  // Everything below goes too; marking it first keeps the tree fixed while
  // OnDisable and OnDestroy run user code.
  std::vector<SceneObject*> objects;
  CollectSubtree(root, objects);
  std::vector<Component*> components;
  for (SceneObject* o : objects) {
    o->m_Destroying = true;
    for (Component* c : o->components()) {
      c->m_Destroying = true;
      components.push_back(c);
    }
  }
  // Two passes: every active component in the tree gets OnDisable before the first OnDestroy runs.
  for (Component* c : components) {
    if (c->m_Active) {
      c->m_Active = false;
      c->OnDisable();
    }
    StopRoutines(c);
  }
  for (Component* c : components) {
    if (c->m_Awoken) c->OnDestroy();
    StopRoutines(c);
  }

  SceneObject* parent = root->parent();
  std::erase(root->SiblingList(), root);
  root->m_Parent = nullptr;
  if (parent && !parent->m_Destroying) NotifyChildrenChanged(parent);

  for (Component* c : components) {
    c->m_Destroyed = true;
    c->m_Destroying = false;
    Bury(c);
  }
  for (SceneObject* o : objects) {
    o->m_Destroyed = true;
    o->m_Destroying = false;
    Bury(o);
  }
}

void Lifecycle::ProcessDeferredDestroys() {
  State& s = S();
  const float now = Time::time();
  // OnDestroy may destroy more; those go in the same frame, within reason.
  for (int round = 0; round < 16 && !s.pendingDestroys.empty(); ++round) {
    std::vector<PendingDestroy> due;
    std::vector<PendingDestroy> later;
    for (const PendingDestroy& p : s.pendingDestroys) {
      (p.dueTime <= now ? due : later).push_back(p);
    }
    // Restored before anything is destroyed, so requests made by callbacks are appended to it and
    // looked at in the next round.
    s.pendingDestroys = std::move(later);
    if (due.empty()) break;
    for (const PendingDestroy& p : due) DestroyNow(Object::Resolve(p.handle));
  }
}

void Lifecycle::FreeDestroyed() {
  State& s = S();
  // Destructors may destroy further objects; keep going until it settles.
  while (!s.graveyard.empty()) {
    // Destructors may push to the graveyard, so the batch being freed is held in a separate
    // vector.
    std::vector<std::unique_ptr<Object>> dead = std::move(s.graveyard);
    s.graveyard.clear();
    dead.clear();
  }
}

std::size_t Lifecycle::PendingDestroyCount() { return S().pendingDestroys.size(); }

// ---------------------------------------------------------------------------
// [SECTION] Frame phases

void Lifecycle::MergeUpdateList() {
  State& s = S();
  // Runs on every call and must come first: the steps below dereference e.component, which is
  // valid only for entries that resolve.
  std::erase_if(s.updateList, [](const UpdateEntry& e) { return Object::Resolve(e.handle) == nullptr; });
  if (s.added.empty() && !s.orderDirty) return;
  for (const UpdateEntry& e : s.added) {
    if (Object::Resolve(e.handle) != nullptr) s.updateList.push_back(e);
  }
  s.added.clear();
  if (s.orderDirty) {
    // Orders are cached in the entries, so a changed table has to be copied in again before
    // sorting.
    for (UpdateEntry& e : s.updateList) {
      e.order = ExecutionOrder::Get(e.component->className());
      e.component->m_ExecutionOrder = e.order;
    }
    s.orderDirty = false;
  }
  std::sort(s.updateList.begin(), s.updateList.end(), EntryLess);
}

namespace {

template <class Fn>
void ForEachUpdating(Fn&& fn) {
  Lifecycle::MergeUpdateList();
  State& s = S();
  // Entries added meanwhile wait in the added list, so indices stay valid.
  const std::size_t n = s.updateList.size();
  for (std::size_t i = 0; i < n; ++i) {
    const UpdateEntry e = s.updateList[i];
    if (Object::Resolve(e.handle) == nullptr) continue;
    fn(e.component);
  }
}

}  // namespace

void Lifecycle::RunPendingStarts() {
  State& s = S();
  // Components enabled during a Start get theirs in the same pass.
  for (int round = 0; round < 64 && !s.startQueue.empty(); ++round) {
    std::vector<ObjectHandle> queue = std::move(s.startQueue);
    s.startQueue.clear();
    std::vector<Component*> ready;
    for (ObjectHandle h : queue) {
      if (Component* c = ResolveComponent(h)) {
        // Cleared even when Start is not due, so a component disabled meanwhile is queued again
        // when it is next enabled.
        c->m_StartQueued = false;
        if (!c->m_Started && c->m_Active) ready.push_back(c);
      }
    }
    // Sorting covers one round: a component queued by a Start runs in a later round even if its
    // order is lower.
    std::vector<UpdateEntry> ordered;
    for (Component* c : ready) {
      ordered.push_back(UpdateEntry{ExecutionOrder::Get(c->className()), c->m_Sequence, c, c->handle()});
    }
    std::sort(ordered.begin(), ordered.end(), EntryLess);
    for (const UpdateEntry& e : ordered) {
      Component* c = ResolveComponent(e.handle);
      if (c == nullptr || c->m_Started || !c->m_Active) continue;
      // Set first, so switching off and on inside Start does not queue it again.
      c->m_Started = true;
      CallGuarded(ClassNameOf(c), ".Start", [c] { c->Start(); });
    }
  }
}

void Lifecycle::RunFixedUpdate() {
  ForEachUpdating([](Component* c) {
    if (c->m_Started && c->m_Active) CallGuarded(ClassNameOf(c), ".FixedUpdate", [c] { c->FixedUpdate(); });
  });
}

void Lifecycle::RunUpdate() {
  ForEachUpdating([](Component* c) {
    if (c->m_Started && c->m_Active) CallGuarded(ClassNameOf(c), ".Update", [c] { c->Update(); });
  });
}

void Lifecycle::RunLateUpdate() {
  ForEachUpdating([](Component* c) {
    if (c->m_Started && c->m_Active) CallGuarded(ClassNameOf(c), ".LateUpdate", [c] { c->LateUpdate(); });
  });
}

void Lifecycle::BroadcastApplicationQuit() {
  // Disabled components hear it too: it is their last chance to save.
  ForEachUpdating([](Component* c) {
    // Components whose objects were never active are not in the list and do not hear this.
    if (!c->m_Destroying) CallGuarded(ClassNameOf(c), ".OnApplicationQuit", [c] { c->OnApplicationQuit(); });
  });
}

void Lifecycle::BroadcastApplicationPause(bool paused) {
  ForEachUpdating([paused](Component* c) {
    // Needs m_Active but not m_Started, so this can arrive before Start.
    if (c->m_Active) c->OnApplicationPause(paused);
  });
}

void Lifecycle::BroadcastApplicationFocus(bool focused) {
  ForEachUpdating([focused](Component* c) {
    if (c->m_Active) c->OnApplicationFocus(focused);
  });
}

void Lifecycle::NotifyParentChanged(SceneObject* moved) {
  std::vector<SceneObject*> objects;
  CollectSubtree(moved, objects);
  std::vector<ObjectHandle> handles;
  for (SceneObject* o : objects) {
    for (Component* c : o->components()) handles.push_back(c->handle());
  }
  for (ObjectHandle h : handles) {
    Component* c = ResolveComponent(h);
    if (c && c->m_Active) c->OnTransformParentChanged();
  }
}

void Lifecycle::NotifyAnimationApplied(Component* component) {
  if (component && !component->IsDestroyed() && component->m_Active) component->OnDidApplyAnimationProperties();
}

void Lifecycle::NotifyChildrenChanged(SceneObject* parent) {
  if (parent == nullptr) return;
  std::vector<ObjectHandle> handles;
  for (Component* c : parent->components()) handles.push_back(c->handle());
  for (ObjectHandle h : handles) {
    Component* c = ResolveComponent(h);
    if (c && c->m_Active) c->OnTransformChildrenChanged();
  }
}

// Only sets a flag; the next MergeUpdateList re-reads the orders and sorts.
void Lifecycle::ExecutionOrderChanged() { S().orderDirty = true; }

std::uint64_t Lifecycle::NextSequence() {
  static std::uint64_t sequence = 0;
  return ++sequence;
}

// ---------------------------------------------------------------------------
// [SECTION] Reset

void Lifecycle::DestroyAll() {
  // Roots are collected per scene first, since destroying changes the lists.
  std::vector<ObjectHandle> roots;
  for (const auto& scene : SceneGraph::All()) {
    for (SceneObject* r : scene->roots) roots.push_back(r->handle());
  }
  // A root already destroyed by another's callback resolves to null, which DestroyNow ignores.
  for (ObjectHandle h : roots) DestroyNow(Object::Resolve(h));
}

void Lifecycle::ResetForTests() {
  State& s = S();
  s.batchDepth = 0;
  s.batched.clear();
  // Goes before the lists are cleared, since OnDisable and OnDestroy may still add entries to
  // them.
  DestroyAll();
  SceneGraph::ResetForTests();
  s.pendingDestroys.clear();
  s.startQueue.clear();
  s.updateList.clear();
  s.added.clear();
  s.orderDirty = false;
  FreeDestroyed();
}

}  // namespace Engine
