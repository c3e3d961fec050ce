#pragma once
// Canvas: the root of a tree of UI elements and how it is drawn.
//
//   ScreenSpaceOverlay  drawn over everything after the cameras, in screen
//                       pixels (a root canvas covers the screen, scaled by
//                       scaleFactor)
//   ScreenSpaceCamera   placed planeDistance in front of worldCamera,
//                       covering its view, and drawn by that camera alone
//                       with its transparent geometry; without a camera it
//                       draws as an overlay
//   WorldSpace          a rect in the scene where its transform puts it,
//                       drawn by every camera that sees its layer, sorted
//                       with transparent geometry
//
// A canvas below another is nested: it takes the root's mode and scale
// and, unless overrideSorting, the sorting order of the canvas above it,
// drawing in place with its parent's elements. With overrideSorting it
// sorts on its own order among every canvas of its kind (a popup's nested
// canvas over other menus). Canvases draw by sorting order, then in
// hierarchy order; within a canvas, graphics draw in hierarchy order.
// Disabling a Canvas component hides everything under it.
//
// Before the frame renders, willRenderCanvases runs (layout and graphic
// rebuilds hook in there, see CanvasUpdateRegistry), root canvases are
// scaled (CanvasScaler) and placed, and their graphics batched. Canvas
// derives from Renderer so that camera and world canvases take part in the
// cameras' sorting; overlay canvases draw on Graphics::afterCameras.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/math/Rect.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Ref.h"
#include "engine/ui/core/UIBatch.h"

namespace Engine {
class Camera;
}

namespace Engine::UI {

class RectTransform;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

class Canvas : public Cloneable<Canvas, Renderer> {
public:
  Canvas();
  Canvas(const Canvas& other);
  ~Canvas() override;

  // A nested canvas reports its root's mode.
  RenderMode renderMode() const;
  void SetRenderMode(RenderMode mode);
  Camera* worldCamera() const;
  void SetWorldCamera(Camera* camera);
  // Distance in front of the camera of a ScreenSpaceCamera canvas (default 100).
  float planeDistance() const { return m_PlaneDistance; }
  void SetPlaneDistance(float distance);

  bool overrideSorting() const { return m_OverrideSorting; }
  void SetOverrideSorting(bool value);
  // The order this canvas draws by: its own for roots and override-sorting
  // canvases, otherwise inherited from the canvas above.
  int sortingOrder() const;
  void SetSortingOrder(int order);
  // The value set here, whether it is used or not.
  int ownSortingOrder() const { return m_SortingOrder; }
  // Index of this canvas's group in the last frame's draw order (-1: not drawn).
  int renderOrder() const { return m_RenderOrder; }

  bool isRootCanvas() const;
  // The topmost enabled canvas at or above this one.
  Canvas* rootCanvas() const;
  // The nearest enabled canvas above this one, or null.
  Canvas* parentCanvas() const;
  // Canvas units to screen pixels; set on the root (CanvasScaler does),
  // nested canvases report the root's.
  float scaleFactor() const;
  void SetScaleFactor(float factor);
  // Sprite pixels per canvas unit are spritePixelsPerUnit / this (default 100).
  float referencePixelsPerUnit() const;
  void SetReferencePixelsPerUnit(float value);
  // Snaps vertices to whole pixels on screen-space canvases.
  bool pixelPerfect() const;
  void SetPixelPerfect(bool value) { m_PixelPerfect = value; }

  // The screen (or camera) area the canvas covers, in pixels.
  Rect pixelRect() const;
  // The camera used to map screen points to this canvas: null for overlay
  // canvases (screen pixels are canvas world units), worldCamera otherwise
  // (for world canvases, the main camera when none is set).
  Camera* eventCamera() const;

  RectTransform* rectTransform() const;

  // What the last frame drew of this root canvas (empty for nested ones).
  const CanvasDrawList& drawList() const { return m_DrawList; }

  // Runs willRenderCanvases and the canvas updates now (layout, graphic
  // rebuilds, scaling, placement and batching).
  static void ForceUpdateCanvases();
  static Event<>& willRenderCanvases();
  // Enabled canvases on active objects, in the order they were enabled.
  static const std::vector<Canvas*>& allCanvases();
  // Canvas graphics drawn in the last rendered frame.
  static const UIFrameStats& lastFrameStats();

  // --- Renderer ---
  const Mesh* drawMesh() const override;
  Matrix4x4 drawMatrix() const override { return Matrix4x4(1.0f); }
  Bounds bounds() const override;

protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnTransformParentChanged() override;

private:
  friend class CanvasDrawer;

  void HierarchyChanged();

  RenderMode m_RenderMode = RenderMode::ScreenSpaceOverlay;
  Ref<Camera> m_WorldCamera;
  float m_PlaneDistance = 100.0f;
  bool m_OverrideSorting = false;
  int m_SortingOrder = 0;
  float m_ScaleFactor = 1.0f;
  float m_ReferencePixelsPerUnit = 100.0f;
  bool m_PixelPerfect = false;
  int m_RenderOrder = -1;
  int m_RegistryIndex = -1;
  CanvasDrawList m_DrawList;
};

}  // namespace Engine::UI
