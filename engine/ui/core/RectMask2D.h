#pragma once
// RectMask2D: clips the maskable graphics below it to its rect, less the
// padding (left, bottom, right, top; negative grows it). Nested masks
// intersect. Graphics entirely outside are culled, and hits outside the
// padded rect do not reach anything below.

#include "engine/math/MathTypes.h"
#include "engine/math/Rect.h"
#include "engine/ui/core/ICanvasRaycastFilter.h"
#include "engine/ui/core/UIBehaviour.h"

namespace Engine::UI {

class RectMask2D : public Cloneable<RectMask2D, UIBehaviour>, public ICanvasRaycastFilter {
public:
  RectMask2D() = default;
  RectMask2D(const RectMask2D&) = default;

  const Vector4& padding() const { return m_Padding; }
  void SetPadding(const Vector4& padding);
  // Edge softness in canvas units: what it masks fades out over this
  // distance inside the padded rect's edges (0: hard edges). With nested
  // masks the nearest one's softness counts.
  const Vector2Int& softness() const { return m_Softness; }
  void SetSoftness(const Vector2Int& softness) { m_Softness = softness; }

  // The padded rect in the root canvas's space.
  Rect canvasRect() const;
  // The padded rect in this object's local space.
  Rect paddedLocalRect() const;

  bool IsRaycastLocationValid(const Vector2& screenPoint, const Camera* eventCamera) const override;

protected:
  // Clipping is worked out afresh every frame, so changes need no
  // bookkeeping here.
  Vector4 m_Padding{0.0f};
  Vector2Int m_Softness{0, 0};
};

}  // namespace Engine::UI
