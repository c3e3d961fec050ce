#pragma once
// Waits for the card this player shows to answer the current turn's
// suggestion.

#include <string>

#include "game/state/GameCardId.h"
#include "game/state/GameCardSet.h"
#include "game/players/EPlayerState.h"
#include "game/players/human/HIntentState.h"

namespace Vesko::Logic {

class HPickSuggestionReplyState : public HIntentState {
public:
  // The intent stays until Exit, so that the answer can still be read.
  explicit HPickSuggestionReplyState(std::string playerId) : HIntentState(std::move(playerId)) {
    m_ForgetIntentOnRegister = false;
  }
  int GetStateIndex() const override { return static_cast<int>(Players::EPlayerState::PickSuggestionReply); }
  void Enter(GameContext& gameContext) override;
  void Exit(GameContext& gameContext) override;

  void _OnSuggestionReplyPicked(const Data::GameCardId& reply);

  const std::string& SuggestingPlayerId() const { return m_SuggestingPlayerId; }
  const Data::GameCardSet& Suggestion() const { return m_Suggestion; }

private:
  void _Subscribe(GameContext& gameContext, bool subscribe);

  std::string m_SuggestingPlayerId;
  Data::GameCardSet m_Suggestion;
};

}  // namespace Vesko::Logic
