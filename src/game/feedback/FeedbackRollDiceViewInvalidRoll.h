#pragma once
// Tells the player that the dice came to rest without a readable result:
// the game view's invalid-roll steps (the roll-dice view's message, then
// the dice reset for another throw), built with this step. Without a game
// view (headless), or one that has no such steps, it is empty and finishes
// at once.

#include <string>

#include "game/feedback/SequentialFeedback.h"

namespace Vesko::Logic {
class GameContext;
}

namespace Vesko::Feedback {

class FeedbackRollDiceViewInvalidRoll : public SequentialFeedback {
public:
  FeedbackRollDiceViewInvalidRoll(Logic::GameContext& context, std::string playerId);

  std::string ToString() const override;

  const std::string& PlayerId() const { return m_PlayerId; }

private:
  std::string m_PlayerId;
};

}  // namespace Vesko::Feedback
