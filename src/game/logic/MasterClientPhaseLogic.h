#pragma once
// The duties of the room's master client in one phase (lobby countdown,
// computer seats, game start, turn ends, post-game, the whole game data for
// a player who enters). A phase logic owns one only while this device is
// master and updates it first in every frame. It acts only by registering
// actions, so a new master carries on where the old one stopped. The
// concrete logics of the three phases arrive with the match flow.

#include <memory>

namespace Qzt::Network {
class NetworkPlayer;
}

namespace Vesko::Logic {

class GameContext;

class MasterClientPhaseLogic {
public:
  using PlayerPtr = std::shared_ptr<Qzt::Network::NetworkPlayer>;

  virtual ~MasterClientPhaseLogic() = default;

  virtual void Enter(GameContext& gameContext) { m_GameContext = &gameContext; }
  virtual void Exit(GameContext& /*gameContext*/) {}
  virtual void _OnPlayerEnteredRoomEvent(PlayerPtr /*player*/) {}
  virtual void _OnPlayerLeftRoomEvent(PlayerPtr player) = 0;
  virtual void Update(GameContext& gameContext) = 0;

protected:
  GameContext* m_GameContext = nullptr;
};

}  // namespace Vesko::Logic
