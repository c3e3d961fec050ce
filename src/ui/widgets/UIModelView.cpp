/*
 * Computes where a subclass's studio should draw its model. LateUpdate runs UpdatePosition, which
 * takes the rectangle, has ViewportPointOf convert its pivot, and hands the result to the instance
 * that studio() returns. When no point can be found the studio is not called and keeps its last
 * position.
 */
#include "ui/widgets/UIModelView.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "ui/renderstudio/RenderStudioObjectView.h"

namespace Vesko::UI {

Engine::UI::RectTransform* UIModelView::Rectangle() const {
  if (Engine::UI::RectTransform* rect = m_RectTransform.get()) return rect;
  return GetComponent<Engine::UI::RectTransform>();
}

void UIModelView::UpdatePosition() {
  RenderStudioObjectView* instance = studio();
  const Engine::UI::RectTransform* rect = Rectangle();
  if (instance == nullptr || rect == nullptr) return;
  if (const auto point = ViewportPointOf(*rect)) instance->UpdatePosition(point->x, point->y, point->z);
}

std::optional<Engine::Vector3> UIModelView::ViewportPointOf(const Engine::UI::RectTransform& rect) {
  const auto* canvas = rect.GetComponentInParent<Engine::UI::Canvas>();
  if (canvas == nullptr) return std::nullopt;
  const Engine::UI::Canvas* root = canvas->rootCanvas();
  if (root == nullptr) root = canvas;
  const Engine::Vector3 pivot = rect.position();
  const Engine::Camera* camera = root->worldCamera();
  // A canvas that is not an overlay but has no camera also falls through to the pixel calculation.
  if (camera != nullptr && root->renderMode() != Engine::UI::RenderMode::ScreenSpaceOverlay)
    return camera->WorldToViewportPoint(pivot);
  const float width = static_cast<float>(Engine::Screen::width());
  const float height = static_cast<float>(Engine::Screen::height());
  // Guards the divisions below. On a 1920 x 1080 screen a pivot at (960, 270) gives (0.5, 0.25,
  // 0).
  if (width <= 0.0f || height <= 0.0f) return std::nullopt;
  return Engine::Vector3(pivot.x / width, pivot.y / height, 0.0f);
}

}  // namespace Vesko::UI
