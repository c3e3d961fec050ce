#pragma once
// The front end's cross-play and room helpers (in the helper namespace U):
// whether cross-play is on, which numeric codes private rooms use, what the
// platforms are called, which icon shows beside a seat, and a dump of the
// current room for the log.
//
// The platform names follow the engine's platform identity: this build
// reports LinuxPlayer, which takes the desktop player's row ("Steam"), and
// the platform type of the build is the mobile edition's.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Application.h"
#include "game/content/EPlatformType.h"

namespace Engine {
class Sprite;
}
namespace Qzt::Network {
class NetworkRoomOptions;
}
namespace Vesko::Data {
class PlayerData;
}
namespace Vesko::Logic {
class GameContext;
}

namespace Vesko::U {

// [SECTION] Cross-play and room codes

// The platform reports cross-play enabled and the configuration fetched at
// start-up allows it; a missing platform or application controller counts
// as allowing it, as their own defaults do.
bool IsCrossPlayAllowed();
// [minimum, maximum) of the numeric codes of private rooms.
using RoomCodeRange = std::pair<int, int>;
inline constexpr RoomCodeRange kCrossPlayRoomCodes{1000, 7000};
inline constexpr RoomCodeRange kPlatformOnlyRoomCodes{9000, 10000};
RoomCodeRange GetRoomCodeRange(bool crossPlayAllowed);
RoomCodeRange GetRoomCodeRange();
// A code drawn from the current range with the engine's random range.
int DrawRoomCode();
// Whether a room code is a number outside the current range: a join of
// such a code that finds no room is a cross-play conflict (the code belongs
// to the other setting's range), not a mistyped code.
bool IsRoomCodeOutsideCurrentRange(std::string_view roomCode);

// [SECTION] Platforms

// "Steam", "Orbix", "PS4", "Switch" or "Xbox"; nothing (logged) for a
// platform without a name.
std::optional<std::string> GetPlatformName(Engine::RuntimePlatform runtimePlatform);
DataStore::EPlatformType GetCurrentPlatformType();

// [SECTION] Cross-play icons

inline constexpr const char* kCrossPlayIconCollection = "ui_platforms";
inline constexpr const char* kCrossPlayIconFolder = "UI/CrossPlay/";
inline constexpr const char* kCrossPlayIcon = "Icon_CrossPlay";
inline constexpr const char* kCrossPlayCPUIcon = "Icon_CrossPlay_CPU";

// The icon name shown beside a seat: this platform's icon for a seat of
// this platform that a person plays here and now, else the cross-play icon
// (the computer one for a seat that shows as a computer player).
std::string GetCrossPlayIndicatorIconName(const Logic::GameContext& context, const Data::PlayerData& playerData);
// The sprite of that icon (loaded once, a failed load remembered as null);
// null for a null seat.
std::shared_ptr<Engine::Sprite> GetCrossPlayIndicatorSprite(const Logic::GameContext& context,
                                                            const Data::PlayerData* playerData);
// The sprite of an icon name, from the process-wide icon cache.
std::shared_ptr<Engine::Sprite> GetCrossPlayIcon(const std::string& iconName);
// Tests: empties the icon cache.
void ClearCrossPlayIconsCache();

// [SECTION] Room dump

// How a matchmaking parameter is read from the room options: the option
// text of the room parameter table, or nothing when the room lacks it.
using RoomParameterReader =
    std::function<std::optional<std::string>(const Qzt::Network::NetworkRoomOptions& options, int parameterIndex)>;
// The matchmaking parameters in their order: Board, GameMode, NumPlayers,
// VeskoMultiplayerVersion, GameType.
inline constexpr std::string_view kRoomParameterNames[] = {"Board", "GameMode", "NumPlayers",
                                                           "VeskoMultiplayerVersion", "GameType"};
// The room's options as one text (what DumpRoomProperties logs). Without a
// reader a parameter shows the raw value of its room property ("C" + index).
std::string DescribeRoomProperties(const Qzt::Network::NetworkRoomOptions& options,
                                   const RoomParameterReader& readParameter = {});
// Logs the current room's options on "NetworkHelper".
void DumpRoomProperties(const RoomParameterReader& readParameter = {});

}  // namespace Vesko::U
