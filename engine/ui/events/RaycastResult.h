#pragma once
// One hit of a UI raycast: the object hit, the raycaster that found it (a
// canvas's GraphicRaycaster or any BaseRaycaster) and the keys the event
// system sorts hits by.

#include <string>

#include "engine/math/MathTypes.h"
#include "engine/scene/Ref.h"

namespace Engine {
class Camera;
class Component;
class SceneObject;
}  // namespace Engine

namespace Engine::UI {

struct RaycastResult {
  Ref<SceneObject> gameObject;
  Ref<Component> module;
  float distance = 0.0f;  // from the camera along the ray; 0 for overlay canvases
  float index = 0.0f;     // position in the raycaster's own result list
  int depth = 0;          // draw depth of the graphic within its canvas
  int sortingLayer = 0;
  int sortingOrder = 0;
  Vector3 worldPosition{0.0f};
  Vector3 worldNormal{0.0f};
  Vector2 screenPosition{0.0f};
  int displayIndex = 0;

  bool isValid() const;
  // The camera the raycaster used (null for overlay canvases).
  Camera* eventCamera() const;
  void Clear();
  std::string ToString() const;
};

}  // namespace Engine::UI
