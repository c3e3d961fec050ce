#pragma once
// Waits for a key question (a player and the cards asked about) or for the
// continue input, which declines it and goes on to the end of the turn.

#include <string>

#include "game/state/GameCardSet.h"
#include "game/players/EPlayerState.h"
#include "game/players/human/HIntentState.h"

namespace Vesko::Logic {

class HPickFollowUpQuestionState : public HIntentState {
public:
  using HIntentState::HIntentState;
  int GetStateIndex() const override { return static_cast<int>(Players::EPlayerState::PickFollowUpQuestion); }
  void Enter(GameContext& gameContext) override;
  void Exit(GameContext& gameContext) override;

  void _OnFollowUpButtonConfirmButtonClicked(const std::string& pickedPlayer, const Data::GameCardSet& questionToAsk);
  void _OnReadyToEndTurnOption();
private:
  void _Subscribe(GameContext& gameContext, bool subscribe);
};

}  // namespace Vesko::Logic
