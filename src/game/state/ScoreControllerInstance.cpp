/*
 * Turns a seat's envelope marks into a stored score entry and remembers the winner. An accusation
 * is first converted into marks, one ticked cell per accused card, and then follows the same path
 * as a sheet comparison. The calculator does the arithmetic; the register adds the rule that a
 * seat is scored once until Init clears it.
 */
#include "game/state/ScoreControllerInstance.h"

#include <cstdint>

#include "core/logging/M.h"
#include "game/state/EViriSheetNote.h"
#include "game/state/GameCardDeck.h"
#include "game/state/GameCardSet.h"
#include "game/state/GameData.h"
#include "game/state/SolutionScoreModeCalculator.h"

namespace Vesko::Data {

using QztLogger::M;

void ScoreControllerInstance::Init() {
  m_ScoreEntries.clear();
  m_WinnerId.reset();
}

void ScoreControllerInstance::Cleanup() { Init(); }

void ScoreControllerInstance::CalculateScoreOnAccusation(const GameData& gameData,
                                                         const DataStore::VeskoDataStore& dataStore,
                                                         const std::string& playerId, const GameCardSet& accusation,
                                                         bool won) {
  // Cells for every card the set could name, so that cards outside the deck
  // still count against the seat.
  const int numCards = gameData.CardDeck() ? gameData.CardDeck()->NumCards() : 0;
  // Starts with one blank cell per deck card, or none without a deck.
  std::vector<Utils::BitSet32> cells(static_cast<std::size_t>(numCards));
  std::vector<int> indices;
  accusation.UnpackIndicesInto(indices);
  for (int index : indices) {
    // With 21 cells, index 23 grows the list to 24 and leaves 21 and 22 blank.
    if (index >= static_cast<int>(cells.size())) cells.resize(static_cast<std::size_t>(index) + 1);
    cells[index] = ToBits(EViriSheetNote::Tick);
  }
  CalculateIndividualScore(gameData, dataStore, playerId, won, cells);
}

void ScoreControllerInstance::CalculateIndividualScore(const GameData& gameData,
                                                       const DataStore::VeskoDataStore& dataStore,
                                                       const std::string& playerId, bool won,
                                                       std::span<const Utils::BitSet32> envelopeNotes) {
  // Leaves before the winner is touched, so a repeated call with won set cannot change the result
  // either.
  if (GetPlayerScoreEntry(playerId)) return;

  const SolutionScoreModeCalculator calculator(gameData, dataStore, playerId, envelopeNotes);
  // If several seats are scored as won, the last one stays.
  if (won) m_WinnerId = playerId;

  auto entry = std::make_shared<PlayerScoreEntry>();
  entry->PlayerId = playerId;
  entry->AccusationCardsScore = calculator.SolutionScore();
  entry->AccusationScore = calculator.AccusationScore();
  entry->FinalScore = calculator.GetFinalScore();
  entry->Won = won;
  entry->MadeAccusation = calculator.MadeAccusation();
  // Stored as pointer to const, so readers share the entry but cannot alter it.
  m_ScoreEntries.push_back(entry);
  M::LogF(kLogChannel, "Calculated score for {0}: {1}", playerId, entry->ToString());
}

std::shared_ptr<const PlayerScoreEntry> ScoreControllerInstance::GetPlayerScoreEntry(
    const std::string& playerId) const {
  // Entries stand in scoring order, not seat order, hence the search by id.
  for (const auto& entry : m_ScoreEntries) {
    if (entry->PlayerId == playerId) return entry;
  }
  return nullptr;
}

}  // namespace Vesko::Data
