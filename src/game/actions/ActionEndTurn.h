#pragma once
// The end of a seat's turn, registered by the master client once every seat
// is ready; originating, it starts the turn of the next seat still in.

#include <string>

#include "game/actions/PlayerAction.h"

namespace Vesko::Action {

class ActionEndTurn : public PlayerAction {
public:
  ENGINE_JSON_TYPE("Vesko.Action.ActionEndTurn, Vesko")

  ActionEndTurn() = default;
  explicit ActionEndTurn(std::string playerId) : PlayerAction(std::move(playerId)) {}

  // "ending turn for player: " + player id
  std::string ToString() const override;
  void Do(Data::GameData& gameData, const DataStore::VeskoDataStore& dataStore, bool triggerConsequences) override;
  // The turn seat's turn, on the board.
  std::string CheckSelf(const CheckScope& scope) const override;
  // Stamps the turn's end on every device; "TurnEnded" for the local player's turn.
  void RegisterAnalyticsEvent(Logic::GameContext& gameContext) override;
  std::shared_ptr<Feedback::IFeedback> CreateFeedback(Logic::GameContext& gameContext) override;
};

}  // namespace Vesko::Action
