#pragma once
// Mask: shows what lies below it only where its own graphic (the maskable
// graphic on the same object) covers, by the graphic's shape rather than
// its rect: a round picture makes a round window.
//
// The drawer draws the mask's graphic into the stencil (and on screen too
// while showMaskGraphic is on), then the maskable graphics below it where
// the stencil says the mask covered, then takes the graphic out of the
// stencil again. Fragments of the graphic with (nearly) no alpha leave the
// stencil alone. Masks nest: what lies below two masks shows where both
// cover. A graphic that is not maskable, and a nested canvas that sorts on
// its own, ignore the masks above. Hits outside the mask's rect do not
// reach what lies below it.

#include "engine/ui/core/ICanvasRaycastFilter.h"
#include "engine/ui/core/UIBehaviour.h"

namespace Engine::UI {

class MaskableGraphic;

class Mask : public Cloneable<Mask, UIBehaviour>, public ICanvasRaycastFilter {
public:
  Mask() = default;
  Mask(const Mask&) = default;

  // Off: the graphic shapes the mask but is not drawn itself.
  bool showMaskGraphic() const { return m_ShowMaskGraphic; }
  void SetShowMaskGraphic(bool value);
  // The maskable graphic on this object; null when there is none (the mask
  // then masks nothing).
  MaskableGraphic* graphic() const;
  // Active, enabled and with an active graphic.
  bool MaskEnabled() const;

  bool IsRaycastLocationValid(const Vector2& screenPoint, const Camera* eventCamera) const override;

protected:
  void OnEnable() override;
  void OnDisable() override;

private:
  void DirtyGraphic() const;

  bool m_ShowMaskGraphic = true;
};

}  // namespace Engine::UI
