/*
 * Draws all the pairs at construction and turns each into a swap step, delayed or not, that runs
 * beside the others. Drawn cards leave the working list, so as long as the piles name a card only
 * once, no two swaps move the same one.
 */
#include "presentation/steps/setup/FeedbackShuffleCards.h"

#include <memory>

#include "game/feedback/SequentialFeedback.h"
#include "game/utils/SeededRandom.h"
#include "presentation/steps/audio/FeedbackAudio.h"
#include "presentation/steps/common/FeedbackWait.h"
#include "presentation/steps/common/PresentationRandom.h"
#include "presentation/steps/setup/FeedbackSwapCards.h"

namespace Vesko::Feedback {

namespace {

// The list must not be empty; the caller draws two only while at least two remain. A single
// remaining card is taken without using a random number.
Engine::Transform* DrawOne(std::vector<Engine::Transform*>& cards) {
  const auto count = static_cast<std::int32_t>(cards.size());
  const std::int32_t index = count > 1 ? PresentationRandom().Next(count) : 0;
  Engine::Transform* card = cards[static_cast<std::size_t>(index)];
  cards.erase(cards.begin() + index);
  return card;
}

}  // namespace

FeedbackShuffleCards::FeedbackShuffleCards(const std::vector<Engine::Transform*>& cardTransforms, int /*numPairs*/,
                                           float pairSwapDuration, float pairDelay, float swapOffset) {
  // The single pile is wrapped as a list of one, so both constructors share the same build.
  _Build({cardTransforms}, pairSwapDuration, pairDelay, swapOffset);
}

FeedbackShuffleCards::FeedbackShuffleCards(const std::vector<std::vector<Engine::Transform*>>& cardPiles,
                                           int /*numPairs*/, float pairSwapDuration, float pairDelay,
                                           float swapOffset) {
  _Build(cardPiles, pairSwapDuration, pairDelay, swapOffset);
}

void FeedbackShuffleCards::_Build(const std::vector<std::vector<Engine::Transform*>>& cardPiles,
                                  float pairSwapDuration, float pairDelay, float swapOffset) {
  for (const auto& pile : cardPiles) {
    // Works on a copy, since drawing empties the list and the caller's pile must keep its order.
    std::vector<Engine::Transform*> cards = pile;
    if (!cards.empty()) cards.pop_back();  // the top card stays where it is
    // A pile of 6 leaves 5 after the top card is taken out: two pairs are drawn and one card
    // stays. Piles of 0, 1 or 2 cards give no pair.
    while (cards.size() >= 2) {
      Engine::Transform* first = DrawOne(cards);
      Engine::Transform* second = DrawOne(cards);
      m_Pairs.push_back({first, second});
    }
  }
  for (std::size_t k = 0; k < m_Pairs.size(); ++k) {
    auto swap = std::make_shared<FeedbackSwapCards>(m_Pairs[k], pairSwapDuration, swapOffset);
    if (pairDelay > 0.0f) {
      auto delayed = std::make_shared<SequentialFeedback>();
      // The index runs on across piles, so the swaps start one after another over the whole set.
      // With a delay of 0.1, pair 0 waits 0 and pair 3 waits 0.3.
      delayed->Add(std::make_shared<FeedbackWait>(static_cast<float>(k) * pairDelay));
      delayed->Add(swap);
      Add(delayed);
    } else {
      Add(swap);
    }
  }
  // Added outside the loop, so the sound plays once, even when no pair was drawn.
  Add(std::make_shared<FeedbackAudio>(kShuffleSound));
}

}  // namespace Vesko::Feedback
