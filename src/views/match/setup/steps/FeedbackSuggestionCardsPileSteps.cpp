/*
 * Moves card piles through the setup: sliding them in, taking the solution cards away, merging the
 * rest and shrinking leftovers. The slide-in builds its whole step tree in the constructor, while
 * the other steps wait for OnStart and read the positions or scales of that moment. Stacks are
 * raised along world up, and the merge derives its heights from sibling indices, the same order by
 * which the deal later picks its top card. Missing cards are skipped throughout.
 */
#include "views/match/setup/steps/FeedbackSuggestionCardsPileSteps.h"

#include <memory>

#include "engine/math/Quat.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/feedback/SequentialFeedback.h"
#include "presentation/steps/audio/FeedbackAudio.h"
#include "presentation/steps/common/FeedbackQuadBezier.h"
#include "presentation/steps/common/FeedbackScale.h"
#include "presentation/steps/common/FeedbackTranslate.h"
#include "presentation/steps/common/FeedbackTranslateMultiple.h"
#include "presentation/steps/common/FeedbackViewSteps.h"
#include "presentation/steps/common/FeedbackWait.h"
#include "views/match/SuggestionCardView.h"

namespace Vesko::Feedback {

using Common::ECoordinates;

namespace {

const Engine::Vector3 kUp(0.0f, 1.0f, 0.0f);
const Engine::Vector3 kRight(1.0f, 0.0f, 0.0f);

Engine::Transform* TransformOf(View::SuggestionCardView* card) {
  return card ? card->sceneObject()->transform() : nullptr;
}

}  // namespace

// Keeps a null entry for a null card, so that result i always belongs to cards[i]; callers must
// expect nulls.
std::vector<Engine::Transform*> CardTransforms(const CardViews& cards) {
  std::vector<Engine::Transform*> transforms;
  transforms.reserve(cards.size());
  for (View::SuggestionCardView* card : cards) transforms.push_back(TransformOf(card));
  return transforms;
}

// Target positions are read here, once: moving a target after construction does not change the
// flight.
FeedbackSuggestionCardsSlideIn::FeedbackSuggestionCardsSlideIn(const std::vector<CardViews>& cardViewPiles,
                                                               const std::vector<Engine::Transform*>& fromTargets,
                                                               const std::vector<Engine::Transform*>& toTargets,
                                                               float cardTravelDuration, float pileDelay,
                                                               float cardDelay, float cardSeparation) {
  for (std::size_t i = 0; i < cardViewPiles.size(); ++i) {
    // Skips a pile that lacks either end. The pile index still counts in the delay, so later piles
    // keep their timing.
    if (i >= fromTargets.size() || i >= toTargets.size() || !fromTargets[i] || !toTargets[i]) continue;
    const Engine::Vector3 from = fromTargets[i]->position();
    const Engine::Vector3 to = toTargets[i]->position();
    const auto& pile = cardViewPiles[i];
    for (std::size_t j = 0; j < pile.size(); ++j) {
      Engine::Transform* transform = TransformOf(pile[j]);
      if (!transform) continue;
      // Takes effect as soon as the step is built, not when it plays.
      transform->SetLocalRotation(Engine::Quat::Identity());
      // With a pile delay of 0.5 and a card delay of 0.1, card 3 of pile 1 waits 0.5 + 0.3 = 0.8
      // s.
      const float delay = static_cast<float>(i) * pileDelay + static_cast<float>(j) * cardDelay;
      auto sequence = std::make_shared<SequentialFeedback>();
      // Placing the card before showing it keeps it from flashing up at its old position. The wait
      // comes after both, so a card is already visible at the start point while it waits.
      sequence->Add(std::make_shared<Common::FeedbackTranslate>(transform, from, ECoordinates::World));
      sequence->Add(std::make_shared<Common::FeedbackViewSetVisible>(pile[j], true));
      sequence->Add(std::make_shared<FeedbackWait>(delay));
      sequence->Add(std::make_shared<FeedbackAudio>(kDealSound));
      // Card 0 lands on the target itself and each further card one separation higher, so later
      // cards end up on top.
      sequence->Add(std::make_shared<Common::FeedbackTranslate>(
          transform, from, to + kUp * (static_cast<float>(j) * cardSeparation), cardTravelDuration,
          ECoordinates::World, EEasing::EaseOut));
      Add(sequence);
    }
  }
}

FeedbackSuggestionCardsChooseSolution::FeedbackSuggestionCardsChooseSolution(const CardViews& solutionCards,
                                                                             Engine::Transform* targetTransform,
                                                                             float travelDuration, float pileDelay)
    : m_Cards(solutionCards.begin(), solutionCards.end()),
      m_Target(targetTransform),
      m_TravelDuration(travelDuration),
      m_PileDelay(pileDelay) {}

// Sends the cards off one after another on different paths: index 0 bows to the right, index 1
// flies straight, and any other index bows to the left.
void FeedbackSuggestionCardsChooseSolution::OnStart() {
  Engine::Transform* target = m_Target.get();
  for (std::size_t a = 0; a < m_Cards.size(); ++a) {
    View::SuggestionCardView* card = m_Cards[a].get();
    Engine::Transform* transform = TransformOf(card);
    if (!transform) continue;
    // Read before the wait, so the path begins where the card lies when the whole step starts.
    const Engine::Vector3 from = transform->position();
    // Without a target the end equals the start: card 1 stays put, the others swing out and
    // return, and all are still disposed of.
    const Engine::Vector3 to = target ? target->position() : from;
    auto sequence = std::make_shared<SequentialFeedback>();
    // With a pile delay of 0.3 the cards leave at 0, 0.3 and 0.6 s.
    sequence->Add(std::make_shared<FeedbackWait>(static_cast<float>(a) * m_PileDelay));
    if (a == 1) {
      sequence->Add(std::make_shared<Common::FeedbackTranslate>(transform, from, to, m_TravelDuration,
                                                                ECoordinates::World, EEasing::EaseOut));
    } else {
      const Engine::Vector3 side = a == 0 ? kRight : kRight * -1.0f;
      sequence->Add(std::make_shared<Common::FeedbackQuadBezier>(transform, from, to, from + side * kCurveOffset,
                                                                 m_TravelDuration, ECoordinates::World,
                                                                 EEasing::EaseOut));
    }
    // Has to stay last in the sequence, since the flight before it still works on the card's
    // transform.
    sequence->Add(std::make_shared<Common::FeedbackViewDispose>(card));
    Add(sequence);
  }
  // Plays once at the start of the step, not once per card.
  Add(std::make_shared<FeedbackAudio>(kEnvelopeSound));
  ParallelFeedback::OnStart();
}

FeedbackSuggestionCardsMergePiles::FeedbackSuggestionCardsMergePiles(const CardViews& cardViews,
                                                                     const Engine::Vector3& targetPositionToCenter,
                                                                     float duration)
    : m_Cards(cardViews.begin(), cardViews.end()), m_Target(targetPositionToCenter), m_Duration(duration) {}

// Collects all cards into one joint move. The three lists are filled together after the null
// check, so entry i of each belongs to the same card.
void FeedbackSuggestionCardsMergePiles::OnStart() {
  std::vector<Engine::Transform*> transforms;
  std::vector<Engine::Vector3> from;
  std::vector<Engine::Vector3> to;
  for (const auto& ref : m_Cards) {
    Engine::Transform* transform = TransformOf(ref.get());
    if (!transform) continue;
    transforms.push_back(transform);
    from.push_back(transform->position());
    // The height follows the sibling index and not the position in m_Cards, so the merged stack
    // keeps the hierarchy's order whatever order the cards were passed in. Index 10 lies ten card
    // heights above the target.
    to.push_back(m_Target + kUp * (static_cast<float>(transform->GetSiblingIndex()) * kHeightPerCard));
  }
  Add(std::make_shared<Common::FeedbackTranslateMultiple>(transforms, from, to, m_Duration, ECoordinates::World));
  Add(std::make_shared<FeedbackAudio>(kShuffleSound));
  ParallelFeedback::OnStart();
}

FeedbackSuggestionCardsDismissRemainingCards::FeedbackSuggestionCardsDismissRemainingCards(
    CardViewsCallback getRemainingCardsCallback, float duration)
    : m_Callback(std::move(getRemainingCardsCallback)), m_Duration(duration) {}

// Asks for the remaining cards only now, so they may be decided after the step was built; an unset
// callback counts as no cards.
void FeedbackSuggestionCardsDismissRemainingCards::OnStart() {
  const CardViews cards = m_Callback ? m_Callback() : CardViews();
  for (View::SuggestionCardView* card : cards) {
    Engine::Transform* transform = TransformOf(card);
    if (!transform) continue;
    // EaseInBack makes the card swell slightly before it shrinks. It ends at scale 0 but is
    // neither hidden nor disposed of here.
    Add(std::make_shared<Common::FeedbackScale>(transform, transform->localScale(), Engine::Vector3(0.0f),
                                                m_Duration, EEasing::EaseInBack));
  }
  ParallelFeedback::OnStart();
}

}  // namespace Vesko::Feedback
