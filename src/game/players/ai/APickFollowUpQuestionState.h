#pragma once
// A computer seat's key question, decided on Enter and asked after the
// thinking time: whether to ask, whom and about which card come from its
// strategy's suggestion picker; a picker that names nobody leaves the
// target to a draw among the other seats.

#include "game/actions/BaseAction.h"
#include "game/players/EPlayerState.h"
#include "game/players/ai/AIThinkingState.h"

namespace Vesko::Logic {

class APickFollowUpQuestionState : public AIThinkingState {
public:
  static constexpr const char* kLogChannel = "APickFollowUpQuestionState";

  explicit APickFollowUpQuestionState(std::string playerId) : AIThinkingState(std::move(playerId), "make_followup") {}
  int GetStateIndex() const override { return static_cast<int>(Players::EPlayerState::PickFollowUpQuestion); }
  void Enter(GameContext& gameContext) override;
  void Exit(GameContext& gameContext) override;

  const Action::BaseAction::Ptr& Intent() const { return m_Intent; }

protected:
  void _Act(GameContext& gameContext) override;

private:
  // Seat order, this seat left out, one draw of the engine's shared generator.
  std::string _RandomOtherSeat(const GameContext& gameContext) const;

  Action::BaseAction::Ptr m_Intent;
};

}  // namespace Vesko::Logic
