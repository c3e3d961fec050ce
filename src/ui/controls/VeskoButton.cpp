#include "ui/controls/VeskoButton.h"

#include "engine/ui/text/TextLabel.h"

namespace Vesko::UI {

void VeskoButton::SetText(const std::string& text) {
  if (Engine::UI::TextLabel* label = GetComponentInChildren<Engine::UI::TextLabel>(true)) label->SetText(text);
}

}  // namespace Vesko::UI
