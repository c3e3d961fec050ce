#pragma once
// The local-play link between the main screen and the companion phones, one
// per local-play match (absent in every other match). This is the seam the
// local-play work fills (barriers, phone notes, the pause while the main
// screen is gone); the match context only hands it the context.

#include "engine/runtime/Event.h"

namespace Vesko::Events {
class EventDispatcherRegistry;
}
namespace Vesko::Logic {
class GameContext;
}

namespace Vesko::Network {

class LocalPlayNetworkHandler {
public:
  virtual ~LocalPlayNetworkHandler() = default;
  // Raised when the local-play room no longer suits a match (the main
  // screen or too many phones left): the shell leaves the match.
  static Engine::Event<>& OnRoomNotSuitable() {
    static Engine::Event<> s_Event;
    return s_Event;
  }
  // Called by the match context's constructor.
  virtual void Init(Logic::GameContext& /*context*/) {}
  // Takes the received local-play messages, once per frame.
  virtual void OnUpdate() {}
  virtual void Cleanup(Events::EventDispatcherRegistry& /*registry*/) {}
};

}  // namespace Vesko::Network
