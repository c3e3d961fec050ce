/*
 * Picks where a seat should move on the board, and picks themes from the data store. A move
 * prefers a reachable room; without one it takes the reachable square closest to a door.
 * DistanceToCoord supplies the measure for that second choice. A move that cannot be decided is
 * logged and gives Coord::UNINITIALISED, which callers must check for.
 */
#include "game/utils/UPlayersBoard.h"

#include <cmath>
#include <limits>
#include <utility>

#include "core/logging/M.h"
#include "engine/core/Random.h"
#include "game/content/Theme.h"
#include "game/content/VeskoDataStore.h"
#include "game/logic/GameContext.h"
#include "game/state/GameData.h"
#include "game/utils/UCollections.h"

namespace Vesko::U {

namespace {

constexpr std::string_view kChannel = "Utils";

using Utils::Coord;

}  // namespace

// [SECTION] Moves

int DistanceToCoord(const Coord& a, const Coord& b) {
  // Straight-line distance with the fraction cut off, not rounded: offsets (3, 4) give 5, (1, 1)
  // give 1 and (2, 2) give 2.
  const float dx = static_cast<float>(a.x) - static_cast<float>(b.x);
  const float dy = static_cast<float>(a.y) - static_cast<float>(b.y);
  return static_cast<int>(std::sqrt(dx * dx + dy * dy));
}

Coord GetGameBoardRandomTargetSpaceFromReachableSpaces(const std::string& playerId, const Logic::GameContext& context,
                                                       const GameBoard& board,
                                                       const std::vector<Coord>& reachableSpaces,
                                                       const std::optional<GameBoard::LocationSpaces>& reachableLocations) {
  // An unset value means the rooms are worked out here; a list that is set but empty is taken as
  // "no rooms" and leads to the door search.
  const GameBoard::LocationSpaces rooms =
      reachableLocations ? *reachableLocations : board.GetLocationsForSpaces(reachableSpaces);
  if (!rooms.empty()) {
    const Data::GameData* gameData = context.GetGameData();
    if (gameData == nullptr) {
      QztLogger::M::LogErrorF(kChannel, "Move target for {0}: the context has no match state", playerId);
      return Coord::UNINITIALISED;
    }
    // At needs an index below the size, so this relies on Range excluding its upper bound.
    const int pick = Engine::Random::Range(0, static_cast<std::int32_t>(rooms.size()));
    return board.GetUnoccupiedLocatorInRoom(playerId, *rooms.At(static_cast<std::size_t>(pick)).first, *gameData);
  }

  // No room in reach: aim for the square nearest to some room's door.
  const std::vector<Coord> doors = board.GetLocationsDoorCoordinates();
  std::optional<std::pair<int, Coord>> best;
  for (const Coord& square : reachableSpaces) {
    for (const Coord& door : doors) {
      const std::pair<int, Coord> candidate{DistanceToCoord(square, door), square};
      // Pairs compare by distance first, then by Coord's own order, so ties do not depend on the
      // order of the lists. Distances 1 and 1.41 both count as 1 and tie.
      if (!best || candidate < *best) best = candidate;
    }
  }
  if (!best) {
    QztLogger::M::LogErrorF(kChannel, "Move target for {0}: no reachable square and no door to aim for", playerId);
    return Coord::UNINITIALISED;
  }
  return best->second;
}

// [SECTION] Themes

std::vector<std::string> GetOwnedThemeIds(const DataStore::VeskoDataStore& dataStore) {
  std::vector<std::string> ids;
  // Every theme in the data store is listed; null entries are skipped.
  for (const auto& theme : dataStore.GetAllThemes())
    if (theme) ids.push_back(theme->UniqueId);
  return ids;
}

std::string GetRandomOwnedThemeId(const DataStore::VeskoDataStore& dataStore) {
  return SelectRandom(GetOwnedThemeIds(dataStore));
}

}  // namespace Vesko::U
