#pragma once
// The viri sheet's own keys and gamepad buttons (the Ingame_ViriSheet map):
// while attached, the map is on and each of its actions reaches the sheet;
// while the local player edits the sheet, the sheet's set of maps takes
// priority over the other in-game maps, so that the keys it shares with the
// pickers and the turn-end options (Backspace, h, the gamepad's east and
// north buttons) act on the sheet alone. The control scheme's changes reach
// the sheet too (a gamepad works the sheet cell first, through the floating
// tool bar).
//
// Without an input manager nothing attaches and the sheet still answers the
// pointer.

#include <array>

#include "engine/runtime/Event.h"
#include "engine/scene/Ref.h"
#include "ui/input/InputEnums.h"

namespace Vesko::UI::Input {
class VeskoInputManager;
}

namespace Vesko::View {

class ViriSheetView;

class ViriSheetInputActions {
public:
  // The actions the sheet consumes, in the order of the callbacks.
  static constexpr std::array<UI::Input::EInputAction, 4> kActions{
      UI::Input::EInputAction::ViriSheet_ToggleMode, UI::Input::EInputAction::ViriSheet_CloseEdit,
      UI::Input::EInputAction::ViriSheet_TogglePlayerHand, UI::Input::EInputAction::ViriSheet_CycleCategory};

  ViriSheetInputActions() = default;
  ViriSheetInputActions(const ViriSheetInputActions&) = delete;
  ViriSheetInputActions& operator=(const ViriSheetInputActions&) = delete;
  ~ViriSheetInputActions();

  // Listens for the sheet (again: once) and switches the map on.
  void Attach(ViriSheetView& view);
  // Stops listening, drops the priority and switches the map off.
  void Detach();
  bool Attached() const { return m_Manager.get() != nullptr; }

  // The sheet's maps first while editing (pushed once, popped once).
  void SetPriority(bool priority);
  bool HasPriority() const { return m_Priority; }

  // Hands one performed action to the sheet.
  static void Dispatch(ViriSheetView& view, UI::Input::EInputAction action);

private:
  Engine::Ref<UI::Input::VeskoInputManager> m_Manager;
  std::array<int, kActions.size()> m_CallbackIds{};
  Engine::ListenerId m_SchemeListener = 0;
  bool m_Priority = false;
};

}  // namespace Vesko::View
