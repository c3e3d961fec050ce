#pragma once
// One seat's score, computed at construction: points for the solution cards
// its envelope marks name, plus the value of how its accusation went.
//
// A solution card counts only when it is the one card of its category
// ticked in the envelope marks: a sheet that ticks every candidate has not
// named the solution, and must not score as if it had.

#include <span>
#include <string>

#include "game/utils/BitSet32.h"

namespace Vesko::DataStore {
class VeskoDataStore;
}

namespace Vesko::Data {

class GameData;

class SolutionScoreModeCalculator {
public:
  // envelopeNotes: one cell per deck card; missing cells count as unmarked.
  SolutionScoreModeCalculator(const GameData& gameData, const DataStore::VeskoDataStore& dataStore,
                              const std::string& playerId, std::span<const Utils::BitSet32> envelopeNotes);

  int SolutionScore() const { return m_SolutionScore; }
  int AccusationScore() const { return m_AccusationScore; }
  bool MadeAccusation() const { return m_MadeAccusation; }
  int GetFinalScore() const { return m_SolutionScore + m_AccusationScore; }
  // The solution cards the envelope marks name (see above).
  int GetNumberCorrectCirclesInViriSheet() const { return m_CorrectCards; }

private:
  int m_CorrectCards = 0;
  int m_SolutionScore = 0;
  int m_AccusationScore = 0;
  bool m_MadeAccusation = false;
};

}  // namespace Vesko::Data
