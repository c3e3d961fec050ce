/*
 * Registers a callback for one action with the input manager in Start and raises the scene event
 * when that callback reports a performed action. The manager reference and callback id are kept
 * together so that _Detach can undo the registration from either OnDestroy or the destructor.
 */
#include "ui/widgets/VeskoInputActionHandler.h"

#include "engine/input/InputActionEvent.h"
#include "ui/input/VeskoInputManager.h"
#include "ui/widgets/VeskoInputIndicatorIcon.h"

namespace Vesko::UI {

using Input::VeskoInputManager;

// The manager and callback id are not copied, otherwise destroying the copy would unregister the
// original's callback.
VeskoInputActionHandler::VeskoInputActionHandler(const VeskoInputActionHandler& other)
    : Cloneable(other), m_Action(other.m_Action), m_InputIndicator(other.m_InputIndicator) {}

VeskoInputActionHandler::~VeskoInputActionHandler() { _Detach(); }

void VeskoInputActionHandler::SetInputIndicator(VeskoInputIndicatorIcon* indicator) { m_InputIndicator = indicator; }

VeskoInputIndicatorIcon* VeskoInputActionHandler::InputIndicator() const { return m_InputIndicator.get(); }

void VeskoInputActionHandler::Start() {
  if (VeskoInputManager* manager = VeskoInputManager::Instance()) {
    m_Manager = manager;
    // The action may outlive this component (the asset is shared): the
    // callback reaches it only while it exists.
    Engine::Ref<VeskoInputActionHandler> self(this);
    m_CallbackId = manager->RegisterActionCallback(m_Action, [self](const Engine::InputActionContext& context) {
      if (VeskoInputActionHandler* handler = self.get()) handler->_OnInputActionPerformed(context);
    });
  }
  // The indicator gets the action even when there is no manager to register with.
  if (VeskoInputIndicatorIcon* indicator = m_InputIndicator.get()) indicator->SetInputAction(m_Action);
}

void VeskoInputActionHandler::OnDestroy() { _Detach(); }

void VeskoInputActionHandler::_Detach() {
  VeskoInputManager* manager = m_Manager.get();
  m_Manager = nullptr;
  // Id 0 stands for no registration. The callback is removed under m_Action, so the action must
  // still be the one Start registered. Clearing both fields makes a second call do nothing.
  if (manager && m_CallbackId != 0) manager->UnregisterActionCallback(m_Action, m_CallbackId);
  m_CallbackId = 0;
}

void VeskoInputActionHandler::_OnInputActionPerformed(const Engine::InputActionContext& context) {
  if (!context.performed() || !isActiveAndEnabled()) return;
  m_ActionPerformedEvent.Invoke();
}

}  // namespace Vesko::UI
