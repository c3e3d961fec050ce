/*
 * These helpers let board steps query the current game and token, and build a shared fade step.
 * They keep no state of their own: each call works only from the arguments it is given. Where
 * something needed is absent, the answer is a harmless default: false, an empty id, or a step with
 * no content.
 */
#include "views/steps/board/BoardStepSupport.h"

#include <memory>

#include "core/logging/M.h"
#include "engine/math/Color.h"
#include "game/board/GameBoard.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatchers.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/feedback/FeedbackDispatchEvent.h"
#include "game/feedback/ParallelFeedback.h"
#include "game/logic/GameContext.h"
#include "game/logic/LoadGameLogic.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"
#include "views/board/PlayerView.h"

namespace Vesko::Feedback {

bool IsReplayingSavedGame(const Logic::GameContext* gameContext) {
  // The cast of a null logic pointer yields null, so a context without logic needs no test of its
  // own.
  return gameContext && dynamic_cast<const Logic::LoadGameLogic*>(gameContext->GetGameLogic()) != nullptr;
}

std::string PlayerIdOf(const View::PlayerView* playerView) {
  return playerView && playerView->m_PlayerData ? playerView->m_PlayerData->PlayerId() : std::string();
}

bool UsedSecretPassage(const GameBoard& board, const std::string& playerId, const Data::GameData& gameData) {
  const auto player = gameData.GetPlayerById(playerId);
  if (!player) return false;
  const GameBoard::Location* previous = board.GetBoardLocation(player->PreviousBoardPosition());
  // Locations are compared by pointer, so two squares of one room must give the same object. Two
  // squares without a location both give null and count as unchanged, and the board is then not
  // asked.
  return previous != board.GetBoardLocation(player->BoardPosition()) && board.UsedSecretPassage(playerId, gameData);
}

FeedbackPtr MakeBlackScreenFade(Logic::GameContext& gameContext, float seconds) {
  Events::EventDispatcherRegistry* registry = gameContext.GetEventDispatcher();
  if (!registry) {
    QztLogger::M::LogError("FeedbackPlayerView", "No dispatchers to fade the screen with");
    // An empty container rather than null, so callers can add the result to a sequence without
    // checking it.
    return std::make_shared<ParallelFeedback>();
  }
  return MakeFeedbackDispatchEvent(registry->ViewFeedbackDispatchers.EnableFadeScreenDispatcher,
                                   Engine::Color(0.0f, 0.0f, 0.0f, 1.0f), seconds);
}

}  // namespace Vesko::Feedback
