#pragma once
// The first action of every match: sets the match up, seats the host and,
// in single-player and simulated matches, the computer seats, each as a
// reservation followed by a seating, then the setup step. The shared screen
// of a local-play lobby takes no seat.
//
// What only the creating device knows (its application, its player's name,
// its platform user) is read by Prepare from the device's services; a Do
// run without Prepare reads what a device without an application gives.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/actions/PlayerAction.h"
#include "game/host/EAppType.h"
#include "game/state/EGameMode.h"
#include "game/state/EGameType.h"

namespace Vesko::Data {
class PlayerCustomisationData;
class PlayerData;
}
namespace Vesko::Host {
class IVanityRules;
struct MatchServices;
}
namespace Vesko::Network {
class SavedThemeLobbyAIData;
}

namespace Vesko::Action {

// Known only to the creating device; never sent.
struct CreateLobbyPreferences {
  // Seats to fill in a single-player lobby, when 1 or more.
  int FillPlayerSlots = 0;
  std::optional<std::string> PreferredSuspect;
  std::optional<std::string> PreferredToken;
  std::shared_ptr<Network::SavedThemeLobbyAIData> SavedThemeLobbyData;
};

// The creating device as its services describe it; never sent.
struct CreateLobbyDeviceInputs {
  Host::EAppType AppType = Host::EAppType::MainBinary;
  // The local player's name: the host's seat, or the shared screen's name.
  std::string DisplayName;
  std::optional<std::string> PlatformUserId;
  // The host seat's cosmetics, as the local profile has them.
  std::shared_ptr<Data::PlayerCustomisationData> Customisation;
  // The profile's rules on what a computer seat may wear (null: every item);
  // only the Do that follows Prepare reads it.
  const Host::IVanityRules* VanityRules = nullptr;
};

class ActionCreateLobby : public PlayerAction {
public:
  ENGINE_JSON_TYPE("Vesko.Action.ActionCreateLobby, Vesko")

  static constexpr const char* kLogChannel = "ActionCreateLobby";

  using AdditionalLobbyPreferences = CreateLobbyPreferences;

  ActionCreateLobby();
  ActionCreateLobby(std::string playerId, Data::EGameType gameType, Data::EGameMode gameMode, std::string themeId,
                    int maxPlayers, std::string gameDifficulty, std::string assistMode,
                    AdditionalLobbyPreferences additionalPreferences = {});
  ~ActionCreateLobby() override;

  const std::vector<std::shared_ptr<Data::PlayerData>>& LobbyPlayers() const { return m_LobbyPlayers; }
  // Once Prepare (or an originating Do) read them.
  const std::optional<CreateLobbyDeviceInputs>& DeviceInputs() const { return m_DeviceInputs; }

  std::string ToString() const override { return "Lobby created"; }
  // Reads the device's inputs. The name may be generated, which draws
  // random numbers: it is asked for once, before Do draws any.
  void Prepare(Logic::GameContext& gameContext) override;
  void Do(Data::GameData& gameData, const DataStore::VeskoDataStore& dataStore, bool triggerConsequences) override;
  // The first action of a match: a known type, mode, theme, difficulty and
  // assistance level, a lobby of seats the match can hold; recorded seats
  // with distinct ids.
  std::string CheckSelf(const CheckScope& scope) const override;
  // Where it originated: tells the room whether this device plays or is the
  // shared screen (then with the screen's name).
  void OnExecuted(Logic::GameContext& gameContext, EActionRun run) override;
  // Opens the lobby menu.
  std::shared_ptr<Feedback::IFeedback> CreateFeedback(Logic::GameContext& gameContext) override;

  void Reflect(Engine::Json::Archive& a) override;

private:
  static CreateLobbyDeviceInputs _ReadDeviceInputs(const Host::MatchServices& services,
                                                   const DataStore::VeskoDataStore& dataStore);
  bool _IsSharedScreen() const;
  std::shared_ptr<Data::PlayerData> _CreateHost(const Data::GameData& gameData,
                                                const DataStore::VeskoDataStore& dataStore) const;
  void _CreateComputerSeats(const Data::GameData& gameData, const DataStore::VeskoDataStore& dataStore);

  Data::EGameType m_GameType = Data::EGameType::SinglePlayer;
  std::vector<std::shared_ptr<Data::PlayerData>> m_LobbyPlayers;
  int m_MaxPlayers = 0;
  std::string m_ThemeId;
  Data::EGameMode m_GameMode = Data::EGameMode::Classic;
  std::string m_GameDifficulty;
  std::string m_HostAssistMode;
  AdditionalLobbyPreferences m_AdditionalLobbyAdditionalPreferences;
  std::optional<CreateLobbyDeviceInputs> m_DeviceInputs;
};

}  // namespace Vesko::Action
