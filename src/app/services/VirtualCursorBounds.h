#pragma once
// Where the gamepad-driven virtual cursor may go: the whole screen in canvas
// units, centred on the canvas origin, taken from the screen size and the
// shared UI scale when the component is made. The cursor reads it when it
// starts and while the object lasts; the object removes itself on its first
// frame, and the cursor keeps the rectangle it read last.

#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/math/Rect.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine {
class Camera;
class MeshRenderer;
}  // namespace Engine

namespace Vesko {

class VirtualCursorBounds : public Engine::Cloneable<VirtualCursorBounds> {
public:
  VirtualCursorBounds();
  VirtualCursorBounds(const VirtualCursorBounds& other);

  // The screen in canvas units for that size and scale (x, y: the minimum
  // corner).
  static Engine::Rect DefaultBoundsFor(int screenWidth, int screenHeight, float uiScale);

  Engine::Rect GetScreenSpaceBounds() const { return m_DefaultBounds; }

  // Set in the scene; nothing reads them yet.
  Engine::Ref<Engine::Camera> m_MapCamera;
  Engine::Ref<Engine::MeshRenderer> m_BoundsMeshRenderer;
  bool m_Debug = false;

protected:
  void Start() override;

private:
  std::vector<Engine::Vector3> m_WorldCorners;
  std::vector<Engine::Vector3> m_ScreenCorners;
  Engine::Rect m_DefaultBounds;
};

}  // namespace Vesko
