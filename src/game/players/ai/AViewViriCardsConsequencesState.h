#pragma once
// A computer seat looking at a viri card's result: the wait stands for the
// time a player takes, then the seat says it is done.

#include "game/players/EPlayerState.h"
#include "game/players/ai/AIThinkingState.h"

namespace Vesko::Logic {

class AViewViriCardsConsequencesState : public AIThinkingState {
public:
  static constexpr const char* kLogChannel = "AViewViriCardsConsequencesState";

  explicit AViewViriCardsConsequencesState(std::string playerId) : AIThinkingState(std::move(playerId), "pick_card_viricard") {}
  int GetStateIndex() const override { return static_cast<int>(Players::EPlayerState::ViewViriCardsConsequences); }

protected:
  void _Act(GameContext& gameContext) override;
};

}  // namespace Vesko::Logic
