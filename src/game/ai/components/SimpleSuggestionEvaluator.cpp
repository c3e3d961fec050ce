/*
 * Scores every suggestion on the sheet by first finding the highest expected utility of each card
 * over all hands and then adding up those values for the suggestion's cards. The cards of one
 * suggestion may therefore take their values from different hands.
 */
#include "game/ai/components/SimpleSuggestionEvaluator.h"

#include <algorithm>
#include <array>

#include "core/logging/M.h"
#include "game/ai/AIViriSheet.h"

namespace Vesko::AI::SuggestionEvaluation {

namespace {
constexpr int kMaxCards = 32;
}  // namespace

void SimpleSuggestionEvaluator::Evaluate(Data::EGameMode /*gameMode*/, AIViriSheet& viriSheet) const {
  const int handCount = viriSheet.HandCount();
  const int numCards = viriSheet.NumCards();
  // The table below has a fixed size; on this early return the suggestions keep the scores they
  // had.
  if (numCards > kMaxCards) {
    QztLogger::M::LogError("SimpleSuggestionEvaluator", "More cards than a match has; nothing scored");
    return;
  }
  // Each card's best hand does not depend on the suggestion: found once per card.
  std::array<float, kMaxCards> best{};
  for (int card = 0; card < numCards; ++card) {
    // Starting at 0 sets the floor: utilities -0.2 and 0.3 give 0.3, while -0.2 and -0.1 give 0.
    float value = 0.0f;
    for (int hand = 0; hand < handCount; ++hand) {
      value = std::max(value, viriSheet.GetHand(hand).GetExpectedUtilityWithReachability(card));
    }
    best[static_cast<std::size_t>(card)] = value;
  }
  std::vector<int> cards;
  for (AIViriSheet::SuggestionInfo& suggestion : viriSheet.Suggestions()) {
    cards.clear();
    suggestion.Suggestion.UnpackIndicesInto(cards);
    float score = 0.0f;
    for (int card : cards) score += best[static_cast<std::size_t>(card)];
    suggestion.Score = score;
  }
}

}  // namespace Vesko::AI::SuggestionEvaluation
