/*
 * Waits until the start to ask for the board view, then leaves the work to a single child step.
 */
#include "views/steps/localplay/FeedbackLoadCompanionAppPlayerBoardPosition.h"

#include <memory>

#include "game/host/IGameView.h"
#include "game/logic/GameContext.h"
#include "views/steps/board/FeedbackBoardPositionSteps.h"

namespace Vesko::Feedback {

void FeedbackLoadCompanionAppPlayerBoardPosition::OnStart() {
  View::IGameView* gameView = m_GameContext.GetGameView();
  Add(std::make_shared<FeedbackUpdatePlayerBoardPosition>(m_GameContext, gameView ? gameView->GetBoardView() : nullptr,
                                                          m_PlayerId));
  // Comes after Add so that the sequence already holds its child when it starts. Without a game
  // view that child gets a null board view.
  SequentialFeedback::OnStart();
}

}  // namespace Vesko::Feedback
