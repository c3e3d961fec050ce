#pragma once
// Board and theme helpers of the game's static helper U: where a computer
// move aims and which themes can be played. The front end's helpers are in
// frontend/UFrontEnd.h, the matcap lookup in views/board/MatcapLookup.h.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/board/GameBoard.h"
#include "game/utils/Coord.h"

namespace Vesko::DataStore {
class VeskoDataStore;
}
namespace Vesko::Logic {
class GameContext;
}

namespace Vesko::U {

// [SECTION] Moves

// The Euclidean distance in single precision, truncated.
int DistanceToCoord(const Utils::Coord& a, const Utils::Coord& b);

// The square a move aims for: a free token spot of a reachable room picked
// with the engine's random range, or, with no room in reach, the reachable
// square nearest to any room's door (ties: the first in square order).
// reachableLocations are derived from the squares when not given.
// UNINITIALISED (logged) when nothing is reachable.
Utils::Coord GetGameBoardRandomTargetSpaceFromReachableSpaces(
    const std::string& playerId, const Logic::GameContext& context, const GameBoard& board,
    const std::vector<Utils::Coord>& reachableSpaces,
    const std::optional<GameBoard::LocationSpaces>& reachableLocations = std::nullopt);

// [SECTION] Themes

// Every theme of the content database, in content order.
std::vector<std::string> GetOwnedThemeIds(const DataStore::VeskoDataStore& dataStore);
std::string GetRandomOwnedThemeId(const DataStore::VeskoDataStore& dataStore);

}  // namespace Vesko::U
