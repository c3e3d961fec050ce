#pragma once
// The priority marks of the accusation's card options: the cards of one
// category that the picking player ticked in the envelope column of the
// notes (the seat's assisted notes where they hold a primary note, else the
// device's own notes).
//
// With the setting "accusation marks read the solution" on (the shipped
// default), a ticked card that is the category's solution card becomes the
// only mark of its category. That reads the true solution, so one mark after
// several ticks tells which of them is right; off, every ticked card of the
// category is marked.

#include <string>

#include "game/state/GameCardDeck.h"
#include "game/state/GameCardSet.h"

namespace Vesko::Logic {
class GameContext;
}

namespace Vesko::View {

struct AccusationMarksSettings {
  static constexpr const char* kReadsSolutionName = "accusation marks read the solution";
  static constexpr bool kReadsSolutionDefault = true;
};

Data::GameCardSet ComputeAccusationPriorityCards(const Logic::GameContext& gameContext,
                                                 const std::string& pickingPlayerId,
                                                 const Data::GameCardDeck::Category& category, bool marksReadSolution);

}  // namespace Vesko::View
