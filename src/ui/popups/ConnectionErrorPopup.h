#pragma once
// The popup that says the room service could not be reached or a room could
// not be joined: a text the caller sets and a back button. What the back
// button does is the caller's (usually closing the popup).

#include <string>

#include "engine/runtime/Event.h"
#include "ui/menus/Menu.h"

namespace Vesko::UI::MenuSystem {

class ConnectionErrorPopup : public Menu {
public:
  static constexpr const char* kMenuName = "ConnectionErrorPopup";

  void SetText(std::string text) { m_Text = std::move(text); }
  const std::string& Text() const { return m_Text; }

  // The back button (and the back key) of the popup.
  void PressBack() { OnBackButtonPressed.Invoke(); }
  void OnBackPressed() override { PressBack(); }
  Engine::Event<> OnBackButtonPressed;

private:
  std::string m_Text;
};

}  // namespace Vesko::UI::MenuSystem
