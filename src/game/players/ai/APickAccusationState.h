#pragma once
// A computer seat accusing with the solution its end-of-turn choice fixed;
// an incomplete one sends it back to that choice instead.

#include "game/players/EPlayerState.h"
#include "game/players/ai/AIThinkingState.h"

namespace Vesko::Logic {

class APickAccusationState : public AIThinkingState {
public:
  static constexpr const char* kLogChannel = "APickAccusationState";

  explicit APickAccusationState(std::string playerId) : AIThinkingState(std::move(playerId), "construct_accusation") {}
  int GetStateIndex() const override { return static_cast<int>(Players::EPlayerState::PickAccusation); }

protected:
  void _Act(GameContext& gameContext) override;
};

}  // namespace Vesko::Logic
