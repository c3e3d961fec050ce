#pragma once
// One seat's score of a match. Not part of the game state: the accusation
// and sheet-comparison actions rebuild it as they run.

#include <string>

namespace Vesko::Data {

class PlayerScoreEntry {
public:
  std::string PlayerId;
  // AccusationCardsScore + AccusationScore.
  int FinalScore = 0;
  // Points for the solution cards marked correctly.
  int AccusationCardsScore = 0;
  // The value of the accusation component.
  int AccusationScore = 0;
  bool Won = false;
  // True for a right or a wrong accusation.
  bool MadeAccusation = false;

  // "AccusationCardsScore {0}; AccusationScore {1} FinalScore {2} Won {3}".
  std::string ToString() const;
};

}  // namespace Vesko::Data
