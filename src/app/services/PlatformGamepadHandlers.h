#pragma once
// The gamepad handler this build gives the input manager.
//
// The Linux desktop runs the editor handler over the SDL gamepads: it pairs
// the first pad at start-up and, unlike the console handlers, lets the
// player move between keyboard, mouse and pad freely, which is what a
// desktop player expects. The console handlers stay for their platforms.

#include <memory>

#include "app/services/PlatformGamepadHandler.h"

namespace Vesko {

std::unique_ptr<PlatformGamepadHandler> CreatePlatformGamepadHandler(Engine::PlayerInput& playerInput);

}  // namespace Vesko
