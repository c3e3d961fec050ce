#pragma once
// The player's input as a match sees it (Host::IInputActivity): the in-game
// action map of the input manager the application set
// (VeskoInputManager::Instance; without one there are no controls to
// switch), and as activity a performed input action or any key or button
// held this frame.

#include "game/host/IInputActivity.h"

namespace Vesko::UI {

class UiInputActivity final : public Host::IInputActivity {
public:
  void SetInGameControls(bool enabled) override;
  bool PlayerActedThisFrame() const override;
};

}  // namespace Vesko::UI
