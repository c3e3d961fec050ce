#pragma once
// Shared set-up of the seat and board helper tests: the built content
// (loaded once per process) and small matches over its Harrowmere cards.

#include <memory>
#include <string>
#include <vector>

#include "game/content/VeskoDataStore.h"
#include "game/host/room/IMultiplayerController.h"
#include "game/logic/GameContext.h"
#include "game/logic/GameLogic.h"
#include "game/state/GameData.h"
#include "game/state/LocalGameData.h"
#include "game/state/PlayerData.h"
#include "game/support/LoopbackMatchNetwork.h"

namespace UPlayersTesting {

// The built content of this build; the test fails when it does not load.
std::shared_ptr<const Vesko::DataStore::VeskoDataStore> BuiltContent();

// The strategy tables are process-wide and other suites load records of
// their own (or empty them). Makes the built content's strategy records the
// loaded ones, reloading from scratch when they are not; with personas, its
// thinking times and bot names as well.
void UseBuiltContentStrategies(bool withPersonas);

// A room as the tests set it up. It remembers what the match asked of the
// service and plays the service's answers when the test says so, in the
// order the real controller raises them.
class FakeMultiplayerController : public Qzt::Network::IMultiplayerController {
public:
  bool IsInRoom() const override { return inRoom; }
  std::vector<std::shared_ptr<Qzt::Network::NetworkPlayer>> GetRoomPlayers() const override { return players; }
  std::shared_ptr<Qzt::Network::NetworkPlayer> GetLocalPlayer() const override { return localPlayer; }
  std::shared_ptr<Qzt::Network::NetworkPlayer> GetPlayer(const std::string& playerId) const override;
  std::shared_ptr<Qzt::Network::NetworkRoomOptions> GetRoomOptions() const override { return options; }
  void SetLocalPlayerProperty(const std::string& key, const Qzt::Network::PropertyValue& value) override;

  // Recorded in requests as "rejoin <name>", "join <name>", "create <name>";
  // sent unless refuseRequests is set.
  bool RejoinRoom(const std::string& name) override;
  bool JoinRoom(const std::string& name) override;
  bool CreateRoom(const std::string& name, const Qzt::Network::NetworkRoomOptions& roomOptions,
                  const Qzt::Network::NetworkLobby& networkLobby) override;
  std::optional<std::string> GetRoomName() const override { return inRoom ? roomName : std::nullopt; }

  // A room player with that user id, actor number and role ("" for none).
  std::shared_ptr<Qzt::Network::NetworkPlayer> Add(const std::string& userId, int actorNumber,
                                                   const std::string& role = "");

  // The service's side. The connection is lost (out of the room, the cause
  // raised); it comes back (connected, then connected to the master server);
  // the room last asked for is created (this device in it with the options
  // asked for, then created and joined raised).
  void Drop(Qzt::Network::EDisconnectCause cause);
  void Regain();
  void AnswerCreation();

  bool inRoom = true;
  std::vector<std::shared_ptr<Qzt::Network::NetworkPlayer>> players;
  std::shared_ptr<Qzt::Network::NetworkPlayer> localPlayer;
  std::shared_ptr<Qzt::Network::NetworkRoomOptions> options;
  std::optional<std::string> roomName;
  std::vector<std::string> requests;
  bool refuseRequests = false;
  // The last creation asked for.
  std::optional<Qzt::Network::NetworkRoomOptions> createdWith;
  Qzt::Network::NetworkLobby createdIn;
  std::string createdName;
};

struct Seat {
  std::string id;
  Vesko::Data::EPlayerType type = Vesko::Data::EPlayerType::Human;
  std::string suspectId;  // empty: none
  std::string name;
};

// A match over the built content with the given seats, its context, this
// device's data (as seat localPlayerId) and a game logic that presents
// every seat as the test says.
struct Match {
  explicit Match(const std::vector<Seat>& seats, const std::string& localPlayerId = "");

  std::shared_ptr<Vesko::Data::GameData> gameData;
  std::shared_ptr<Vesko::LocalGameData> localGameData;
  Vesko::Logic::GameLogic gameLogic;
  Vesko::Logic::GameContext context;
  std::shared_ptr<FakeMultiplayerController> room = std::make_shared<FakeMultiplayerController>();
  GameTesting::LoopbackMatchNetwork multiplayer;

  Vesko::Data::PlayerData& Player(const std::string& id) const;
};

}  // namespace UPlayersTesting
