/*
 * Formats a score entry as one line for logs, for example "AccusationCardsScore 3; AccusationScore
 * 2 FinalScore 5 Won True"; PlayerId and MadeAccusation are left out.
 */
#include "game/state/PlayerScoreEntry.h"

namespace Vesko::Data {

std::string PlayerScoreEntry::ToString() const {
  return "AccusationCardsScore " + std::to_string(AccusationCardsScore) + "; AccusationScore " +
         std::to_string(AccusationScore) + " FinalScore " + std::to_string(FinalScore) + " Won " +
         (Won ? "True" : "False");
}

}  // namespace Vesko::Data
