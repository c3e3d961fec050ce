/*
 * Chooses a seat's destination by matching rooms, ordered by desire, against what the move allows.
 * Pick gathers the board and the desires, and PickOnBoard applies one of three policies: Variant
 * mode picks among allowed rooms, focus mode pursues the top room alone, and otherwise the seat
 * enters a desired room or closes in on the nearest one. Only the Variant fallback draws from the
 * generator.
 */
#include "game/ai/components/DefaultLocationPicker.h"

#include <algorithm>

#include "core/logging/M.h"
#include "game/ai/AIViriSheet.h"
#include "game/ai/components/LocationDesire.h"
#include "game/board/GameBoard.h"
#include "game/content/VeskoDataStore.h"
#include "game/logic/GameContext.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"
#include "game/utils/SeededRandom.h"

namespace Vesko::AI::LocationPicker {

namespace {

using QztLogger::M;
using Utils::Coord;

// Rooms are compared by address, so both sides must come from the same board object.
bool Includes(const std::vector<const GameBoard::Location*>& rooms, const GameBoard::Location* room) {
  return std::find(rooms.begin(), rooms.end(), room) != rooms.end();
}

}  // namespace

// Only the value 1 turns focus on; any other number leaves it off.
DefaultLocationPicker::DefaultLocationPicker(float penaltyMovesWeight, float desireWaitThreshold,
                                             int focusOnMostDesired)
    : m_PenaltyMovesWeight(penaltyMovesWeight),
      m_ChooseMostDesiredLocationWeight(desireWaitThreshold),
      m_FocusOnMostDesired(focusOnMostDesired == 1) {}

Coord DefaultLocationPicker::Pick(Utils::SeededRandom& rng, const Data::PlayerData& playerData,
                                  const Data::GameData& game, const Logic::GameContext& gameContext) const {
  const auto* dataStore = gameContext.GetDataStore();
  const auto board = dataStore && game.BoardId() ? dataStore->GetGameBoardById(*game.BoardId()) : nullptr;
  const auto& sheet = playerData.AIViriSheet();
  if (!board || !sheet) {
    M::LogError(kLogChannel, playerData.PlayerId() + " has no board or knowledge sheet to choose a square on");
    return Coord::UNINITIALISED;
  }
  return PickOnBoard(rng, playerData, game.GameMode(), *board, GetLocationsSortedByDesire(*sheet, *board, gameContext));
}

// Relies on desired being sorted with the most wanted room first: each loop takes the first match
// as the best one.
Coord DefaultLocationPicker::PickOnBoard(Utils::SeededRandom& rng, const Data::PlayerData& playerData,
                                         Data::EGameMode gameMode, const GameBoard& board,
                                         const LocationDesires& desired) const {
  const Coord start = playerData.BoardPosition();
  const GameBoard::Location* current = board.GetBoardLocation(start);
  if (gameMode == Data::EGameMode::Variant) {
    const int steps = playerData.AllowedSpacesToMove();
    const std::vector<const GameBoard::Location*> allowed = board.GetAllowedLocationsToPick(current, steps);
    // The desire value itself is ignored here, so an allowed room is taken even when its desire is
    // zero or less.
    for (const auto& [room, desire] : desired) {
      if (Includes(allowed, room)) return room->GetClosestDoor(start, true);
    }
    if (allowed.empty()) {
      M::LogError(kLogChannel, playerData.PlayerId() + " may pick no room with this move");
      return Coord::UNINITIALISED;
    }
    // Reached when none of the allowed rooms is in the desire list. The empty case has returned
    // above, so the draw always has a room to choose from.
    return allowed[static_cast<std::size_t>(rng.Next(static_cast<std::int32_t>(allowed.size())))]->GetClosestDoor(
        start, true);
  }

  const std::vector<Coord> reachable = playerData.GetReachableSpaces().Keys();
  std::vector<const GameBoard::Location*> enterable;
  // Only the rooms are kept; the squares grouped under them are not needed, since the door is
  // looked up from the start square.
  for (const auto& [room, squares] : board.GetLocationsForSpaces(reachable)) enterable.push_back(room);

  if (m_FocusOnMostDesired) {
    if (desired.empty()) {
      M::LogError(kLogChannel, playerData.PlayerId() + " desires no room of the board");
      return Coord::UNINITIALISED;
    }
    const GameBoard::Location* room = desired.front().first;
    // Focus mode does not settle for another room: if the top one cannot be entered this turn, the
    // seat moves to the reachable square nearest its doors, even when a second choice is open.
    if (Includes(enterable, room)) return room->GetClosestDoor(start, true);
    Coord square = Coord::UNINITIALISED;
    int distance = 0;
    if (!NearestSquareToDoors(reachable, *room, square, distance)) {
      M::LogError(kLogChannel, playerData.PlayerId() + " can get nowhere near room " + room->Name);
    }
    return square;
  }

  for (const auto& [room, desire] : desired) {
    // A room must have a desire above zero to be entered here. An enterable room at zero or below
    // can still serve as a goal in the distance search below.
    if (desire > 0.0f && Includes(enterable, room)) return room->GetClosestDoor(start, true);
  }
  Coord best = Coord::UNINITIALISED;
  int bestDistance = 0;
  bool found = false;
  for (const auto& [room, desire] : desired) {
    Coord square;
    int distance = 0;
    // Rooms for which no square is found are left out, so they cannot replace the best square so
    // far.
    if (!NearestSquareToDoors(reachable, *room, square, distance)) continue;
    // Strictly nearer only: ties stay with the more desired room.
    if (!found || distance < bestDistance) {
      found = true;
      best = square;
      bestDistance = distance;
    }
  }
  if (!found) M::LogError(kLogChannel, playerData.PlayerId() + " can get nowhere near any room");
  return best;
}

}  // namespace Vesko::AI::LocationPicker
