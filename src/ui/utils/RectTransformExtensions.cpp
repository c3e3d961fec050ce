/*
 * Reads and writes the edges of interface rectangles as inward distances, compares rectangles, and
 * builds a transform's path from its ancestors. Each edge is one component of the rectangle's
 * minimum or maximum offset, so the setters and getters hold no state and must agree on the sign.
 */
#include "ui/utils/RectTransformExtensions.h"

#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/core/RectTransform.h"

namespace Vesko::Utils {

using Engine::UI::RectTransform;
using Engine::Vector2;

void RectTransformExtensions::SetLeftOffset(RectTransform& rt, float left) {
  // The offset is set as a pair, so the bottom edge's y is read back and passed on unchanged; the
  // other setters keep their second component the same way.
  rt.SetOffsetMin(Vector2(left, rt.offsetMin().y));
}
float RectTransformExtensions::GetLeftOffset(const RectTransform& rt) { return rt.offsetMin().x; }

void RectTransformExtensions::SetRightOffset(RectTransform& rt, float right) {
  // An inset of 10 is stored as -10, and GetRightOffset negates it again to give 10.
  rt.SetOffsetMax(Vector2(-right, rt.offsetMax().y));
}
float RectTransformExtensions::GetRightOffset(const RectTransform& rt) { return -rt.offsetMax().x; }

void RectTransformExtensions::SetTopOffset(RectTransform& rt, float top) {
  rt.SetOffsetMax(Vector2(rt.offsetMax().x, -top));
}
float RectTransformExtensions::GetTopOffset(const RectTransform& rt) { return -rt.offsetMax().y; }

void RectTransformExtensions::SetBottomOffset(RectTransform& rt, float bottom) {
  rt.SetOffsetMin(Vector2(rt.offsetMin().x, bottom));
}
float RectTransformExtensions::GetBottomOffset(const RectTransform& rt) { return rt.offsetMin().y; }

bool RectTransformExtensions::ContainsRect(const Engine::Rect& rect1, const Engine::Rect& rect2) {
  // Equal edges count, so a rectangle contains itself.
  return rect1.xMin() <= rect2.xMin() && rect1.yMin() <= rect2.yMin() && rect1.xMax() >= rect2.xMax() &&
         rect1.yMax() >= rect2.yMax();
}

bool RectTransformExtensions::RectOverlap(const RectTransform& first, const RectTransform& second) {
  const Engine::Vector3 a = first.position(), b = second.position();
  // Sizes are taken by magnitude below, so a negative width or height still counts. Widths 100 and
  // 60 overlap on x up to a centre distance of 80.
  const Engine::Rect ra = first.rect(), rb = second.rect();
  // Centre distance against the half sizes added, axis by axis.
  return std::fabs(a.x - b.x) <= (std::fabs(ra.width) + std::fabs(rb.width)) * 0.5f &&
         std::fabs(a.y - b.y) <= (std::fabs(ra.height) + std::fabs(rb.height)) * 0.5f;
}

std::string RectTransformExtensions::GetPath(const Engine::Transform* transform) {
  if (transform == nullptr) return {};
  const std::string& name = transform->sceneObject()->name();
  const Engine::Transform* parent = transform->parent();
  // Recursion ends at the root, which adds the leading slash: Panel under Canvas gives
  // "/Canvas/Panel".
  return parent ? GetPath(parent) + "/" + name : "/" + name;
}

}  // namespace Vesko::Utils
