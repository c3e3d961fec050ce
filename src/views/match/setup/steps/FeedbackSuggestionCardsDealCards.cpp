/*
 * Assigns the merged pile to seats and builds one timed flight per card towards the avatar frames.
 * The deal step gathers hand sizes, the local owner and the pile order at its start, then turns
 * them into seat and place pairs. Each pair becomes a wait followed by a single-card step, which
 * looks up its target only when its own turn comes. The local player's views are handed over
 * through the callback before the base class starts the children.
 */
#include "views/match/setup/steps/FeedbackSuggestionCardsDealCards.h"

#include <algorithm>

#include "core/logging/M.h"
#include "engine/math/Quat.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/core/RectTransform.h"
#include "game/feedback/SequentialFeedback.h"
#include "game/logic/GameContext.h"
#include "game/logic/GameLogic.h"
#include "game/state/PlayerData.h"
#include "game/utils/SeededRandom.h"
#include "presentation/steps/audio/FeedbackAudio.h"
#include "presentation/steps/common/FeedbackRotate.h"
#include "presentation/steps/common/FeedbackScale.h"
#include "presentation/steps/common/FeedbackTranslate.h"
#include "presentation/steps/common/FeedbackWait.h"
#include "presentation/steps/common/PresentationRandom.h"
#include "views/match/SuggestionCardView.h"
#include "views/match/avatar/AvatarFrameView.h"

namespace Vesko::Feedback {

// Walks a running counter s round the table and takes one place per card, with next[seat] counting
// the places already used there. Hand sizes {2, 1}, 4 cards and start seat 1 give (1,0), (0,0),
// (0,1); the fourth card finds both seats full and the result stops at 3 places.
std::vector<FeedbackSuggestionCardsDealCards::Place> FeedbackSuggestionCardsDealCards::AssignPlaces(
    const std::vector<int>& handSizes, int cardCount, int startSeat) {
  std::vector<Place> places;
  const int seats = static_cast<int>(handSizes.size());
  // Without this return the modulo below would divide by zero.
  if (seats == 0) return places;
  std::vector<int> next(handSizes.size(), 0);
  int s = startSeat;
  for (int i = 0; i < cardCount; ++i) {
    int tried = 0;
    // The double modulo keeps the index in range for a negative start as well: with 4 seats, s =
    // -1 gives -1 + 4 = 3. Counting the tries bounds the search to one round, so full hands cannot
    // loop forever.
    while (tried < seats && next[static_cast<std::size_t>(((s % seats) + seats) % seats)] >=
                                handSizes[static_cast<std::size_t>(((s % seats) + seats) % seats)]) {
      ++s;
      ++tried;
    }
    if (tried == seats) break;
    const int seat = ((s % seats) + seats) % seats;
    // The post-increment hands out the current place and reserves it, so places within a seat run
    // 0, 1, 2 without gaps.
    places.push_back({seat, next[static_cast<std::size_t>(seat)]++});
    ++s;
  }
  return places;
}

FeedbackSuggestionCardsDealCards::FeedbackSuggestionCardsDealCards(
    Logic::GameContext& gameContext, const CardViews& cardsToDeal,
    const std::vector<std::shared_ptr<Data::PlayerData>>& players,
    const std::vector<View::AvatarFrameView*>& avatarFrameViews, PlayerHandCallback setPlayerHand,
    float cardTravelDuration)
    : m_GameContext(&gameContext),
      m_Cards(cardsToDeal.begin(), cardsToDeal.end()),
      m_Players(players),
      m_AvatarFrames(avatarFrameViews.begin(), avatarFrameViews.end()),
      m_SetPlayerHand(std::move(setPlayerHand)),
      m_CardTravelDuration(cardTravelDuration) {}

void FeedbackSuggestionCardsDealCards::OnStart() {
  std::vector<int> handSizes;
  // A null player counts as a hand of 0, which keeps seat numbers equal to indices into m_Players
  // while no card is ever dealt to that seat.
  for (const auto& player : m_Players) handSizes.push_back(player ? player->CardHand().GetNumCards() : 0);
  std::optional<std::string> localOwner;
  if (const Logic::GameLogic* logic = m_GameContext->GetGameLogic())
    localOwner = logic->GetFirstHumanFeedbackPlayerId(*m_GameContext);

  const int seats = static_cast<int>(m_Players.size());
  // The generator is only asked when there is a choice; with one seat or none the start is 0 and
  // no number is drawn.
  m_StartSeat = seats > 1 ? PresentationRandom().Next(seats) : 0;

  std::vector<View::SuggestionCardView*> cards;
  // Views that are gone are dropped before the places are counted, so they use up neither a place
  // nor a delay.
  for (const auto& ref : m_Cards)
    if (View::SuggestionCardView* card = ref.get()) cards.push_back(card);
  // Descending sibling index puts the top card first, matching the merge step, which stacks higher
  // indices higher. Being stable, the sort keeps the given order for equal indices.
  std::stable_sort(cards.begin(), cards.end(), [](View::SuggestionCardView* a, View::SuggestionCardView* b) {
    return a->sceneObject()->transform()->GetSiblingIndex() > b->sceneObject()->transform()->GetSiblingIndex();
  });

  const auto places = AssignPlaces(handSizes, static_cast<int>(cards.size()), m_StartSeat);
  if (places.size() < cards.size())
    QztLogger::M::LogError(kLogChannel, "Deal of " + std::to_string(cards.size()) + " cards to hands of " +
                                            std::to_string(places.size()) + " places: the rest is not dealt");

  CardViews localHand;
  // places is never longer than cards, so i is valid for both; cards past its end get no step.
  for (std::size_t i = 0; i < places.size(); ++i) {
    const auto& owner = m_Players[static_cast<std::size_t>(places[i].seat)];
    View::AvatarFrameView* frame = nullptr;
    // Frames are matched by player id and not by seat index, so their order may differ from that
    // of the players. With no match the frame stays null and the single-card step reports it.
    for (const auto& ref : m_AvatarFrames) {
      View::AvatarFrameView* candidate = ref.get();
      if (candidate && owner && candidate->PlayerId() == owner->PlayerId()) {
        frame = candidate;
        break;
      }
    }
    if (owner && localOwner && owner->PlayerId() == *localOwner) localHand.push_back(cards[i]);
    auto sequence = std::make_shared<SequentialFeedback>();
    // Delays count from the start of the deal: card 0 leaves at once, card 5 after 0.5 s.
    sequence->Add(std::make_shared<FeedbackWait>(static_cast<float>(i) * kCardDealDelay));
    sequence->Add(
        std::make_shared<FeedbackSuggestionCardDealCard>(cards[i], places[i].placeIndex, frame, m_CardTravelDuration));
    Add(sequence);
  }
  // Called even with an empty list, for example when there is no local human.
  if (m_SetPlayerHand) m_SetPlayerHand(localHand);
  ParallelFeedback::OnStart();
}

FeedbackSuggestionCardDealCard::FeedbackSuggestionCardDealCard(View::SuggestionCardView* cardView, int layoutIndex,
                                                               View::AvatarFrameView* avatarFrameView, float duration)
    : m_Card(cardView), m_AvatarFrame(avatarFrameView), m_LayoutIndex(layoutIndex), m_Duration(duration) {}

// Runs after the card's wait, so the start position, rotation and scale are those the card has at
// that moment.
void FeedbackSuggestionCardDealCard::OnStart() {
  View::SuggestionCardView* card = m_Card.get();
  View::AvatarFrameView* frame = m_AvatarFrame.get();
  Engine::UI::RectTransform* target = frame ? frame->GetTargetForDealtCard(m_LayoutIndex) : nullptr;
  if (card && target) {
    Engine::Transform* transform = card->sceneObject()->transform();
    Engine::Transform* targetTransform = target->sceneObject()->transform();
    // The inverse keeps the tilt right once the card is flipped: for a placeholder turned 30
    // degrees about z, a half turn about y times -30 about z equals +30 about z applied to the
    // flipped card.
    const Engine::Quaternion back =
        Engine::Quat::Euler(0.0f, -180.0f, 0.0f) * Engine::Quat::Inverse(targetTransform->rotation());
    Add(std::make_shared<Common::FeedbackTranslate>(transform, transform->position(), targetTransform->position(),
                                                    m_Duration, Common::ECoordinates::World, EEasing::EaseOut));
    Add(std::make_shared<Common::FeedbackRotate>(transform, transform->rotation(), back, m_Duration, false,
                                                 EEasing::EaseOut));
    Add(std::make_shared<Common::FeedbackScale>(transform, transform->localScale(), transform->localScale() / 3.0f,
                                                m_Duration, EEasing::EaseOut));
  } else if (card) {
    QztLogger::M::LogError(FeedbackSuggestionCardsDealCards::kLogChannel,
                           "No place " + std::to_string(m_LayoutIndex) + " on an avatar frame for a dealt card");
  }
  // Added outside the branches, so the sound also plays when the card has no target.
  Add(std::make_shared<FeedbackAudio>(kDealSound));
  ParallelFeedback::OnStart();
}

}  // namespace Vesko::Feedback
