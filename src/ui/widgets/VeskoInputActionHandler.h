#pragma once
// Relays one input action to a scene event: when the action is performed
// while the handler is active and enabled, ActionPerformedEvent is raised.
// An icon indicator, when set, is given the same action when the handler
// starts and shows its glyph.
//
// The handler listens to the action of the input manager of the moment it
// starts (none: it never raises) and stops when it is destroyed.

#include <string_view>

#include "engine/runtime/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "ui/input/InputEnums.h"

namespace Engine {
struct InputActionContext;
}
namespace Vesko::UI::Input {
class VeskoInputManager;
}

namespace Vesko::UI {

class VeskoInputIndicatorIcon;

class VeskoInputActionHandler : public Engine::Cloneable<VeskoInputActionHandler> {
public:
  VeskoInputActionHandler() = default;
  // Copies the settings; listeners stay with the original.
  VeskoInputActionHandler(const VeskoInputActionHandler& other);
  ~VeskoInputActionHandler() override;

  // --- settings (before the component starts) ---
  void SetAction(Input::EInputAction action) { m_Action = action; }
  Input::EInputAction Action() const { return m_Action; }
  void SetInputIndicator(VeskoInputIndicatorIcon* indicator);
  VeskoInputIndicatorIcon* InputIndicator() const;

  Engine::Event<>& ActionPerformedEvent() { return m_ActionPerformedEvent; }

  // Raises the event for the performed phase only.
  void _OnInputActionPerformed(const Engine::InputActionContext& context);

  std::string_view className() const override { return "VeskoInputActionHandler"; }

protected:
  void Start() override;
  void OnDestroy() override;

private:
  void _Detach();

  Input::EInputAction m_Action = Input::EInputAction::Submit;
  Engine::Event<> m_ActionPerformedEvent;
  Engine::Ref<VeskoInputIndicatorIcon> m_InputIndicator;

  Engine::Ref<Input::VeskoInputManager> m_Manager;
  int m_CallbackId = 0;
};

}  // namespace Vesko::UI
