/*
 * Moves tokens straight to the squares recorded in the game data, with no walk. Both steps read
 * the data when their hook runs, not when they are built, so moves made in between are included.
 * The game context and board view are held as plain pointers and must outlive the step.
 */
#include "views/steps/board/FeedbackBoardPositionSteps.h"

#include "game/logic/GameContext.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"
#include "views/board/IBoardView.h"
#include "views/board/IPlayerView.h"

namespace Vesko::Feedback {

namespace {

void Place(View::IBoardView& boardView, const Data::PlayerData& player) {
  if (View::IPlayerView* token = boardView.GetPlayerView(player.PlayerId()))
    token->SetBoardPosition(player.BoardPosition(), boardView);
}

}  // namespace

void FeedbackUpdatePlayersBoardPositions::OnStart() {
  const Data::GameData* gameData = m_GameContext->GetGameData();
  if (!gameData || !m_BoardView) return;
  // The list may hold null entries, which are passed over.
  for (const auto& player : gameData->Players())
    if (player) Place(*m_BoardView, *player);
}

void FeedbackUpdatePlayerBoardPosition::OnEnd() {
  const Data::GameData* gameData = m_GameContext->GetGameData();
  const auto player = gameData ? gameData->GetPlayerById(m_PlayerId) : nullptr;
  if (player && m_BoardView) Place(*m_BoardView, *player);
}

}  // namespace Vesko::Feedback
