#pragma once
// Graphics: the renderer as the program starts and drives it.
//
//   Graphics::Initialize();        // a window with OpenGL, or the null renderer
//   FrameLoop::Run();              // each frame's Render hook draws every camera
//   Graphics::Shutdown();
//
// The back-end is chosen at start-up: OpenGL when a window and a GL 3.3
// context can be made, the null renderer otherwise or when asked for
// (settings, or VESKO_RENDERER=null in the environment). Above the device,
// both run the same code: cameras, culling, sorting, render textures and
// the statistics are the same; only pixels differ (none under null).
//
// Frame order: every enabled Base camera by depth (its overlay stack right
// after it), then afterCameras (the UI draws there), then the window's
// scene target is shown, scaled up or down to the window by the render
// scale. Within a camera: opaque queues (up to 2500) first, by queue, then
// sorting order, then front to back; then the rest, by sorting order, then
// queue, then back to front; ties in renderer creation order.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/platform/DisplayTypes.h"
#include "engine/render/RenderDevice.h"
#include "engine/runtime/Event.h"

namespace Engine {

class Camera;
class Window;

struct GraphicsSettings {
  RendererBackend backend = RendererBackend::Auto;
  WindowSettings window;
  // Registers the frame hooks: event pumping in BeginFrame, RenderFrame in
  // Render, pool upkeep in EndFrame. Off: the caller calls RenderFrame.
  bool installFrameHooks = true;
};

struct FrameStats {
  std::int64_t frame = 0;       // render frames since start-up
  int camerasRendered = 0;      // base and overlay cameras
  int drawCalls = 0;
  std::int64_t triangles = 0;
  int renderersCulled = 0;      // left out by culling mask or view frustum
  double cpuUpdateMs = 0.0;     // the frame's start up to rendering
  double cpuRenderMs = 0.0;     // culling, sorting and issuing the draws
  double cpuFrameMs = 0.0;      // both
  double gpuMs = -1.0;          // GPU time of a recent frame; -1 where not timed
};

class Graphics {
public:
  // False when OpenGL was asked for explicitly and could not be had; the
  // null renderer is in place then too. With Auto it is true either way.
  // FrameLoop::ResetForTests drops the frame hooks: start again after one.
  static bool Initialize(const GraphicsSettings& settings = {});
  // Starts with a device of the caller's (tests record what is drawn) and
  // no window.
  static void InitializeWithDevice(std::unique_ptr<RenderDevice> device, bool installFrameHooks = true);
  static void Shutdown();
  static bool isInitialized();

  // Null before Initialize.
  static RendererBackend backend();
  static bool isNullRenderer() { return backend() == RendererBackend::Null; }
  // Always usable: before Initialize (and after Shutdown) the null device.
  static RenderDevice& device();
  // The window; null under the null renderer.
  static Window* window();
  static std::string deviceDescription();

  // The main view renders at this fraction of the window's size (0.25..2)
  // and is scaled to the window when shown.
  static void SetRenderScale(float scale);
  static float renderScale();
  // The size of the window's scene target in pixels.
  static int sceneTargetWidth();
  static int sceneTargetHeight();

  // Draws every camera and shows the window (the Render hook).
  static void RenderFrame();
  // Draws one base camera and its stack now (Camera::Render).
  static void RenderCamera(Camera& camera);
  static const FrameStats& lastFrameStats();
  // The frame's statistics so far (a frame in progress, or on-demand renders).
  static const FrameStats& currentFrameStats();
  // Raised each frame after the cameras, before the window is shown.
  static Event<>& afterCameras();
  // Raised before each camera draws, base and overlay alike.
  static Event<Camera*>& beginCameraRendering();

  // For tests: Shutdown, render scale 1, statistics cleared.
  static void ResetForTests();
};

}  // namespace Engine
