/*
 * Answers which graphics of one canvas lie under a screen point, and keeps one shared list of the
 * raycasters that are enabled. OnEnable and OnDisable maintain that list, and allRaycasters()
 * exposes it to whoever runs the hit tests. Raycast resolves its canvas and camera on the spot,
 * walks the root canvas's last draw list, filters it from cheap checks to costlier ones, and
 * appends a filled-in hit for each graphic that remains.
 */
#include "engine/ui/core/GraphicRaycaster.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/Graphic.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/core/RectTransformUtility.h"

namespace Engine::UI {

namespace {

// A function-local static is built on first use, so a raycaster enabled during static start-up
// still finds the list ready. The pointers do not own their objects.
std::vector<GraphicRaycaster*>& Registry() {
  static std::vector<GraphicRaycaster*> raycasters;
  return raycasters;
}

}  // namespace

Canvas* GraphicRaycaster::canvas() const {
  const SceneObject* o = sceneObject();
  return o != nullptr ? o->GetComponentInParent<Canvas>() : nullptr;
}

Camera* GraphicRaycaster::eventCamera() const {
  const Canvas* c = canvas();
  return c != nullptr ? c->eventCamera() : nullptr;
}

// INT_MIN ranks the other render modes, and a raycaster without a canvas, below overlay canvases.
int GraphicRaycaster::sortOrderPriority() const {
  const Canvas* c = canvas();
  if (c != nullptr && c->renderMode() == RenderMode::ScreenSpaceOverlay) return c->sortingOrder();
  return INT_MIN;
}

int GraphicRaycaster::renderOrderPriority() const {
  const Canvas* c = canvas();
  if (c != nullptr && c->renderMode() == RenderMode::ScreenSpaceOverlay) return c->rootCanvas()->renderOrder();
  return INT_MIN;
}

void GraphicRaycaster::Raycast(const Vector2& screenPoint, std::vector<GraphicRaycastHit>& results) const {
  if (!isActiveAndEnabled()) return;
  Canvas* own = canvas();
  if (own == nullptr || !own->isActiveAndEnabled()) return;
  const Camera* camera = eventCamera();
  if (camera != nullptr && !camera->pixelRect().Contains(screenPoint)) return;
  const Ray ray = RectTransformUtility::ScreenPointToRay(camera, screenPoint);
  const Vector3 viewForward =
      camera != nullptr ? camera->transform()->rotation() * Vector3(0.0f, 0.0f, 1.0f) : Vector3(0.0f, 0.0f, 1.0f);

  // The caller may pass a list that already holds hits of other raycasters; remembering its size
  // lets the sort below leave those in place.
  const std::size_t first = results.size();
  // The graphics of this canvas (nested canvases answer for their own), as
  // the last frame drew them.
  for (Graphic* g : own->rootCanvas()->drawList().graphics) {
    // IsAlive has to come first: the draw list holds plain pointers from the last frame, and the
    // calls after it go through the pointer.
    if (!Graphic::IsAlive(g) || g->IsDestroyed() || g->depth() < 0 || !g->raycastTarget()) continue;
    if (g->canvasRenderer()->cull() || g->canvas() != own) continue;
    const RectTransform* rt = g->rectTransform();
    if (rt == nullptr) continue;
    if (!RectTransformUtility::RectangleContainsScreenPoint(rt, screenPoint, camera, g->raycastPadding())) continue;
    const Vector3 normal = rt->rotation() * Vector3(0.0f, 0.0f, 1.0f);
    // An unrotated graphic seen along +z gives 1 and stays; turned half a turn about y it gives -1
    // and is skipped, as is one seen exactly edge-on (0).
    if (m_IgnoreReversedGraphics && glm::dot(viewForward, normal) <= 0.0f) continue;
    if (!g->Raycast(screenPoint, camera)) continue;
    GraphicRaycastHit hit;
    hit.graphic = g;
    hit.raycaster = this;
    hit.eventCamera = camera;
    hit.depth = g->depth();
    const Canvas* gc = g->canvas();
    hit.sortingOrder = gc != nullptr ? gc->sortingOrder() : own->sortingOrder();
    hit.renderOrder = gc != nullptr && gc->renderOrder() >= 0 ? gc->renderOrder() : own->rootCanvas()->renderOrder();
    hit.screenPosition = screenPoint;
    hit.worldNormal = -normal;
    const float denom = glm::dot(ray.direction, normal);
    if (camera != nullptr && std::abs(denom) > 1e-6f) {
      // Ray against the graphic's plane: from z = -10 looking along +z at a plane at z = 0, this
      // is 10 / 1 = 10. A negative result lies behind the ray's origin and is dropped. The
      // threshold on denom keeps a ray parallel to the plane from dividing by nearly zero.
      hit.distance = glm::dot(rt->position() - ray.origin, normal) / denom;
      if (hit.distance < 0.0f) continue;
      hit.worldPosition = ray.GetPoint(hit.distance);
    } else {
      hit.distance = 0.0f;
      hit.worldPosition = Vector3(screenPoint, rt->position().z);
    }
    results.push_back(hit);
  }
  // Stable, so graphics of equal depth keep their draw list order.
  std::stable_sort(results.begin() + static_cast<std::ptrdiff_t>(first), results.end(),
                   [](const GraphicRaycastHit& a, const GraphicRaycastHit& b) { return a.depth > b.depth; });
}

const std::vector<GraphicRaycaster*>& GraphicRaycaster::allRaycasters() { return Registry(); }

void GraphicRaycaster::OnEnable() {
  auto& r = Registry();
  // The search keeps a raycaster from being listed twice, which would report its hits twice.
  if (std::find(r.begin(), r.end(), this) == r.end()) r.push_back(this);
}

void GraphicRaycaster::OnDisable() { std::erase(Registry(), this); }

}  // namespace Engine::UI
