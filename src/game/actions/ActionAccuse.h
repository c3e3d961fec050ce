#pragma once
// The final accusation: right wins the match; wrong puts the seat out (it
// still refutes suggestions). Only the originating device records the
// latest wrong accuser, since only that device runs the post-accusation
// flow for it.

#include <string>

#include "engine/json/Archive.h"
#include "game/actions/PlayerAction.h"
#include "game/state/GameCardSet.h"

namespace Vesko::Action {

class ActionAccuse : public PlayerAction {
public:
  ENGINE_JSON_TYPE("Vesko.Action.ActionAccuse, Vesko")

  static constexpr const char* kLogChannel = "ActionAccuse";

  ActionAccuse() = default;
  ActionAccuse(std::string playerId, Data::GameCardSet accusation)
      : PlayerAction(std::move(playerId)), m_Accusation(accusation) {}

  Data::GameCardSet Accusation() const { return m_Accusation; }
  // Set by the originating device when the accusation ends the match.
  bool GameEnded() const { return m_GameEnded; }

  // "player '{0}' made a final accusation: {1}"
  std::string ToString() const override;
  void Do(Data::GameData& gameData, const DataStore::VeskoDataStore& dataStore, bool triggerConsequences) override;
  // The turn seat at its accusation step, one card of each category; the
  // recorded end of the match as the accusation decides it.
  std::string CheckSelf(const CheckScope& scope) const override;
  std::shared_ptr<Feedback::IFeedback> CreateFeedback(Logic::GameContext& gameContext) override;
  // The originating device's win asks the front end for the review prompt.
  void OnExecuted(Logic::GameContext& gameContext, EActionRun run) override;

  void Reflect(Engine::Json::Archive& a) override {
    PlayerAction::Reflect(a);
    a("m_Accusation", m_Accusation);
    a("m_GameEnded", m_GameEnded);
  }

private:
  Data::GameCardSet m_Accusation;
  bool m_GameEnded = false;
};

}  // namespace Vesko::Action
