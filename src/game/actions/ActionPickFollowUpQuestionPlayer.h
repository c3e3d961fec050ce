#pragma once
// Pays the coin of a key question to the chosen target before the card is
// picked. No seat state sends it (the key-question flow goes straight to
// ActionFollowUpQuestion), but devices accept it. Refused without a coin.

#include <string>

#include "game/actions/KeyQuestionAction.h"

namespace Vesko::Action {

class ActionPickFollowUpQuestionPlayer : public KeyQuestionAction {
public:
  ENGINE_JSON_TYPE("Vesko.Action.ActionPickFollowUpQuestionPlayer, Vesko")

  static constexpr const char* kLogChannel = "ActionPickFollowUpQuestionPlayer";

  ActionPickFollowUpQuestionPlayer() = default;
  ActionPickFollowUpQuestionPlayer(std::string playerId, std::string targetPlayerId)
      : KeyQuestionAction(std::move(playerId), std::move(targetPlayerId)) {}

  // "player '<asker>': picked '<target>' to ask a follow up question"
  std::string ToString() const override;
  void Do(Data::GameData& gameData, const DataStore::VeskoDataStore& dataStore, bool triggerConsequences) override;
  // Variant mode: the turn seat, with a coin, naming another seat.
  std::string CheckSelf(const CheckScope& scope) const override;
  std::shared_ptr<Feedback::IFeedback> CreateFeedback(Logic::GameContext& gameContext) override;
};

}  // namespace Vesko::Action
