#pragma once
// The body of the notes record a companion phone sends the main screen in
// local play (message code 5): one member, "LocalGameData", holding the
// record as the autosave stores it.

#include <utility>

#include "engine/json/Archive.h"
#include "game/state/LocalGameData.h"

namespace Vesko::Network {

class PlayerLocalGameDataMessage {
public:
  ENGINE_JSON_VALUE_TYPE("Vesko.Network.PlayerLocalGameDataMessage, Vesko")

  PlayerLocalGameDataMessage() = default;
  explicit PlayerLocalGameDataMessage(Vesko::LocalGameData localGameData) : m_LocalGameData(std::move(localGameData)) {}

  void Reflect(Engine::Json::Archive& a) { a("LocalGameData", m_LocalGameData); }

  const Vesko::LocalGameData& Record() const { return m_LocalGameData; }

private:
  Vesko::LocalGameData m_LocalGameData;
};

}  // namespace Vesko::Network
