/*
 * Holds a graphic's clip and cull state in its canvas renderer and measures the bounds that
 * culling compares with the clip rectangle. Cull tests canvasRect against the rectangle and passes
 * the answer to UpdateCull, which alone notifies listeners. Both rectangles must be in the root
 * canvas's space for the test to mean anything.
 */
#include "engine/ui/core/MaskableGraphic.h"

#include <algorithm>

#include <glm/common.hpp>

#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/RectTransform.h"

namespace Engine::UI {

// The copy starts unculled and unclipped whatever state the source was in. The event is left out
// of the initializer list, so the source's listeners do not carry over.
MaskableGraphic::MaskableGraphic(const MaskableGraphic& other) : Graphic(other), m_Maskable(other.m_Maskable) {
  m_CanvasRenderer.SetCull(false);
  m_CanvasRenderer.DisableRectClipping();
}

void MaskableGraphic::SetMaskable(bool value) {
  if (m_Maskable == value) return;
  m_Maskable = value;
  SetVerticesDirty();
}

void MaskableGraphic::SetClipRect(const Rect& clipRect, bool validRect) {
  if (validRect) {
    m_CanvasRenderer.EnableRectClipping(clipRect);
  } else {
    m_CanvasRenderer.DisableRectClipping();
  }
}

void MaskableGraphic::Cull(const Rect& clipRect, bool validRect) {
  const bool cull = !validRect || !clipRect.Overlaps(canvasRect(), true);
  UpdateCull(cull);
}

void MaskableGraphic::UpdateCull(bool cull) {
  // Listeners hear only of flips, and by then the renderer already holds the new state.
  if (m_CanvasRenderer.cull() == cull) return;
  m_CanvasRenderer.SetCull(cull);
  m_OnCullStateChanged.Invoke(cull);
}

Rect MaskableGraphic::canvasRect() const {
  const RectTransform* rt = rectTransform();
  if (rt == nullptr) return Rect();
  const Canvas* c = canvas();
  const Canvas* root = c != nullptr ? c->rootCanvas() : nullptr;
  Matrix4x4 toCanvas = rt->localToWorldMatrix();
  if (root != nullptr) toCanvas = root->transform()->worldToLocalMatrix() * toCanvas;
  Vector2 lo(0.0f), hi(0.0f);
  bool any = false;
  auto take = [&](const Vector3& p) {
    const Vector2 q(toCanvas * Vector4(p, 1.0f));
    // The first point seeds the box; growing it from zero would pull the origin in. Points (10,
    // 10) and (20, 15) give 10..20 by 10..15, not 0..20 by 0..15.
    if (!any) {
      lo = hi = q;
      any = true;
    } else {
      lo = glm::min(lo, q);
      hi = glm::max(hi, q);
    }
  };
  if (m_CanvasRenderer.vertexCount() > 0) {
    for (const UIVertex& v : m_CanvasRenderer.vertices()) take(v.position);
  } else {
    for (const Vector3& corner : rt->GetLocalCorners()) take(corner);
  }
  return Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
}

}  // namespace Engine::UI
