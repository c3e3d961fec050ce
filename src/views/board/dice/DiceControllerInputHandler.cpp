/*
 * Feeds the dice gesture and the roll key into events that other code subscribes to. Pointer
 * callbacks are forwarded as they arrive, with the screen position widened to a Vector3 whose z is
 * 0, while the roll action comes through a callback registered with the input manager.
 * SetInputEnabled switches both routes together: the graphic's raycast flag for the pointer and
 * the Ingame_RollDice map for the action. The registration is made in OnEnable, or later by
 * SetInputEnabled if no manager existed then, and is dropped in OnDisable.
 */
#include "views/board/dice/DiceControllerInputHandler.h"

#include "core/logging/M.h"
#include "engine/input/Input.h"
#include "engine/ui/core/Graphic.h"
#include "engine/ui/events/PointerEventData.h"
#include "ui/input/VeskoInputManager.h"

namespace Vesko::View {

using UI::Input::EInputAction;
using UI::Input::EInputActionMap;
using UI::Input::VeskoInputManager;

void DiceControllerInputHandler::SetRaycastableGraphic(Engine::UI::Graphic* graphic) { m_RaycastableGraphic = graphic; }

Engine::UI::Graphic* DiceControllerInputHandler::RaycastableGraphic() const { return m_RaycastableGraphic.get(); }

void DiceControllerInputHandler::SetInputEnabled(bool enabled) {
  Engine::UI::Graphic* graphic = m_RaycastableGraphic.get();
  if (graphic == nullptr) {
    if (enabled) QztLogger::M::LogError(kLogChannel, "No graphic to take the pointer: the dice cannot be thrown by hand");
  } else {
    graphic->SetRaycastTarget(enabled);
  }
  // The roll key and button answer exactly while the dice take a throw
  // (the manager may have come after this surface woke).
  if (enabled && m_Manager.get() == nullptr && isActiveAndEnabled()) _Attach();
  // The flag records the map state last applied through this component, so repeated calls don't
  // reach the manager. Without a manager it stays unchanged, and a later call with the same value
  // tries again.
  if (enabled == m_RollMapEnabled) return;
  VeskoInputManager* manager = VeskoInputManager::Instance();
  if (manager == nullptr) return;
  if (enabled) manager->EnableActionMap(EInputActionMap::Ingame_RollDice);
  else manager->DisableActionMap(EInputActionMap::Ingame_RollDice);
  m_RollMapEnabled = enabled;
}

// The graphic's own flag is the state, so with no graphic this is false and OnRollInput drops
// every press.
bool DiceControllerInputHandler::InputEnabled() const {
  const Engine::UI::Graphic* graphic = m_RaycastableGraphic.get();
  return graphic != nullptr && graphic->raycastTarget();
}

void DiceControllerInputHandler::OnPointerDown(Engine::UI::PointerEventData& eventData) {
  OnMousePointerDown.Invoke(Engine::Vector3(eventData.position, 0.0f));
}

void DiceControllerInputHandler::OnDrag(Engine::UI::PointerEventData& eventData) {
  OnMousePointerDrag.Invoke(Engine::Vector3(eventData.position, 0.0f), eventData.delta);
}

void DiceControllerInputHandler::OnPointerUp(Engine::UI::PointerEventData& eventData) {
  OnMousePointerUp.Invoke(Engine::Vector3(eventData.position, 0.0f), eventData.delta);
}

void DiceControllerInputHandler::OnRollInput() {
  if (InputEnabled()) RollEvent.Invoke();
}

void DiceControllerInputHandler::Update() {
  // The delta must be taken before the stored position is overwritten: moving from (100, 50) to
  // (103, 48) gives (3, -2).
  const Engine::Vector2 position = Engine::Input::mousePosition();
  // The first frame has no previous position: no movement yet.
  m_MousePointerDelta = m_HasPointerPosition ? position - m_CurrentMousePointerPosition : Engine::Vector2(0.0f);
  m_CurrentMousePointerPosition = position;
  m_HasPointerPosition = true;
}

void DiceControllerInputHandler::OnEnable() { _Attach(); }

void DiceControllerInputHandler::OnDisable() {
  // A surface that goes while the dice took a throw leaves no roll key on.
  if (m_RollMapEnabled) SetInputEnabled(false);
  _Detach();
  // Forgetting the position keeps the first frame after re-enabling from reporting the whole
  // distance moved meanwhile.
  m_HasPointerPosition = false;
  m_MousePointerDelta = Engine::Vector2(0.0f);
}

void DiceControllerInputHandler::_Attach() {
  // Dropping an earlier registration first keeps one press from raising RollEvent twice.
  _Detach();
  VeskoInputManager* manager = VeskoInputManager::Instance();
  if (manager == nullptr) return;
  m_Manager = manager;
  // The action belongs to the manager's asset, which may outlive this
  // component: the callback reaches it only while it exists.
  Engine::Ref<DiceControllerInputHandler> self(this);
  m_RollCallbackId = manager->RegisterActionCallback(EInputAction::Ingame_RollDice,
                                                     [self](const Engine::InputActionContext&) {
                                                       if (DiceControllerInputHandler* handler = self.get())
                                                         handler->OnRollInput();
                                                     });
}

void DiceControllerInputHandler::_Detach() {
  // Unregisters from the manager that issued the id, not from whichever is current. An id of 0
  // means nothing is registered, so a second call does nothing.
  VeskoInputManager* manager = m_Manager.get();
  m_Manager = nullptr;
  if (manager != nullptr && m_RollCallbackId != 0)
    manager->UnregisterActionCallback(EInputAction::Ingame_RollDice, m_RollCallbackId);
  m_RollCallbackId = 0;
}

}  // namespace Vesko::View
