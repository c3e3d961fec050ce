#pragma once
// A computer seat's suggestion in the room it stands in, chosen by its
// strategy's suggestion picker with the knowledge of the moment.

#include "game/players/EPlayerState.h"
#include "game/players/ai/AIThinkingState.h"
#include "game/state/GameCardSet.h"

namespace Vesko::Logic {

class APickSuggestionState : public AIThinkingState {
public:
  static constexpr const char* kLogChannel = "APickSuggestionState";

  explicit APickSuggestionState(std::string playerId) : AIThinkingState(std::move(playerId), "construct_suggestion") {}
  int GetStateIndex() const override { return static_cast<int>(Players::EPlayerState::PickSuggestion); }

protected:
  void _Act(GameContext& gameContext) override;

private:
  Data::GameCardSet _DetermineSuggestion(GameContext& gameContext) const;
};

}  // namespace Vesko::Logic
