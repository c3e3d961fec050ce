#pragma once
// The deal of the merged pile to the avatar frames of the turn-order strip.
// A start seat is drawn uniformly with the presentation's own generator;
// the cards go from the top of the pile (highest sibling index first) round
// the table from that seat, each to the next seat with a free place, 0.1 s
// apart. A card dealt to the local hand owner (the first seat presented as
// a local human) is collected, in dealing order, and handed to the
// setPlayerHand callback before the cards fly.
//
// Given more cards than the hands hold, the deal stops at the first card
// for which a full round of the table finds no free place: that is logged
// and the rest of the pile stays where it is.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "game/feedback/ParallelFeedback.h"
#include "views/match/setup/steps/FeedbackSuggestionCardsPileSteps.h"

namespace Vesko::Data {
class PlayerData;
}
namespace Vesko::Logic {
class GameContext;
}
namespace Vesko::View {
class AvatarFrameView;
}

namespace Vesko::Feedback {

class FeedbackSuggestionCardsDealCards : public ParallelFeedback {
public:
  static constexpr const char* kLogChannel = "GameSetup";
  static constexpr float kCardDealDelay = 0.1f;

  struct Place {
    int seat;
    int placeIndex;
  };
  // Where each card of the pile (in dealing order) goes: seat and place in
  // that seat's hand, from startSeat round the table skipping full hands.
  // Stops (shorter result) when a full round finds no free place.
  static std::vector<Place> AssignPlaces(const std::vector<int>& handSizes, int cardCount, int startSeat);

  using PlayerHandCallback = std::function<void(const CardViews&)>;

  FeedbackSuggestionCardsDealCards(Logic::GameContext& gameContext, const CardViews& cardsToDeal,
                                   const std::vector<std::shared_ptr<Data::PlayerData>>& players,
                                   const std::vector<View::AvatarFrameView*>& avatarFrameViews,
                                   PlayerHandCallback setPlayerHand, float cardTravelDuration);

  void OnStart() override;

  // The seat the deal began at; -1 before the start.
  int StartSeat() const { return m_StartSeat; }

private:
  Logic::GameContext* m_GameContext;
  std::vector<Engine::Ref<View::SuggestionCardView>> m_Cards;
  std::vector<std::shared_ptr<Data::PlayerData>> m_Players;
  std::vector<Engine::Ref<View::AvatarFrameView>> m_AvatarFrames;
  PlayerHandCallback m_SetPlayerHand;
  float m_CardTravelDuration;
  int m_StartSeat = -1;
};

// One dealt card, all at its start over the duration: to the frame's
// placeholder for that place, turned to its back (-180 about the vertical,
// against the placeholder's rotation), scaled to a third, "SFX_CardsDeal".
// Without a frame or placeholder the card is logged and stays.
class FeedbackSuggestionCardDealCard : public ParallelFeedback {
public:
  static constexpr const char* kDealSound = "SFX_CardsDeal";

  FeedbackSuggestionCardDealCard(View::SuggestionCardView* cardView, int layoutIndex,
                                 View::AvatarFrameView* avatarFrameView, float duration);
  void OnStart() override;

private:
  Engine::Ref<View::SuggestionCardView> m_Card;
  Engine::Ref<View::AvatarFrameView> m_AvatarFrame;
  int m_LayoutIndex;
  float m_Duration;
};

}  // namespace Vesko::Feedback
