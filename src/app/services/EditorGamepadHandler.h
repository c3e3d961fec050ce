#pragma once
// The handler of development builds and of the Linux desktop: it pairs the
// first connected gamepad at start-up, reports losses and regains, and
// leaves the player free to switch between gamepad and keyboard by using
// them.

#include "app/services/PlatformGamepadHandler.h"

namespace Vesko {

class EditorGamepadHandler : public PlatformGamepadHandler {
public:
  explicit EditorGamepadHandler(Engine::PlayerInput& playerInput);

  void Init() override;
  void Update() override {}
};

}  // namespace Vesko
