#pragma once
// The popup that says the room service could not be reached, a room could
// not be joined or a reconnection failed: a text the caller sets and a back
// button (the menu's back button). The back button and the back key raise
// OnBackButtonPressed; the popup does not close itself (the caller usually
// closes it, or opens the match's quit question).

#include "ui/popups/SingleButtonPopup.h"

namespace Vesko::UI::MenuSystem {

class ConnectionErrorPopup : public SingleButtonPopup {
public:
  static constexpr const char* kMenuName = "ConnectionErrorPopup";
  static constexpr const char* kBackButtonTerm = "Buttons/Button/Back";

  ConnectionErrorPopup() : SingleButtonPopup("", kBackButtonTerm) {}

  void BuildView(Engine::SceneObject* root) override;
  VeskoButton* BackButton() const { return PopupButton(); }

  // The back button (and the back key) of the popup.
  void PressBack() { OnBackButtonPressed.Invoke(); }
  void OnBackPressed() override { PressBack(); }
  Engine::Event<> OnBackButtonPressed;

protected:
  void OnButtonPressed() override { PressBack(); }
};

}  // namespace Vesko::UI::MenuSystem
