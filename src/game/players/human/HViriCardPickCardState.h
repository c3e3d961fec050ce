#pragma once
// Viri card: waits for a card; what the pick means follows from the viri
// card being resolved (the category everybody sees, or a card of this
// seat's own hand).

#include <memory>

#include "game/state/GameCardId.h"

namespace Vesko::DataStore {
class ViriCard;
}
#include "game/players/EPlayerState.h"
#include "game/players/human/HIntentState.h"

namespace Vesko::Logic {

class HViriCardPickCardState : public HIntentState {
public:
  using HIntentState::HIntentState;
  int GetStateIndex() const override { return static_cast<int>(Players::EPlayerState::ViriCardPickCard); }
  void Enter(GameContext& gameContext) override;
  void Exit(GameContext& gameContext) override;

  void _CardChosen(const Data::GameCardId& cardId);

private:
  void _Subscribe(GameContext& gameContext, bool subscribe);

  std::shared_ptr<DataStore::ViriCard> m_CurrentViriCard;
};

}  // namespace Vesko::Logic
