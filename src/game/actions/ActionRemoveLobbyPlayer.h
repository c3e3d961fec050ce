#pragma once
// Empties the seat of a player who left or was removed. The reservation
// stays: the registering side gives it back with its own action.

#include <string>

#include "engine/json/Archive.h"
#include "game/actions/PlayerAction.h"

namespace Vesko::Action {

class ActionRemoveLobbyPlayer : public PlayerAction {
public:
  ENGINE_JSON_TYPE("Vesko.Action.ActionRemoveLobbyPlayer, Vesko")

  ActionRemoveLobbyPlayer() = default;
  explicit ActionRemoveLobbyPlayer(std::string playerId) : PlayerAction(std::move(playerId)) {}

  int LobbyIndex() const { return m_LobbyIndex; }

  // The removal the master registers when a player leaves: null (logged)
  // for a player who never got a seat (a join that found the lobby full),
  // so that leaving never breaks the removal's invariant.
  static std::shared_ptr<ActionRemoveLobbyPlayer> CreateForSeatedPlayer(const Data::GameData& gameData,
                                                                        const std::string& playerId);

  // "Player {0} was removed from lobby at index {1}"
  std::string ToString() const override;
  // Originating: throws when no seat has the player; with one seat left,
  // its ready state is taken back.
  void Do(Data::GameData& gameData, const DataStore::VeskoDataStore& dataStore, bool triggerConsequences) override;
  // In the lobby. Made here, a seated player; as recorded, none (-1) or
  // the seat that player holds.
  std::string CheckSelf(const CheckScope& scope) const override;
  std::shared_ptr<Feedback::IFeedback> CreateFeedback(Logic::GameContext& gameContext) override;

  void Reflect(Engine::Json::Archive& a) override {
    PlayerAction::Reflect(a);
    a("m_LobbyIndex", m_LobbyIndex);
  }

private:
  int m_LobbyIndex = -1;
};

}  // namespace Vesko::Action
