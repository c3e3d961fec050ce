#pragma once
// The human on this device after declaring ready: the ready input now
// withdraws it (and, in a single-player match, every computer seat's too).

#include <deque>
#include <memory>

#include "game/players/PlayerState.h"
#include "game/players/QueuedIntents.h"

namespace Vesko::Action {
class BaseAction;
}

namespace Vesko::Logic {

class HLobbyReadyState : public PlayerState {
public:
  using PlayerState::PlayerState;
  int GetStateIndex() const override;
  void Enter(GameContext& gameContext) override;
  bool Update(GameContext& gameContext) override;
  void Exit(GameContext& gameContext) override;

  void _OnLobbyPlayerReadyPressed(bool isReady);

private:
  GameContext* m_GameContext = nullptr;
  IntentQueue m_Intents;
};

}  // namespace Vesko::Logic
