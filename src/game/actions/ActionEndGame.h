#pragma once
// Closes the board phase: the match has ended and moves to the post-game
// phase, every seat waiting to enter it.

#include "game/actions/BaseAction.h"

namespace Vesko::Action {

class ActionEndGame : public BaseAction {
public:
  ENGINE_JSON_TYPE("Vesko.Action.ActionEndGame, Vesko")

  static constexpr const char* kLogChannel = "ActionEndGame";

  // "The game has ended"
  std::string ToString() const override;
  void Do(Data::GameData& gameData, const DataStore::VeskoDataStore& dataStore, bool triggerConsequences) override;
  // Made by the accusation that ends the match, or, as the seat flow's own
  // root, only in a single-player match whose accuser went out.
  std::string CheckSelf(const CheckScope& scope) const override;
  void RegisterAnalyticsEvent(Logic::GameContext& gameContext) override;
  std::shared_ptr<Feedback::IFeedback> CreateFeedback(Logic::GameContext& gameContext) override;
};

}  // namespace Vesko::Action
