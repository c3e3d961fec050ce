#pragma once
// A computer seat's move: after its thinking time it moves to the square
// its strategy's location picker chose. A target the board rules refuse is
// never registered: the seat takes the nearest square they allow instead.

#include "game/players/EPlayerState.h"
#include "game/players/ai/AIThinkingState.h"
#include "game/utils/Coord.h"

namespace Vesko::Data {
class GameData;
}

namespace Vesko::Logic {

class AMoveState : public AIThinkingState {
public:
  static constexpr const char* kLogChannel = "AMoveState";
  static constexpr const char* kValidityLogChannel = "ABaseGameMoveState";

  explicit AMoveState(std::string playerId) : AIThinkingState(std::move(playerId), "move") {}
  int GetStateIndex() const override { return static_cast<int>(Players::EPlayerState::Move); }

  // Of the seat's reachable squares, the token spots of every room and its
  // own square, the nearest to target (to the seat's square when target is
  // not on the board) that IsValidPosition accepts, by the board's door
  // cost, ties by coordinate order; UNINITIALISED when none is accepted.
  static Utils::Coord FindNearestValidPosition(const Data::GameData& game, const GameContext& gameContext,
                                               const std::string& playerId, Utils::Coord target);

protected:
  void _Act(GameContext& gameContext) override;

private:
  Utils::Coord _GetTargetPosition(GameContext& gameContext) const;
};

}  // namespace Vesko::Logic
