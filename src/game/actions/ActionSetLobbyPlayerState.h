#pragma once
// A seat's lobby state (seated or ready); only ever a consequence of the
// seating and readiness actions.

#include <string>

#include "engine/json/Archive.h"
#include "game/actions/PlayerAction.h"
#include "game/players/EPlayerState.h"

namespace Vesko::Action {

class ActionSetLobbyPlayerState : public PlayerAction {
public:
  ENGINE_JSON_TYPE("Vesko.Action.ActionSetLobbyPlayerState, Vesko")

  static constexpr const char* kLogChannel = "ActionSetLobbyPlayerState";

  ActionSetLobbyPlayerState() = default;
  ActionSetLobbyPlayerState(std::string playerId, Players::EPlayerState playerState)
      : PlayerAction(std::move(playerId)), m_PlayerState(playerState) {}

  Players::EPlayerState PlayerState() const { return m_PlayerState; }

  // "Set {0}'s lobby state to {1}"
  std::string ToString() const override;
  void Do(Data::GameData& gameData, const DataStore::VeskoDataStore& dataStore, bool triggerConsequences) override;
  // Another action's only: a lobby state of a seat.
  std::string CheckSelf(const CheckScope& scope) const override;
  // An empty sequence.
  std::shared_ptr<Feedback::IFeedback> CreateFeedback(Logic::GameContext& gameContext) override;

  void Reflect(Engine::Json::Archive& a) override {
    PlayerAction::Reflect(a);
    a("m_PlayerState", m_PlayerState);
  }

private:
  Players::EPlayerState m_PlayerState = Players::EPlayerState::Lobby;
};

// A player presses ready or takes it back; the state change travels as its consequence.
class ActionToggleLobbyReady : public PlayerAction {
public:
  ENGINE_JSON_TYPE("Vesko.Action.ActionToggleLobbyReady, Vesko")

  ActionToggleLobbyReady() = default;
  ActionToggleLobbyReady(std::string playerId, bool ready) : PlayerAction(std::move(playerId)), m_Ready(ready) {}

  bool Ready() const { return m_Ready; }

  std::string ToString() const override { return "Lobby player " + m_PlayerId + " readied up"; }
  void Do(Data::GameData& gameData, const DataStore::VeskoDataStore& dataStore, bool triggerConsequences) override;
  // In the lobby, for a seat.
  std::string CheckSelf(const CheckScope& scope) const override;
  std::shared_ptr<Feedback::IFeedback> CreateFeedback(Logic::GameContext& gameContext) override;

  void Reflect(Engine::Json::Archive& a) override {
    PlayerAction::Reflect(a);
    a("m_Ready", m_Ready);
  }

private:
  bool m_Ready = false;
};

}  // namespace Vesko::Action
