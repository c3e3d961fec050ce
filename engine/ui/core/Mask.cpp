/*
 * Limits hits to the mask's rect and, whenever the mask is switched or its graphic shown or
 * hidden, marks that graphic's material dirty so that it redraws.
 */
#include "engine/ui/core/Mask.h"

#include "engine/ui/core/MaskableGraphic.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/core/RectTransformUtility.h"

namespace Engine::UI {

void Mask::SetShowMaskGraphic(bool value) {
  if (m_ShowMaskGraphic == value) return;
  m_ShowMaskGraphic = value;
  DirtyGraphic();
}

MaskableGraphic* Mask::graphic() const { return GetComponent<MaskableGraphic>(); }

bool Mask::MaskEnabled() const {
  const MaskableGraphic* g = graphic();
  return isActiveAndEnabled() && g != nullptr && g->IsActive();
}

bool Mask::IsRaycastLocationValid(const Vector2& screenPoint, const Camera* eventCamera) const {
  // While the mask is off, or its graphic is missing or inactive, it hides nothing, so it must not
  // block hits either.
  if (!MaskEnabled()) return true;
  return RectTransformUtility::RectangleContainsScreenPoint(rectTransform(), screenPoint, eventCamera);
}

void Mask::OnEnable() {
  UIBehaviour::OnEnable();
  DirtyGraphic();
}

void Mask::OnDisable() {
  DirtyGraphic();
  UIBehaviour::OnDisable();
}

void Mask::DirtyGraphic() const {
  // The drawer finds masks afresh each frame; the graphic only redraws.
  if (MaskableGraphic* g = graphic()) g->SetMaterialDirty();
}

}  // namespace Engine::UI
