#pragma once
// The common popup with one more button whose label and click action the
// caller sets: quit confirmations, and the two-choice popups of the lobby and
// the privacy flow. The popup's look (title, body, its other buttons) is the
// template's; this holds the extra button's behaviour.

#include <functional>
#include <string>

#include "engine/scene/Ref.h"
#include "ui/controls/VeskoButton.h"
#include "ui/menus/Menu.h"

namespace Vesko::UI::MenuSystem {

class QuitOptionPopup : public Menu {
public:
  static constexpr const char* kMenuName = "QuitOptionPopup";

  // The template's extra button; a popup made without one ignores both
  // calls below.
  explicit QuitOptionPopup(VeskoButton* closeActionButton = nullptr) : m_CloseActionButton(closeActionButton) {}

  // Each call adds one more click listener; none is ever removed.
  void SetQuitAppButtonCallback(std::function<void()> closeCallback);
  void SetQuitAppButtonText(const std::string& newText);

private:
  Engine::Ref<VeskoButton> m_CloseActionButton;
};

}  // namespace Vesko::UI::MenuSystem
