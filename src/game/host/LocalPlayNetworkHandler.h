#pragma once
// The local-play link between the main screen and the companion phones, one
// per local-play match (absent in every other match). This is the seam the
// local-play work fills (barriers, phone notes, the pause while the main
// screen is gone); the match context only hands it the context.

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
  // Called by the match context's constructor.
  virtual void Init(Logic::GameContext& /*context*/) {}
  // Takes the received local-play messages, once per frame.
  virtual void OnUpdate() {}
  virtual void Cleanup(Events::EventDispatcherRegistry& /*registry*/) {}
};

}  // namespace Vesko::Network
