#pragma once
// Holds a seat for a player who joins (or a computer seat being added).
// The originating device picks the seat; when every seat is taken it
// replaces a computer seat, whose reservation it gives back.

#include <string>

#include "engine/json/Archive.h"
#include "game/actions/BaseAction.h"
#include "game/state/TextLimits.h"

namespace Vesko::Action {

class ActionReserveLobbySlot : public BaseAction {
public:
  ENGINE_JSON_TYPE("Vesko.Action.ActionReserveLobbySlot, Vesko")

  static constexpr const char* kLogChannel = "ActionReserveLobbySlot";

  ActionReserveLobbySlot() = default;
  explicit ActionReserveLobbySlot(std::string reservedPlayerId) : m_ReservedPlayerId(std::move(reservedPlayerId)) {}

  int LobbyIndex() const { return m_LobbyIndex; }
  const std::string& ReservedPlayerId() const { return m_ReservedPlayerId; }
  // Whether a seat was found; false when the lobby was full.
  bool Reserved() const { return m_LobbyIndex >= 0; }

  // "Lobby slot {0} was reserved for player {1}"
  std::string ToString() const override;
  void Do(Data::GameData& gameData, const DataStore::VeskoDataStore& dataStore, bool triggerConsequences) override;
  // In the lobby, for a player id; as recorded, a seat or none (-1: the
  // lobby was full).
  std::string CheckSelf(const CheckScope& scope) const override;

  void Reflect(Engine::Json::Archive& a) override {
    BaseAction::Reflect(a);
    a("m_LobbyIndex", m_LobbyIndex);
    Data::BoundedText(a, "m_ReservedPlayerId", m_ReservedPlayerId, Data::kMaxIdLength);
  }

private:
  int m_LobbyIndex = -1;
  std::string m_ReservedPlayerId;
};

}  // namespace Vesko::Action
