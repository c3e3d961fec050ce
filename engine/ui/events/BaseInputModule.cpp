/*
 * Supplies what concrete input modules share: the input source, reused event data, and the enter
 * and exit bookkeeping of a pointer. On enable a module looks up the EventSystem on its own object
 * and has it rebuild its module list, and it does so again on disable. Hover state lives in the
 * PointerEventData passed in, not in the module, so each pointer keeps its own target and hovered
 * list.
 */
#include "engine/ui/events/BaseInputModule.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/ExecuteEvents.h"
#include "engine/ui/events/PointerEventData.h"

namespace Engine::UI {

// Only the input override is carried over, and it is shared with the source. The event system is
// looked up again in OnEnable, and the default input and event data are built on first use.
BaseInputModule::BaseInputModule(const BaseInputModule& other)
    : Component(other), m_InputOverride(other.m_InputOverride) {}

EventSystem* BaseInputModule::eventSystem() const { return m_EventSystem.get(); }

BaseInput* BaseInputModule::input() {
  if (m_InputOverride) return m_InputOverride.get();
  if (!m_DefaultInput) m_DefaultInput = std::make_unique<BaseInput>();
  return m_DefaultInput.get();
}

bool BaseInputModule::ShouldActivateModule() { return isActiveAndEnabled(); }

void BaseInputModule::OnEnable() {
  m_EventSystem = GetComponent<EventSystem>();
  if (EventSystem* es = m_EventSystem.get()) es->UpdateModules();
}

void BaseInputModule::OnDisable() {
  if (EventSystem* es = m_EventSystem.get()) es->UpdateModules();
}

RaycastResult BaseInputModule::FindFirstRaycast(const std::vector<RaycastResult>& candidates) {
  for (const RaycastResult& r : candidates) {
    if (r.gameObject.get() != nullptr) return r;
  }
  return RaycastResult{};
}

// Squared lengths are compared, which saves a square root. With the default dead zone of 0.6,
// (0.5, 0.4) gives 0.41 against 0.36 and passes, and x is larger, so the result is Right. Equal
// sizes go to the vertical axis: (0.5, 0.5) is Up.
MoveDirection BaseInputModule::DetermineMoveDirection(float x, float y, float deadZone) {
  if (x * x + y * y < deadZone * deadZone) return MoveDirection::None;
  if (std::fabs(x) > std::fabs(y)) return x > 0.0f ? MoveDirection::Right : MoveDirection::Left;
  return y > 0.0f ? MoveDirection::Up : MoveDirection::Down;
}

// For each ancestor of a, nearest first, the whole chain of b is searched, so the first match is
// the deepest shared object. Objects in separate trees give null.
SceneObject* BaseInputModule::FindCommonRoot(SceneObject* a, SceneObject* b) {
  if (a == nullptr || b == nullptr) return nullptr;
  for (SceneObject* x = a; x != nullptr; x = x->parent()) {
    for (SceneObject* y = b; y != nullptr; y = y->parent()) {
      if (x == y) return x;
    }
  }
  return nullptr;
}

void BaseInputModule::HandlePointerExitAndEnter(PointerEventData& data, SceneObject* newEnterTarget) {
  auto removeHovered = [&](SceneObject* o) {
    std::erase_if(data.hovered, [&](const Ref<SceneObject>& h) { return h.get() == nullptr || h.get() == o; });
  };

  // Without a live old target there is no parent chain to walk, so the exits come from the hovered
  // list instead.
  if (newEnterTarget == nullptr || data.pointerEnter.get() == nullptr) {
    // Deepest first, as a pointer leaving an element leaves it before its
    // parents. A copy: exit handlers may change the hovered list.
    std::vector<Ref<SceneObject>> hovered = data.hovered;
    // A destroyed object gets depth 0 and sorts last; Execute does nothing for it.
    auto depthOf = [](const Ref<SceneObject>& r) {
      int depth = 0;
      for (SceneObject* o = r.get(); o != nullptr; o = o->parent()) ++depth;
      return depth;
    };
    std::stable_sort(hovered.begin(), hovered.end(),
                     [&](const Ref<SceneObject>& a, const Ref<SceneObject>& b) { return depthOf(a) > depthOf(b); });
    for (const Ref<SceneObject>& h : hovered) {
      ExecuteEvents::Execute(h.get(), data, ExecuteEvents::pointerExitHandler);
    }
    data.hovered.clear();
    if (newEnterTarget == nullptr) {
      data.pointerEnter = nullptr;
      return;
    }
  }

  if (data.pointerEnter.get() == newEnterTarget) {
    if (data.IsPointerMoving()) {
      std::vector<Ref<SceneObject>> hovered = data.hovered;
      for (const Ref<SceneObject>& h : hovered) {
        ExecuteEvents::Execute(h.get(), data, ExecuteEvents::pointerMoveHandler);
      }
    }
    return;
  }

  // Moving from A/B/C to A/B/D finds B: C gets an exit, D an enter, and A and B hear nothing. With
  // no old target the root is null, and the enters run to the top of the tree.
  SceneObject* commonRoot = FindCommonRoot(data.pointerEnter.get(), newEnterTarget);
  if (SceneObject* old = data.pointerEnter.get()) {
    for (SceneObject* o = old; o != nullptr && o != commonRoot; o = o->parent()) {
      ExecuteEvents::Execute(o, data, ExecuteEvents::pointerExitHandler);
      removeHovered(o);
    }
  }

  // Set after the exits and before the enters, so exit handlers still read the old target and
  // enter handlers the new one.
  data.pointerEnter = newEnterTarget;
  for (SceneObject* o = newEnterTarget; o != nullptr && o != commonRoot; o = o->parent()) {
    ExecuteEvents::Execute(o, data, ExecuteEvents::pointerEnterHandler);
    data.hovered.emplace_back(o);
  }
}

// The object is rebuilt when the module's event system has changed. The next call overwrites it,
// so callers should not keep the reference.
AxisEventData& BaseInputModule::GetAxisEventData(float x, float y, float moveDeadZone) {
  if (!m_AxisEventData || m_AxisEventData->eventSystem() != eventSystem()) {
    m_AxisEventData = std::make_unique<AxisEventData>(eventSystem());
  }
  m_AxisEventData->Reset();
  m_AxisEventData->moveVector = Vector2(x, y);
  m_AxisEventData->moveDir = DetermineMoveDirection(x, y, moveDeadZone);
  return *m_AxisEventData;
}

BaseEventData& BaseInputModule::GetBaseEventData() {
  if (!m_BaseEventData || m_BaseEventData->eventSystem() != eventSystem()) {
    m_BaseEventData = std::make_unique<BaseEventData>(eventSystem());
  }
  m_BaseEventData->Reset();
  return *m_BaseEventData;
}

}  // namespace Engine::UI
