/*
 * Gives an action the id of the seat it concerns and carries that id through JSON, on top of what
 * the base action stores.
 */
#pragma once
// An action performed by, or addressed to, one seat.

#include <string>

#include "engine/json/Archive.h"
#include "game/actions/BaseAction.h"
#include "game/state/TextLimits.h"

namespace Vesko::Action {

class PlayerAction : public BaseAction {
public:
  ENGINE_JSON_TYPE("Vesko.Action.PlayerAction, Vesko")

  PlayerAction() = default;
  explicit PlayerAction(std::string playerId) : m_PlayerId(std::move(playerId)) {}

  const std::string& PlayerId() const { return m_PlayerId; }
  void SetPlayerId(std::string playerId) { m_PlayerId = std::move(playerId); }

  // Base fields go first, then the id, which is held to kMaxIdLength.
  void Reflect(Engine::Json::Archive& a) override {
    BaseAction::Reflect(a);
    Data::BoundedText(a, "m_PlayerId", m_PlayerId, Data::kMaxIdLength);
  }

protected:
  std::string m_PlayerId;
};

}  // namespace Vesko::Action
