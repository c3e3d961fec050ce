/*
 * Holds a canvas's settings, works out which canvas is its root or parent, and hands finished
 * meshes to the renderer. Enabling a canvas puts it in a shared registry and installs
 * CanvasDrawer; when the last one leaves, the drawer's frame hook goes too. CanvasDrawer walks
 * that registry before rendering and fills m_DrawList, which drawMesh and bounds then read. Parent
 * and root are looked up afresh on each call, so nested canvases follow their root without storing
 * copies of its values.
 */
#include "engine/ui/core/Canvas.h"

#include <algorithm>

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/CanvasDrawer.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/core/UIBehaviour.h"
#include "engine/ui/core/UIComponentKinds.h"

namespace Engine::UI {

namespace {

// A function-local static is built on first use, so no other static's construction order matters.
// Canvases sit in it as plain pointers, which is why both OnDisable and the destructor take them
// out.
std::vector<Canvas*>& Registry() {
  static std::vector<Canvas*> canvases;
  return canvases;
}

Event<>& WillRender() {
  static Event<> event;
  return event;
}

Canvas* EnabledCanvasOn(const SceneObject* object) {
  for (Component* c : object->components()) {
    auto* canvas = UIComponentAs<Canvas>(c);
    if (canvas != nullptr && !canvas->IsDestroyed() && canvas->enabled()) return canvas;
  }
  return nullptr;
}

}  // namespace

Canvas::Canvas() = default;

// The registry index, render order and draw list are left at their defaults. A copy with index -1
// counts as unregistered, so its own OnEnable adds it to the registry.
Canvas::Canvas(const Canvas& other)
    : Cloneable<Canvas, Renderer>(other),
      m_RenderMode(other.m_RenderMode),
      m_WorldCamera(other.m_WorldCamera),
      m_PlaneDistance(other.m_PlaneDistance),
      m_OverrideSorting(other.m_OverrideSorting),
      m_SortingOrder(other.m_SortingOrder),
      m_ScaleFactor(other.m_ScaleFactor),
      m_ReferencePixelsPerUnit(other.m_ReferencePixelsPerUnit),
      m_PixelPerfect(other.m_PixelPerfect) {}

// Covers a canvas destroyed while still registered; after OnDisable the index is -1 and nothing is
// left to do.
Canvas::~Canvas() {
  if (m_RegistryIndex >= 0) {
    std::erase(Registry(), this);
    if (Registry().empty()) CanvasDrawer::Uninstall();
  }
}

// ---------------------------------------------------------------------------
// [SECTION] Settings

RenderMode Canvas::renderMode() const {
  const Canvas* root = rootCanvas();
  return root != nullptr ? root->m_RenderMode : m_RenderMode;
}

void Canvas::SetRenderMode(RenderMode mode) {
  if (m_RenderMode == mode) return;
  m_RenderMode = mode;
  HierarchyChanged();
}

Camera* Canvas::worldCamera() const { return m_WorldCamera.get(); }

void Canvas::SetWorldCamera(Camera* camera) {
  if (m_WorldCamera.get() == camera) return;
  m_WorldCamera = camera;
  HierarchyChanged();
}

void Canvas::SetPlaneDistance(float distance) { m_PlaneDistance = distance; }

void Canvas::SetOverrideSorting(bool value) {
  if (m_OverrideSorting == value) return;
  m_OverrideSorting = value;
  HierarchyChanged();
}

// The search climbs until a canvas overrides or has no parent. Under a root of order 5, a nested
// canvas with its own order 9 reports 5, or 9 once it overrides.
int Canvas::sortingOrder() const {
  if (m_OverrideSorting) return m_SortingOrder;
  if (const Canvas* parent = parentCanvas()) return parent->sortingOrder();
  return m_SortingOrder;
}

void Canvas::SetSortingOrder(int order) {
  m_SortingOrder = order;
  Renderer::SetSortingOrder(order);
}

// The search starts at the parent object, so a canvas never finds itself. Disabled canvases are
// passed over.
Canvas* Canvas::parentCanvas() const {
  const SceneObject* o = sceneObject();
  if (o == nullptr) return nullptr;
  for (const SceneObject* p = o->parent(); p != nullptr; p = p->parent()) {
    if (Canvas* c = EnabledCanvasOn(p)) return c;
  }
  return nullptr;
}

bool Canvas::isRootCanvas() const { return parentCanvas() == nullptr; }

// Never null: without a parent canvas it is this one.
Canvas* Canvas::rootCanvas() const {
  const Canvas* root = this;
  for (const Canvas* p = parentCanvas(); p != nullptr; p = p->parentCanvas()) root = p;
  return const_cast<Canvas*>(root);
}

float Canvas::scaleFactor() const {
  const Canvas* root = rootCanvas();
  return root->m_ScaleFactor;
}

// The comparison is negated so that NaN is replaced as well. The value must stay above zero
// because PlaceRoot divides the pixel area by it.
void Canvas::SetScaleFactor(float factor) {
  // A zero or negative scale would fold every canvas to a point.
  if (!(factor > 0.0f)) factor = 1e-4f;
  m_ScaleFactor = factor;
}

float Canvas::referencePixelsPerUnit() const { return rootCanvas()->m_ReferencePixelsPerUnit; }

void Canvas::SetReferencePixelsPerUnit(float value) {
  if (!(value > 0.0f)) value = 100.0f;
  if (m_ReferencePixelsPerUnit == value) return;
  m_ReferencePixelsPerUnit = value;
  // Images size their borders by it.
  HierarchyChanged();
}

bool Canvas::pixelPerfect() const { return rootCanvas()->m_PixelPerfect; }

Rect Canvas::pixelRect() const {
  const Canvas* root = rootCanvas();
  // A camera canvas whose camera is not set falls through to the full screen, matching its
  // treatment as an overlay.
  if (root->m_RenderMode != RenderMode::ScreenSpaceOverlay) {
    if (const Camera* cam = root->worldCamera()) return cam->pixelRect();
  }
  return Rect(0.0f, 0.0f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
}

Camera* Canvas::eventCamera() const {
  const Canvas* root = rootCanvas();
  switch (root->m_RenderMode) {
    case RenderMode::ScreenSpaceOverlay: return nullptr;
    case RenderMode::ScreenSpaceCamera: return root->worldCamera();
    case RenderMode::WorldSpace: {
      Camera* cam = root->worldCamera();
      return cam != nullptr ? cam : Camera::main();
    }
  }
  return nullptr;
}

RectTransform* Canvas::rectTransform() const { return UIRectTransformOf(transform()); }

// ---------------------------------------------------------------------------
// [SECTION] Frame

void Canvas::ForceUpdateCanvases() { CanvasDrawer::UpdateCanvases(); }
Event<>& Canvas::willRenderCanvases() { return WillRender(); }
const std::vector<Canvas*>& Canvas::allCanvases() { return Registry(); }
const UIFrameStats& Canvas::lastFrameStats() { return CanvasDrawer::lastFrameStats(); }

// Nested canvases return null because their graphics are already in the root's mesh. Overlays
// return null too, since CanvasDrawer draws them after the cameras.
const Mesh* Canvas::drawMesh() const {
  if (!m_DrawList.mesh || m_DrawList.batches.empty() || !isRootCanvas()) return nullptr;
  switch (m_RenderMode) {
    case RenderMode::ScreenSpaceOverlay: return nullptr;
    case RenderMode::ScreenSpaceCamera: {
      // Drawn by its own camera only; without one it is an overlay.
      const Camera* cam = worldCamera();
      if (cam == nullptr || cam != CanvasDrawer::currentCamera()) return nullptr;
      return m_DrawList.mesh.get();
    }
    case RenderMode::WorldSpace: return m_DrawList.mesh.get();
  }
  return nullptr;
}

Bounds Canvas::bounds() const {
  if (m_DrawList.mesh && m_DrawList.mesh->vertexCount() > 0) return m_DrawList.mesh->bounds();
  // With nothing built yet, a zero-size box at the canvas's position stands in.
  return Bounds(transform() ? transform()->position() : Vector3(0.0f), Vector3(0.0f));
}

// ---------------------------------------------------------------------------
// [SECTION] Lifecycle

void Canvas::OnEnable() {
  if (SceneObject* o = sceneObject(); o != nullptr && rectTransform() == nullptr) o->AddComponent<RectTransform>();
  Renderer::OnEnable();
  Renderer::SetSortingOrder(m_SortingOrder);
  // The index serves as a registered flag: only its sign is tested. Erasing a canvas shifts the
  // later ones, so it must not be used to look up an entry.
  if (m_RegistryIndex < 0) {
    m_RegistryIndex = static_cast<int>(Registry().size());
    Registry().push_back(this);
  }
  CanvasDrawer::EnsureInstalled();
  HierarchyChanged();
}

void Canvas::OnDisable() {
  Renderer::OnDisable();
  if (m_RegistryIndex >= 0) {
    std::erase(Registry(), this);
    m_RegistryIndex = -1;
    if (Registry().empty()) CanvasDrawer::Uninstall();
  }
  // Dropping the list releases its mesh, which makes DrawOverlays skip this canvas if it is
  // disabled between the update and the draw.
  m_DrawList = CanvasDrawList{};
  m_RenderOrder = -1;
  HierarchyChanged();
}

void Canvas::OnTransformParentChanged() { HierarchyChanged(); }

void Canvas::HierarchyChanged() {
  if (SceneObject* o = sceneObject()) UIBehaviour::NotifyCanvasHierarchyChanged(o, true);
}

}  // namespace Engine::UI
