#pragma once
// Visibility of interface rectangles on screen, and scrolling a list so a
// child is in view.

namespace Engine {
class Camera;
}
namespace Engine::UI {
class RectTransform;
class ScrollRect;
}  // namespace Engine::UI

namespace Vesko::Utils {

class ScrollRectExtensions {
public:
  // How many of the rectangle's four world corners land on the screen
  // ([0, width) x [0, height)) through the camera; without a camera world
  // points are screen points (an overlay canvas). A corner behind the
  // camera is not on the screen.
  static int CountCornersVisibleFrom(const Engine::UI::RectTransform& rect, const Engine::Camera* camera);
  static bool IsFullyVisibleFrom(const Engine::UI::RectTransform& rect, const Engine::Camera* camera);
  static bool IsVisibleFrom(const Engine::UI::RectTransform& rect, const Engine::Camera* camera);

  // Scrolls the view's content vertically so that child is inside the
  // viewport: a child above the viewport's top comes to the top (to the
  // very start when it is within one child height of it); one at or below
  // the bottom comes to the bottom (to the very end when less than one
  // child height of content would be left below); otherwise nothing moves.
  static void EnsureChildVisible(Engine::UI::ScrollRect& scrollView, const Engine::UI::RectTransform& child);
  // The same arithmetic on plain numbers, positions measured downward from
  // the content's top: the content's new vertical position.
  static float ContentPositionToShowChild(float childTop, float childHeight, float contentHeight,
                                          float viewportHeight, float contentPosition);
};

}  // namespace Vesko::Utils
