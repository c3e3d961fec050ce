#pragma once
// A computer seat choosing the room a viri card sends the players to: its
// viri-card picker picks a square, and the seat names that square's room.

#include <memory>

#include "game/players/EPlayerState.h"
#include "game/players/ai/AIThinkingState.h"

namespace Vesko {
class GameBoard;
}

namespace Vesko::Logic {

class AViriCardPickLocationState : public AIThinkingState {
public:
  static constexpr const char* kLogChannel = "AViriCardPickLocationState";

  explicit AViriCardPickLocationState(std::string playerId) : AIThinkingState(std::move(playerId), "move") {}
  int GetStateIndex() const override { return static_cast<int>(Players::EPlayerState::ViriCardPickLocation); }
  void Enter(GameContext& gameContext) override;

protected:
  void _Act(GameContext& gameContext) override;

private:
  // The match board, kept on Enter.
  std::shared_ptr<GameBoard> m_GameBoard;
};

}  // namespace Vesko::Logic
