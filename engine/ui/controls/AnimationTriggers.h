#pragma once
// Trigger names of the animation transition, one per state.

#include <string>

namespace Engine::UI {

struct AnimationTriggers {
  std::string normalTrigger = "Normal";
  std::string highlightedTrigger = "Highlighted";
  std::string pressedTrigger = "Pressed";
  std::string selectedTrigger = "Selected";
  std::string disabledTrigger = "Disabled";

  friend bool operator==(const AnimationTriggers&, const AnimationTriggers&) = default;
};

}  // namespace Engine::UI
