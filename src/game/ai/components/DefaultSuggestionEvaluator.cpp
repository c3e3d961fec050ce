#include "game/ai/components/DefaultSuggestionEvaluator.h"

#include <algorithm>
#include <array>
#include <limits>

#include "game/ai/AIViriSheet.h"
#include "core/logging/M.h"

namespace Vesko::AI::SuggestionEvaluation {

namespace {
// Six seats and the envelope; the deck's 31 cards.
constexpr int kMaxHands = 8;
constexpr int kMaxCards = 32;
}  // namespace

void DefaultSuggestionEvaluator::Evaluate(Data::EGameMode gameMode, AIViriSheet& viriSheet) const {
  const int seats = static_cast<int>(viriSheet.Players().size());
  const int owner = viriSheet.PlayerIndex();
  const int numCards = viriSheet.NumCards();
  if (seats == 0 || owner < 0 || owner >= seats) return;
  if (seats >= kMaxHands || numCards > kMaxCards) {
    QztLogger::M::LogError("DefaultSuggestionEvaluator", "More seats or cards than a match has; nothing scored");
    return;
  }
  const bool classic = gameMode == Data::EGameMode::Classic;
  // Per hand in asking order (the seats after the owner, then the envelope):
  // every card's expected utility and reachability, read once instead of per suggestion.
  std::array<std::array<float, kMaxCards>, kMaxHands> expected{}, reachability{};
  for (int step = 1; step <= seats; ++step) {
    const int hand = step < seats ? (owner + step) % seats : viriSheet.EnvelopeHandIndex();
    const AIViriSheet::HandInfo& info = viriSheet.GetHand(hand);
    for (int card = 0; card < numCards; ++card) {
      expected[static_cast<std::size_t>(step - 1)][static_cast<std::size_t>(card)] = info.GetExpectedUtility(card);
      reachability[static_cast<std::size_t>(step - 1)][static_cast<std::size_t>(card)] = info.GetReachability(card);
    }
  }
  std::array<float, kMaxHands> weights{};
  std::vector<int> cards;
  for (AIViriSheet::SuggestionInfo& suggestion : viriSheet.Suggestions()) {
    cards.clear();
    suggestion.Suggestion.UnpackIndicesInto(cards);
    weights.fill(1.0f);
    if (classic) {
      // Runs on across seats and into the envelope: a later hand is never
      // likelier to be asked than an earlier one.
      float reach = std::numeric_limits<float>::max();
      for (int slot = 0; slot < seats; ++slot) {
        for (int card : cards) reach = std::min(reach, reachability[static_cast<std::size_t>(slot)][static_cast<std::size_t>(card)]);
        weights[static_cast<std::size_t>(slot)] = reach;
      }
    }
    float score = 0.0f;
    for (int slot = 0; slot + 1 < seats; ++slot) {
      float sum = 0.0f;
      for (int card : cards) sum += expected[static_cast<std::size_t>(slot)][static_cast<std::size_t>(card)];
      score += weights[static_cast<std::size_t>(slot)] * sum;
    }
    const auto envelope = static_cast<std::size_t>(seats - 1);
    for (int card : cards) score += expected[envelope][static_cast<std::size_t>(card)] * weights[envelope];
    suggestion.Score = score;
  }
}

}  // namespace Vesko::AI::SuggestionEvaluation
