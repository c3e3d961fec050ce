#pragma once
// A seat's suspect (and token). In a single-player lobby a human's pick
// moves every computer seat of the same colour to a free colour.

#include <optional>
#include <string>

#include "engine/json/Archive.h"
#include "game/actions/PlayerAction.h"
#include "game/state/TextLimits.h"

namespace Vesko::Action {

class ActionSetLobbyPlayerSuspect : public PlayerAction {
public:
  ENGINE_JSON_TYPE("Vesko.Action.ActionSetLobbyPlayerSuspect, Vesko")

  ActionSetLobbyPlayerSuspect() = default;
  // No token: the suspect's default token.
  ActionSetLobbyPlayerSuspect(std::string playerId, std::string suspectId, std::optional<std::string> tokenId)
      : PlayerAction(std::move(playerId)), m_SuspectId(std::move(suspectId)), m_TokenId(std::move(tokenId)) {}

  const std::string& SuspectId() const { return m_SuspectId; }
  const std::optional<std::string>& TokenId() const { return m_TokenId; }

  std::string ToString() const override { return "ActionSetLobbyPlayerSuspect"; }
  void Do(Data::GameData& gameData, const DataStore::VeskoDataStore& dataStore, bool triggerConsequences) override;
  // In the lobby: a seat, a suspect of the content and, when named, one of
  // its tokens.
  std::string CheckSelf(const CheckScope& scope) const override;
  std::shared_ptr<Feedback::IFeedback> CreateFeedback(Logic::GameContext& gameContext) override;

  void Reflect(Engine::Json::Archive& a) override {
    PlayerAction::Reflect(a);
    Data::BoundedText(a, "m_SuspectId", m_SuspectId, Data::kMaxIdLength);
    Data::BoundedText(a, "m_TokenId", m_TokenId, Data::kMaxIdLength);
  }

private:
  std::string m_SuspectId;
  std::optional<std::string> m_TokenId;
};

}  // namespace Vesko::Action
