#pragma once
// Viri card: waits for the player who must show a card of their choice.

#include <string>

#include "game/players/EPlayerState.h"
#include "game/players/human/HIntentState.h"

namespace Vesko::Logic {

class HViriCardPickPlayerState : public HIntentState {
public:
  // The intent stays until Exit.
  explicit HViriCardPickPlayerState(std::string playerId) : HIntentState(std::move(playerId)) { m_ForgetIntentOnRegister = false; }
  int GetStateIndex() const override { return static_cast<int>(Players::EPlayerState::ViriCardPickPlayer); }
  void Enter(GameContext& gameContext) override;
  void Exit(GameContext& gameContext) override;

  void _PlayerChoosen(const std::string& chosenPlayer);
private:
  void _Subscribe(GameContext& gameContext, bool subscribe);
};

}  // namespace Vesko::Logic
