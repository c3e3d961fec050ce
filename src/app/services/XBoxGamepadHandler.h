#pragma once
// The handler of the console with one gamepad per signed-in user: the
// user's devices come from the console's pairing, so start-up begins with
// none and the scheme never switches by itself.

#include "app/services/PlatformGamepadHandler.h"

namespace Vesko {

class XBoxGamepadHandler : public PlatformGamepadHandler {
public:
  explicit XBoxGamepadHandler(Engine::PlayerInput& playerInput);

  void Init() override;
  void Update() override {}
  // Unpairs every device first; null therefore only unpairs.
  void SetCurrentGamepad(Engine::Gamepad* gamepad) override;
};

}  // namespace Vesko
