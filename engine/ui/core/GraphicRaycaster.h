#pragma once
// GraphicRaycaster: hit-testing of one canvas's graphics, switched on and
// off with the component. The event system asks every enabled raycaster
// (GraphicRaycaster::allRaycasters()) for the graphics under a screen point
// and sorts the results across canvases.
//
// A graphic is hit when it was drawn in the last frame, is a raycast
// target, is not culled by a mask, the point lies in its rect (grown by
// raycastPadding) and Graphic::Raycast agrees (canvas groups that block no
// raycasts, rect masks, alpha hit tests). Results of one canvas come top
// first (highest depth).

#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/ui/core/UIBehaviour.h"

namespace Engine {
class Camera;
}

namespace Engine::UI {

class Canvas;
class Graphic;

struct GraphicRaycastHit {
  Graphic* graphic = nullptr;
  const class GraphicRaycaster* raycaster = nullptr;
  const Camera* eventCamera = nullptr;
  // Along the camera's ray to the hit point (0 for overlay canvases).
  float distance = 0.0f;
  int depth = 0;          // the graphic's position in its root canvas's draw order
  int sortingOrder = 0;   // of the graphic's canvas (override sorting counted)
  int renderOrder = 0;    // of the graphic's canvas group in the frame's draw order
  Vector3 worldPosition{0.0f};
  Vector3 worldNormal{0.0f, 0.0f, -1.0f};
  Vector2 screenPosition{0.0f};
};

class GraphicRaycaster : public Cloneable<GraphicRaycaster, UIBehaviour> {
public:
  enum class BlockingObjects { None = 0, TwoD = 1, ThreeD = 2, All = 3 };

  GraphicRaycaster() = default;
  GraphicRaycaster(const GraphicRaycaster&) = default;

  // Graphics facing away from the camera are skipped (default on).
  bool ignoreReversedGraphics() const { return m_IgnoreReversedGraphics; }
  void SetIgnoreReversedGraphics(bool value) { m_IgnoreReversedGraphics = value; }
  // Kept for layouts that set it; there is no physics blocking here.
  BlockingObjects blockingObjects() const { return m_BlockingObjects; }
  void SetBlockingObjects(BlockingObjects value) { m_BlockingObjects = value; }

  // The canvas on this object (or above it).
  Canvas* canvas() const;
  // Null for overlay canvases.
  Camera* eventCamera() const;
  // Overlay canvases sort by sorting order ahead of everything else.
  int sortOrderPriority() const;
  int renderOrderPriority() const;

  // Appends the hits at screenPoint (pixels from the bottom-left corner).
  virtual void Raycast(const Vector2& screenPoint, std::vector<GraphicRaycastHit>& results) const;

  // Enabled raycasters on active objects, in the order they were enabled.
  static const std::vector<GraphicRaycaster*>& allRaycasters();

protected:
  void OnEnable() override;
  void OnDisable() override;

private:
  bool m_IgnoreReversedGraphics = true;
  BlockingObjects m_BlockingObjects = BlockingObjects::None;
};

}  // namespace Engine::UI
