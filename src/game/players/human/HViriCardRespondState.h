#pragma once
// Viri card: this seat holds a card asked for and waits for the one it
// shows, on behalf of the player whose turn it is.

#include <string>

#include "game/state/GameCardId.h"
#include "game/players/EPlayerState.h"
#include "game/players/human/HIntentState.h"

namespace Vesko::Logic {

class HViriCardRespondState : public HIntentState {
public:
  using HIntentState::HIntentState;
  int GetStateIndex() const override { return static_cast<int>(Players::EPlayerState::ViriCardRespond); }
  void Enter(GameContext& gameContext) override;
  void Exit(GameContext& gameContext) override;

  void _CardPicked(const Data::GameCardId& cardId);

  const std::string& ActivePlayer() const { return m_ActivePlayer; }

private:
  void _Subscribe(GameContext& gameContext, bool subscribe);

  std::string m_ActivePlayer;
};

}  // namespace Vesko::Logic
