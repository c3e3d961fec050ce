#pragma once
// Seats a player in the lobby: a joining device sends its own seat, the
// master client adds a bot, the host adds a computer seat, and the lobby
// creation seats its first players. m_LobbyIndex is the reserved seat,
// found by the originating device.

#include <memory>
#include <string>

#include "game/actions/PlayerAction.h"

namespace Vesko::Data {
class PlayerData;
}

namespace Vesko::Action {

class ActionAddLobbyPlayer : public PlayerAction {
public:
  ENGINE_JSON_TYPE("Vesko.Action.ActionAddLobbyPlayer, Vesko")

  static constexpr const char* kLogChannel = "ActionAddLobbyPlayer";

  ActionAddLobbyPlayer();
  ActionAddLobbyPlayer(std::string playerId, std::shared_ptr<Data::PlayerData> lobbyPlayer);
  ~ActionAddLobbyPlayer() override;

  int LobbyIndex() const { return m_LobbyIndex; }
  const std::shared_ptr<Data::PlayerData>& PlayerData() const { return m_LobbyPlayer; }

  // The add-player action a joining device registers for its own seat:
  // null (logged) when the master gave it no reservation, i.e. the lobby
  // was full, so that the seating invariant below is never broken by an
  // ordinary join.
  static std::shared_ptr<ActionAddLobbyPlayer> CreateForReservedSeat(const Data::GameData& gameData,
                                                                     std::shared_ptr<Data::PlayerData> lobbyPlayer);

  // "Player {0} added to lobby at index {1}"
  std::string ToString() const override;
  // Originating: the reserved seat (throws when there is none), a free
  // suspect when the seat's clashes or is missing, and the lobby state.
  void Do(Data::GameData& gameData, const DataStore::VeskoDataStore& dataStore, bool triggerConsequences) override;
  // In the lobby: a record of the seat's own id, seated only into the slot
  // reserved for that id and never beside a seat that already holds it.
  std::string CheckSelf(const CheckScope& scope) const override;
  // However it came to run, once the player sits: the device's platform
  // records the player as met (consoles' "recently met" lists).
  void OnExecuted(Logic::GameContext& gameContext, EActionRun run) override;
  std::shared_ptr<Feedback::IFeedback> CreateFeedback(Logic::GameContext& gameContext) override;

  void Reflect(Engine::Json::Archive& a) override;

private:
  void _VerifySuspect(const Data::GameData& gameData, const DataStore::VeskoDataStore& dataStore) const;

  int m_LobbyIndex = -1;
  std::shared_ptr<Data::PlayerData> m_LobbyPlayer;
  // Whether this device's Do seated the player; never sent.
  bool m_Seated = false;
};

}  // namespace Vesko::Action
