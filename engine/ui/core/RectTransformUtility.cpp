/*
 * Turns screen points into rays, cuts those rays with the plane of a rect, and uses the result for
 * hit tests and pixel snapping; the rest mirrors or transposes layouts and gathers bounds. The
 * screen queries build on one another: the containment test asks for a local point, which comes
 * from a world point, which comes from the ray cut. World matrices are read on that path, so the
 * rect's chain is synced before the cut. The functions hold no state, and a null rect or transform
 * yields a false, empty or unchanged result.
 */
#include "engine/ui/core/RectTransformUtility.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/RectTransform.h"

namespace Engine::UI {

namespace {

// Overlay rays start at this z and run towards +z, so an unrotated element at z = 0 is met at
// distance 10000. One placed below -10000 would lie behind the start and be missed.
constexpr float kOverlayRayStart = -10000.0f;

// A zero scale factor counts as not pixel perfect, so both adjust functions then hand back their
// input as it came.
bool PixelPerfectScreenCanvas(const Canvas* canvas) {
  return canvas != nullptr && canvas->renderMode() != RenderMode::WorldSpace && canvas->scaleFactor() != 0.0f &&
         canvas->pixelPerfect();
}

// Screen point to the point on the plane of t (its local z = 0).
bool ScreenToPlane(const Transform* t, const Vector2& screenPoint, const Camera* camera, Vector3& world) {
  // Solves dot(origin + distance * direction - position, normal) = 0 for distance. A denom near
  // zero means the ray runs along the plane, where the division would blow up; a negative distance
  // puts the plane behind the ray's start. In both cases world is left as it was.
  const Ray ray = RectTransformUtility::ScreenPointToRay(camera, screenPoint);
  const Vector3 normal = t->rotation() * Vector3(0.0f, 0.0f, 1.0f);
  const float denom = glm::dot(ray.direction, normal);
  if (std::fabs(denom) < 1e-6f) return false;
  const float distance = glm::dot(t->position() - ray.origin, normal) / denom;
  if (distance < 0.0f) return false;
  world = ray.GetPoint(distance);
  return true;
}

}  // namespace

Ray RectTransformUtility::ScreenPointToRay(const Camera* camera, const Vector2& screenPoint) {
  if (camera != nullptr) return camera->ScreenPointToRay(Vector3(screenPoint, 0.0f));
  return Ray(Vector3(screenPoint, kOverlayRayStart), Vector3(0.0f, 0.0f, 1.0f));
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, const Vector3& worldPoint) {
  if (camera == nullptr) return Vector2(worldPoint);
  return Vector2(camera->WorldToScreenPoint(worldPoint));
}

// The nearest canvas above the rect may be nested, so the render mode and camera are read from its
// root; a canvas that reports no root stands in for it.
const Camera* RectTransformUtility::ScreenCameraOf(const RectTransform* rect) {
  const Canvas* canvas = rect ? rect->GetComponentInParent<Canvas>() : nullptr;
  if (canvas == nullptr) return nullptr;
  const Canvas* root = canvas->rootCanvas() ? canvas->rootCanvas() : canvas;
  return root->renderMode() == RenderMode::ScreenSpaceOverlay ? nullptr : root->eventCamera();
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect, const Vector2& screenPoint,
                                                              const Camera* camera, Vector3& worldPoint) {
  // Zeroed before any check, so a failed call leaves the origin here, while the local-space
  // variant leaves its output alone.
  worldPoint = Vector3(0.0f);
  if (rect == nullptr) return false;
  // The plane is built from the world position and rotation, which could be stale after a change
  // higher up if the chain were not synced first.
  rect->SyncChain();
  return ScreenToPlane(rect, screenPoint, camera, worldPoint);
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, const Vector2& screenPoint,
                                                              const Camera* camera, Vector2& localPoint) {
  Vector3 world;
  if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
  localPoint = Vector2(rect->InverseTransformPoint(world));
  return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, const Vector2& screenPoint,
                                                        const Camera* camera, const Vector4& offset) {
  if (rect == nullptr) return false;
  // A rectangle scaled to nothing along one of its axes covers no point: its
  // inverse maps every point onto its centre, which would hit everywhere.
  rect->SyncChain();
  const Matrix4x4& toWorld = rect->localToWorldMatrix();
  const Vector3 xAxis(toWorld[0]);
  const Vector3 yAxis(toWorld[1]);
  // The first two matrix columns are the rect's local axes in world space, and the length of their
  // cross product is the area of a one by one local square. A scale of (0, 1, 1) gives 0 and is
  // rejected before the inverse is used.
  if (glm::length(glm::cross(xAxis, yAxis)) <= 1e-12f) return false;
  Vector2 local;
  if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
  const Rect r = rect->rect();
  // A rect from -50 to 50 in x with offset.x = 10 and offset.z = 5 is tested from -40 to 45. The
  // offsets are in the rect's local units, not in pixels.
  const Rect shrunk = Rect::MinMaxRect(r.xMin() + offset.x, r.yMin() + offset.y, r.xMax() - offset.z,
                                       r.yMax() - offset.w);
  return shrunk.Contains(local);
}

Vector2 RectTransformUtility::PixelAdjustPoint(const Vector2& point, const Transform* elementTransform,
                                               const Canvas* canvas) {
  if (elementTransform == nullptr || !PixelPerfectScreenCanvas(canvas)) return point;
  const Camera* camera = canvas->renderMode() == RenderMode::ScreenSpaceOverlay ? nullptr : canvas->worldCamera();
  const Vector3 world = elementTransform->TransformPoint(Vector3(point, 0.0f));
  Vector2 screen = WorldToScreenPoint(camera, world);
  // A screen position of (10.4, 20.6) becomes (10, 21). The rounded point has lost its depth, so
  // it is cast back onto the element's plane to recover a local point; if that plane is edge-on to
  // the ray, the original point is returned.
  screen = Vector2(std::round(screen.x), std::round(screen.y));
  Vector3 back;
  if (!ScreenToPlane(elementTransform, screen, camera, back)) return point;
  return Vector2(elementTransform->InverseTransformPoint(back));
}

Rect RectTransformUtility::PixelAdjustRect(const RectTransform* rect, const Canvas* canvas) {
  if (rect == nullptr) return Rect();
  const Rect r = rect->rect();
  if (!PixelPerfectScreenCanvas(canvas)) return r;
  const Vector2 lo = PixelAdjustPoint(r.min(), rect, canvas);
  const Vector2 hi = PixelAdjustPoint(r.max(), rect, canvas);
  // Each corner is snapped on its own, and on a rotated or very small element rounding may change
  // their order, so the minimum and maximum are picked again per axis.
  return Rect::MinMaxRect(std::min(lo.x, hi.x), std::min(lo.y, hi.y), std::max(lo.x, hi.x), std::max(lo.y, hi.y));
}

// Children are flipped with keepPositioning false whatever the caller passed. A child whose
// transform is not a RectTransform arrives as null and returns at once, so nothing below it is
// flipped.
void RectTransformUtility::FlipLayoutOnAxis(RectTransform* rect, int axis, bool keepPositioning, bool recursive) {
  if (rect == nullptr || axis < 0 || axis > 1) return;
  if (recursive && rect->sceneObject() != nullptr) {
    for (SceneObject* child : rect->sceneObject()->children())
      FlipLayoutOnAxis(dynamic_cast<RectTransform*>(child->transform()), axis, false, true);
  }
  Vector2 pivot = rect->pivot();
  pivot[axis] = 1.0f - pivot[axis];
  rect->SetPivot(pivot);
  // With keepPositioning only the pivot is mirrored; the anchors stay as well as the position.
  if (keepPositioning) return;
  Vector2 position = rect->anchoredPosition();
  position[axis] = -position[axis];
  Vector2 anchorMin = rect->anchorMin();
  Vector2 anchorMax = rect->anchorMax();
  // The two anchors trade places as they are mirrored: 0 and 0.25 become 0.75 and 1, which keeps
  // min at or below max. The old minimum is saved because the next line overwrites it.
  const float oldMin = anchorMin[axis];
  anchorMin[axis] = 1.0f - anchorMax[axis];
  anchorMax[axis] = 1.0f - oldMin;
  rect->SetAnchors(anchorMin, anchorMax);
  // Set after the anchors, so the mirrored position, worked out from the value read earlier, is
  // the one that stands.
  rect->SetAnchoredPosition(position);
}

// Size and pivot are swapped even with keepPositioning, so a sizeDelta of (100, 40) becomes (40,
// 100) either way. Recursion follows the same rules as the one-axis flip.
void RectTransformUtility::FlipLayoutAxes(RectTransform* rect, bool keepPositioning, bool recursive) {
  if (rect == nullptr) return;
  if (recursive && rect->sceneObject() != nullptr) {
    for (SceneObject* child : rect->sceneObject()->children())
      FlipLayoutAxes(dynamic_cast<RectTransform*>(child->transform()), false, true);
  }
  auto swap = [](const Vector2& v) { return Vector2(v.y, v.x); };
  rect->SetPivot(swap(rect->pivot()));
  rect->SetSizeDelta(swap(rect->sizeDelta()));
  if (keepPositioning) return;
  rect->SetAnchors(swap(rect->anchorMin()), swap(rect->anchorMax()));
  rect->SetAnchoredPosition(swap(rect->anchoredPosition()));
}

Bounds RectTransformUtility::CalculateRelativeRectTransformBounds(const Transform* root, const Transform* child) {
  if (root == nullptr || child == nullptr || child->sceneObject() == nullptr) return Bounds();
  std::vector<RectTransform*> rects = child->sceneObject()->GetComponentsInChildren<RectTransform>(false);
  if (rects.empty()) return Bounds();
  // Starting from the opposite extremes lets the first corner set both ends. lowest() is needed
  // for the upper one, since min() of a float is a tiny positive number.
  Vector3 lo(std::numeric_limits<float>::max());
  Vector3 hi(std::numeric_limits<float>::lowest());
  const Matrix4x4& toRoot = root->worldToLocalMatrix();
  for (const RectTransform* rt : rects) {
    for (const Vector3& corner : rt->GetWorldCorners()) {
      // All four corners go through root's inverse matrix, so a rect rotated against root still
      // ends up inside the axis-aligned box.
      const Vector3 p(toRoot * Vector4(corner, 1.0f));
      lo = glm::min(lo, p);
      hi = glm::max(hi, p);
    }
  }
  Bounds b;
  b.SetMinMax(lo, hi);
  return b;
}

Bounds RectTransformUtility::CalculateRelativeRectTransformBounds(const Transform* transform) {
  return CalculateRelativeRectTransformBounds(transform, transform);
}

}  // namespace Engine::UI
