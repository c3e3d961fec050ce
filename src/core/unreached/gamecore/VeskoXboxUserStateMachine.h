#pragma once
// The game's user sign-in component on the console: the library's, unchanged.

#include "core/unreached/gamecore/XboxUserStateMachine.h"

namespace Vesko {

class VeskoXboxUserStateMachine : public Engine::Cloneable<VeskoXboxUserStateMachine, Qzt::GameCore::XboxUserStateMachine> {
};

}  // namespace Vesko
