#pragma once
// MaskableGraphic: a graphic that rect masks clip. Each frame the drawer
// hands it the intersection of the RectMask2D rectangles above it (in the
// root canvas's space); a graphic wholly outside is culled (not drawn, not
// hit), and onCullStateChanged tells listeners when that flips.

#include "engine/math/Rect.h"
#include "engine/runtime/Event.h"
#include "engine/ui/core/Graphic.h"

namespace Engine::UI {

class MaskableGraphic : public Graphic {
public:
  MaskableGraphic() = default;
  MaskableGraphic(const MaskableGraphic& other);

  // Off: masks above leave this graphic alone.
  bool maskable() const { return m_Maskable; }
  void SetMaskable(bool value);
  Event<bool>& onCullStateChanged() { return m_OnCullStateChanged; }

  // The drawer's calls: the clip rectangle (validRect false: no mask above)
  // and, from it, whether the graphic is culled.
  virtual void SetClipRect(const Rect& clipRect, bool validRect);
  virtual void Cull(const Rect& clipRect, bool validRect);
  // Masks are found afresh every frame; these only dirty the graphic.
  virtual void RecalculateClipping() { SetVerticesDirty(); }
  virtual void RecalculateMasking() { SetMaterialDirty(); }

  // Sets the cull state (and tells onCullStateChanged when it flips).
  void UpdateCull(bool cull);

  // The bounds of the graphic's mesh in the root canvas's space (its rect
  // when it has no mesh yet): what culling tests against the mask.
  Rect canvasRect() const;

protected:
  bool m_Maskable = true;

private:
  Event<bool> m_OnCullStateChanged;
};

}  // namespace Engine::UI
