#pragma once
// Shown over a match while its connection is being restored: the main-menu
// button raises OnMainMenuPressed (the match opens its quit question); the
// back key does nothing.

#include "ui/popups/SingleButtonPopup.h"

namespace Vesko::UI::MenuSystem {

class ReconnectingPopup : public SingleButtonPopup {
public:
  static constexpr const char* kMenuName = "ReconnectingPopup";
  static constexpr const char* kTextTerm = "Popups/Popup/Reconnect";
  static constexpr const char* kMainMenuButtonTerm = "Buttons/Button/MainMenu";

  ReconnectingPopup() : SingleButtonPopup(kTextTerm, kMainMenuButtonTerm) {}
  VeskoButton* MainMenuButton() const { return PopupButton(); }
  Engine::Event<> OnMainMenuPressed;

protected:
  void OnButtonPressed() override { OnMainMenuPressed.Invoke(); }
};

}  // namespace Vesko::UI::MenuSystem
