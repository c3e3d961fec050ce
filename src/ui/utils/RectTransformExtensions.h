#pragma once
// Edge offsets of interface rectangles measured inwards from their anchors,
// rectangle containment and overlap, and transform paths.

#include <string>

#include "engine/math/Rect.h"

namespace Engine {
class Transform;
}
namespace Engine::UI {
class RectTransform;
}

namespace Vesko::Utils {

class RectTransformExtensions {
public:
  // Left and bottom are the minimum offsets; right and top the maximum
  // offsets negated, so positive values move every edge inwards.
  static void SetLeftOffset(Engine::UI::RectTransform& rt, float left);
  static float GetLeftOffset(const Engine::UI::RectTransform& rt);
  static void SetRightOffset(Engine::UI::RectTransform& rt, float right);
  static float GetRightOffset(const Engine::UI::RectTransform& rt);
  static void SetTopOffset(Engine::UI::RectTransform& rt, float top);
  static float GetTopOffset(const Engine::UI::RectTransform& rt);
  static void SetBottomOffset(Engine::UI::RectTransform& rt, float bottom);
  static float GetBottomOffset(const Engine::UI::RectTransform& rt);

  // rect1's minimum corner is at or below rect2's on both axes and its
  // maximum corner at or above rect2's.
  static bool ContainsRect(const Engine::Rect& rect1, const Engine::Rect& rect2);
  // Each rectangle centred on its world position with its own width and
  // height; touching edges overlap.
  static bool RectOverlap(const Engine::UI::RectTransform& first, const Engine::UI::RectTransform& second);

  // "" for none, "/Name" for a root, else the parent's path, "/" and the name.
  static std::string GetPath(const Engine::Transform* transform);
};

}  // namespace Vesko::Utils
