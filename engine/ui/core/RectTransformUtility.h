#pragma once
// Conversions between screen points and rect transforms. Screen points are
// pixels from the bottom-left corner. A null camera means an overlay canvas,
// where screen pixels are world units; with a camera, the point's ray is cut
// with the rect's plane.

#include "engine/math/MathTypes.h"
#include "engine/math/Rect.h"
#include "engine/render/Bounds.h"
#include "engine/render/Ray.h"

namespace Engine {
class Camera;
class Transform;
}  // namespace Engine

namespace Engine::UI {

class Canvas;
class RectTransform;

class RectTransformUtility {
public:
  // The point in the rect's local space; false (local untouched) when the
  // ray runs parallel to the rect or it is behind the camera.
  static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, const Vector2& screenPoint,
                                                 const Camera* camera, Vector2& localPoint);
  static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, const Vector2& screenPoint,
                                                 const Camera* camera, Vector3& worldPoint);
  // offset shrinks the rect: left, bottom, right, top (negative grows it).
  static bool RectangleContainsScreenPoint(const RectTransform* rect, const Vector2& screenPoint,
                                           const Camera* camera = nullptr, const Vector4& offset = Vector4(0.0f));
  static Vector2 WorldToScreenPoint(const Camera* camera, const Vector3& worldPoint);
  // The camera that places the rect on the screen: its root canvas's event
  // camera, or null for an overlay canvas (world points are screen points)
  // and for a rect on no canvas.
  static const Camera* ScreenCameraOf(const RectTransform* rect);
  static Ray ScreenPointToRay(const Camera* camera, const Vector2& screenPoint);

  // Snaps to whole screen pixels on a pixel-perfect screen-space canvas;
  // unchanged otherwise.
  static Vector2 PixelAdjustPoint(const Vector2& point, const Transform* elementTransform, const Canvas* canvas);
  static Rect PixelAdjustRect(const RectTransform* rect, const Canvas* canvas);

  // Mirrors anchors, pivot and (with keepPositioning false) the anchored
  // position on one axis (0 x, 1 y); recursive does the same below.
  static void FlipLayoutOnAxis(RectTransform* rect, int axis, bool keepPositioning, bool recursive);
  // Swaps x and y of anchors, pivot, size and position.
  static void FlipLayoutAxes(RectTransform* rect, bool keepPositioning, bool recursive);

  // The bounds of child's rect and every rect below it, in root's space.
  static Bounds CalculateRelativeRectTransformBounds(const Transform* root, const Transform* child);
  static Bounds CalculateRelativeRectTransformBounds(const Transform* transform);
};

}  // namespace Engine::UI
