/*
 * Connects input actions to a view's handlers and turns the held Navigate value into separate
 * steps. Bind only records an entry; SetActive(true) registers the callbacks with the current
 * input manager, and SetActive(false) removes them from that same manager. PollNavigate feeds each
 * frame's value to Advance, which keeps the hold timer between calls.
 */
#include "views/base/ViewInputBinding.h"

#include <cmath>

#include "engine/input/InputAction.h"
#include "engine/input/InputActionEvent.h"
#include "ui/input/VeskoInputManager.h"

namespace Vesko::View {

using UI::Input::EInputAction;
using UI::Input::EInputActionMap;
using UI::Input::VeskoInputManager;

ViewInputBinding::ViewInputBinding(EInputActionMap map) : m_Map(map) {}

ViewInputBinding::~ViewInputBinding() { SetActive(false); }

void ViewInputBinding::Bind(EInputAction action, Handler handler) {
  m_Entries.push_back({action, std::make_shared<Handler>(std::move(handler)), 0});
}

void ViewInputBinding::SetActive(bool active) {
  if (active == m_Active) {
    // While the view answers, its map stays on: another owner that had it
    // on first (a seat's state, another view) may have turned it off since.
    if (active) _KeepMapOn();
    return;
  }
  // The hold state is cleared on both switches, so a direction held before a pause counts as a new
  // push afterwards.
  m_Active = active;
  m_Held = {};
  m_HeldFor = 0.0f;
  if (active) {
    VeskoInputManager* manager = VeskoInputManager::Instance();
    m_Manager = manager;
    if (!manager) return;
    for (Entry& entry : m_Entries) {
      // The action belongs to the manager's asset and may outlive the view:
      // the callback reaches the handler only while the binding holds it.
      std::weak_ptr<Handler> weak = entry.handler;
      entry.callbackId = manager->RegisterActionCallback(entry.action, [weak](const Engine::InputActionContext& c) {
        if (!c.performed()) return;
        if (const auto handler = weak.lock()) (*handler)();
      });
    }
    _KeepMapOn();
    return;
  }
  VeskoInputManager* manager = m_Manager.get();
  m_Manager = nullptr;
  for (Entry& entry : m_Entries) {
    // An id of 0 marks an entry with no registration, such as one bound while the binding was
    // already active.
    if (manager && entry.callbackId != 0) manager->UnregisterActionCallback(entry.action, entry.callbackId);
    entry.callbackId = 0;
  }
  // The map is switched off only if this binding switched it on; otherwise another owner would
  // lose its input.
  if (manager && m_EnabledMap) manager->DisableActionMap(m_Map);
  m_EnabledMap = false;
}

void ViewInputBinding::_KeepMapOn() {
  VeskoInputManager* manager = m_Manager.get();
  if (!manager || m_Map == EInputActionMap::None || UI::Input::HasFlags(manager->ActiveActionMaps(), m_Map)) return;
  manager->EnableActionMap(m_Map);
  m_EnabledMap = true;
}

// The stronger axis wins and a tie goes to x: (0.6, -0.8) gives y = -1, while (0.7, 0.7) gives x =
// 1.
ViewInputBinding::Step ViewInputBinding::Direction(float x, float y) {
  Step step;
  if (std::abs(x) < kDeadZone && std::abs(y) < kDeadZone) return step;
  if (std::abs(x) >= std::abs(y))
    step.x = x > 0.0f ? 1 : -1;
  else
    step.y = y > 0.0f ? 1 : -1;
  return step;
}

// A new direction steps at once and restarts the timer. Held on, it steps again once the held time
// reaches 0.45 s, then 0.60 s, then 0.75 s, with at most one step per call.
ViewInputBinding::Step ViewInputBinding::Advance(float x, float y, float deltaTime) {
  const Step now = Direction(x, y);
  if (!now.Any()) {
    m_Held = {};
    m_HeldFor = 0.0f;
    return {};
  }
  if (now.x != m_Held.x || now.y != m_Held.y) {
    m_Held = now;
    m_HeldFor = 0.0f;
    m_NextRepeat = kRepeatDelay;
    return now;
  }
  m_HeldFor += deltaTime;
  if (m_HeldFor < m_NextRepeat) return {};
  // The threshold moves on from its old value, not from the held time, so a late frame does not
  // delay the repeats after it.
  m_NextRepeat += kRepeatInterval;
  return now;
}

ViewInputBinding::Step ViewInputBinding::PollNavigate(float unscaledDeltaTime) {
  const VeskoInputManager* manager = m_Active ? m_Manager.get() : nullptr;
  const Engine::InputAction* navigate = manager ? manager->FindAction(EInputAction::Navigate) : nullptr;
  // Feeding zero resets the hold, so the first push after the action is enabled again steps
  // immediately.
  if (!navigate || !navigate->enabled()) return Advance(0.0f, 0.0f, unscaledDeltaTime);
  const glm::vec2 value = navigate->ReadValue<glm::vec2>();
  return Advance(value.x, value.y, unscaledDeltaTime);
}

}  // namespace Vesko::View
