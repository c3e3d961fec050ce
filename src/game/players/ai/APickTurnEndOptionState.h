#pragma once
// A computer seat's end-of-turn choice, decided on Enter by its strategy's
// accusation analysis, which also fixes the solution it would accuse with;
// registered after the thinking time of the choice made.

#include "game/players/EPlayerState.h"
#include "game/players/ai/AIThinkingState.h"
#include "game/state/GameCardSet.h"

namespace Vesko::Logic {

class APickTurnEndOptionState : public AIThinkingState {
public:
  static constexpr const char* kLogChannel = "APickTurnEndOptionState";
  static constexpr const char* kAccuseKey = "decision_accusation";
  static constexpr const char* kNoAccusationKey = "decision_followup";

  explicit APickTurnEndOptionState(std::string playerId) : AIThinkingState(std::move(playerId), kNoAccusationKey) {}
  int GetStateIndex() const override { return static_cast<int>(Players::EPlayerState::PickTurnEndOption); }
  void Enter(GameContext& gameContext) override;

  bool DoAccusation() const { return m_DoAccusation; }
  Data::GameCardSet DeducedSolution() const { return m_DeducedSolution; }

protected:
  void _Act(GameContext& gameContext) override;

private:
  bool m_DoAccusation = false;
  Data::GameCardSet m_DeducedSolution;
};

}  // namespace Vesko::Logic
