#pragma once
// Shows or hides every seat's token at once when it starts, in seat order
// (a seat without a token on the board is passed over).

#include "game/feedback/Feedback.h"

namespace Vesko::Logic {
class GameContext;
}
namespace Vesko::View {
class IBoardView;
}

class FeedbackToggleTokensVisibility : public Vesko::Feedback::Feedback {
public:
  FeedbackToggleTokensVisibility(bool enable, Vesko::Logic::GameContext& gameContext, Vesko::View::IBoardView* boardView);
  void OnStart() override;

private:
  bool m_Enable;
  Vesko::Logic::GameContext* m_GameContext;
  Vesko::View::IBoardView* m_BoardView;
};
