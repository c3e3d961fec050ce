/*
 * Turns the sheet's desire-sorted room cards into board locations, and separately measures how
 * near a set of squares comes to a room's doors. The two functions share no state; a caller can
 * feed a location from the first into the second.
 */
#include "game/ai/components/LocationDesire.h"

#include <stdexcept>

#include "core/logging/M.h"
#include "game/ai/AIViriSheet.h"
#include "game/content/Card.h"
#include "game/content/VeskoDataStore.h"
#include "game/logic/GameContext.h"
#include "game/state/GameCardDeck.h"
#include "game/utils/UPlayersBoard.h"

namespace Vesko::AI {

namespace {
constexpr int kRoomCategoryIndex = 2;
}

// The list holds plain pointers obtained from the board, so it must not be used after the board is
// gone. Without a data store or deck it is empty.
LocationDesires GetLocationsSortedByDesire(const AIViriSheet& viriSheet, const GameBoard& board,
                                           const Logic::GameContext& gameContext) {
  LocationDesires rooms;
  const auto* dataStore = gameContext.GetDataStore();
  if (!dataStore || !viriSheet.CardDeck()) {
    QztLogger::M::LogError("AIViriSheet", "Rooms by desire need the content database and the deck");
    return rooms;
  }
  for (const auto& [card, desire] : viriSheet.GetCategorySortedBySuggestionDesire(kRoomCategoryIndex)) {
    const GameBoard::Location* location = nullptr;
    // A failed card lookup leaves location null, so it ends in the same log and skip as an
    // unmatched name.
    try {
      location = board.GetBoardLocationByName(viriSheet.CardDeck()->GetCardByGameCardId(*dataStore, card)->Name);
    } catch (const std::out_of_range&) {
      // Logged by the deck.
    }
    if (!location) {
      QztLogger::M::LogErrorF("AIViriSheet", "Room card {0} names no room of board {1}", card.GetCardIndex(),
                              board.GetBoardId());
      continue;
    }
    rooms.emplace_back(location, desire);
  }
  return rooms;
}

bool NearestSquareToDoors(const std::vector<Utils::Coord>& reachable, const GameBoard::Location& room,
                          Utils::Coord& square, int& distance) {
  bool found = false;
  for (const Utils::Coord& door : room.GetDoorsCoordinates()) {
    for (const Utils::Coord& candidate : reachable) {
      const int d = U::DistanceToCoord(candidate, door);
      // Testing found first means the caller's initial distance and square are never compared;
      // both stay unchanged when the result is false.
      if (!found || d < distance || (d == distance && candidate < square)) {
        found = true;
        distance = d;
        square = candidate;
      }
    }
  }
  return found;
}

}  // namespace Vesko::AI
