#pragma once
// The handler of the console whose pad is chosen by the console itself: it
// keeps whatever the player input paired, reports losses and regains, and
// never switches schemes by itself.

#include "app/services/PlatformGamepadHandler.h"

namespace Vesko {

class PS4GamepadHandler : public PlatformGamepadHandler {
public:
  explicit PS4GamepadHandler(Engine::PlayerInput& playerInput);

  void Init() override;
  void Update() override {}
  // Unpairs every device first; null therefore only unpairs.
  void SetCurrentGamepad(Engine::Gamepad* gamepad) override;
};

}  // namespace Vesko
