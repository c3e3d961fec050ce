#pragma once
// Waits for the suspect and weapon the player suggests in the room.

#include "game/state/GameCardSet.h"
#include "game/players/EPlayerState.h"
#include "game/players/human/HIntentState.h"

namespace Vesko::Logic {

class HPickSuggestionState : public HIntentState {
public:
  using HIntentState::HIntentState;
  int GetStateIndex() const override { return static_cast<int>(Players::EPlayerState::PickSuggestion); }
  void Enter(GameContext& gameContext) override;
  void Exit(GameContext& gameContext) override;

  void _OnSuggestionChosen(const Data::GameCardSet& suggestion);
private:
  void _Subscribe(GameContext& gameContext, bool subscribe);
};

}  // namespace Vesko::Logic
