/*
 * Collects stateless helpers for scene and interface objects: facing and pixel snapping, child
 * search and removal, scrolling and scaling, graphic colours, and the order of overlay cameras.
 * They act directly on the objects passed in, and the search and scroll helpers depend on the
 * hierarchy and layout as they stand at the call.
 */
#include "ui/utils/UScene.h"

#include <cmath>

#include "core/logging/M.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/Graphic.h"
#include "engine/ui/core/RectTransform.h"

namespace Vesko::U {

bool IsTransformFacingForward(const Engine::Transform& transform, const Engine::UI::Canvas* canvas) {
  // Without a camera-rendered canvas the view direction is taken as straight along +z.
  Engine::Vector3 view(0.0f, 0.0f, 1.0f);
  if (canvas && canvas->renderMode() == Engine::UI::RenderMode::ScreenSpaceCamera && canvas->worldCamera()) {
    const Engine::Vector3 toObject = transform.position() - canvas->worldCamera()->transform()->position();
    const float length = glm::length(toObject);
    // An object practically at the camera has no usable direction; the zero vector makes the dot
    // product 0, so the answer is false.
    view = length > 1e-5f ? toObject / length : Engine::Vector3(0.0f);
  }
  return glm::dot(view, transform.forward()) > 0.0f;
}

float AdjustValueToPixelCoordinate(float value, float scaleCompensation) {
  if (scaleCompensation == 0.0f || !std::isfinite(scaleCompensation)) return value;
  // Rounds down to a multiple of the step: 7.3 with step 0.5 gives 7.0, and -0.3 with step 1 gives
  // -1.
  return std::floor(value / scaleCompensation) * scaleCompensation;
}

Engine::Vector2 AdjustWorldPointToPixelCoordinate(const Engine::Vector2& point, float scaleCompensation) {
  return {AdjustValueToPixelCoordinate(point.x, scaleCompensation),
          AdjustValueToPixelCoordinate(point.y, scaleCompensation)};
}

Engine::Transform* SearchForChild(const Engine::Transform* transform, std::string_view name) {
  if (transform == nullptr) return nullptr;
  for (int i = 0; i < transform->childCount(); ++i) {
    Engine::Transform* child = transform->GetChild(i);
    // Depth first: a child's whole subtree is searched before its next sibling, and the starting
    // transform itself is not tested. Duplicate names give the first one met in that order.
    if (child->sceneObject()->name() == name) return child;
    if (child->childCount() > 0) {
      if (Engine::Transform* found = SearchForChild(child, name)) return found;
    }
  }
  return nullptr;
}

void SnapTo(const Engine::UI::ScrollRect& scrollView, Engine::UI::RectTransform& contentPanel,
            const Engine::UI::RectTransform& target) {
  // Pending layout changes must be applied before positions are read, or the offset would come
  // from stale places.
  Engine::UI::Canvas::ForceUpdateCanvases();
  const Engine::Transform& view = *scrollView.transform();
  const Engine::Vector3 content = view.InverseTransformPoint(contentPanel.position());
  const Engine::Vector3 goal = view.InverseTransformPoint(target.position());
  // Both positions are in the scroll view's space, so their difference is the shift from target to
  // panel; it replaces the anchored position on both axes.
  contentPanel.SetAnchoredPosition(Engine::Vector2(content.x - goal.x, content.y - goal.y));
}

void ScaleAroundRelative(Engine::Transform& transform, const Engine::Vector3& pivot, const Engine::Vector3& scaleFactors) {
  // The distance from the pivot is scaled per axis, in the parent's space: pivot 4, position 10
  // and factor 2 give 16.
  transform.SetLocalPosition(pivot + scaleFactors * (transform.localPosition() - pivot));
  transform.SetLocalScale(scaleFactors * transform.localScale());
}

void SetAlpha(Engine::UI::Graphic& graphic, float alpha) {
  Engine::Color c = graphic.color();
  c.a = alpha;
  graphic.SetColor(c);
}

void SetRGB(Engine::UI::Graphic& graphic, const Engine::Color& color) {
  Engine::Color c = color;
  // The graphic keeps its own alpha; the one in the given colour is dropped.
  c.a = graphic.color().a;
  graphic.SetColor(c);
}

void DestroyChildren(Engine::Transform& transform) {
  for (int i = 0; i < transform.childCount(); ++i) Engine::Object::Destroy(transform.GetChild(i)->sceneObject());
}

void DestroyChildrenImmediately(Engine::Transform& transform) {
  // Going backwards keeps the remaining indices valid as children disappear at once.
  for (int i = transform.childCount() - 1; i >= 0; --i)
    Engine::Object::DestroyImmediate(transform.GetChild(i)->sceneObject());
}

void AddOverlayCameraToBaseCamera(Engine::Camera& baseCamera, Engine::Camera& overlayCamera, ERenderOrder renderOrder,
                                  std::string_view identifier) {
  Engine::CameraStack& stack = baseCamera.cameraStack();
  // A camera already in the stack keeps its place, even if another order is asked for.
  if (stack.Contains(&overlayCamera)) return;
  int named = -1;
  for (int i = 0; i < stack.Count(); ++i) {
    // Empty entries are skipped, and the first camera with the name is the reference.
    if (stack.At(i) && stack.At(i)->name() == identifier) {
      named = i;
      break;
    }
  }
  int index = stack.Count();
  switch (renderOrder) {
    case ERenderOrder::RenderFirst:
      index = 0;
      break;
    case ERenderOrder::RenderBefore:
    case ERenderOrder::RenderAfter:
      if (named < 0) {
        QztLogger::M::LogWarning("U", "No camera named \"" + std::string(identifier) +
                                          "\" in the camera stack of " + baseCamera.name());
        // Without the named camera, RenderBefore falls back to the end of the stack and
        // RenderAfter to its start.
        index = renderOrder == ERenderOrder::RenderBefore ? stack.Count() : 0;
      } else {
        // With the named camera at 2, RenderBefore inserts at 2 and pushes it to 3, while
        // RenderAfter inserts at 3.
        index = renderOrder == ERenderOrder::RenderBefore ? named : named + 1;
      }
      break;
    // RenderLast arrives here and is appended.
    default:
      index = stack.Count();
      break;
  }
  stack.Insert(index, &overlayCamera);
}

void RemoveOverlayCameraFromBaseCamera(Engine::Camera& baseCamera, Engine::Camera& overlayCamera) {
  baseCamera.cameraStack().Remove(&overlayCamera);
}

}  // namespace Vesko::U
