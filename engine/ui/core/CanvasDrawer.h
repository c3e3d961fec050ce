#pragma once
// CanvasDrawer: the frame's UI work. Before the cameras render (a Render
// hook ahead of the renderer's) it runs Canvas::willRenderCanvases and the
// rebuild registry, scales and places every root canvas, and batches each
// root canvas's graphics into its draw list. Overlay canvases are drawn on
// Graphics::afterCameras in sorting order, camera and world canvases by
// the cameras that see them (Canvas is a Renderer).
//
// The canvases install it when the first one is enabled.

#include <vector>

#include "engine/ui/core/UIBatch.h"

namespace Engine {
class Camera;
}

namespace Engine::UI {

class Canvas;

class CanvasDrawer {
public:
  // Hooks into the frame loop and the renderer (the first canvas enabled);
  // Uninstall drops the frame hook (the last canvas gone).
  static void EnsureInstalled();
  static void Uninstall();
  // Rebuilds, scaling, placement and batching (Canvas::ForceUpdateCanvases).
  static void UpdateCanvases();
  // Draws the overlay canvases now into the bound target (afterCameras).
  static void DrawOverlays();
  // The camera being drawn (set on Graphics::beginCameraRendering).
  static const Camera* currentCamera();
  // Overlay canvas groups (root canvases and nested override-sorting ones)
  // in the order the last update drew them.
  static const std::vector<const Canvas*>& overlayDrawOrder();
  static const UIFrameStats& lastFrameStats();
  static void ResetForTests();

  // The drawer's access to a canvas's frame state.
  static CanvasDrawList& DrawListOf(Canvas& canvas);
  static void SetRenderOrder(const Canvas& canvas, int order);
};

}  // namespace Engine::UI
