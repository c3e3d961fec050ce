/*
 * Chooses a room for a viri card on behalf of a computer seat. Enter looks up the board by the
 * game's board id and keeps it; _Act later asks the seat's picker for a square, maps it to a room
 * through the kept board and registers an action carrying the room's name. Without a sheet, a
 * board or a room at the square, no action is registered.
 */
#include "game/players/ai/AViriCardPickLocationState.h"

#include <memory>

#include "core/logging/M.h"
#include "game/actions/ViriCardChoiceActions.h"
#include "game/ai/components/AIDecisionComponents.h"
#include "game/board/GameBoard.h"
#include "game/content/VeskoDataStore.h"
#include "game/logic/GameContext.h"
#include "game/players/ai/AIStateSupport.h"
#include "game/players/common/SeatStateSupport.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"

using QztLogger::M;

namespace Vesko::Logic {

void AViriCardPickLocationState::Enter(GameContext& gameContext) {
  AIThinkingState::Enter(gameContext);
  // Dropped first, so that a repeated visit whose lookup fails does not go on with the board of an
  // earlier one.
  m_GameBoard.reset();
  const Data::GameData* game = gameContext.GetGameData();
  const DataStore::VeskoDataStore* dataStore = gameContext.GetDataStore();
  if (game && dataStore && game->BoardId()) m_GameBoard = dataStore->GetGameBoardById(*game->BoardId());
  if (!m_GameBoard) M::LogError(kLogChannel, "player " + m_PlayerId + ": the match has no board");
}

void AViriCardPickLocationState::_Act(GameContext& gameContext) {
  auto seat = AIStates::GetSeat(gameContext, m_PlayerId, kLogChannel);
  AI::AIViriSheet* sheet = seat ? AIStates::GetViriSheet(*seat, kLogChannel) : nullptr;
  if (!sheet || !m_GameBoard) return;
  Utils::SeededRandom rng = AIStates::MakeEngineSeededRandom();
  const Utils::Coord square =
      AIStates::GetSeatComponents(gameContext, m_PlayerId).ViriCardPicker->PickLocation(m_PlayerId, rng, *sheet,
                                                                                        gameContext);
  // The picker answers with a square while the action needs a room name, so a square that belongs
  // to no room cannot be used.
  const GameBoard::Location* room = m_GameBoard->GetBoardLocation(square);
  if (!room) {
    M::LogError(kLogChannel, "player " + m_PlayerId + ": the picked square " + square.ToString() + " is in no room");
    return;
  }
  RegisterSeatAction(gameContext, std::make_shared<Action::ActionPickLocationToMoveForViriCard>(m_PlayerId, room->Name),
                     kLogChannel);
}

}  // namespace Vesko::Logic
