/*
 * Holds the process-wide renderer state and turns the scene's cameras into device calls.
 * Initialize or InitializeWithDevice puts a device in place, and both end in FinishInitialize,
 * which sizes the window target and can hook RenderFrame into the frame loop. RenderFrame and
 * RenderCamera both go through RenderBaseCamera, which sets target, viewport and clears, then
 * calls DrawCameraContents for the base camera and each overlay to cull, sort and draw. One
 * GraphicsState carries the device, target size, statistics and events between these steps, so a
 * device swap goes through Shutdown first.
 */
#include "engine/render/Graphics.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/core/Log.h"
#include "engine/platform/PlatformEvents.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/GlRenderDevice.h"
#include "engine/render/null/NullRenderDevice.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Engine {

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The device is built on the window, so Shutdown resets the device first. A sceneWidth of 0 means
// that the window target has not been configured yet. renderDepth is above 0 while a camera is
// being drawn, and RenderCamera uses it to refuse nested renders.
struct GraphicsState {
  bool initialized = false;
  RendererBackend backend = RendererBackend::Null;
  std::unique_ptr<Window> window;
  std::unique_ptr<RenderDevice> device;
  NullRenderDevice fallback;
  float renderScale = 1.0f;
  int sceneWidth = 0;
  int sceneHeight = 0;
  std::vector<int> hooks;
  FrameStats current;
  FrameStats last;
  std::int64_t frame = 0;
  Clock::time_point frameStart = Clock::now();
  bool frameStarted = false;
  Event<> afterCameras;
  Event<Camera*> beginCamera;
  int renderDepth = 0;
};

// Never destroyed: a program that exits without Shutdown (Xlib's handler
// calls exit when the X server goes away) must not touch its window or GL
// from the exit handlers, where SDL would wait forever on the lost display.
GraphicsState& G() {
  static GraphicsState* state = new GraphicsState;
  return *state;
}

// --- culling ---------------------------------------------------------------

struct Frustum {
  // Each plane is (normal, offset) with the inside on the positive side. They are not normalized,
  // which is fine because Intersects looks only at the sign of a sum in which every term scales
  // alike.
  Vector4 planes[6];

  explicit Frustum(const Matrix4x4& m) {
    // Rows of the view-projection matrix (glm is column-major).
    auto row = [&](int r) { return Vector4(m[0][r], m[1][r], m[2][r], m[3][r]); };
    const Vector4 r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
    // A clip-space point is inside when -w <= x <= w, and likewise for y and z. So r3 + r0 tests x
    // >= -w, r3 - r0 tests x <= w, and the next two pairs do the same for y and z.
    planes[0] = r3 + r0;
    planes[1] = r3 - r0;
    planes[2] = r3 + r1;
    planes[3] = r3 - r1;
    planes[4] = r3 + r2;
    planes[5] = r3 - r2;
  }

  // Conservative test: a box is rejected only when it lies wholly behind one plane, so a box
  // outside near a frustum corner may still pass and merely costs a draw.
  bool Intersects(const Bounds& b) const {
    for (const Vector4& p : planes) {
      const Vector3 n(p);
      // The box's reach along the plane normal. With n = (0, 0, -1) and extents (1, 2, 3) r is 3,
      // so the box is dropped once its centre is more than 3 units behind the plane.
      const float r = std::fabs(n.x) * b.extents.x + std::fabs(n.y) * b.extents.y + std::fabs(n.z) * b.extents.z;
      if (glm::dot(n, b.center) + p.w + r < 0.0f) return false;
    }
    return true;
  }
};

// One submesh waiting to be drawn. The pointers are borrowed from the renderer and its assets and
// are used only within the DrawCameraContents call that filled the list; the model matrix is a
// copy.
struct DrawItem {
  Renderer* renderer;
  const Mesh* mesh;
  const Material* material;
  const MaterialPropertyBlock* properties;
  Matrix4x4 model;
  int submesh;
  int queue;
  int sortingOrder;
  float distance;
  std::uint64_t sequence;
  const std::vector<Matrix4x4>* joints;
};

// Picks the one directional light that shades the frame: the active one whose brightest channel
// times intensity is highest. Colour (1, 0.5, 0) at intensity 2 has strength 2. Without one, only
// the ambient colour is filled in and hasDirectional is not set here.
SceneLighting CollectLighting() {
  SceneLighting lighting;
  lighting.ambient = RenderSettings::ambientLight();
  float best = -1.0f;
  for (Light* light : Light::all()) {
    if (!light->isActiveAndEnabled() || light->type() != LightType::Directional) continue;
    const Color c = light->color() * light->intensity();
    const float strength = std::max({c.r, c.g, c.b});
    // Equal strength keeps the light found earlier in Light::all(). As best starts at -1, even a
    // black light of strength 0 can be chosen.
    if (strength <= best) continue;
    best = strength;
    lighting.hasDirectional = true;
    lighting.color = c;
    lighting.direction = light->transform()->forward();
  }
  return lighting;
}

// Recomputes the scene target from the current screen size and render scale, then passes both
// sizes to the device. A 1280x720 screen at scale 0.5 gives a 640x360 scene target. The lower
// bound of 1 keeps a zero-sized screen from producing an empty target or a later division by zero.
void ApplyWindowTarget() {
  GraphicsState& g = G();
  const int w = std::max(1, Screen::width()), h = std::max(1, Screen::height());
  g.sceneWidth = std::max(1, static_cast<int>(std::lround(w * g.renderScale)));
  g.sceneHeight = std::max(1, static_cast<int>(std::lround(h * g.renderScale)));
  Graphics::device().ConfigureWindowTarget(g.sceneWidth, g.sceneHeight, w, h, QualitySettings::antiAliasing());
}

// Camera pixels (screen or texture) to the pixels of what is drawn into.
PixelRect DeviceViewport(const Camera& camera, bool windowTarget) {
  const Rect pr = camera.pixelRect();
  float sx = 1.0f, sy = 1.0f;
  if (windowTarget) {
    sx = static_cast<float>(G().sceneWidth) / static_cast<float>(std::max(1, Screen::width()));
    sy = static_cast<float>(G().sceneHeight) / static_cast<float>(std::max(1, Screen::height()));
  }
  // The edges are rounded, not the width, so two cameras sharing an edge meet without a gap or
  // overlap. With an 800 pixel screen and a 400 pixel scene target, a camera covering 400..800
  // gets x0 = 200, x1 = 400 and width 200.
  const int x0 = static_cast<int>(std::lround(pr.xMin() * sx)), y0 = static_cast<int>(std::lround(pr.yMin() * sy));
  const int x1 = static_cast<int>(std::lround(pr.xMax() * sx)), y1 = static_cast<int>(std::lround(pr.yMax() * sy));
  return PixelRect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// Draws one camera into the target and viewport that RenderBaseCamera has already set. The aspect
// is passed in because an overlay takes the shape of its base camera's viewport.
void DrawCameraContents(Camera& camera, float aspect, const SceneLighting& lighting) {
  GraphicsState& g = G();
  RenderDevice& device = Graphics::device();
  // Raised before the matrices are read, so a handler can still move or adjust the camera for this
  // draw. The lighting was collected earlier and does not follow changes made here.
  g.beginCamera.Invoke(&camera);
  ViewState view;
  view.view = camera.worldToCameraMatrix();
  view.projection = camera.ProjectionMatrixForAspect(aspect);
  view.position = camera.transform()->position();
  device.SetView(view, lighting);

  const Frustum frustum(view.projection * view.view);
  const LayerMask mask = camera.cullingMask();
  const Vector3 camPos = view.position;
  const Vector3 camForward = camera.transform()->forward();

  // Kept between calls to reuse its capacity. Because it is shared by every call on the thread, a
  // nested camera render would overwrite the list; the renderDepth check in RenderCamera prevents
  // that.
  static thread_local std::vector<DrawItem> items;
  items.clear();
  int culled = 0;
  for (Renderer* r : Renderer::all()) {
    if (!r->isActiveAndEnabled()) continue;
    // Only renderers rejected by the mask or the frustum count as culled; disabled ones and those
    // without vertices are skipped uncounted.
    if (!mask.Contains(r->layer())) {
      ++culled;
      continue;
    }
    const Mesh* mesh = r->drawMesh();
    if (mesh == nullptr || mesh->vertexCount() == 0) continue;
    const Matrix4x4 model = r->drawMatrix();
    const std::vector<Matrix4x4>* joints = r->drawJointMatrices();
    // Joints can carry vertices away from the mesh's own bounds, so a jointed renderer is tested
    // with the bounds it reports itself.
    const Bounds world = joints ? r->bounds() : mesh->bounds().Transformed(model);
    if (!frustum.Intersects(world)) {
      ++culled;
      continue;
    }
    const auto& materials = r->sharedMaterials();
    // A submesh without a matching material slot is not drawn, and surplus materials are ignored.
    const int submeshes = std::min(mesh->subMeshCount(), static_cast<int>(materials.size()));
    // Depth along the view direction to the centre of the bounds, not straight-line distance. All
    // submeshes of a renderer share it.
    const float distance = glm::dot(world.center - camPos, camForward);
    const MaterialPropertyBlock* props = r->drawProperties();
    for (int s = 0; s < submeshes; ++s) {
      const Material* material = materials[static_cast<std::size_t>(s)].get();
      if (material == nullptr || mesh->GetTriangles(s).empty()) continue;
      items.push_back(DrawItem{r, mesh, material, props, model, s, material->renderQueue(), r->sortingOrder(), distance,
                               r->creationSequence(), joints});
    }
  }
  // Opaque items come first. Among them the queue outranks the sorting order and nearer items go
  // first, so that depth testing can reject hidden pixels. For the rest, sorting order outranks
  // queue and farther items go first, as blending needs: order 0 in queue 3100 is drawn before
  // order 1 in queue 3000. Sequence and submesh settle ties, which keeps the order the same from
  // frame to frame.
  std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
    const bool ta = a.queue > RenderQueue::GeometryLast, tb = b.queue > RenderQueue::GeometryLast;
    if (ta != tb) return !ta;
    if (!ta) {
      if (a.queue != b.queue) return a.queue < b.queue;
      if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
      if (a.distance != b.distance) return a.distance < b.distance;
    } else {
      if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
      if (a.queue != b.queue) return a.queue < b.queue;
      if (a.distance != b.distance) return a.distance > b.distance;
    }
    if (a.sequence != b.sequence) return a.sequence < b.sequence;
    return a.submesh < b.submesh;
  });

  int draws = 0;
  Renderer* lastRenderer = nullptr;
  int renderers = 0;
  for (const DrawItem& item : items) {
    DrawCommand cmd;
    cmd.mesh = item.mesh;
    cmd.submesh = item.submesh;
    cmd.material = item.material;
    cmd.properties = item.properties;
    cmd.model = item.model;
    cmd.joints = item.joints;
    device.Draw(cmd);
    ++draws;
    g.current.triangles += static_cast<std::int64_t>(item.mesh->GetTriangles(item.submesh).size() / 3);
    if (item.renderer != lastRenderer) {
      item.renderer->MarkVisible(g.frame);
      lastRenderer = item.renderer;
      ++renderers;
    }
  }
  g.current.drawCalls += draws;
  g.current.renderersCulled += culled;
  ++g.current.camerasRendered;
  camera.RecordRender(draws, renderers);
}

// Draws a base camera and then its overlays into one target. The order matters: target, viewport,
// end of multisampling, clear, draw. The lighting is collected once by the caller and shared by
// the whole stack.
void RenderBaseCamera(Camera& camera, const SceneLighting& lighting) {
  GraphicsState& g = G();
  RenderDevice& device = Graphics::device();
  ++g.renderDepth;
  RenderTexture* target = camera.targetTexture().get();
  if (target != nullptr && !target->IsCreated()) target->Create();
  if (target == nullptr && g.sceneWidth == 0) ApplyWindowTarget();
  device.SetRenderTarget(target);
  const PixelRect viewport = DeviceViewport(camera, target == nullptr);
  device.SetViewport(viewport);
  if (target == nullptr && !camera.allowMSAA()) {
    const CameraClearFlags clear = camera.clearFlags();
    // Colour has to survive the switch to single sampling only if the clear below will not replace
    // it, and depth only if nothing is cleared.
    const bool keepColor = clear == CameraClearFlags::Depth || clear == CameraClearFlags::Nothing;
    device.EndMultisampling(keepColor, clear == CameraClearFlags::Nothing);
  }
  switch (camera.clearFlags()) {
    case CameraClearFlags::Skybox:
    case CameraClearFlags::SolidColor: device.Clear(true, true, camera.backgroundColor()); break;
    case CameraClearFlags::Depth: device.Clear(false, true, camera.backgroundColor()); break;
    case CameraClearFlags::Nothing: break;
  }
  // Shape of the viewport in whole device pixels, used for the overlays; the base camera uses its
  // own aspect(), which may have been set by hand. A viewport of zero height falls back to that
  // value instead of dividing by zero.
  const float aspect = viewport.height > 0 ? static_cast<float>(viewport.width) / static_cast<float>(viewport.height)
                                           : camera.aspect();
  DrawCameraContents(camera, camera.aspect(), lighting);
  for (Camera* overlay : camera.cameraStack().cameras()) {
    if (overlay == nullptr || !overlay->isActiveAndEnabled()) continue;
    if (overlay->renderType() != CameraRenderType::Overlay) continue;
    // Colour is kept because the overlay draws on top of it; depth is kept only if this overlay
    // will not clear it.
    if (target == nullptr && !overlay->allowMSAA()) device.EndMultisampling(true, !overlay->clearDepth());
    if (overlay->clearDepth()) device.Clear(false, true, Color::clear());
    DrawCameraContents(*overlay, aspect, lighting);
  }
  if (target != nullptr) target->MarkRendered();
  --g.renderDepth;
}

void OnBeginFrame() {
  G().frameStart = Clock::now();
  G().frameStarted = true;
}

// Common end of both start-up paths; g.device must already be set, and g.window may be null. The
// hook ids are stored so that Shutdown can remove them.
void FinishInitialize(bool installFrameHooks) {
  GraphicsState& g = G();
  g.initialized = true;
  Screen::AttachWindow(g.window.get());
  if (g.window) PlatformEvents::SetMainWindowId(g.window->id());
  QualitySettings::Apply();
  ApplyWindowTarget();
  if (installFrameHooks) {
    PlatformEvents::Install();
    g.hooks.push_back(FrameLoop::AddHook(FrameHook::BeginFrame, OnBeginFrame, -2000));
    g.hooks.push_back(FrameLoop::AddHook(FrameHook::Render, [] { Graphics::RenderFrame(); }, 1000));
    g.hooks.push_back(FrameLoop::AddHook(FrameHook::EndFrame, [] { RenderTexture::ReleaseUnusedTemporaries(); }));
  }
}

}  // namespace

bool Graphics::Initialize(const GraphicsSettings& settings) {
  GraphicsState& g = G();
  if (g.initialized) Shutdown();
  RendererBackend wanted = settings.backend;
  // The value "null" overrides any setting. "gl" or "opengl" only turns Auto into an explicit
  // request, so a failure then logs an error and returns false, while a setting of Null stays as
  // it is. Other values are ignored.
  if (const char* env = std::getenv("VESKO_RENDERER")) {
    const std::string e(env);
    if (e == "null") {
      wanted = RendererBackend::Null;
    } else if (e == "gl" || e == "opengl") {
      if (wanted == RendererBackend::Auto) wanted = RendererBackend::OpenGL;
    }
  }
  bool ok = true;
  // A negative value leaves the quality setting alone. It is set before FinishInitialize, where
  // ApplyWindowTarget reads it.
  if (settings.window.antiAliasing >= 0) QualitySettings::SetAntiAliasing(settings.window.antiAliasing);
  if (wanted != RendererBackend::Null) {
    std::string error;
    std::unique_ptr<Window> window = Window::Create(settings.window, &error);
    std::unique_ptr<RenderDevice> device;
    // The device refers to the window object, whose address stays the same when the unique_ptr is
    // moved into the state. If device creation fails, the local window is destroyed at the end of
    // this block.
    if (window) device = GlRenderDevice::Create(*window, &error);
    if (device) {
      g.window = std::move(window);
      g.device = std::move(device);
      g.backend = RendererBackend::OpenGL;
      Log::Info("Renderer: OpenGL on " + Window::videoDriver() + ", " + g.device->description());
    } else {
      ok = wanted == RendererBackend::Auto;
      const std::string line = "Renderer: no OpenGL (" + error + "); using the null renderer";
      if (ok) {
        Log::Info(line);
      } else {
        Log::Error(line);
      }
    }
  }
  // Reached with no device when Null was wanted or OpenGL failed. The failure has already been
  // logged, so only the requested case logs here.
  if (!g.device) {
    g.device = std::make_unique<NullRenderDevice>();
    g.backend = RendererBackend::Null;
    if (wanted == RendererBackend::Null) Log::Info("Renderer: null");
  }
  FinishInitialize(settings.installFrameHooks);
  return ok;
}

// A null device is replaced by a null renderer. The backend is read before the move empties the
// pointer.
void Graphics::InitializeWithDevice(std::unique_ptr<RenderDevice> device, bool installFrameHooks) {
  GraphicsState& g = G();
  if (g.initialized) Shutdown();
  if (!device) device = std::make_unique<NullRenderDevice>();
  g.backend = device->backend();
  g.device = std::move(device);
  FinishInitialize(installFrameHooks);
}

// Can be called repeatedly: hooks are removed in any case, and the rest is skipped when not
// initialized. Screen and PlatformEvents let go of the window before it is destroyed.
void Graphics::Shutdown() {
  GraphicsState& g = G();
  for (int id : g.hooks) FrameLoop::RemoveHook(id);
  g.hooks.clear();
  if (!g.initialized) return;
  PlatformEvents::Uninstall();
  // Pooled textures hold GPU objects of this device.
  RenderTexture::ResetTemporariesForTests();
  Screen::AttachWindow(nullptr);
  PlatformEvents::SetMainWindowId(0);
  g.device.reset();
  g.window.reset();
  g.backend = RendererBackend::Null;
  g.initialized = false;
  g.sceneWidth = g.sceneHeight = 0;
}

bool Graphics::isInitialized() { return G().initialized; }
RendererBackend Graphics::backend() { return G().backend; }

RenderDevice& Graphics::device() {
  GraphicsState& g = G();
  return g.device ? *g.device : static_cast<RenderDevice&>(g.fallback);
}

Window* Graphics::window() { return G().window.get(); }
std::string Graphics::deviceDescription() { return device().description(); }

void Graphics::SetRenderScale(float scale) {
  // std::clamp would let a NaN through, so non-finite values are ignored and the old scale stays.
  // Finite ones are limited: 3 becomes 2 and 0.1 becomes 0.25.
  if (!std::isfinite(scale)) return;
  G().renderScale = std::clamp(scale, 0.25f, 2.0f);
  ApplyWindowTarget();
}

float Graphics::renderScale() { return G().renderScale; }

int Graphics::sceneTargetWidth() {
  if (G().sceneWidth == 0) ApplyWindowTarget();
  return G().sceneWidth;
}

int Graphics::sceneTargetHeight() {
  if (G().sceneHeight == 0) ApplyWindowTarget();
  return G().sceneHeight;
}

// Draws one whole frame. The frame number is raised first because Renderer::SetRenderFrame and
// MarkVisible both work with it, and the window target is configured again each time so that a
// resized screen takes effect.
void Graphics::RenderFrame() {
  GraphicsState& g = G();
  const Clock::time_point renderStart = Clock::now();
  ++g.frame;
  // Also drops what on-demand renders have added since the previous frame.
  g.current = FrameStats{};
  g.current.frame = g.frame;
  Renderer::SetRenderFrame(g.frame);
  RenderDevice& device = Graphics::device();
  ApplyWindowTarget();
  device.BeginFrame();

  std::vector<Camera*> cameras;
  for (Camera* c : Camera::allCameras())
    if (c->renderType() == CameraRenderType::Base) cameras.push_back(c);
  // The sort has to be stable: allCameras() returns creation order, which decides between equal
  // depths.
  std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
  const SceneLighting lighting = CollectLighting();
  for (Camera* c : cameras) RenderBaseCamera(*c, lighting);

  // The last camera may have left a texture target or a partial viewport behind, so afterCameras
  // handlers start from the full window target.
  device.SetRenderTarget(nullptr);
  device.SetViewport(PixelRect{0, 0, g.sceneWidth, g.sceneHeight});
  g.afterCameras.Invoke();
  // Taken before EndFrame, so time spent presenting is not counted as render time.
  const Clock::time_point renderEnd = Clock::now();
  device.EndFrame(true);

  g.current.cpuRenderMs = Ms(renderEnd - renderStart);
  // Without a BeginFrame since the last render there is no start time to measure from, and the
  // update time is 0. If the frame began at 0 ms, rendering at 4 and ended at 7, update is 4,
  // render 3 and frame 7.
  g.current.cpuUpdateMs = g.frameStarted ? Ms(renderStart - g.frameStart) : 0.0;
  g.current.cpuFrameMs = g.current.cpuUpdateMs + g.current.cpuRenderMs;
  g.current.gpuMs = device.lastGpuFrameMs();
  g.frameStarted = false;
  g.last = g.current;
}

void Graphics::RenderCamera(Camera& camera) {
  GraphicsState& g = G();
  // Happens when a beginCameraRendering handler asks for a render. It is refused because the draw
  // list and the device's target and view belong to the outer camera.
  if (g.renderDepth > 0) {
    Log::Error("Camera '" + camera.name() + "' cannot render while another camera renders");
    return;
  }
  // Only the object's active state is checked, so a disabled camera component on an active object
  // can still be rendered on demand.
  if (!camera.sceneObject() || !camera.sceneObject()->activeInHierarchy()) {
    Log::Warning("Camera '" + camera.name() + "' is not active and was not rendered");
    return;
  }
  RenderBaseCamera(camera, CollectLighting());
}

const FrameStats& Graphics::lastFrameStats() { return G().last; }
const FrameStats& Graphics::currentFrameStats() { return G().current; }
Event<>& Graphics::afterCameras() { return G().afterCameras; }
Event<Camera*>& Graphics::beginCameraRendering() { return G().beginCamera; }

// Event handlers are removed as well, and the fallback device is replaced with a fresh one.
void Graphics::ResetForTests() {
  Shutdown();
  GraphicsState& g = G();
  g.renderScale = 1.0f;
  g.current = FrameStats{};
  g.last = FrameStats{};
  g.frameStarted = false;
  g.afterCameras.RemoveAll();
  g.beginCamera.RemoveAll();
  g.fallback = NullRenderDevice();
}

}  // namespace Engine
