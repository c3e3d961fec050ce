/*
 * Picks the concrete handler in one place; the caller owns the result and must still call Init.
 */
#include "app/services/PlatformGamepadHandlers.h"

#include "app/services/EditorGamepadHandler.h"

namespace Vesko {

std::unique_ptr<PlatformGamepadHandler> CreatePlatformGamepadHandler(Engine::PlayerInput& playerInput) {
  return std::make_unique<EditorGamepadHandler>(playerInput);
}

}  // namespace Vesko
