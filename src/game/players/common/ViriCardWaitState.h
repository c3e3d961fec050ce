#pragma once
// The common shape of the two waits that close a viri-card flow: every seat
// sits in the wait, and only the current player's seat resolves the flow,
// once, when all seats have arrived.

#include "game/players/PlayerState.h"

namespace Vesko::Logic {

class ViriCardWaitState : public PlayerState {
public:
  using PlayerState::PlayerState;

  void Enter(GameContext& gameContext) override;
  bool Update(GameContext& gameContext) override;
  void Exit(GameContext& gameContext) override;

  bool IsActivePlayer() const { return m_ActivePlayer; }

protected:
  virtual void _Resolve(GameContext& gameContext) = 0;

  bool m_ActivePlayer = false;
  // Keeps the flow from resolving twice should the seat stay after resolving.
  bool m_Exiting = false;
};

}  // namespace Vesko::Logic
