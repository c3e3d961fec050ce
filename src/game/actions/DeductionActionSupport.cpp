/*
 * Helpers that the deduction actions use to walk the seats, find the board and refresh a seat's
 * knowledge. They keep no state and read the match afresh on each call.
 */
#include "game/actions/DeductionActionSupport.h"

#include "core/logging/M.h"
#include "game/ai/AIViriSheet.h"
#include "game/board/GameBoard.h"
#include "game/content/VeskoDataStore.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"

namespace Vesko::Action::DeductionSupport {

std::vector<PlayerPtr> SeatsInPlayOrderFrom(const Data::GameData& gameData, const std::string& startPlayerId) {
  std::vector<PlayerPtr> seats;
  const auto& order = gameData.PlayOrder();
  if (!order || order->empty()) {
    // A negative index is raised to 0, so the walk starts at the first seat; a negative start
    // would make the remainder negative as well.
    const int start = std::max(0, gameData.GetPlayerIndexForId(startPlayerId));
    const int n = static_cast<int>(gameData.Players().size());
    for (int i = 0; i < n; ++i)
      if (auto seat = gameData.GetPlayerByIndex((start + i) % n)) seats.push_back(seat);
    return seats;
  }
  const int n = static_cast<int>(order->size());
  const int start = std::max(0, gameData.GetPlayerOrderIndex(startPlayerId));
  // The order holds seat indexes, not ids. With order 2, 0, 3 and a start at position 1, the seats
  // come out as 0, 3, 2. Positions without a seat are left out.
  for (int i = 0; i < n; ++i)
    if (auto seat = gameData.GetPlayerByIndex((*order)[static_cast<std::size_t>((start + i) % n)])) seats.push_back(seat);
  return seats;
}

std::vector<PlayerPtr> SeatsInSeatOrder(const Data::GameData& gameData) {
  std::vector<PlayerPtr> seats;
  for (const auto& seat : gameData.Players())
    if (seat) seats.push_back(seat);
  return seats;
}

std::shared_ptr<GameBoard> MatchBoard(const Data::GameData& gameData, const DataStore::VeskoDataStore& dataStore,
                                      const char* channel) {
  std::shared_ptr<GameBoard> board;
  // A match without a board id and an id the content does not know both end in the null result.
  if (gameData.BoardId()) board = dataStore.GetGameBoardById(*gameData.BoardId());
  if (!board) QztLogger::M::LogError(channel, "No board '" + gameData.BoardId().value_or("null") + "' for this match");
  return board;
}

void EvaluateKnowledge(const Data::GameData& gameData, Data::PlayerData& player) {
  if (const auto& sheet = player.AIViriSheet()) AI::AIViriSheet::Evaluate(gameData, *sheet, player.AIStrat());
}

}  // namespace Vesko::Action::DeductionSupport
