#pragma once
// The two waits between phases, shared by human and computer seats: the
// seat stays here, doing nothing, until the action that starts the next
// phase gives it its next state.

#include "game/players/EPlayerState.h"
#include "game/players/PlayerState.h"

namespace Vesko::Logic {

// Set by the action that closes the lobby; left when the game and its first turn start.
class EnterBoardFromLobbyState : public PlayerState {
public:
  using PlayerState::PlayerState;
  int GetStateIndex() const override { return static_cast<int>(Players::EPlayerState::EnterBoardFromLobby); }
  bool Update(GameContext& /*gameContext*/) override { return false; }
};

// Set by the action that ends the game; left when the post-game phase begins.
class EnterPostGameAnalysisFromBoardState : public PlayerState {
public:
  using PlayerState::PlayerState;
  int GetStateIndex() const override { return static_cast<int>(Players::EPlayerState::EnterPostGameAnalysis); }
  bool Update(GameContext& /*gameContext*/) override { return false; }
};

}  // namespace Vesko::Logic
