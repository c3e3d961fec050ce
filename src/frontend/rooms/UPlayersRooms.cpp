/*
 * Answers questions about cross-play, private room codes, platform names and seat icons, and
 * writes the current room's options to the log. The functions read shared objects such as the
 * platform, the AppController and the resource system at the moment of the call; the only state
 * kept here is the sprite cache. IsCrossPlayAllowed decides the code range for both drawing and
 * checking a code, so the two follow the same setting. A seat's icon takes two steps: a name is
 * chosen from the game context, then the cache or the resource system supplies its sprite.
 */
#include "frontend/rooms/UPlayersRooms.h"

#include <charconv>

#include "app/AppController.h"
#include "app/Platform.h"
#include "core/logging/M.h"
#include "core/resources/ResourceSystem.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Random.h"
#include "game/host/room/IMultiplayerController.h"
#include "game/logic/GameContext.h"
#include "game/logic/GameLogic.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"
#include "net/VeskoMultiplayer.h"

namespace Vesko::U {

namespace {

using Engine::RuntimePlatform;
using Qzt::Network::NetworkRoomOptions;
using Qzt::Network::PropertyValue;

constexpr std::string_view kChannel = "Utils";

// Created on first use, so it does not depend on the order in which globals are initialised. Its
// shared pointers keep the sprites loaded until the cache is cleared.
std::map<std::string, std::shared_ptr<Engine::Sprite>>& CrossPlayIconsCache() {
  static std::map<std::string, std::shared_ptr<Engine::Sprite>> s_CrossPlayIconsCache;
  return s_CrossPlayIconsCache;
}

// Each type a property can hold has its own overload, so a bool prints as a word and not as 1 or
// 0.
std::string ToText(const PropertyValue& value) {
  struct Visitor {
    std::string operator()(std::monostate) const { return "null"; }
    std::string operator()(bool b) const { return b ? "True" : "False"; }
    std::string operator()(std::int32_t i) const { return std::to_string(i); }
    std::string operator()(std::int64_t i) const { return std::to_string(i); }
    std::string operator()(double d) const { return QztLogger::FormatArgument(d); }
    std::string operator()(const std::string& s) const { return s; }
  };
  return std::visit(Visitor{}, value);
}

// The pointer is borrowed from the application's multiplayer object and is null when either is
// missing, so fetch it for each use instead of storing it.
const Qzt::Network::IMultiplayerController* ApplicationController() {
  const AppController* app = AppController::Instance();
  return app && app->m_Multiplayer ? &app->m_Multiplayer->Controller() : nullptr;
}

}  // namespace

// [SECTION] Cross-play and room codes

bool IsCrossPlayAllowed() {
  Qzt::Platforms::Platform* platform = Qzt::Platforms::Platform::Get();
  const AppController* app = AppController::Instance();
  const bool platformAllows = platform == nullptr || platform->CrossplayEnabled();
  const bool configurationAllows = app == nullptr || app->m_IsCrossPlayAllowed;
  return platformAllows && configurationAllows;
}

// The two ranges do not overlap (1000 to 6999 and 9000 to 9999), which is what lets a code reveal
// the setting it was drawn under.
RoomCodeRange GetRoomCodeRange(bool crossPlayAllowed) {
  return crossPlayAllowed ? kCrossPlayRoomCodes : kPlatformOnlyRoomCodes;
}

RoomCodeRange GetRoomCodeRange() { return GetRoomCodeRange(IsCrossPlayAllowed()); }

int DrawRoomCode() {
  const RoomCodeRange range = GetRoomCodeRange();
  return Engine::Random::Range(range.first, range.second);
}

// With cross-play allowed, "9500" gives true and "4821" gives false. Text that is not wholly a
// number gives false too: "12a" stops before its end, and a number too large for int sets the
// error.
bool IsRoomCodeOutsideCurrentRange(std::string_view roomCode) {
  int code = 0;
  const auto [end, error] = std::from_chars(roomCode.data(), roomCode.data() + roomCode.size(), code);
  if (error != std::errc() || end != roomCode.data() + roomCode.size() || roomCode.empty()) return false;
  const RoomCodeRange range = GetRoomCodeRange();
  return code < range.first || code >= range.second;
}

// [SECTION] Platforms

std::optional<std::string> GetPlatformName(RuntimePlatform runtimePlatform) {
  // The cross-play icon name is "Icon_" plus the text returned here, so renaming a platform also
  // changes which sprite is loaded.
  switch (runtimePlatform) {
    // The Linux player is a desktop player, the Linux editor an editor.
    case RuntimePlatform::WindowsPlayer:
    case RuntimePlatform::LinuxPlayer: return "Steam";
    case RuntimePlatform::WindowsEditor:
    case RuntimePlatform::LinuxEditor:
    case RuntimePlatform::IPhonePlayer:
    case RuntimePlatform::Android: return "Orbix";
    case RuntimePlatform::PS4: return "PS4";
    case RuntimePlatform::Switch: return "Switch";
    case RuntimePlatform::GameCoreXboxSeries:
    case RuntimePlatform::GameCoreXboxOne: return "Xbox";
    default: break;
  }
  // The caller that picks icons treats the empty result as a reason to fall back to the general
  // cross-play icons.
  QztLogger::M::LogErrorF(kChannel, "No name defined for platform {0}", Engine::Application::PlatformName(runtimePlatform));
  return std::nullopt;
}

DataStore::EPlatformType GetCurrentPlatformType() { return DataStore::EPlatformType::Mobile; }

// [SECTION] Cross-play icons

std::string GetCrossPlayIndicatorIconName(const Logic::GameContext& context, const Data::PlayerData& playerData) {
  const RuntimePlatform running = Engine::Application::Platform();
  const Logic::GameLogic* logic = context.GetGameLogic();
  const std::optional<std::string> firstHuman = logic ? logic->GetFirstHumanFeedbackPlayerId(context) : std::nullopt;
  // A seat is local if it belongs to the first human player, or if its device reports the same
  // platform name as this one. The second test compares the engine's platform names, not those of
  // GetPlatformName.
  const bool localPlatform = (firstHuman && *firstHuman == playerData.PlayerId()) ||
                             playerData.PlayerDevicePlatform() == Engine::Application::PlatformName(running);

  const Host::IMatchNetwork* multiplayer = context.GetMultiplayer();
  const std::shared_ptr<Qzt::Network::NetworkPlayer> networkPlayer =
      multiplayer ? multiplayer->Controller().GetPlayer(playerData.PlayerId()) : nullptr;
  // Without a multiplayer object there is no network player, so nobody counts as present and this
  // platform's own icon is not chosen.
  const bool present = networkPlayer && !networkPlayer->IsInactive;

  if (localPlatform && !playerData.AITakeover() && present) {
    // A platform without a name does not end the search; the seat goes on to the general icons
    // below.
    if (const std::optional<std::string> name = GetPlatformName(running)) return "Icon_" + *name;
  }

  const Data::GameData* gameData = context.GetGameData();
  const bool online = gameData && gameData->GameType() == Data::EGameType::Online;
  // Three cases show the computer icon: a seat taken over by the AI, a human who is not present,
  // and an AI player outside an online game. An AI player in an online game gets the plain
  // cross-play icon, as a remote person does.
  const bool showsAsComputer = playerData.AITakeover() ||
                               (playerData.PlayerType() == Data::EPlayerType::Human && !present) ||
                               (playerData.PlayerType() == Data::EPlayerType::AI && !online);
  return showsAsComputer ? kCrossPlayCPUIcon : kCrossPlayIcon;
}

std::shared_ptr<Engine::Sprite> GetCrossPlayIcon(const std::string& iconName) {
  auto& cache = CrossPlayIconsCache();
  if (auto it = cache.find(iconName); it != cache.end()) return it->second;
  std::shared_ptr<Engine::Sprite> sprite;
  if (Qzt::ResourceSystem::ResourceSystem::IsInitialized()) {
    // The path is folder plus name, for example "UI/CrossPlay/Icon_Steam".
    sprite = Qzt::ResourceSystem::ResourceSystem::Load<Engine::Sprite>(kCrossPlayIconFolder + iconName,
                                                                        kCrossPlayIconCollection, "global");
  } else {
    QztLogger::M::LogErrorF(kChannel, "Cross-play icon {0}: no resource system to load it from", iconName);
  }
  // Null is stored as well, so later calls for this name return at the lookup above without
  // loading or logging again until the cache is cleared.
  cache.emplace(iconName, sprite);
  return sprite;
}

std::shared_ptr<Engine::Sprite> GetCrossPlayIndicatorSprite(const Logic::GameContext& context,
                                                            const Data::PlayerData* playerData) {
  if (playerData == nullptr) return nullptr;
  return GetCrossPlayIcon(GetCrossPlayIndicatorIconName(context, *playerData));
}

void ClearCrossPlayIconsCache() { CrossPlayIconsCache().clear(); }

// [SECTION] Room dump

std::string DescribeRoomProperties(const NetworkRoomOptions& options, const RoomParameterReader& readParameter) {
  using QztLogger::Format;
  std::string text;
  text += Format("PublishUserId: {0}, ", options.PublishUserId);
  text += Format("IsOpen: {0}, ", options.IsOpen);
  text += Format("IsVisible: {0}, ", options.IsVisible);
  // The cast makes the count print as a number even if its type is as narrow as a character.
  text += Format("MaxPlayers: {0}, ", static_cast<int>(options.MaxPlayers));
  text += Format("PlayerTtl: {0}, ", options.PlayerTtl);
  text += Format("EmptyRoomTtl: {0}, ", options.EmptyRoomTtl);
  text += "Custom Properties: ";
  // The index links the tables: parameter 2 is read from "C2" and printed as "NumPlayers".
  // Reordering kRoomParameterNames would therefore put wrong names on the values.
  for (int i = 0; i < static_cast<int>(std::size(kRoomParameterNames)); ++i) {
    std::optional<std::string> value;
    // A given reader is the only source: when it returns nothing, the raw property is not tried
    // and the name is printed with an empty value.
    if (readParameter) {
      value = readParameter(options, i);
    } else if (auto it = options.CustomProperties.find("C" + std::to_string(i)); it != options.CustomProperties.end()) {
      value = ToText(it->second);
    }
    text += std::string(kRoomParameterNames[i]) + ": " + value.value_or("") + ", ";
  }
  text += "Custom Properties For Lobby: ";
  for (const std::string& name : options.CustomRoomPropertiesForLobby) text += "customPropertyForLobby: " + name + ", ";
  return text;
}

void DumpRoomProperties(const RoomParameterReader& readParameter) {
  const Qzt::Network::IMultiplayerController* controller = ApplicationController();
  const std::shared_ptr<NetworkRoomOptions> options = controller ? controller->GetRoomOptions() : nullptr;
  // One message covers three cases: no application, no multiplayer object, or a controller without
  // room options.
  if (!options) {
    QztLogger::M::LogError("DumpRoomProperties", "Failed to fetch network room.");
    return;
  }
  QztLogger::M::LogF("NetworkHelper", "Fetched room properties: {0}", DescribeRoomProperties(*options, readParameter));
}

}  // namespace Vesko::U
