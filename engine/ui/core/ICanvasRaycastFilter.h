#pragma once
// ICanvasRaycastFilter: a component that narrows where the graphics on its
// object and below can be hit (alpha hit tests, round buttons, rect masks).
// Raycasts ask every active filter from the hit graphic up to its root
// canvas; any that says no stops the hit.

#include "engine/math/MathTypes.h"

namespace Engine {
class Camera;
}

namespace Engine::UI {

class ICanvasRaycastFilter {
public:
  virtual ~ICanvasRaycastFilter() = default;
  // screenPoint in pixels from the bottom-left corner; eventCamera is null
  // for overlay canvases.
  virtual bool IsRaycastLocationValid(const Vector2& screenPoint, const Camera* eventCamera) const = 0;
};

}  // namespace Engine::UI
