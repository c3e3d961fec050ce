/*
 * Keeps the process-wide list of enabled raycasters that EventSystem::RaycastAll queries, and
 * implements the small helpers of RaycastResult. Raycasters join the list on enable and leave it
 * on disable or destroy. The list holds Refs, so an entry whose object is gone reads as null and
 * is skipped or swept out.
 */
#include "engine/ui/events/BaseRaycaster.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/events/RaycastModule.h"

namespace Engine::UI {

namespace {
std::vector<Ref<BaseRaycaster>>& Registered() {
  static std::vector<Ref<BaseRaycaster>> list;
  return list;
}

void Unregister(BaseRaycaster* raycaster) {
  auto& list = Registered();
  std::erase_if(list, [&](const Ref<BaseRaycaster>& r) { return r.get() == nullptr || r.get() == raycaster; });
}
}  // namespace

// The climb does not stop at the first match: each raycaster found higher up replaces the last,
// and with none above, this one is its own root.
BaseRaycaster* BaseRaycaster::rootRaycaster() const {
  BaseRaycaster* root = const_cast<BaseRaycaster*>(this);
  SceneObject* owner = sceneObject();
  if (owner == nullptr) return root;
  for (SceneObject* o = owner->parent(); o != nullptr; o = o->parent()) {
    if (BaseRaycaster* r = o->GetComponent<BaseRaycaster>()) root = r;
  }
  return root;
}

// Returns a separate vector, so the list may change while a caller loops over the result.
std::vector<BaseRaycaster*> BaseRaycaster::GetRaycasters() {
  std::vector<BaseRaycaster*> result;
  for (const Ref<BaseRaycaster>& r : Registered()) {
    BaseRaycaster* raycaster = r.get();
    if (raycaster != nullptr && raycaster->isActiveAndEnabled()) result.push_back(raycaster);
  }
  return result;
}

void BaseRaycaster::OnEnable() {
  // Removing first prevents a duplicate and moves a re-enabled raycaster to the end, which keeps
  // the list in enabling order.
  Unregister(this);
  Registered().push_back(Ref<BaseRaycaster>(this));
}

void BaseRaycaster::OnDisable() { Unregister(this); }
void BaseRaycaster::OnDestroy() { Unregister(this); }

bool RaycastResult::isValid() const { return module.get() != nullptr && gameObject.get() != nullptr; }

Camera* RaycastResult::eventCamera() const { return RaycastModule::EventCamera(module.get()); }

void RaycastResult::Clear() { *this = RaycastResult{}; }

std::string RaycastResult::ToString() const {
  if (!isValid()) return "";
  SceneObject* o = gameObject.get();
  return "Name: " + o->name() + "\nmodule: " + std::string(module.get()->className()) +
         "\ndistance: " + std::to_string(distance) + "\ndepth: " + std::to_string(depth) +
         "\nsortingOrder: " + std::to_string(sortingOrder);
}

}  // namespace Engine::UI
