#pragma once
// A computer seat drawn a viri card that names a player: its viri-card
// picker chooses who must show a card.

#include "game/players/EPlayerState.h"
#include "game/players/ai/AIThinkingState.h"

namespace Vesko::Logic {

class AViriCardPickPlayerState : public AIThinkingState {
public:
  static constexpr const char* kLogChannel = "AViriCardPickPlayerState";

  explicit AViriCardPickPlayerState(std::string playerId) : AIThinkingState(std::move(playerId), "choose_player_viricard") {}
  int GetStateIndex() const override { return static_cast<int>(Players::EPlayerState::ViriCardPickPlayer); }

protected:
  void _Act(GameContext& gameContext) override;
};

}  // namespace Vesko::Logic
