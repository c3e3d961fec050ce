#pragma once
// Viri card: the player looks at what the card revealed, then goes on.


#include "game/players/EPlayerState.h"
#include "game/players/human/HIntentState.h"

namespace Vesko::Logic {

class HViewViriCardsConsequencesState : public HIntentState {
public:
  // The intent stays until Exit.
  explicit HViewViriCardsConsequencesState(std::string playerId) : HIntentState(std::move(playerId)) { m_ForgetIntentOnRegister = false; }
  int GetStateIndex() const override { return static_cast<int>(Players::EPlayerState::ViewViriCardsConsequences); }
  void Enter(GameContext& gameContext) override;
  void Exit(GameContext& gameContext) override;

  void _ReadyToContinue();
private:
  void _Subscribe(GameContext& gameContext, bool subscribe);
};

}  // namespace Vesko::Logic
