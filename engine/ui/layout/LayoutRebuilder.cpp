/*
 * Finds the topmost rect a layout change affects, keeps a rebuilder for it and lays out its
 * subtree when the registry calls Rebuild at the Layout stage. MarkLayoutForRebuild does the walk
 * upwards, and MarkLayoutRootForRebuild creates or reuses the rebuilder and registers it. Layout
 * then alternates calculation and control, first for the horizontal axis and then for the vertical
 * one, and each control pass uses the sizes calculated just before it.
 */
#include "engine/ui/layout/LayoutRebuilder.h"

#include <unordered_map>
#include <memory>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/core/ILayoutElement.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/layout/ILayoutController.h"

namespace Engine::UI {

namespace {

// A counter instead of a flag, so that a layout forced from inside another one does not end
// IsPerformingLayout while the outer one is still running.
int g_LayoutDepth = 0;

// One rebuilder per root, kept while the registry may hold it.
std::unordered_map<ObjectHandle, std::unique_ptr<LayoutRebuilder>>& Rebuilders() {
  static std::unordered_map<ObjectHandle, std::unique_ptr<LayoutRebuilder>> rebuilders;
  return rebuilders;
}

// An entry whose rect is gone is kept as long as it is queued, because the registry was given a
// raw pointer to the rebuilder and erasing it would leave that pointer dangling.
void PruneRebuilders() {
  auto& all = Rebuilders();
  for (auto it = all.begin(); it != all.end();) {
    LayoutRebuilder* r = it->second.get();
    if (r->IsDestroyedElement() && !CanvasUpdateRegistry::IsQueuedForLayout(r)) {
      it = all.erase(it);
    } else {
      ++it;
    }
  }
}

// T is a layout interface that Component itself does not derive from, so matching is a
// dynamic_cast across the object's bases. The result keeps the order of the components.
template <class T>
std::vector<T*> EnabledComponents(const RectTransform* rect) {
  std::vector<T*> result;
  SceneObject* o = rect->sceneObject();
  if (o == nullptr) return result;
  for (Component* c : o->components()) {
    if (c->IsDestroyed() || !c->isActiveAndEnabled()) continue;
    if (T* t = dynamic_cast<T*>(c)) result.push_back(t);
  }
  return result;
}

template <class F>
void ForEachChildRect(const RectTransform* rect, F&& f) {
  SceneObject* o = rect->sceneObject();
  // A copy: laying out may reorder nothing, but handlers may create objects.
  const std::vector<SceneObject*> children = o->children();
  for (SceneObject* child : children) {
    if (child->IsDestroyed()) continue;
    if (auto* childRect = dynamic_cast<RectTransform*>(child->transform())) f(childRect);
  }
}

// Bottom up: a parent's sizes come from its children's.
void PerformLayoutCalculation(RectTransform* rect, void (*action)(ILayoutElement&)) {
  if (rect == nullptr || !rect->sceneObject()->activeInHierarchy()) return;
  std::vector<ILayoutElement*> elements = EnabledComponents<ILayoutElement>(rect);
  // Without elements or a group here the subtree has its own roots.
  if (elements.empty() && EnabledComponents<ILayoutGroup>(rect).empty()) return;
  ForEachChildRect(rect, [&](RectTransform* child) { PerformLayoutCalculation(child, action); });
  for (ILayoutElement* e : elements) action(*e);
}

// Top down: children are placed in their parent's final rect.
void PerformLayoutControl(RectTransform* rect, void (*action)(ILayoutController&)) {
  if (rect == nullptr || !rect->sceneObject()->activeInHierarchy()) return;
  std::vector<ILayoutController*> controllers = EnabledComponents<ILayoutController>(rect);
  // A rect without an enabled controller ends the descent, so groups further down are not reached
  // from this root and need one of their own.
  if (controllers.empty()) return;
  // Two sweeps over the same list make the order independent of how the components are listed on
  // the object. SkipsLayoutOf is asked only in the second.
  for (ILayoutController* c : controllers) {
    if (dynamic_cast<ILayoutSelfController*>(c) != nullptr) action(*c);
  }
  for (ILayoutController* c : controllers) {
    if (dynamic_cast<ILayoutSelfController*>(c) == nullptr && !c->SkipsLayoutOf(rect)) action(*c);
  }
  ForEachChildRect(rect, [&](RectTransform* child) { PerformLayoutControl(child, action); });
}

void Layout(RectTransform* root) {
  if (root == nullptr || root->sceneObject() == nullptr) return;
  ++g_LayoutDepth;
  PerformLayoutCalculation(root, [](ILayoutElement& e) { e.CalculateLayoutInputHorizontal(); });
  PerformLayoutControl(root, [](ILayoutController& c) { c.SetLayoutHorizontal(); });
  PerformLayoutCalculation(root, [](ILayoutElement& e) { e.CalculateLayoutInputVertical(); });
  PerformLayoutControl(root, [](ILayoutController& c) { c.SetLayoutVertical(); });
  --g_LayoutDepth;
}

bool HasEnabledGroup(const RectTransform* rect) { return !EnabledComponents<ILayoutGroup>(rect).empty(); }
bool HasEnabledController(const RectTransform* rect) { return !EnabledComponents<ILayoutController>(rect).empty(); }

}  // namespace

LayoutRebuilder::LayoutRebuilder(RectTransform* root) : m_ToRebuild(root) {}

RectTransform* LayoutRebuilder::root() const { return m_ToRebuild.get(); }

Transform* LayoutRebuilder::elementTransform() const { return m_ToRebuild.get(); }

bool LayoutRebuilder::IsDestroyedElement() const {
  RectTransform* r = m_ToRebuild.get();
  // A rect merely marked for destruction already counts, so its entry can be pruned before the
  // rect itself is gone.
  return r == nullptr || r->IsMarkedForDestroy();
}

void LayoutRebuilder::Rebuild(CanvasUpdate executing) {
  if (executing != CanvasUpdate::Layout) return;
  Layout(m_ToRebuild.get());
}

bool LayoutRebuilder::IsPerformingLayout() { return g_LayoutDepth > 0; }

void LayoutRebuilder::Install() {
  static bool installed = false;
  // The registry's handler survives its test resets; set it once.
  if (installed) return;
  installed = true;
  CanvasUpdateRegistry::SetLayoutDirtyHandler([](RectTransform* rect) { MarkLayoutForRebuild(rect); });
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
  if (rect == nullptr || rect->IsMarkedForDestroy() || rect->sceneObject() == nullptr) return;
  RectTransform* layoutRoot = rect;
  for (RectTransform* parent = rect->parentRectTransform(); parent != nullptr;
       parent = parent->parentRectTransform()) {
    // The chain of groups must be unbroken. With A above B above C, a change in C marks A when
    // both A and B have enabled groups; when B has none, the walk stops at once and C remains its
    // own root, even if A has a group.
    if (!HasEnabledGroup(parent)) break;
    layoutRoot = parent;
  }
  // A rect that is not below a group needs a controller of its own.
  if (layoutRoot == rect && !HasEnabledController(rect)) return;
  MarkLayoutRootForRebuild(layoutRoot);
}

void LayoutRebuilder::MarkLayoutRootForRebuild(RectTransform* root) {
  if (root == nullptr) return;
  // Pruning comes before the slot is looked up, so it cannot erase the entry the reference below
  // points to.
  PruneRebuilders();
  auto& all = Rebuilders();
  // Keyed by handle, so repeated marks of one root find the same rebuilder and the registry is
  // given the same pointer each time.
  auto& slot = all[root->handle()];
  if (!slot) slot = std::make_unique<LayoutRebuilder>(root);
  // Registering while this root lays out is refused quietly by the
  // registry: the change came from the layout itself.
  CanvasUpdateRegistry::TryRegisterCanvasElementForLayoutRebuild(slot.get());
}

// Takes the rect as given, without walking up to the topmost group. The registry is not touched,
// so a rebuild already queued for this root stays queued.
void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* layoutRoot) { Layout(layoutRoot); }

}  // namespace Engine::UI
