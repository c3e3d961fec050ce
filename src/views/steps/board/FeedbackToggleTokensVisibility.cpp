/*
 * Passes one visibility value, fixed at construction, to the view of each player in the game data
 * when the step starts; without game data or a board view it changes nothing.
 */
#include "views/steps/board/FeedbackToggleTokensVisibility.h"

#include "game/logic/GameContext.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"
#include "views/board/IBoardView.h"
#include "views/board/IPlayerView.h"

FeedbackToggleTokensVisibility::FeedbackToggleTokensVisibility(bool enable, Vesko::Logic::GameContext& gameContext,
                                                               Vesko::View::IBoardView* boardView)
    : m_Enable(enable), m_GameContext(&gameContext), m_BoardView(boardView) {}

void FeedbackToggleTokensVisibility::OnStart() {
  Feedback::OnStart();
  const Vesko::Data::GameData* gameData = m_GameContext->GetGameData();
  if (gameData == nullptr || m_BoardView == nullptr) return;
  for (const auto& player : gameData->Players()) {
    // An empty entry has no id to look a view up by.
    if (!player) continue;
    if (Vesko::View::IPlayerView* view = m_BoardView->GetPlayerView(player->PlayerId())) view->SetVisibility(m_Enable);
  }
}
