#include "game/ai/components/DefaultSuggestionEvaluator.h"

#include <algorithm>
#include <array>
#include <bit>
#include <limits>

#include "game/ai/AIViriSheet.h"
#include "core/logging/M.h"

namespace Vesko::AI::SuggestionEvaluation {

namespace {
// Six seats and the envelope; the deck's 31 cards.
constexpr int kMaxHands = 8;
constexpr int kMaxCards = 32;

// Per hand in asking order (the seats after the owner, then the envelope).
struct Tables {
  std::array<std::array<float, kMaxCards>, kMaxHands> expected{}, reachability{};
  std::size_t seats = 0;
  bool classic = false;
};

// One suggestion's score from its cards in index order: kCount of them (a
// suggestion's three, so the loops unroll), or count when kCount is 0. The
// same minima, sums and products in the same order either way.
template <std::size_t kCount>
float ScoreOf(const Tables& t, const std::array<int, kMaxCards>& cards, std::size_t count) {
  const std::size_t n = kCount > 0 ? kCount : count;
  std::array<float, kMaxHands> weights;
  weights.fill(1.0f);
  if (t.classic) {
    // Runs on across seats and into the envelope: a later hand is never
    // likelier to be asked than an earlier one.
    float reach = std::numeric_limits<float>::max();
    for (std::size_t slot = 0; slot < t.seats; ++slot) {
      const auto& row = t.reachability[slot];
      for (std::size_t k = 0; k < n; ++k) reach = std::min(reach, row[static_cast<std::size_t>(cards[k])]);
      weights[slot] = reach;
    }
  }
  const std::size_t envelope = t.seats - 1;
  float score = 0.0f;
  for (std::size_t slot = 0; slot < envelope; ++slot) {
    const auto& row = t.expected[slot];
    float sum = 0.0f;
    for (std::size_t k = 0; k < n; ++k) sum += row[static_cast<std::size_t>(cards[k])];
    score += weights[slot] * sum;
  }
  const auto& last = t.expected[envelope];
  for (std::size_t k = 0; k < n; ++k) score += last[static_cast<std::size_t>(cards[k])] * weights[envelope];
  return score;
}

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
  Tables t;
  t.seats = static_cast<std::size_t>(seats);
  t.classic = gameMode == Data::EGameMode::Classic;
  // Every card's expected utility and reachability per hand, read once
  // instead of per suggestion.
  for (int step = 1; step <= seats; ++step) {
    const int hand = step < seats ? (owner + step) % seats : viriSheet.EnvelopeHandIndex();
    const AIViriSheet::HandInfo& info = viriSheet.GetHand(hand);
    auto& expected = t.expected[static_cast<std::size_t>(step - 1)];
    auto& reachability = t.reachability[static_cast<std::size_t>(step - 1)];
    for (int card = 0; card < numCards; ++card) {
      expected[static_cast<std::size_t>(card)] = info.GetExpectedUtility(card);
      reachability[static_cast<std::size_t>(card)] = info.GetReachability(card);
    }
  }
  // The cards straight from the set's bits, in index order.
  std::array<int, kMaxCards> cards{};
  const std::uint64_t deckCards = (std::uint64_t{1} << numCards) - 1;
  for (AIViriSheet::SuggestionInfo& suggestion : viriSheet.Suggestions()) {
    std::size_t count = 0;
    for (auto bits = static_cast<std::uint64_t>(suggestion.Suggestion.Value()) & deckCards; bits != 0; bits &= bits - 1)
      cards[count++] = std::countr_zero(bits);
    suggestion.Score = count == 3 ? ScoreOf<3>(t, cards, count) : ScoreOf<0>(t, cards, count);
  }
}

}  // namespace Vesko::AI::SuggestionEvaluation
