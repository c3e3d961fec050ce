#pragma once
// The small local-play setup actions of the lobby: the game mode chosen by
// the primary player, the two "changing" flags the lobby views read while
// the primary player edits the theme or the mode, the primary player
// itself, a seat's username confirmation, name and use of the phone's
// platform profile. Each changes one field the same way on every device.
// (The theme change, which reassigns suspects, has its own file.)

#include <string>

#include "engine/json/Archive.h"
#include "game/actions/PlayerAction.h"
#include "game/state/EGameMode.h"

namespace Vesko::Action {

class ActionLocalPlaySetGameMode : public BaseAction {
public:
  ENGINE_JSON_TYPE("Vesko.Action.ActionLocalPlaySetGameMode, Vesko")
  ActionLocalPlaySetGameMode() = default;
  explicit ActionLocalPlaySetGameMode(Data::EGameMode newGameMode) : m_NewGameMode(newGameMode) {}
  Data::EGameMode NewGameMode() const { return m_NewGameMode; }
  void Do(Data::GameData& gameData, const DataStore::VeskoDataStore& dataStore, bool triggerConsequences) override;
  // In the lobby, a game mode.
  std::string CheckSelf(const CheckScope& scope) const override;
  std::shared_ptr<Feedback::IFeedback> CreateFeedback(Logic::GameContext& gameContext) override;
  void Reflect(Engine::Json::Archive& a) override {
    BaseAction::Reflect(a);
    a("m_NewGameMode", m_NewGameMode);
  }

private:
  Data::EGameMode m_NewGameMode = Data::EGameMode::Classic;
};

// The flags travel with the action so that every screen hides the next
// setup step while the primary player edits; saves and lobby histories
// written before they travelled lack the member, which reads as false.
class ActionLocalPlaySetChangingThemeFlag : public BaseAction {
public:
  ENGINE_JSON_TYPE("Vesko.Action.ActionLocalPlaySetChangingThemeFlag, Vesko")
  ActionLocalPlaySetChangingThemeFlag() = default;
  explicit ActionLocalPlaySetChangingThemeFlag(bool flag) : m_NewChangingThemeFlag(flag) {}
  bool NewChangingThemeFlag() const { return m_NewChangingThemeFlag; }
  void Do(Data::GameData& gameData, const DataStore::VeskoDataStore& dataStore, bool triggerConsequences) override;
  // In the lobby.
  std::string CheckSelf(const CheckScope& scope) const override;
  std::shared_ptr<Feedback::IFeedback> CreateFeedback(Logic::GameContext& gameContext) override;
  void Reflect(Engine::Json::Archive& a) override {
    BaseAction::Reflect(a);
    a("m_NewChangingThemeFlag", m_NewChangingThemeFlag);
  }

private:
  bool m_NewChangingThemeFlag = false;
};

class ActionLocalPlaySetChangingGameModeFlag : public BaseAction {
public:
  ENGINE_JSON_TYPE("Vesko.Action.ActionLocalPlaySetChangingGameModeFlag, Vesko")
  ActionLocalPlaySetChangingGameModeFlag() = default;
  explicit ActionLocalPlaySetChangingGameModeFlag(bool flag) : m_NewChangingGameModeFlag(flag) {}
  bool NewChangingGameModeFlag() const { return m_NewChangingGameModeFlag; }
  void Do(Data::GameData& gameData, const DataStore::VeskoDataStore& dataStore, bool triggerConsequences) override;
  // In the lobby.
  std::string CheckSelf(const CheckScope& scope) const override;
  std::shared_ptr<Feedback::IFeedback> CreateFeedback(Logic::GameContext& gameContext) override;
  void Reflect(Engine::Json::Archive& a) override {
    BaseAction::Reflect(a);
    a("m_NewChangingGameModeFlag", m_NewChangingGameModeFlag);
  }

private:
  bool m_NewChangingGameModeFlag = false;
};

// At most one primary player: setting one clears every other seat's flag.
class ActionLocalPlaySetPrimaryPlayer : public PlayerAction {
public:
  ENGINE_JSON_TYPE("Vesko.Action.ActionLocalPlaySetPrimaryPlayer, Vesko")
  ActionLocalPlaySetPrimaryPlayer() = default;
  ActionLocalPlaySetPrimaryPlayer(std::string playerId, bool selected)
      : PlayerAction(std::move(playerId)), m_NewLocalPlayPrimarySelected(selected) {}
  bool NewLocalPlayPrimarySelected() const { return m_NewLocalPlayPrimarySelected; }
  void Do(Data::GameData& gameData, const DataStore::VeskoDataStore& dataStore, bool triggerConsequences) override;
  // For a seat.
  std::string CheckSelf(const CheckScope& scope) const override;
  std::shared_ptr<Feedback::IFeedback> CreateFeedback(Logic::GameContext& gameContext) override;
  void Reflect(Engine::Json::Archive& a) override {
    PlayerAction::Reflect(a);
    a("m_NewLocalPlayPrimarySelected", m_NewLocalPlayPrimarySelected);
  }

private:
  bool m_NewLocalPlayPrimarySelected = false;
};

class ActionLocalPlaySetConfirmUsername : public PlayerAction {
public:
  ENGINE_JSON_TYPE("Vesko.Action.ActionLocalPlaySetConfirmUsername, Vesko")
  ActionLocalPlaySetConfirmUsername() = default;
  // wasDoneByMaster: the master client withdrew the confirmation (it took
  // the platform profile from the seat).
  ActionLocalPlaySetConfirmUsername(std::string playerId, bool wasUsernameConfirmed, bool wasDoneByMaster)
      : PlayerAction(std::move(playerId)),
        m_WasUsernameConfirmed(wasUsernameConfirmed),
        m_WasDoneByMaster(wasDoneByMaster) {}
  bool WasUsernameConfirmed() const { return m_WasUsernameConfirmed; }
  bool WasDoneByMaster() const { return m_WasDoneByMaster; }
  void Do(Data::GameData& gameData, const DataStore::VeskoDataStore& dataStore, bool triggerConsequences) override;
  // In the lobby, for a seat.
  std::string CheckSelf(const CheckScope& scope) const override;
  std::shared_ptr<Feedback::IFeedback> CreateFeedback(Logic::GameContext& gameContext) override;
  void Reflect(Engine::Json::Archive& a) override {
    PlayerAction::Reflect(a);
    a("m_WasUsernameConfirmed", m_WasUsernameConfirmed);
    a("m_WasDoneByMaster", m_WasDoneByMaster);
  }

private:
  bool m_WasUsernameConfirmed = false;
  bool m_WasDoneByMaster = false;
};

class ActionLocalPlaySetPlatformUser : public PlayerAction {
public:
  ENGINE_JSON_TYPE("Vesko.Action.ActionLocalPlaySetPlatformUser, Vesko")
  ActionLocalPlaySetPlatformUser() = default;
  ActionLocalPlaySetPlatformUser(std::string playerId, bool usesPlatformUser)
      : PlayerAction(std::move(playerId)), m_UsesPlatformUser(usesPlatformUser) {}
  bool UsesPlatformUser() const { return m_UsesPlatformUser; }
  void Do(Data::GameData& gameData, const DataStore::VeskoDataStore& dataStore, bool triggerConsequences) override;
  // In the lobby, for a seat.
  std::string CheckSelf(const CheckScope& scope) const override;
  std::shared_ptr<Feedback::IFeedback> CreateFeedback(Logic::GameContext& gameContext) override;
  void Reflect(Engine::Json::Archive& a) override {
    PlayerAction::Reflect(a);
    a("m_UsesPlatformUser", m_UsesPlatformUser);
  }

private:
  bool m_UsesPlatformUser = false;
};

class ActionSetLocalPlayPlayerName : public PlayerAction {
public:
  ENGINE_JSON_TYPE("Vesko.Action.ActionSetLocalPlayPlayerName, Vesko")
  // Far above any name a screen shows: a bound against oversized messages.
  static constexpr std::size_t kMaxPlayerNameLength = 256;
  ActionSetLocalPlayPlayerName() = default;
  ActionSetLocalPlayPlayerName(std::string playerId, std::string newPlayerName)
      : PlayerAction(std::move(playerId)), m_NewPlayerName(std::move(newPlayerName)) {}
  const std::string& NewPlayerName() const { return m_NewPlayerName; }
  // "Player {seat} changed name to {name}"
  std::string ToString() const override { return "Player " + m_PlayerId + " changed name to " + m_NewPlayerName; }
  void Do(Data::GameData& gameData, const DataStore::VeskoDataStore& dataStore, bool triggerConsequences) override;
  // In the lobby, for a seat, a name of at most kMaxPlayerNameLength bytes.
  std::string CheckSelf(const CheckScope& scope) const override;
  std::shared_ptr<Feedback::IFeedback> CreateFeedback(Logic::GameContext& gameContext) override;
  void Reflect(Engine::Json::Archive& a) override {
    PlayerAction::Reflect(a);
    a("m_NewPlayerName", m_NewPlayerName);
    a("m_IsPlatformUser", m_IsPlatformUser);
  }

private:
  std::string m_NewPlayerName;
  // Written for older readers; the platform profile is a seat flag of its own.
  bool m_IsPlatformUser = false;
};

// Adds the local-play setup actions to the JSON type registry.
void RegisterLocalPlaySetupActionTypes();

}  // namespace Vesko::Action
