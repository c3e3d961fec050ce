#pragma once
// The console's user sign-in component; the console service drives it, so
// it has no behaviour of its own in this build.

#include "engine/scene/Component.h"

namespace Qzt::GameCore {

class XboxUserStateMachine : public Engine::Component {
public:
  ~XboxUserStateMachine() override = 0;

protected:
  XboxUserStateMachine() = default;
  XboxUserStateMachine(const XboxUserStateMachine&) = default;
};

inline XboxUserStateMachine::~XboxUserStateMachine() = default;

}  // namespace Qzt::GameCore
