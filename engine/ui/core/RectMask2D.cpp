/*
 * Works out the rectangle that a mask clips to and filters hits by the same padding. The padded
 * rect is built in local space, then its corners are carried through world space into the root
 * canvas's space and boxed. Nothing is cached, so each call reflects the current transforms and
 * padding.
 */
#include "engine/ui/core/RectMask2D.h"

#include <glm/common.hpp>

#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/core/RectTransformUtility.h"

namespace Engine::UI {

void RectMask2D::SetPadding(const Vector4& padding) {
  m_Padding = padding;
}

Rect RectMask2D::paddedLocalRect() const {
  const RectTransform* rt = rectTransform();
  if (rt == nullptr) return Rect();
  const Rect r = rt->rect();
  // Padding moves each edge inwards: a rect from 0 to 100 with x = 10 and z = 20 becomes 10..80.
  return Rect::MinMaxRect(r.xMin() + m_Padding.x, r.yMin() + m_Padding.y, r.xMax() - m_Padding.z,
                          r.yMax() - m_Padding.w);
}

Rect RectMask2D::canvasRect() const {
  const RectTransform* rt = rectTransform();
  if (rt == nullptr) return Rect();
  // Must come before the matrices are read: a resized parent may not yet have moved the local
  // positions below it.
  rt->SyncChain();
  const Rect local = paddedLocalRect();
  Matrix4x4 toCanvas = rt->localToWorldMatrix();
  const SceneObject* o = sceneObject();
  Canvas* canvas = o != nullptr ? o->GetComponentInParent<Canvas>() : nullptr;
  // Without a canvas above, the result stays in world space.
  if (canvas != nullptr) toCanvas = canvas->rootCanvas()->transform()->worldToLocalMatrix() * toCanvas;
  const Vector3 corners[4] = {{local.xMin(), local.yMin(), 0.0f},
                              {local.xMin(), local.yMax(), 0.0f},
                              {local.xMax(), local.yMax(), 0.0f},
                              {local.xMax(), local.yMin(), 0.0f}};
  Vector2 lo(0.0f), hi(0.0f);
  for (int i = 0; i < 4; ++i) {
    const Vector2 p(toCanvas * Vector4(corners[i], 1.0f));
    // The result is an axis-aligned box, so a rotated mask clips to the bounds of its corners: a
    // 100 by 100 rect turned by 45 degrees gives a box about 141 wide.
    lo = i == 0 ? p : glm::min(lo, p);
    hi = i == 0 ? p : glm::max(hi, p);
  }
  return Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
}

bool RectMask2D::IsRaycastLocationValid(const Vector2& screenPoint, const Camera* eventCamera) const {
  if (!isActiveAndEnabled()) return true;
  return RectTransformUtility::RectangleContainsScreenPoint(rectTransform(), screenPoint, eventCamera, m_Padding);
}

}  // namespace Engine::UI
