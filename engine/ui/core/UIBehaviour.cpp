/*
 * Runs a notification hook on an object's components, or on its whole subtree. The walk first
 * gathers handles of the matching components, parent before children, and then resolves each one
 * again just before its call. The canvas notifications reach UIBehaviour components; the
 * dimensions one stays on the single object and matches by interface.
 */
#include "engine/ui/core/UIBehaviour.h"

#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/core/UIComponentKinds.h"

namespace Engine::UI {

namespace {

// Handles first: a hook may destroy or add components.
template <class T = UIBehaviour, class F>
void ForEachBehaviour(SceneObject* object, bool descendants, F&& call) {
  if (object == nullptr) return;
  std::vector<ObjectHandle> handles;
  std::vector<SceneObject*> stack{object};
  while (!stack.empty()) {
    SceneObject* o = stack.back();
    stack.pop_back();
    for (Component* c : o->components()) {
      if (dynamic_cast<T*>(c) != nullptr) handles.push_back(c->handle());
    }
    if (!descendants) break;
    const auto& children = o->children();
    // Pushed last to first, so the stack pops the children in their own order and each subtree is
    // finished before the next sibling.
    for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(*it);
  }
  for (ObjectHandle h : handles) {
    // Activity is tested here rather than while gathering, so a hook that disables a later
    // component also silences it.
    auto* c = dynamic_cast<Component*>(Object::Resolve(h));
    if (c == nullptr || !c->isActiveAndEnabled()) continue;
    if (auto* b = dynamic_cast<T*>(c)) call(*b);
  }
}

}  // namespace

RectTransform* UIBehaviour::rectTransform() const { return UIRectTransformOf(transform()); }

void UIBehaviour::NotifyDimensionsChanged(SceneObject* object) {
  ForEachBehaviour<IRectTransformDimensionsHandler>(
      object, false, [](IRectTransformDimensionsHandler& b) { b.OnRectTransformDimensionsChange(); });
}

void UIBehaviour::NotifyCanvasGroupChanged(SceneObject* object, bool descendants) {
  ForEachBehaviour(object, descendants, [](UIBehaviour& b) { b.OnCanvasGroupChanged(); });
}

void UIBehaviour::NotifyCanvasHierarchyChanged(SceneObject* object, bool descendants) {
  ForEachBehaviour(object, descendants, [](UIBehaviour& b) { b.OnCanvasHierarchyChanged(); });
}

}  // namespace Engine::UI
