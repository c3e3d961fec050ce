#pragma once
// The start of one seat's turn; m_PlayerId is the seat whose turn starts.
// Backward searches of the board history stop here by default, so "this
// turn" means everything registered after the latest of these.

#include <string>

#include "game/actions/PlayerAction.h"

namespace Vesko::Action {

class ActionStartTurn : public PlayerAction {
public:
  ENGINE_JSON_TYPE("Vesko.Action.ActionStartTurn, Vesko")

  ActionStartTurn() = default;
  explicit ActionStartTurn(std::string playerId) : PlayerAction(std::move(playerId)) {}

  // "starting turn for player: " + player id.
  std::string ToString() const override;
  // The turn seat's play-order position becomes current and every other
  // seat goes idle; originating, the turn seat is sent to roll.
  void Do(Data::GameData& gameData, const DataStore::VeskoDataStore& dataStore, bool triggerConsequences) override;
  // Another action's only: a seat in the order of play still in, the first
  // of the order when the match starts.
  std::string CheckSelf(const CheckScope& scope) const override;
  // Stamps the turn's start time first.
  std::shared_ptr<Feedback::IFeedback> CreateFeedback(Logic::GameContext& gameContext) override;
};

}  // namespace Vesko::Action
