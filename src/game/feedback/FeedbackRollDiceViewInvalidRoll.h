#pragma once
// Tells the player that the dice came to rest without a readable result:
// the roll-dice view shows its invalid-roll message when the step starts.
// Instant; without a game view (headless) it shows nothing.

#include <string>

#include "game/feedback/IFeedback.h"

namespace Vesko::Logic {
class GameContext;
}

namespace Vesko::Feedback {

class FeedbackRollDiceViewInvalidRoll : public IFeedback {
public:
  FeedbackRollDiceViewInvalidRoll(Logic::GameContext& context, std::string playerId);

  void OnStart() override;
  void OnUpdate() override {}
  void OnEnd() override {}
  bool IsFinished() override { return m_Started; }
  std::string ToString() const override;

  const std::string& PlayerId() const { return m_PlayerId; }

private:
  Logic::GameContext* m_Context;
  std::string m_PlayerId;
  bool m_Started = false;
};

}  // namespace Vesko::Feedback
