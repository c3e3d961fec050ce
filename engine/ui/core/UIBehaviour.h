#pragma once
// UIBehaviour: the base of UI components. Besides the usual lifecycle it
// gets the notifications the UI raises on an object's components:
//
//   OnRectTransformDimensionsChange  the object's rect changed size or place
//                                    (its own values or its parent's rect)
//   OnCanvasGroupChanged             a CanvasGroup here or above changed
//   OnCanvasHierarchyChanged         a Canvas here or above was enabled,
//                                    disabled or changed its render mode
//
// Only components that are active and enabled are told.

#include "engine/scene/Component.h"

namespace Engine::UI {

class RectTransform;

class UIBehaviour : public Component {
public:
  // Active and enabled: what the UI tests before it draws or hits a component.
  virtual bool IsActive() const { return isActiveAndEnabled(); }

  // The object's RectTransform; null while it has a plain Transform.
  RectTransform* rectTransform() const;

  virtual void OnRectTransformDimensionsChange() {}
  virtual void OnCanvasGroupChanged() {}
  virtual void OnCanvasHierarchyChanged() {}

  // Calls the hook on every active UIBehaviour of object (and, with
  // descendants, of everything below it).
  static void NotifyDimensionsChanged(SceneObject* object);
  static void NotifyCanvasGroupChanged(SceneObject* object, bool descendants = true);
  static void NotifyCanvasHierarchyChanged(SceneObject* object, bool descendants = true);

protected:
  UIBehaviour() = default;
  UIBehaviour(const UIBehaviour&) = default;
};

}  // namespace Engine::UI
