#pragma once
// A lobby on the built content driven frame by frame through the real game
// logic, seat controllers and master client: a clock the test moves, an
// optional room (a fake multiplayer controller that remembers what the
// master did to it, with a server clock of its own that the match then
// follows, as room matches do) and the device's platform services, which
// record the friend-lobby calls and what they were asked to share.

#include <memory>
#include <string>
#include <vector>

#include "core/logging/M.h"
#include "core/storage/PersistentStorage.h"
#include "core/storage/PlayerPrefsPersistentStorage.h"
#include "engine/core/Prefs.h"
#include "engine/runtime/Time.h"
#include "game/content/VeskoDataStore.h"
#include "engine/core/Random.h"
#include "game/actions/ActionCreateLobby.h"
#include "game/actions/ReceiveValidator.h"
#include "game/actions/ActionTypes.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/host/IPlatformServices.h"
#include "game/host/MatchServices.h"
#include "game/logic/GameContext.h"
#include "game/logic/GameLogic.h"
#include "game/logic/ITimeProvider.h"
#include "game/logic/MultiplayerTimeProvider.h"
#include "game/players/EPlayerState.h"
#include "game/state/GameData.h"
#include "game/state/LocalGameData.h"
#include "game/state/PlayerData.h"
#include "game/state/StateTestSupport.h"
#include "game/support/LoopbackMatchNetwork.h"
#include "game/utils/UPlayersTestSupport.h"

namespace LobbyTesting {

class TestClock : public Vesko::Logic::ITimeProvider {
public:
  double GetTime() const override { return now; }
  float GetDeltaTime() const override { return delta; }
  double now = 100.0;
  float delta = 0.1f;
};

// Remembers room privacy changes as the service would apply them.
class RoomController : public UPlayersTesting::FakeMultiplayerController {
public:
  RoomController() { options = std::make_shared<Qzt::Network::NetworkRoomOptions>(); }
  bool SetRoomOptions(const Qzt::Network::NetworkRoomOptions& newOptions) override {
    if (options && options->IsOpen != newOptions.IsOpen) privacyChanges.push_back(newOptions.IsOpen);
    auto properties = options ? options->CustomProperties : Qzt::Network::PropertyMap{};
    options = std::make_shared<Qzt::Network::NetworkRoomOptions>(newOptions);
    if (options->CustomProperties.empty()) options->CustomProperties = std::move(properties);
    return true;
  }
  void SetRoomProperty(const std::string& key, const Qzt::Network::PropertyValue&) override {
    roomProperties.push_back(key);
  }
  bool SendMessage(const Qzt::Network::NetworkMessage& message) override {
    sent.push_back({message, {}});
    return true;
  }
  bool SendMessage(const Qzt::Network::NetworkMessage& message, const std::vector<int>& receivers) override {
    sent.push_back({message, receivers});
    return true;
  }
  std::optional<std::string> GetRoomName() const override { return std::string("ROOM42"); }
  double GetSyncedTime() const override { return syncedTime; }

  struct Sent {
    Qzt::Network::NetworkMessage message;
    std::vector<int> receivers;
  };
  std::vector<bool> privacyChanges;
  std::vector<std::string> roomProperties;
  std::vector<Sent> sent;
  // Far from the test clock, so that a stamp shows which clock it came from.
  double syncedTime = 5000.0;
};

// A desktop platform with no signed-in user (its user id is empty) that
// records the native friend lobby's calls and the share sheet in calls, the
// friend lobbies it joined in joins and the players it met in met.
class RecordingPlatform : public Vesko::Host::IPlatformServices {
public:
  std::optional<std::string> UserId() const override { return std::string(); }
  void MetPlayer(const std::string& devicePlatform, const std::string& accountId) override {
    met.push_back(devicePlatform + " " + accountId);
  }
  void CreateFriendLobby(const std::string& roomCode, int maxPlayers) override {
    calls.push_back("create " + roomCode + " " + std::to_string(maxPlayers));
  }
  void JoinFriendLobby(const std::string& platformSessionId, int playerCount, int maxPlayers) override {
    joins.push_back(platformSessionId + " " + std::to_string(playerCount) + "/" + std::to_string(maxPlayers));
  }
  void SetFriendLobbyLocked(bool locked, int members, int seats) override {
    calls.push_back((locked ? "lock " : "unlock ") + std::to_string(members) + "/" + std::to_string(seats));
  }
  void ExitFriendLobby() override { calls.push_back("exit"); }
  bool ShowShareSheet(const std::string& text) override {
    calls.push_back("share " + text);
    return true;
  }
  std::vector<std::string> calls;
  std::vector<std::string> joins;
  std::vector<std::string> met;
};

// Keeps what is registered instead of running it.
struct RecordingLogic : Vesko::Logic::GameLogic {
  std::vector<std::string> registered;
  std::vector<Vesko::Action::BaseAction::Ptr> actions;
  void RegisterAction(Vesko::Logic::GameContext&, Vesko::Action::BaseAction::Ptr action, bool replicate) override {
    registered.push_back(std::string(action->JsonTypeName()) + (replicate ? "" : " (not sent)"));
    actions.push_back(action);
  }
};

struct LobbyMatch {
  LobbyMatch()
      : gameData(std::make_shared<Vesko::Data::GameData>()),
        localGameData(std::make_shared<Vesko::LocalGameData>()),
        context(gameData, localGameData, &logic, nullptr, nullptr, &clock, &multiplayer,
                UPlayersTesting::BuiltContent(), &registry, nullptr, nullptr) {
    QztLogger::M::Init();
    StateTesting::RegisterTypes();
    Vesko::Action::RegisterActionTypes();
    localGameData->SetLocalPlayerId(std::string("me"));
    Engine::Prefs::DeleteAll();
    Qzt::Storage::PersistentStorage::Init(std::make_shared<Qzt::Storage::PlayerPrefsPersistentStorage>());
    // Other suites load strategy tables of their own; the lobby needs the
    // built content's thinking times and personas.
    UPlayersTesting::UseBuiltContentStrategies(true);
    Vesko::Host::MatchServices services = Vesko::Host::HeadlessServices();
    services.Platform = platform;
    context.SetServices(services);
    Engine::Time::ResetForTests();
  }
  ~LobbyMatch() {
    Engine::Time::ResetForTests();
    Qzt::Storage::PersistentStorage::Init(nullptr);
  }

  // This device joins a room as actor 1 (master unless told) before the
  // lobby starts; from then on the match reads the room's server clock.
  void JoinRoom(bool master = true) {
    room->localPlayer = room->Add("me", 1);
    room->localPlayer->IsLocal = true;
    room->localPlayer->IsMasterClient = master;
    multiplayer.SetController(room);
    serverClock = std::make_unique<Vesko::Logic::MultiplayerTimeProvider>(room);
    context.SetTimeProvider(serverClock.get());
  }

  // Creates the lobby for this device's player "me".
  void Create(Vesko::Data::EGameType type, int seats, bool onlineBots = false, int seed = 7) {
    Engine::Random::InitState(seed);
    gameData->SetHasOnlineBots(onlineBots);
    Vesko::Action::CreateLobbyPreferences prefs;
    prefs.FillPlayerSlots = seats;
    const auto store = UPlayersTesting::BuiltContent();
    logic.StartGame(context, std::make_shared<Vesko::Action::ActionCreateLobby>(
                                 "me", type, Vesko::Data::EGameMode::Classic, store->DefaultThemeId(), seats, "Easy",
                                 "Assisted", prefs));
  }

  // Each frame moves the test clock, the server clock and the engine's frame time by clock.delta.
  void Frame(int count = 1) {
    for (int i = 0; i < count; ++i) {
      clock.now += clock.delta;
      room->syncedTime += clock.delta;
      Engine::Time::BeginFrame(clock.delta);
      logic.Update(context);
    }
  }
  // The match time, as the actions are stamped with it.
  double Now() const { return context.GetTimeProvider()->GetTime(); }

  Vesko::Data::GameData& Data() const { return *context.GetGameData(); }
  int State(const std::string& id) const {
    const auto seat = Data().GetPlayerById(id);
    return seat ? seat->LogicStateIndex() : -1;
  }
  static int Index(Vesko::Players::EPlayerState state) { return static_cast<int>(state); }
  // Root actions and their consequences.
  int CountInLobbyHistory(const std::string& typeName) const {
    int n = 0;
    auto count = [&](const auto& self, const Vesko::Action::BaseAction::Ptr& action) -> void {
      if (!action) return;
      if (action->JsonTypeName() == typeName) ++n;
      for (const auto& consequence : action->Consequences()) self(self, consequence);
    };
    for (const auto& action : Data().LobbyHistory().Actions()) count(count, action);
    return n;
  }

  std::shared_ptr<Vesko::Data::GameData> gameData;
  std::shared_ptr<Vesko::LocalGameData> localGameData;
  Vesko::Logic::GameLogic logic;
  TestClock clock;
  RecordingPlatform recordingPlatform;
  RecordingPlatform* platform = &recordingPlatform;
  // Peers' messages pass the game's receive checks, as on a real device.
  GameTesting::LoopbackMatchNetwork multiplayer{std::make_shared<Vesko::Action::ReceiveValidator>()};
  Vesko::Events::EventDispatcherRegistry registry;
  Vesko::Logic::GameContext context;
  std::shared_ptr<RoomController> room = std::make_shared<RoomController>();
  std::unique_ptr<Vesko::Logic::MultiplayerTimeProvider> serverClock;
};

}  // namespace LobbyTesting
