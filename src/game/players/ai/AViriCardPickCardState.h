#pragma once
// A computer seat picking a card for a viri card: one of its own to reveal,
// or, for a reveal-choice card, a card of the card's category to name.

#include "game/players/EPlayerState.h"
#include "game/players/ai/AIThinkingState.h"

namespace Vesko::Logic {

class AViriCardPickCardState : public AIThinkingState {
public:
  static constexpr const char* kLogChannel = "AViriCardPickCardState";

  explicit AViriCardPickCardState(std::string playerId) : AIThinkingState(std::move(playerId), "pick_card_viricard") {}
  int GetStateIndex() const override { return static_cast<int>(Players::EPlayerState::ViriCardPickCard); }

protected:
  void _Act(GameContext& gameContext) override;
};

}  // namespace Vesko::Logic
