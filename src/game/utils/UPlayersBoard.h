#pragma once
// Board, theme and front-end helpers of the game's static helper U: where a
// computer move aims, which themes can be played, which matcap a theme
// shows, and a few switches and sounds of the front end.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/board/GameBoard.h"
#include "game/utils/Coord.h"
#include "game/utils/EButtonSound.h"
#include "ui/menus/MenuFactory.h"

namespace Engine {
class DateTime;
}  // namespace Engine
namespace Vesko {
class CaseFiles;
}
namespace Vesko::Data {
class VanityItem;
}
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
std::vector<std::string> GetOwnedThemeIds();  // the application's database; empty without one
std::string GetRandomOwnedThemeId(const DataStore::VeskoDataStore& dataStore);
std::string GetRandomOwnedThemeId();

// The matcap reference a theme's models ask for: the theme's running
// time-limited case file's (with the theme's as fallback), else the theme's
// own; suffix (when given) is appended after "_".
struct MatcapReference {
  std::string lookup;
  std::optional<std::string> fallback;
};
MatcapReference GetMatcapReference(const std::string& themeId, const std::optional<std::string>& suffix,
                                   const CaseFiles* caseFiles);

// [SECTION] Front end

// While the community event runs: 28 November 2024 00:00:00 to 5 December
// 2024 23:59:59 local time, on the Steam and Mobile menu variants.
bool IsDiscordEventRunning();
bool IsDiscordEventRunning(const Engine::DateTime& localNow, UI::MenuSystem::MenuFactory::EMenuType menuType);
bool IsShowingPrivacyPolicyButton();
bool IsHoverSoundActive();
// False only for an item the case-file progression still locks (the
// application's cosmetics controller decides; without one the rules of a
// plain controller apply).
bool IsItemEquipable(const Data::VanityItem* item);
std::string GetCorrespondingSound(EButtonSound buttonSound);

}  // namespace Vesko::U
