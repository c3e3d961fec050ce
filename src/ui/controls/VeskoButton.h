#pragma once
// The game's button: the engine's button with a label it can set and a
// press that code can trigger as the player would.

#include <string>
#include <string_view>

#include "engine/ui/controls/Button.h"

namespace Vesko::UI {

class VeskoButton : public Engine::Cloneable<VeskoButton, Engine::UI::Button> {
public:
  // Sets the first label among the button's children, inactive ones too;
  // a button without a label keeps none.
  void SetText(const std::string& text);
  // As a click: nothing while the button is inactive or not interactable.
  void InvokeClick() { Press(); }

  std::string_view className() const override { return "VeskoButton"; }
};

}  // namespace Vesko::UI
