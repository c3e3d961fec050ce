#pragma once
// A computer seat answering the turn's suggestion: its strategy's response
// picker chooses which matching card to show. That the seat showed it to the
// suggester is recorded in its sheet by the reply action itself, on every
// device, so a replayed or taken-over match knows it too.

#include "game/players/EPlayerState.h"
#include "game/players/ai/AIThinkingState.h"

namespace Vesko::Logic {

class APickSuggestionReplyState : public AIThinkingState {
public:
  static constexpr const char* kLogChannel = "APickSuggestionReplyState";

  explicit APickSuggestionReplyState(std::string playerId) : AIThinkingState(std::move(playerId), "respond_suggestion") {}
  int GetStateIndex() const override { return static_cast<int>(Players::EPlayerState::PickSuggestionReply); }

protected:
  void _Act(GameContext& gameContext) override;
};

}  // namespace Vesko::Logic
