#pragma once
// Puts tokens on their squares at once, finished at once: every player's
// token, in the game data's order, when the step starts, or one player's
// token in its end. Tokens the board does not have are skipped.

#include <string>

#include "game/feedback/Feedback.h"

namespace Vesko::Logic {
class GameContext;
}
namespace Vesko::View {
class IBoardView;
}

namespace Vesko::Feedback {

class FeedbackUpdatePlayersBoardPositions : public Feedback {
public:
  FeedbackUpdatePlayersBoardPositions(Logic::GameContext& gameContext, View::IBoardView* boardView)
      : m_GameContext(&gameContext), m_BoardView(boardView) {}
  void OnStart() override;

private:
  Logic::GameContext* m_GameContext;
  View::IBoardView* m_BoardView;
};

class FeedbackUpdatePlayerBoardPosition : public Feedback {
public:
  FeedbackUpdatePlayerBoardPosition(Logic::GameContext& gameContext, View::IBoardView* boardView, std::string playerId)
      : m_GameContext(&gameContext), m_BoardView(boardView), m_PlayerId(std::move(playerId)) {}
  void OnEnd() override;

private:
  Logic::GameContext* m_GameContext;
  View::IBoardView* m_BoardView;
  std::string m_PlayerId;
};

}  // namespace Vesko::Feedback
