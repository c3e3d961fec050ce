#pragma once
// Shuffles piles of cards by swapping pairs, built at construction. For
// each pile the last card is taken out (never swapped); the rest are drawn
// uniformly, without replacement, two at a time with the presentation's own
// generator, so the draw never touches the generator that deals matches; an
// odd card left over stays where it is. Pair k (in draw order, counted over
// the piles) is a FeedbackSwapCards, after a wait of k x pairDelay when the
// delay is above 0; all pairs run together beside one "SFX_CardsShuffle".
// numPairs is accepted and ignored (callers pass -1).

#include <array>
#include <vector>

#include "game/feedback/ParallelFeedback.h"

namespace Engine {
class Transform;
}

namespace Vesko::Feedback {

class FeedbackShuffleCards : public ParallelFeedback {
public:
  static constexpr const char* kShuffleSound = "SFX_CardsShuffle";
  using Pair = std::array<Engine::Transform*, 2>;

  FeedbackShuffleCards(const std::vector<Engine::Transform*>& cardTransforms, int numPairs, float pairSwapDuration,
                       float pairDelay, float swapOffset);
  FeedbackShuffleCards(const std::vector<std::vector<Engine::Transform*>>& cardPiles, int numPairs,
                       float pairSwapDuration, float pairDelay, float swapOffset);

  // The pairs in the order they were drawn.
  const std::vector<Pair>& Pairs() const { return m_Pairs; }

private:
  void _Build(const std::vector<std::vector<Engine::Transform*>>& cardPiles, float pairSwapDuration, float pairDelay,
              float swapOffset);

  std::vector<Pair> m_Pairs;
};

}  // namespace Vesko::Feedback
