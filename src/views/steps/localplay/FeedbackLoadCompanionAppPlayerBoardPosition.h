#pragma once
// Puts one player's token on the companion phone's board at a quick load:
// a sequence of the board-position step for the game view's board view.

#include <string>

#include "game/feedback/SequentialFeedback.h"

namespace Vesko::Logic {
class GameContext;
}

namespace Vesko::Feedback {

class FeedbackLoadCompanionAppPlayerBoardPosition : public SequentialFeedback {
public:
  FeedbackLoadCompanionAppPlayerBoardPosition(Logic::GameContext& gameContext, std::string playerId)
      : m_GameContext(gameContext), m_PlayerId(std::move(playerId)) {}

  void OnStart() override;

private:
  Logic::GameContext& m_GameContext;
  std::string m_PlayerId;
};

}  // namespace Vesko::Feedback
