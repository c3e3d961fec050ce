/*
 * Loads the built content once per process and sets up on it what the seat tests need: strategy
 * tables filled from that content, a room controller that records requests, and a ready-made
 * match. A match seats its players in a GameData, then gives its context the game logic and the
 * loopback network that wraps the fake room. The fake sends nothing: a request leaves a record,
 * and the test moves the room on by calling Drop, Regain or AnswerCreation, which raise the
 * events.
 */
#include "UPlayersTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "core/logging/M.h"
#include "engine/core/Application.h"
#include "game/ai/AIStrategyManager.h"
#include "game/content/AIConfig.h"
#include "game/content/AIThinkingTimes.h"
#include "game/content/BotsConfig.h"
#include "game/content/EVeskoDataType.h"
#include "game/content/FolderContentSource.h"

namespace UPlayersTesting {

using namespace Vesko;

// The function-local static keeps one store, so TryLoad runs on the first call only. ADD_FAILURE
// marks the test failed but does not return, so the caller still gets the store object.
std::shared_ptr<const DataStore::VeskoDataStore> BuiltContent() {
  static std::shared_ptr<DataStore::VeskoDataStore> store;
  if (!store) {
    QztLogger::M::Init();
    const std::string folder = Engine::Application::StreamingAssetsPath() + "/pc/datastore";
    if (!std::filesystem::is_directory(folder)) ADD_FAILURE() << "the built content is missing: " << folder;
    store = std::make_shared<DataStore::VeskoDataStore>(std::make_shared<DataStore::FolderContentSource>(folder));
    if (!store->TryLoad()) ADD_FAILURE() << "the built content does not load from " << folder;
  }
  return store;
}

void UseBuiltContentStrategies(bool withPersonas) {
  using AI::AIStrategyManager;
  using DataStore::EVeskoDataType;
  const auto store = BuiltContent();
  const auto configs = store->GetMetadataCollectionArray<DataStore::AIConfig>(EVeskoDataType::AIConfig);
  // Records are compared by pointer: the tables count as loaded from this store only if the
  // strategy held under each config's name is one of its own objects. An equal record that another
  // suite loaded still forces a reload.
  const bool strategiesHeld = std::all_of(configs.begin(), configs.end(), [&](const auto& config) {
    if (!config) return true;
    const auto held = AIStrategyManager::GetStrategyConfig(AIStrategyManager::ParseStrategyName(config->Name));
    return std::any_of(configs.begin(), configs.end(), [&](const auto& c) { return c.get() == held.get(); });
  });
  // One known thinking time and a non-empty name list stand for the whole persona set. Without
  // personas this is true at once, so tables that already hold some are kept.
  const bool personasHeld = !withPersonas || (AIStrategyManager::GetThinkingTime("lobby_bottimer") &&
                                              !AIStrategyManager::GetBotNames().empty());
  if (strategiesHeld && personasHeld) return;
  AIStrategyManager::ResetForTests();
  if (!withPersonas) {
    AIStrategyManager::LoadStrategies(configs, {}, {});
    return;
  }
  AIStrategyManager::LoadStrategies(
      configs, store->GetMetadataCollectionArray<DataStore::AIThinkingTimes>(EVeskoDataType::AIThinkingTimes),
      store->GetMetadataCollectionArray<DataStore::BotsConfig>(EVeskoDataType::BotsConfig));
}

std::shared_ptr<Qzt::Network::NetworkPlayer> FakeMultiplayerController::GetPlayer(const std::string& playerId) const {
  for (const auto& player : players)
    if (player->UserId == playerId) return player;
  return nullptr;
}

void FakeMultiplayerController::SetLocalPlayerProperty(const std::string& key,
                                                       const Qzt::Network::PropertyValue& value) {
  // Without a local player the write is dropped.
  if (localPlayer) localPlayer->CustomProperties[key] = value;
}

bool FakeMultiplayerController::RejoinRoom(const std::string& name) {
  requests.push_back("rejoin " + name);
  return !refuseRequests;
}

bool FakeMultiplayerController::JoinRoom(const std::string& name) {
  requests.push_back("join " + name);
  return !refuseRequests;
}

bool FakeMultiplayerController::CreateRoom(const std::string& name, const Qzt::Network::NetworkRoomOptions& roomOptions,
                                           const Qzt::Network::NetworkLobby& networkLobby) {
  requests.push_back("create " + name);
  createdWith = roomOptions;
  createdIn = networkLobby;
  createdName = name;
  return !refuseRequests;
}

void FakeMultiplayerController::Drop(Qzt::Network::EDisconnectCause cause) {
  // Cleared before the event, so a handler that asks IsInRoom or GetRoomName already finds the
  // room left.
  inRoom = false;
  OnDisconnectedEvent.Invoke(cause, Qzt::Network::ToString(cause));
}

void FakeMultiplayerController::Regain() {
  OnConnectedEvent.Invoke();
  OnConnectedToMasterEvent.Invoke();
}

void FakeMultiplayerController::AnswerCreation() {
  if (!createdWith) {
    ADD_FAILURE() << "no room was asked for";
    return;
  }
  // Name and options are in place before either event, since a handler may read them at once. The
  // options are a copy, so changing them later leaves createdWith as the record of the request.
  inRoom = true;
  roomName = createdName;
  options = std::make_shared<Qzt::Network::NetworkRoomOptions>(*createdWith);
  OnCreatedRoomEvent.Invoke();
  OnJoinedRoomEvent.Invoke();
}

// Only fills the player list; a test that wants this player as the device's own assigns the
// returned pointer to localPlayer.
std::shared_ptr<Qzt::Network::NetworkPlayer> FakeMultiplayerController::Add(const std::string& userId, int actorNumber,
                                                                            const std::string& role) {
  auto player = std::make_shared<Qzt::Network::NetworkPlayer>();
  player->UserId = userId;
  player->ActorNumber = actorNumber;
  if (!role.empty()) player->CustomProperties["Vesko.Data.EPlayerNetworkType"] = role;
  players.push_back(player);
  return player;
}

// context takes gameData and localGameData, so both are declared before it. room has a default
// initialiser and exists before the body hands it to multiplayer.
Match::Match(const std::vector<Seat>& seats, const std::string& localPlayerId)
    : gameData(std::make_shared<Data::GameData>()),
      localGameData(std::make_shared<LocalGameData>()),
      context(gameData, BuiltContent(), localGameData) {
  std::vector<Data::GameData::PlayerPtr> players;
  for (const Seat& seat : seats) {
    auto player = std::make_shared<Data::PlayerData>(seat.id, seat.type, seat.name.empty() ? seat.id : seat.name,
                                                     seat.id, std::string("LinuxPlayer"), std::string());
    if (!seat.suspectId.empty()) player->ACTION_SetSuspectId(seat.suspectId, std::nullopt);
    players.push_back(std::move(player));
  }
  EXPECT_TRUE(gameData->ACTION_SetPlayers(players));
  gameData->ACTION_SetThemeId(std::string("Harrowmere"));
  gameData->ACTION_SetBoardId(std::string("Harrowmere"));
  if (!localPlayerId.empty()) localGameData->SetLocalPlayerId(localPlayerId);
  context.SetGameLogic(&gameLogic);
  multiplayer.SetController(room);
  context.SetMultiplayer(&multiplayer);
}

Data::PlayerData& Match::Player(const std::string& id) const {
  auto player = gameData->GetPlayerById(id);
  EXPECT_TRUE(player) << id;
  return *player;
}

}  // namespace UPlayersTesting
