#pragma once
// The small lobby actions: match settings, a seat's cosmetics and
// assistance level, reservations given back, the room name, the setup step
// and the countdown. Each changes one thing the same way on every device.

#include <memory>
#include <string>

#include "engine/json/Archive.h"
#include "game/actions/PlayerAction.h"
#include "game/content/AIEnums.h"
#include "game/state/EGameMode.h"
#include "game/state/EGameSetupStep.h"
#include "game/state/EGameType.h"

namespace Vesko::Data {
class PlayerCustomisationData;
}

namespace Vesko::Action {

// The master client fits the match to the room's parameters.
class ActionUpdateLobby : public PlayerAction {
public:
  ENGINE_JSON_TYPE("Vesko.Action.ActionUpdateLobby, Vesko")
  ActionUpdateLobby() = default;
  ActionUpdateLobby(std::string playerId, Data::EGameType gameType, Data::EGameMode gameMode, std::string themeId,
                    int maxPlayers)
      : PlayerAction(std::move(playerId)), m_GameType(gameType), m_MaxPlayers(maxPlayers),
        m_ThemeId(std::move(themeId)), m_GameMode(gameMode) {}
  std::string ToString() const override { return "Lobby updated"; }
  void Do(Data::GameData& gameData, const DataStore::VeskoDataStore& dataStore, bool triggerConsequences) override;
  // In the lobby: a theme of the content, a mode, a type and a seat count
  // a lobby can have.
  std::string CheckSelf(const CheckScope& scope) const override;
  std::shared_ptr<Feedback::IFeedback> CreateFeedback(Logic::GameContext& gameContext) override;
  void Reflect(Engine::Json::Archive& a) override;

private:
  Data::EGameType m_GameType = Data::EGameType::SinglePlayer;
  int m_MaxPlayers = 0;
  std::string m_ThemeId;
  Data::EGameMode m_GameMode = Data::EGameMode::Classic;
};

// Gives back the reservation of m_PlayerId.
class ActionUnreserveLobbySlot : public PlayerAction {
public:
  ENGINE_JSON_TYPE("Vesko.Action.ActionUnreserveLobbySlot, Vesko")
  ActionUnreserveLobbySlot() = default;
  explicit ActionUnreserveLobbySlot(std::string playerId) : PlayerAction(std::move(playerId)) {}
  std::string ToString() const override { return m_PlayerId + "'s lobby slot was unreserved"; }
  void Do(Data::GameData& gameData, const DataStore::VeskoDataStore& dataStore, bool triggerConsequences) override;
  // In the lobby.
  std::string CheckSelf(const CheckScope& scope) const override;
  void Reflect(Engine::Json::Archive& a) override {
    PlayerAction::Reflect(a);
    a("m_LobbyIndex", m_LobbyIndex);
  }

private:
  // Always 0: the reservation is found by the player id.
  int m_LobbyIndex = 0;
};

class ActionSetLobbyPlayerCustomisationData : public PlayerAction {
public:
  ENGINE_JSON_TYPE("Vesko.Action.ActionSetLobbyPlayerCustomisationData, Vesko")
  ActionSetLobbyPlayerCustomisationData();
  ActionSetLobbyPlayerCustomisationData(std::string playerId, std::shared_ptr<Data::PlayerCustomisationData> data);
  ~ActionSetLobbyPlayerCustomisationData() override;
  const std::shared_ptr<Data::PlayerCustomisationData>& CustomisationData() const { return m_CustomisationData; }
  std::string ToString() const override { return "ActionSetLobbyPlayerCustomisationData"; }
  void Do(Data::GameData& gameData, const DataStore::VeskoDataStore& dataStore, bool triggerConsequences) override;
  // In the lobby, for a seat; each item named is a vanity item of the
  // content.
  std::string CheckSelf(const CheckScope& scope) const override;
  std::shared_ptr<Feedback::IFeedback> CreateFeedback(Logic::GameContext& gameContext) override;
  void Reflect(Engine::Json::Archive& a) override;

private:
  std::shared_ptr<Data::PlayerCustomisationData> m_CustomisationData;
};

class ActionSetLobbyPlayerViriSheetAssistantMode : public PlayerAction {
public:
  ENGINE_JSON_TYPE("Vesko.Action.ActionSetLobbyPlayerViriSheetAssistantMode, Vesko")
  ActionSetLobbyPlayerViriSheetAssistantMode() = default;
  ActionSetLobbyPlayerViriSheetAssistantMode(std::string playerId, std::string mode)
      : PlayerAction(std::move(playerId)), m_ViriSheetAssistantMode(std::move(mode)) {}
  const std::string& ViriSheetAssistantMode() const { return m_ViriSheetAssistantMode; }
  void Do(Data::GameData& gameData, const DataStore::VeskoDataStore& dataStore, bool triggerConsequences) override;
  // In the lobby, for a seat, an assistance level of the content.
  std::string CheckSelf(const CheckScope& scope) const override;
  std::shared_ptr<Feedback::IFeedback> CreateFeedback(Logic::GameContext& gameContext) override;
  void Reflect(Engine::Json::Archive& a) override {
    PlayerAction::Reflect(a);
    a("m_ViriSheetAssistantMode", m_ViriSheetAssistantMode);
  }

private:
  std::string m_ViriSheetAssistantMode;
};

// Nothing registers it; it only acts where it was created (neither member travels).
class ActionSetAIDifficulty : public BaseAction {
public:
  ENGINE_JSON_TYPE("Vesko.Action.ActionSetAIDifficulty, Vesko")
  ActionSetAIDifficulty() = default;
  ActionSetAIDifficulty(std::string playerId, DataStore::EAIStrategy strategy)
      : m_PlayerId(std::move(playerId)), m_NewAIStrategy(strategy) {}
  void Do(Data::GameData& gameData, const DataStore::VeskoDataStore& dataStore, bool triggerConsequences) override;
  // Made here only: its fields never travel.
  std::string CheckSelf(const CheckScope& scope) const override;

private:
  std::string m_PlayerId;
  DataStore::EAIStrategy m_NewAIStrategy = DataStore::EAIStrategy::Default;
};

class ActionSetLobbyStep : public BaseAction {
public:
  ENGINE_JSON_TYPE("Vesko.Action.ActionSetLobbyStep, Vesko")
  ActionSetLobbyStep() = default;
  explicit ActionSetLobbyStep(Data::EGameSetupStep step) : m_NewStep(step) {}
  Data::EGameSetupStep NewStep() const { return m_NewStep; }
  // "Lobby switched to {0}" with the step's name.
  std::string ToString() const override;
  void Do(Data::GameData& gameData, const DataStore::VeskoDataStore& dataStore, bool triggerConsequences) override;
  // In the lobby, a setup step.
  std::string CheckSelf(const CheckScope& scope) const override;
  std::shared_ptr<Feedback::IFeedback> CreateFeedback(Logic::GameContext& gameContext) override;
  void Reflect(Engine::Json::Archive& a) override {
    BaseAction::Reflect(a);
    a("m_NewStep", m_NewStep);
  }

private:
  Data::EGameSetupStep m_NewStep = Data::EGameSetupStep::GatherPlayers;
};

class ActionSetRoomName : public BaseAction {
public:
  ENGINE_JSON_TYPE("Vesko.Action.ActionSetRoomName, Vesko")
  // Far above any name a screen shows: a bound against oversized messages.
  static constexpr std::size_t kMaxRoomNameLength = 256;
  ActionSetRoomName() = default;
  explicit ActionSetRoomName(std::string roomName) : m_RoomName(std::move(roomName)) {}
  const std::string& RoomName() const { return m_RoomName; }
  std::string ToString() const override { return "Room name set " + m_RoomName; }
  void Do(Data::GameData& gameData, const DataStore::VeskoDataStore& dataStore, bool triggerConsequences) override;
  // In the lobby, a name of at most kMaxRoomNameLength bytes.
  std::string CheckSelf(const CheckScope& scope) const override;
  std::shared_ptr<Feedback::IFeedback> CreateFeedback(Logic::GameContext& gameContext) override;
  void Reflect(Engine::Json::Archive& a) override {
    BaseAction::Reflect(a);
    a("m_RoomName", m_RoomName);
  }

private:
  std::string m_RoomName;
};

// Changes nothing: its presentation shows the countdown.
class ActionStartLobbyCountdown : public BaseAction {
public:
  ENGINE_JSON_TYPE("Vesko.Action.ActionStartLobbyCountdown, Vesko")
  std::string ToString() const override { return "Lobby countdown started!"; }
  void Do(Data::GameData&, const DataStore::VeskoDataStore&, bool) override {}
  // In the lobby.
  std::string CheckSelf(const CheckScope& scope) const override;
  std::shared_ptr<Feedback::IFeedback> CreateFeedback(Logic::GameContext& gameContext) override;
};

}  // namespace Vesko::Action

namespace Vesko {

class ActionSetLobbyGameDifficulty : public Action::BaseAction {
public:
  ENGINE_JSON_TYPE("Vesko.ActionSetLobbyGameDifficulty, Vesko")
  ActionSetLobbyGameDifficulty() = default;
  explicit ActionSetLobbyGameDifficulty(std::string difficulty) : m_GameDifficulty(std::move(difficulty)) {}
  const std::string& GameDifficulty() const { return m_GameDifficulty; }
  void Do(Data::GameData& gameData, const DataStore::VeskoDataStore& dataStore, bool triggerConsequences) override;
  // In the lobby, a difficulty of the content.
  std::string CheckSelf(const Action::CheckScope& scope) const override;
  std::shared_ptr<Feedback::IFeedback> CreateFeedback(Logic::GameContext& gameContext) override;
  void Reflect(Engine::Json::Archive& a) override {
    BaseAction::Reflect(a);
    a("m_GameDifficulty", m_GameDifficulty);
  }

private:
  std::string m_GameDifficulty;
};

}  // namespace Vesko
