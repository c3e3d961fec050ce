/*
 * Collects the cards of one category that a player has ticked in the envelope notes, optionally
 * narrowing them to the solution card.
 */
#include "views/match/pickers/AccusationPriorityCards.h"

#include "game/logic/GameContext.h"
#include "game/state/EViriSheetNote.h"
#include "game/state/GameData.h"
#include "game/state/ViriSheetNotes.h"
#include "game/utils/UNotes.h"

namespace Vesko::View {

Data::GameCardSet ComputeAccusationPriorityCards(const Logic::GameContext& gameContext,
                                                 const std::string& pickingPlayerId,
                                                 const Data::GameCardDeck::Category& category, bool marksReadSolution) {
  const Data::GameData* gameData = gameContext.GetGameData();
  const Data::GameCardSet solution = gameData ? gameData->Solution() : Data::GameCardSet();
  const Data::GameCardId solutionCard = solution.Intersection(category.CardSet).Lowest();
  Data::GameCardSet marks;
  for (std::int64_t value : category.CardSet.Unpack()) {
    const Data::GameCardId card(value);
    const Data::EViriSheetNote note = U::GetPlayerPrimaryNotesOnItem(
        gameContext, pickingPlayerId, Data::ViriSheetNotes::EnvelopeId, card.GetCardIndex());
    // The note is a set of flags, so a Tick counts even when other bits are set beside it.
    if ((note & Data::EViriSheetNote::Tick) == Data::EViriSheetNote::None) continue;
    marks = marks.Add(card);
    // The early return drops the marks gathered so far. With 4, 7 and 9 ticked and 7 the solution,
    // the result is {7} with the setting on and {4, 7, 9} with it off; if only 4 and 9 are ticked,
    // both settings give {4, 9}.
    if (marksReadSolution && card == solutionCard) return Data::GameCardSet(card);
  }
  return marks;
}

}  // namespace Vesko::View
