#pragma once
// Hands a seat to the computer player logic (true) or back (false). The
// match logic re-derives the seats' controllers after every action, so the
// seat changes hands at once.

#include <string>

#include "engine/json/Archive.h"
#include "game/actions/PlayerAction.h"

namespace Vesko {

class ActionSetPlayerAITakeover : public Action::PlayerAction {
public:
  ENGINE_JSON_TYPE("Vesko.ActionSetPlayerAITakeover, Vesko")

  ActionSetPlayerAITakeover() = default;
  ActionSetPlayerAITakeover(std::string playerId, bool aiTakeover)
      : PlayerAction(std::move(playerId)), m_AITakeover(aiTakeover) {}

  bool AITakeover() const { return m_AITakeover; }

  // "Set {0} AITakeover to '{1}'" ("True" or "False").
  std::string ToString() const override;
  void Do(Data::GameData& gameData, const DataStore::VeskoDataStore& dataStore, bool triggerConsequences) override;
  // A human seat of the match.
  std::string CheckSelf(const Action::CheckScope& scope) const override;
  // Taking over hides the tutorials first.
  std::shared_ptr<Feedback::IFeedback> CreateFeedback(Logic::GameContext& gameContext) override;

  void Reflect(Engine::Json::Archive& a) override {
    PlayerAction::Reflect(a);
    a("m_AITakeover", m_AITakeover);
  }

private:
  bool m_AITakeover = false;
};

}  // namespace Vesko
