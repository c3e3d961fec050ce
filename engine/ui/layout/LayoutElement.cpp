#include "engine/ui/layout/LayoutElement.h"

#include "engine/ui/layout/LayoutRebuilder.h"

namespace Engine::UI {

void LayoutElement::OnEnable() {
  UIBehaviour::OnEnable();
  LayoutRebuilder::Install();
  SetDirty();
}

void LayoutElement::OnDisable() {
  // Still the object's layout, only without this element's sizes.
  LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
  UIBehaviour::OnDisable();
}

void LayoutElement::OnTransformParentChanged() { SetDirty(); }

void LayoutElement::SetDirty() {
  if (!IsActive()) return;
  LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

}  // namespace Engine::UI
