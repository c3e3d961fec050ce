#pragma once
// Asks the player to reconnect a game controller that was disconnected: the
// dismiss button raises OnReconnectControllerDismissed.

#include "ui/popups/SingleButtonPopup.h"

namespace Vesko::UI::MenuSystem {

class ReconnectControllerPopup : public SingleButtonPopup {
public:
  static constexpr const char* kMenuName = "ReconnectControllerPopup";
  static constexpr const char* kTextTerm = "Popups/Popup/ReconnectController";
  static constexpr const char* kDismissButtonTerm = "Buttons/Button/Ok";

  ReconnectControllerPopup() : SingleButtonPopup(kTextTerm, kDismissButtonTerm) {}
  VeskoButton* DismissButton() const { return PopupButton(); }
  Engine::Event<> OnReconnectControllerDismissed;

protected:
  void OnButtonPressed() override { OnReconnectControllerDismissed.Invoke(); }
};

}  // namespace Vesko::UI::MenuSystem
