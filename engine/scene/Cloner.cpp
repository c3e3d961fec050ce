/*
 * Copies an object tree, then repairs what a plain copy gets wrong. CloneTree creates bare objects
 * and has CloneComponents copy their live components; both fill one CloneContext with a
 * source-to-copy handle map, the Refs made meanwhile and the new components. Clone then retargets
 * those Refs through the map, places the root, settles the active flags and only after that hands
 * the components to Lifecycle, all inside one batch. Results are looked up again by handle at the
 * end, as callbacks may have destroyed them.
 */
#include "engine/scene/Cloner.h"

#include <memory>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/ObjectTable.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneGraph.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Engine {

// ---------------------------------------------------------------------------
// [SECTION] Ref capture

namespace {

// One recorder per thread, so a clone never records Refs made on another thread.
thread_local RefCapture* t_Capture = nullptr;

// A recorder that was current when the clone began (an outer clone's, or a
// tool that follows every Ref) still hears of the Refs made meanwhile.
class CaptureSet final : public RefCapture {
public:
  void Add(RefBase* ref) override {
    refs.insert(ref);
    if (outer) outer->Add(ref);
  }
  void Remove(RefBase* ref) override {
    refs.erase(ref);
    if (outer) outer->Remove(ref);
  }
  std::unordered_set<RefBase*> refs;
  // Read when Clone builds its context, before a CaptureScope installs this set, so outer cannot
  // be the set itself.
  RefCapture* outer = RefCapture::Current();
};

// Records the Refs made while it lives; restores the previous recorder after.
class CaptureScope {
public:
  explicit CaptureScope(RefCapture* capture) : m_Previous(RefCapture::Current()) { RefCapture::SetCurrent(capture); }
  ~CaptureScope() { RefCapture::SetCurrent(m_Previous); }
  CaptureScope(const CaptureScope&) = delete;
  CaptureScope& operator=(const CaptureScope&) = delete;

private:
  RefCapture* m_Previous;
};

}  // namespace

RefCapture* RefCapture::Current() { return t_Capture; }
void RefCapture::SetCurrent(RefCapture* capture) { t_Capture = capture; }

// ---------------------------------------------------------------------------
// [SECTION] Cloning

struct CloneContext {
  // Holds objects and components alike, so a Ref to either kind can be retargeted.
  std::unordered_map<ObjectHandle, ObjectHandle> map;  // source -> copy
  CaptureSet capture;
  std::vector<ObjectHandle> components;                // copies, in creation order
};

void Cloner::CloneComponents(const SceneObject* source, SceneObject* clone, CloneContext& ctx) {
  for (Component* original : source->m_Components) {
    if (original->IsDestroyed()) continue;
    const bool isTransform = original == static_cast<Component*>(source->m_Transform);
    std::unique_ptr<Component> copy;
    {
      // The scope covers this call alone, so a Ref made elsewhere in Clone is not recorded in
      // ctx.capture.
      CaptureScope scope(&ctx.capture);
      copy = original->CloneComponent();
    }
    const std::string className(original->className());
    if (!copy) {
      Log::Error("Instantiate: " + className + " on '" + source->m_Name + "' cannot be copied (derive it from Cloneable<" +
                 className + ">); the copy goes without it");
      continue;
    }
    const Component& copied = *copy;
    // A subclass that is not Cloneable itself inherits its base's CloneComponent: a Fancy derived
    // plainly from a Cloneable Mover comes out as a mere Mover. Such a copy is dropped, except for
    // a transform, which the object cannot do without.
    if (typeid(copied) != typeid(*original)) {
      Log::Error("Instantiate: " + className + " on '" + source->m_Name + "' was copied as " +
                 std::string(copy->className()) + " (derive it from Cloneable<" + className + ">)");
      if (!isTransform) continue;
    }
    Component* raw = copy.get();
    raw->m_Owner = clone;
    // The copy constructor leaves this at 0; a fresh number keeps execution-order ties in creation
    // order.
    raw->m_Sequence = Lifecycle::NextSequence();
    if (isTransform) {
      auto* t = dynamic_cast<Transform*>(raw);
      if (t == nullptr) continue;
      clone->m_Transform = t;
      clone->m_Components.insert(clone->m_Components.begin(), raw);
    } else {
      clone->m_Components.push_back(raw);
    }
    ctx.map[original->handle()] = raw->handle();
    ctx.components.push_back(raw->handle());
    // The paths that reject a copy leave the loop body before this, while the unique_ptr still
    // owns it.
    ObjectTable::Adopt(std::move(copy));
  }
  if (clone->m_Transform == nullptr) {
    // Every object has a transform; fall back to a plain one with the same pose.
    auto t = std::make_unique<Transform>();
    if (const Transform* st = source->m_Transform) {
      t->m_LocalPosition = st->m_LocalPosition;
      t->m_LocalRotation = st->m_LocalRotation;
      t->m_LocalScale = st->m_LocalScale;
    }
    t->m_Owner = clone;
    t->m_Sequence = Lifecycle::NextSequence();
    clone->m_Transform = t.get();
    clone->m_Components.insert(clone->m_Components.begin(), t.get());
    if (source->m_Transform) ctx.map[source->m_Transform->handle()] = t->handle();
    // The list spans the whole tree, so a fallback transform is synced ahead of the components
    // copied so far, whichever object they are on.
    ctx.components.insert(ctx.components.begin(), t->handle());
    ObjectTable::Adopt(std::move(t));
  }
}

// Works depth first, each object before its children and children in source order. The root gets a
// null cloneParent and stays unlinked until Clone attaches it.
SceneObject* Cloner::CloneTree(const SceneObject* source, SceneObject* cloneParent, int sceneHandle,
                               CloneContext& ctx) {
  SceneObject* clone = SceneObject::CreateBare(source->m_Name, sceneHandle);
  clone->m_Tag = source->m_Tag;
  clone->m_Layer = source->m_Layer;
  clone->m_ActiveSelf = source->m_ActiveSelf;
  clone->m_ActiveInHierarchy = false;  // settled once the copy is placed
  clone->m_Parent = cloneParent;
  if (cloneParent) cloneParent->m_Children.push_back(clone);
  ctx.map[source->handle()] = clone->handle();
  CloneComponents(source, clone, ctx);
  for (const SceneObject* child : source->m_Children) CloneTree(child, clone, sceneHandle, ctx);
  return clone;
}

// Passes the combined state down: a child with m_ActiveSelf true under an inactive parent gets
// false. It only writes flags; Clone must run it before the Sync calls.
void Cloner::SetActiveInHierarchy(SceneObject* object, bool parentActive) {
  object->m_ActiveInHierarchy = parentActive && object->m_ActiveSelf;
  for (SceneObject* child : object->m_Children) SetActiveInHierarchy(child, object->m_ActiveInHierarchy);
}

SceneObject* Cloner::Clone(const SceneObject* source, SceneObject* parent, bool worldPositionStays,
                           const Component* counterpartOf, Component** counterpart) {
  if (counterpart) *counterpart = nullptr;
  if (source == nullptr || source->IsDestroyed()) {
    Log::Error("Instantiate needs a live original");
    return nullptr;
  }
  if (parent && (parent->IsDestroyed() || parent->m_Destroying)) {
    Log::Error("Instantiate of '" + source->m_Name + "' under an object that is being destroyed");
    return nullptr;
  }
  const Transform* sourceTransform = source->m_Transform;
  const Vector3 worldPosition = sourceTransform ? sourceTransform->position() : Vector3(0.0f);
  const Quaternion worldRotation = sourceTransform ? sourceTransform->rotation() : Quaternion(1.0f, 0.0f, 0.0f, 0.0f);
  const Vector3 worldScale = sourceTransform ? sourceTransform->lossyScale() : Vector3(1.0f);

  // The refusals above return first, so a batch is not left open by them.
  Lifecycle::BeginBatch();
  CloneContext ctx;
  const int sceneHandle = parent ? parent->m_Scene : SceneGraph::TargetForNewObjects();
  SceneObject* root = CloneTree(source, nullptr, sceneHandle, ctx);

  // Refs of the copy that point into the source now point into the copy.
  for (RefBase* ref : ctx.capture.refs) {
    // A Ref to the source's own child moves to the copied child, while a Ref to something outside
    // the source tree has no map entry and keeps its target.
    auto it = ctx.map.find(ref->handle());
    if (it != ctx.map.end()) ref->Retarget(it->second);
  }

  root->m_Name += "(Clone)";
  root->m_Parent = parent;
  root->SiblingList().push_back(root);
  Transform* t = root->m_Transform;
  // With no parent the root takes the source's world position and rotation but keeps its local
  // scale. A source at local (1,0,0) under an unrotated, unscaled parent at (5,0,0) lands at
  // (6,0,0); with a new parent and worldPositionStays off it keeps local (1,0,0).
  if (parent == nullptr) {
    t->m_LocalPosition = worldPosition;
    t->m_LocalRotation = worldRotation;
    t->MarkDirty();
  } else if (worldPositionStays) {
    t->RestoreWorld(worldPosition, worldRotation, worldScale);
  } else {
    t->MarkDirty();
  }
  SetActiveInHierarchy(root, parent ? parent->m_ActiveInHierarchy : true);

  ObjectHandle counterpartHandle;
  if (counterpartOf) {
    auto it = ctx.map.find(counterpartOf->handle());
    if (it != ctx.map.end()) counterpartHandle = it->second;
  }
  const ObjectHandle rootHandle = root->handle();
  if (parent) Lifecycle::NotifyChildrenChanged(parent);
  // Each handle is resolved just before its Sync, so a component destroyed by an earlier callback
  // is not reached through a stale pointer.
  for (ObjectHandle h : ctx.components) Lifecycle::Sync(dynamic_cast<Component*>(Object::Resolve(h)));
  Lifecycle::EndBatch();
  // Awake may already have destroyed parts of the copy.
  if (counterpart) *counterpart = dynamic_cast<Component*>(Object::Resolve(counterpartHandle));
  return dynamic_cast<SceneObject*>(Object::Resolve(rootHandle));
}

SceneObject* Instantiate(const SceneObject* original, SceneObject* parent, bool worldPositionStays) {
  return Cloner::Clone(original, parent, worldPositionStays);
}

// Clones the whole tree of the component's owner, passing the component as counterpartOf so that
// *copy receives its twin. *copy is cleared first, so a refusal leaves null there.
SceneObject* InstantiateOwnerOf(const Component* original, SceneObject* parent, bool worldPositionStays,
                                Component** copy) {
  if (copy) *copy = nullptr;
  if (original == nullptr || original->sceneObject() == nullptr) {
    Log::Error("Instantiate needs a live original");
    return nullptr;
  }
  return Cloner::Clone(original->sceneObject(), parent, worldPositionStays, original, copy);
}

}  // namespace Engine
