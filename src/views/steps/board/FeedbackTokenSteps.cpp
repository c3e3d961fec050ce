/*
 * Small steps that act on player tokens, mostly as a single call in OnEnd. Tokens and movers are
 * kept as handles and resolved again when used, because a token can be destroyed between building
 * a step and running it. Two steps do more: one polls a mover until it has left its room, the
 * other gathers all tokens at its start and switches them at its end.
 */
#include "views/steps/board/FeedbackTokenSteps.h"

#include "game/logic/GameContext.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"
#include "views/board/IBoardSceneView.h"
#include "views/board/PlayerView.h"

namespace Vesko::Feedback {

FeedbackChangePlayerTokenColliderStatus::FeedbackChangePlayerTokenColliderStatus(View::PlayerView* playerView,
                                                                                 bool newState)
    : m_PlayerView(playerView), m_NewState(newState) {}

void FeedbackChangePlayerTokenColliderStatus::OnEnd() {
  if (View::PlayerView* view = m_PlayerView.get()) view->FEEDBACK_ChangeColliderState(m_NewState);
}

FeedbackWaitForPlayerLeaveRoom::FeedbackWaitForPlayerLeaveRoom(Logic::GameContext& /*gameContext*/,
                                                               View::IBoardSceneView* boardView,
                                                               const std::string& playerId) {
  // A missing board view, token or mover all end as a null handle, which IsFinished takes as done.
  View::PlayerView* view = boardView ? boardView->GetPlayerView(playerId) : nullptr;
  View::NavMeshAgentMover* mover = view ? view->AgentMover() : nullptr;
  m_playerAgentMover = mover;
}

// Polling has a side effect: the first poll that sees the mover moving sets m_AlreadyMoved. Before
// that, standing still means the walk has not begun and the step waits; afterwards it means the
// walk is over, even if the token is still inside the room.
bool FeedbackWaitForPlayerLeaveRoom::IsFinished() {
  const View::NavMeshAgentMover* mover = m_playerAgentMover.get();
  if (!mover) return true;
  if (!mover->Moving()) return m_AlreadyMoved;
  m_AlreadyMoved = true;
  return !mover->InsideRoom();
}

FeedbackSetPlayerSelected::FeedbackSetPlayerSelected(Logic::GameContext& /*gameContext*/,
                                                     View::IBoardSceneView* boardView, const std::string& playerId,
                                                     bool newSelected)
    : m_PlayerView(boardView ? boardView->GetPlayerView(playerId) : nullptr), m_Selected(newSelected) {}

void FeedbackSetPlayerSelected::OnEnd() {
  if (View::PlayerView* view = m_PlayerView.get()) view->m_IsSelected = m_Selected;
}

FeedbackSetPlayerViewsState::FeedbackSetPlayerViewsState(Logic::GameContext& gameContext, View::IBoardView* boardView,
                                                         bool newState)
    : m_GameContext(&gameContext), m_BoardView(boardView), m_NewState(newState) {}

void FeedbackSetPlayerViewsState::OnStart() {
  // Cleared first so that a step started again does not keep the views of its earlier run.
  m_PlayerViews.clear();
  const Data::GameData* gameData = m_GameContext->GetGameData();
  if (gameData && m_BoardView) {
    // A player without a view still adds an entry, a null handle that OnEnd passes over.
    for (const auto& player : gameData->Players())
      if (player) m_PlayerViews.emplace_back(m_BoardView->GetPlayerView(player->PlayerId()));
  }
  SequentialFeedback::OnStart();
}

void FeedbackSetPlayerViewsState::OnEnd() {
  // The base sequence is ended before the tokens change visibility.
  SequentialFeedback::OnEnd();
  for (const auto& ref : m_PlayerViews)
    if (View::IPlayerView* view = ref.get()) view->SetVisibility(m_NewState);
}

FeedbackShowPlayerPotentialMoves::FeedbackShowPlayerPotentialMoves(View::IPlayerView::ReachableSpaces reachableSpaces,
                                                                   View::IPlayerView* playerView)
    : m_ReachableSpaces(std::move(reachableSpaces)), m_PlayerView(playerView) {}

void FeedbackShowPlayerPotentialMoves::OnEnd() {
  // The squares shown are those handed over at construction; nothing is worked out again here.
  if (View::IPlayerView* view = m_PlayerView.get()) view->ShowPlayerPotentialMoves(m_ReachableSpaces);
}

}  // namespace Vesko::Feedback
