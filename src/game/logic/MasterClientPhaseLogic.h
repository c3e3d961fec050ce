#pragma once
// The duties of the room's master client in one phase (lobby countdown,
// computer seats, game start, turn ends, post-game, the whole game data for
// a player who enters). A phase logic owns one only while this device is
// master and updates it first in every frame. It acts only by registering
// actions, so a new master carries on where the old one stopped.

#include <memory>

#include "game/players/EPlayerState.h"

namespace Qzt::Network {
class IMultiplayerController;
class NetworkPlayer;
}

namespace Vesko::Action {
class BaseAction;
}
namespace Vesko::Data {
class GameData;
}

namespace Vesko::Logic {

class GameContext;

class MasterClientPhaseLogic {
public:
  using PlayerPtr = std::shared_ptr<Qzt::Network::NetworkPlayer>;

  MasterClientPhaseLogic() = default;
  virtual ~MasterClientPhaseLogic();
  MasterClientPhaseLogic(const MasterClientPhaseLogic&) = delete;
  MasterClientPhaseLogic& operator=(const MasterClientPhaseLogic&) = delete;

  // Stores the context and follows the room's player-entered and player-left events.
  virtual void Enter(GameContext& gameContext);
  virtual void Exit(GameContext& gameContext);
  // Sends the whole game data (code 1) to that player only, then the
  // local-play primary-player rule.
  virtual void _OnPlayerEnteredRoomEvent(PlayerPtr player);
  virtual void _OnPlayerLeftRoomEvent(PlayerPtr player) = 0;
  virtual void Update(GameContext& gameContext) = 0;
  // Called when this device, as master, has joined a room.
  virtual void CheckIfValidRoom(GameContext& /*gameContext*/) {}

  // Local play: makes sure an active room member with a confirmed name is primary.
  static void _UpdatePrimaryPlayerIfNeeded(GameContext& gameContext);

protected:
  static void _Register(GameContext& gameContext, std::shared_ptr<Action::BaseAction> action);
  // Every seat of the match (empty ones aside) is in that state.
  static bool _AllSeatsIn(const Data::GameData& gameData, Players::EPlayerState state);

  GameContext* m_GameContext = nullptr;

private:
  void _Unsubscribe();

  std::shared_ptr<Qzt::Network::IMultiplayerController> m_SubscribedController;
};

}  // namespace Vesko::Logic
