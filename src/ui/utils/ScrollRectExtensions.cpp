/*
 * Counts a rectangle's corners on the screen to answer visibility questions, and scrolls a list
 * vertically until a child is in view. EnsureChildVisible converts world corners into distances
 * below the content's top, lets ContentPositionToShowChild choose the new position from those
 * numbers, and turns the difference back into an anchored position. Both sides must keep the same
 * downward direction and units.
 */
#include "ui/utils/ScrollRectExtensions.h"

#include <algorithm>
#include <array>

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/core/RectTransform.h"

namespace Vesko::Utils {

int ScrollRectExtensions::CountCornersVisibleFrom(const Engine::UI::RectTransform& rect, const Engine::Camera* camera) {
  const float width = static_cast<float>(Engine::Screen::width());
  const float height = static_cast<float>(Engine::Screen::height());
  int visible = 0;
  for (const Engine::Vector3& corner : rect.GetWorldCorners()) {
    Engine::Vector3 p = camera ? camera->WorldToScreenPoint(corner) : corner;
    // A point behind the camera can still project to x and y within the screen, so depth is tested
    // first.
    if (camera && p.z < 0.0f) continue;
    if (p.x >= 0.0f && p.x < width && p.y >= 0.0f && p.y < height) ++visible;
  }
  return visible;
}

bool ScrollRectExtensions::IsFullyVisibleFrom(const Engine::UI::RectTransform& rect, const Engine::Camera* camera) {
  return CountCornersVisibleFrom(rect, camera) == 4;
}

bool ScrollRectExtensions::IsVisibleFrom(const Engine::UI::RectTransform& rect, const Engine::Camera* camera) {
  return CountCornersVisibleFrom(rect, camera) > 0;
}

float ScrollRectExtensions::ContentPositionToShowChild(float childTop, float childHeight, float contentHeight,
                                                       float viewportHeight, float contentPosition) {
  // childTop and contentPosition grow downward from the content's top.
  if (childTop < contentPosition) {
    // With a child height of 100, a child top at 60 scrolls to 0, while one at 250 scrolls to 250.
    return childTop < childHeight ? 0.0f : childTop;
  }
  // In a viewport of 400 at position 0, a child 100 high is moved once its top reaches 300.
  if (childTop - contentPosition >= viewportHeight - childHeight) {
    const float bottomAligned = childTop + childHeight - viewportHeight;
    // Content shorter than the viewport has its end at 0, not at a negative position.
    const float end = std::max(0.0f, contentHeight - viewportHeight);
    // With content 1000, viewport 400 and child height 100, a top at 350 gives 50, since 550
    // remains below. A top at 850 would give 550 with 50 left, so the end, 600, is used.
    return contentHeight - (bottomAligned + viewportHeight) < childHeight ? end : bottomAligned;
  }
  return contentPosition;
}

void ScrollRectExtensions::EnsureChildVisible(Engine::UI::ScrollRect& scrollView, const Engine::UI::RectTransform& child) {
  Engine::UI::RectTransform* content = scrollView.content();
  Engine::UI::RectTransform* viewport = scrollView.viewRect();
  if (!content || !viewport) return;
  // Everything in the content's space, measured downward from its top.
  const float contentTop = content->rect().yMax();
  const float childHeight = child.rect().height;
  const Engine::Vector3 childTopWorld = child.GetWorldCorners()[1];
  const Engine::Vector3 viewportTopWorld = viewport->GetWorldCorners()[1];
  // The y axis points up, so subtracting from the top gives a distance that grows downward.
  const float childTop = contentTop - content->InverseTransformPoint(childTopWorld).y;
  const float position = contentTop - content->InverseTransformPoint(viewportTopWorld).y;
  const float viewportHeight = viewport->rect().height;
  const float target =
      ContentPositionToShowChild(childTop, childHeight, content->rect().height, viewportHeight, position);
  // The position comes back unchanged when the child already fits, and the content is then left
  // untouched.
  if (target == position) return;
  // Moving the content up by d (in its parent's units) scrolls it by d / scale.
  Engine::Vector2 anchored = content->anchoredPosition();
  anchored.y += (target - position) * content->localScale().y;
  content->SetAnchoredPosition(anchored);
}

}  // namespace Vesko::Utils
