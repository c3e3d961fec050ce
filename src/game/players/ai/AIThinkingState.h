#pragma once
// The common shape of a computer seat state: a thinking time for the
// state's key drawn on Enter, counted down with the match clock, then one
// decision registered in the update in which the time runs out.

#include <string>

#include "game/players/PlayerState.h"

namespace Vesko::Logic {

class AIThinkingState : public PlayerState {
public:
  AIThinkingState(std::string playerId, std::string thinkingKey)
      : PlayerState(std::move(playerId)), m_ThinkingKey(std::move(thinkingKey)) {}

  void Enter(GameContext& gameContext) override;
  // Not done while thinking; done once the decision is registered.
  bool Update(GameContext& gameContext) override;

  float ThinkingTime() const { return m_ThinkingTime; }
  const std::string& ThinkingKey() const { return m_ThinkingKey; }

protected:
  // Decides and registers the seat's action.
  virtual void _Act(GameContext& gameContext) = 0;

  std::string m_ThinkingKey;
  float m_ThinkingTime = 0.0f;
  // One decision per visit, however often the state is updated.
  bool m_Acted = false;
};

}  // namespace Vesko::Logic
