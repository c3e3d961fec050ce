/*
 * Answers the event system's questions about a raycaster held as a plain Component, by casting it
 * to GraphicRaycaster or BaseRaycaster and forwarding the call. A null or foreign component gives
 * a null camera and a priority of INT_MIN, the lowest int.
 */
#include "engine/ui/events/RaycastModule.h"

#include <climits>

#include "engine/scene/SceneObject.h"
#include "engine/ui/core/GraphicRaycaster.h"
#include "engine/ui/events/BaseRaycaster.h"

namespace Engine::UI::RaycastModule {

Camera* EventCamera(const Component* module) {
  if (auto* g = dynamic_cast<const GraphicRaycaster*>(module)) return g->eventCamera();
  if (auto* b = dynamic_cast<const BaseRaycaster*>(module)) return b->eventCamera();
  return nullptr;
}

int SortOrderPriority(const Component* module) {
  if (auto* g = dynamic_cast<const GraphicRaycaster*>(module)) return g->sortOrderPriority();
  if (auto* b = dynamic_cast<const BaseRaycaster*>(module)) return b->sortOrderPriority();
  return INT_MIN;
}

int RenderOrderPriority(const Component* module) {
  if (auto* g = dynamic_cast<const GraphicRaycaster*>(module)) return g->renderOrderPriority();
  if (auto* b = dynamic_cast<const BaseRaycaster*>(module)) return b->renderOrderPriority();
  return INT_MIN;
}

const Component* Root(const Component* module) {
  if (module == nullptr) return nullptr;
  if (auto* b = dynamic_cast<const BaseRaycaster*>(module)) return b->rootRaycaster();
  const Component* root = module;
  SceneObject* owner = module->sceneObject();
  if (owner == nullptr) return root;
  for (SceneObject* o = owner->parent(); o != nullptr; o = o->parent()) {
    // The climb goes on to the top and the last find wins: for nested raycasters A > B > C,
    // starting at C sets root to B, then to A.
    if (auto* g = o->GetComponent<GraphicRaycaster>()) root = g;
  }
  return root;
}

}  // namespace Engine::UI::RaycastModule
