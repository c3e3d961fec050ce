/*
 * Runs UI input for one frame at a time and holds the selection. Enabled event systems sit in a
 * shared list whose front is the current one, and only that one ticks from Update. A tick updates
 * the modules, picks the active one and lets it process; modules can call RaycastAll to find what
 * lies under a pointer and SetSelectedGameObject to move the selection. Both the module list and
 * the selection are held through Refs, so destroyed objects read as null.
 */
#include "engine/ui/events/EventSystem.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/events/BaseInputModule.h"
#include "engine/ui/core/Graphic.h"
#include "engine/ui/core/GraphicRaycaster.h"
#include "engine/ui/events/BaseRaycaster.h"
#include "engine/ui/events/RaycastModule.h"
#include "engine/ui/events/ExecuteEvents.h"
#include "engine/ui/events/PointerEventData.h"

namespace Engine::UI {

namespace {
std::vector<Ref<EventSystem>>& EventSystems() {
  static std::vector<Ref<EventSystem>> list;
  return list;
}

void Prune() {
  std::erase_if(EventSystems(), [](const Ref<EventSystem>& e) { return e.get() == nullptr; });
}
}  // namespace

// The copy takes settings only. Selection, modules, focus state, selection guard and listeners
// start fresh, and the module list is filled in OnEnable.
EventSystem::EventSystem(const EventSystem& other)
    : Cloneable(other),
      m_FirstSelected(other.m_FirstSelected),
      m_SendNavigationEvents(other.m_SendNavigationEvents),
      m_DragThreshold(other.m_DragThreshold) {}

BaseInputModule* EventSystem::currentInputModule() const { return m_CurrentInputModule.get(); }

EventSystem* EventSystem::current() {
  Prune();
  auto& list = EventSystems();
  return list.empty() ? nullptr : list.front().get();
}

// Null leaves the order as it is. Otherwise the old entry is erased before the insert, so a system
// is listed once.
void EventSystem::SetCurrent(EventSystem* eventSystem) {
  Prune();
  auto& list = EventSystems();
  if (eventSystem == nullptr) return;
  std::erase_if(list, [&](const Ref<EventSystem>& e) { return e.get() == eventSystem; });
  list.insert(list.begin(), Ref<EventSystem>(eventSystem));
}

void EventSystem::OnEnable() {
  Prune();
  auto& list = EventSystems();
  // A system already listed, for example through SetCurrent, keeps its place.
  if (std::none_of(list.begin(), list.end(), [&](const Ref<EventSystem>& e) { return e.get() == this; })) {
    list.push_back(Ref<EventSystem>(this));
  }
  UpdateModules();
}

void EventSystem::OnDisable() {
  if (BaseInputModule* module = m_CurrentInputModule.get()) {
    module->DeactivateModule();
    m_CurrentInputModule = nullptr;
  }
  std::erase_if(EventSystems(), [&](const Ref<EventSystem>& e) { return e.get() == nullptr || e.get() == this; });
}

void EventSystem::OnApplicationFocus(bool focused) { m_HasFocus = focused; }

// The list follows the order GetComponents returns, and Tick gives earlier modules priority.
void EventSystem::UpdateModules() {
  m_SystemInputModules.clear();
  if (sceneObject() == nullptr) return;
  for (BaseInputModule* module : GetComponents<BaseInputModule>()) {
    if (module->isActiveAndEnabled()) m_SystemInputModules.emplace_back(module);
  }
}

void EventSystem::SetSelectedGameObject(SceneObject* selected, BaseEventData* eventData) {
  if (m_SelectionGuard) {
    Log::Error("Attempting to select " + (selected ? selected->name() : std::string("nothing")) +
               " while already selecting an object.");
    return;
  }
  // A destroyed selection reads as null, so clearing it then returns here without events or a
  // notification.
  if (selected == m_CurrentSelected.get()) return;
  m_SelectionGuard = true;
  BaseEventData fallback(this);
  BaseEventData& data = eventData ? *eventData : fallback;
  ExecuteEvents::Execute(m_CurrentSelected.get(), data, ExecuteEvents::deselectHandler);
  // Changed between the two events: deselect handlers still see the old object as selected, select
  // handlers already see the new one.
  m_CurrentSelected = selected;
  ExecuteEvents::Execute(m_CurrentSelected.get(), data, ExecuteEvents::selectHandler);
  // Released before the listeners run, so a selectionChanged listener may select something else,
  // while a deselect or select handler may not.
  m_SelectionGuard = false;
  m_SelectionChanged.Invoke(m_CurrentSelected.get());
}

void EventSystem::SetSelectedGameObject(SceneObject* selected) {
  BaseEventData data(this);
  SetSelectedGameObject(selected, &data);
}

// Criteria run from coarse to fine, and the first difference decides. Camera depth, sort order and
// render order are compared only when the hits come from two different live raycasters; hits of
// one raycaster start at the sorting layer.
bool EventSystem::RaycastComparer(const RaycastResult& lhs, const RaycastResult& rhs) {
  const Component* lm = lhs.module.get();
  const Component* rm = rhs.module.get();
  if (lm != rm && lm != nullptr && rm != nullptr) {
    Camera* lc = RaycastModule::EventCamera(lm);
    Camera* rc = RaycastModule::EventCamera(rm);
    // Cameras drawn later are in front.
    if (lc != nullptr && rc != nullptr && lc->depth() != rc->depth()) return lc->depth() > rc->depth();
    const int ls = RaycastModule::SortOrderPriority(lm), rs = RaycastModule::SortOrderPriority(rm);
    if (ls != rs) return ls > rs;
    const int lr = RaycastModule::RenderOrderPriority(lm), rr = RaycastModule::RenderOrderPriority(rm);
    if (lr != rr) return lr > rr;
  }
  if (lhs.sortingLayer != rhs.sortingLayer) return lhs.sortingLayer > rhs.sortingLayer;
  if (lhs.sortingOrder != rhs.sortingOrder) return lhs.sortingOrder > rhs.sortingOrder;
  // Depths compare only within one canvas tree.
  if (lhs.depth != rhs.depth && lm != nullptr && rm != nullptr &&
      RaycastModule::Root(lm) == RaycastModule::Root(rm))
    return lhs.depth > rhs.depth;
  // Here the smaller value wins, unlike the criteria above: a hit at distance 2 comes before one
  // at 5. Index then keeps the order in which hits were found.
  if (lhs.distance != rhs.distance) return lhs.distance < rhs.distance;
  return lhs.index < rhs.index;
}

// Gathers hits from two sources, the graphic raycasters and the registered BaseRaycasters, and
// sorts them together. The caller's list is cleared first, so it can be reused between calls.
void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& raycastResults) {
  raycastResults.clear();
  // Copies: a raycast may enable or disable raycasters.
  const std::vector<GraphicRaycaster*> canvases = GraphicRaycaster::allRaycasters();
  std::vector<GraphicRaycastHit> hits;
  for (GraphicRaycaster* raycaster : canvases) {
    if (raycaster == nullptr || raycaster->IsMarkedForDestroy() || !raycaster->isActiveAndEnabled()) continue;
    hits.clear();
    raycaster->Raycast(eventData.position, hits);
    for (const GraphicRaycastHit& hit : hits) {
      if (hit.graphic == nullptr) continue;
      RaycastResult r;
      r.gameObject = hit.graphic->sceneObject();
      r.module = raycaster;
      r.distance = hit.distance;
      // The running position over all canvases, not within one: if the first canvas gave 3 hits,
      // the second starts at 3.
      r.index = static_cast<float>(raycastResults.size());
      r.depth = hit.depth;
      r.sortingOrder = hit.sortingOrder;
      r.worldPosition = hit.worldPosition;
      r.worldNormal = hit.worldNormal;
      r.screenPosition = hit.screenPosition;
      raycastResults.push_back(r);
    }
  }
  for (BaseRaycaster* raycaster : BaseRaycaster::GetRaycasters()) {
    raycaster->Raycast(eventData, raycastResults);
  }
  std::stable_sort(raycastResults.begin(), raycastResults.end(), &EventSystem::RaycastComparer);
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  BaseInputModule* module = m_CurrentInputModule.get();
  return module != nullptr && module->IsPointerOverGameObject(pointerId);
}

void EventSystem::TickModules() {
  for (const Ref<BaseInputModule>& m : m_SystemInputModules) {
    if (BaseInputModule* module = m.get()) module->UpdateModule();
  }
}

// The old module is shut down before the new one starts. The current module is stored last, so
// currentInputModule() still returns the old one during both calls.
void EventSystem::ChangeEventModule(BaseInputModule* module) {
  if (m_CurrentInputModule.get() == module) return;
  if (BaseInputModule* old = m_CurrentInputModule.get()) old->DeactivateModule();
  if (module != nullptr) module->ActivateModule();
  m_CurrentInputModule = module;
}

void EventSystem::Update() {
  if (current() != this) return;
  Tick();
}

void EventSystem::Tick() {
  // Modules disabled or destroyed since the last look drop out.
  std::erase_if(m_SystemInputModules, [](const Ref<BaseInputModule>& m) {
    return m.get() == nullptr || !m.get()->isActiveAndEnabled();
  });
  // Clearing it here lets the fallback below choose a replacement in the same tick.
  if (m_CurrentInputModule.get() != nullptr && !m_CurrentInputModule.get()->isActiveAndEnabled()) {
    m_CurrentInputModule = nullptr;
  }
  TickModules();

  bool changedModule = false;
  // The first willing module wins even over a willing current one: if A precedes B and B is
  // active, A takes over as soon as it wants to run. If none is willing, the current module stays.
  for (const Ref<BaseInputModule>& m : m_SystemInputModules) {
    BaseInputModule* module = m.get();
    if (module != nullptr && module->IsModuleSupported() && module->ShouldActivateModule()) {
      if (m_CurrentInputModule.get() != module) {
        ChangeEventModule(module);
        changedModule = true;
      }
      break;
    }
  }
  // With no active module and none asking to run, the first supported one is used anyway.
  if (m_CurrentInputModule.get() == nullptr) {
    for (const Ref<BaseInputModule>& m : m_SystemInputModules) {
      BaseInputModule* module = m.get();
      if (module != nullptr && module->IsModuleSupported()) {
        ChangeEventModule(module);
        changedModule = true;
        break;
      }
    }
  }
  // A module processes from the frame after it was switched to, so the
  // activation's own selection is settled first.
  if (!changedModule) {
    // A switch in frame 5 therefore means the first Process call comes in frame 6, provided no
    // other switch happens then.
    if (BaseInputModule* module = m_CurrentInputModule.get()) module->Process();
  }
}

}  // namespace Engine::UI
