#pragma once
// Every seat moves to the room it chose for a viri card: onto that room's
// door square nearest to it, on a free token spot. The choices are read
// back from this turn's history, which every device holds alike, so only
// the action itself travels.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/actions/BaseAction.h"
#include "game/utils/Coord.h"

namespace Vesko::Action {

class ActionMovePlayersToLocationPickedForViriCard : public BaseAction {
public:
  ENGINE_JSON_TYPE("Vesko.Action.ActionMovePlayersToLocationPickedForViriCard, Vesko")

  static constexpr const char* kLogChannel = "ActionMovePlayersToLocationPickedForViriCard";

  // Player id -> {square before, square after}.
  using LocationChoices = std::map<std::string, std::vector<Utils::Coord>>;

  ActionMovePlayersToLocationPickedForViriCard() = default;

  const LocationChoices& GetLocationChoices() const { return m_PlayerLocationChoices; }

  // "Moving characters to chosen locations " then "{seat} to {square}; " per seat.
  std::string ToString() const override;
  void Do(Data::GameData& gameData, const DataStore::VeskoDataStore& dataStore, bool triggerConsequences) override;
  // During a viri card that sends every seat to a room of its choice.
  std::string CheckSelf(const CheckScope& scope) const override;
  std::shared_ptr<Feedback::IFeedback> CreateFeedback(Logic::GameContext& gameContext) override;

private:
  LocationChoices m_PlayerLocationChoices;
  // Seats in the order they were moved, for the text.
  std::vector<std::string> m_MoveOrder;
};

}  // namespace Vesko::Action
