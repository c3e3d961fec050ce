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
// Only components that are active and enabled are told. Components outside
// the UI's own classes that lay themselves out by their rect (the game's
// views) take the first one through IRectTransformDimensionsHandler.

#include "engine/scene/Component.h"

namespace Engine::UI {

class RectTransform;

// Told when the rect of its component's object changed size or place.
class IRectTransformDimensionsHandler {
public:
  virtual ~IRectTransformDimensionsHandler() = default;
  virtual void OnRectTransformDimensionsChange() = 0;
};

class UIBehaviour : public Component, public IRectTransformDimensionsHandler {
public:
  // Active and enabled: what the UI tests before it draws or hits a component.
  virtual bool IsActive() const { return isActiveAndEnabled(); }

  // The object's RectTransform; null while it has a plain Transform.
  RectTransform* rectTransform() const;

  void OnRectTransformDimensionsChange() override {}
  virtual void OnCanvasGroupChanged() {}
  virtual void OnCanvasHierarchyChanged() {}

  // Calls the hook on every active UIBehaviour of object (and, with
  // descendants, of everything below it); the dimensions hook goes to every
  // active IRectTransformDimensionsHandler component of object.
  static void NotifyDimensionsChanged(SceneObject* object);
  static void NotifyCanvasGroupChanged(SceneObject* object, bool descendants = true);
  static void NotifyCanvasHierarchyChanged(SceneObject* object, bool descendants = true);

protected:
  UIBehaviour() = default;
  UIBehaviour(const UIBehaviour&) = default;
};

}  // namespace Engine::UI
