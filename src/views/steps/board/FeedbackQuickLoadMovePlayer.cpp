/*
 * Looks the board view up when the step starts, hands it to one token move and only then starts
 * the base sequence, so that the child is already in place when it runs.
 */
#include "views/steps/board/FeedbackQuickLoadMovePlayer.h"

#include <memory>

#include "game/host/IGameView.h"
#include "game/logic/GameContext.h"
#include "views/steps/board/FeedbackTokenMove.h"
#include "views/board/IBoardSceneView.h"

namespace Vesko::Feedback {

void FeedbackQuickLoadMovePlayer::OnStart() {
  View::IGameView* gameView = m_GameContext->GetGameView();
  auto* boardView = gameView ? dynamic_cast<View::IBoardSceneView*>(gameView->GetBoardView()) : nullptr;
  Add(std::make_shared<FeedbackTokenMove>(*m_GameContext, boardView, m_PlayerId, m_Destination, m_Teleport));
  SequentialFeedback::OnStart();
}

}  // namespace Vesko::Feedback
