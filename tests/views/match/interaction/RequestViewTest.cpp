// The request strip: its width for the cards placed (480 with the "..."
// banner while an answer is awaited), another player's key question after
// the cards already shown and with its target, hiding with and without
// resetting, slots reused, the two positions and the ease of the move, and
// the accusation markers on the requested card of each revealed category
// with their offsets and growth.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/actions/ActionFollowUpQuestion.h"
#include "game/feedback/FeedbackController.h"
#include "game/logic/ActionHistory.h"
#include "game/utils/UPlayers.h"
#include "presentation/widgets/Banner.h"
#include "tests/views/match/interaction/InteractionMatchFixture.h"
#include "views/match/SuggestionCardView.h"
#include "views/match/interaction/AccusationMarkerView.h"
#include "views/match/interaction/RequestView.h"

namespace {

using namespace Vesko;
using DataStore::ECardCategory;
using View::EInteractionType;
using View::RequestView;

// Builds a request strip on the fixture's root, drives it through the steps its methods return and
// reads back the slots, cards, strip size and markers. Play runs a step to its end and serves the
// tests that care only for the result. The tests of the move and of the marker growth run a
// controller of their own, because they look at the frames in between. Requests build on one
// another within a test: what an earlier one left in the slots decides where the next one starts.
class RequestViewTest : public InteractionTesting::InteractionMatchTest {
protected:
  // The base goes first, because the tree hangs on its root and Init takes its match context.
  void SetUp() override {
    InteractionTesting::InteractionMatchTest::SetUp();
    tree = InteractionTesting::BuildRequestView(root);
    view = tree.view;
    view->Init(match.context);
  }
  // The view is cleaned up while the match it was given still stands, so the base comes last here.
  void TearDown() override {
    view->Cleanup();
    InteractionTesting::InteractionMatchTest::TearDown();
  }
  // Plays a step tree to its end in frames of 0.05 s.
  void Play(Feedback::FeedbackPtr step) {
    // A reveal can answer with a null step, so a null here is a failure and not a step that ends
    // at once.
    ASSERT_NE(step, nullptr);
    Feedback::FeedbackController controller;
    controller.Add(std::move(step));
    ASSERT_TRUE(PlayToEnd(controller));
  }
  float StripWidth() const { return tree.strip->sizeDelta().x; }
  // Reads the cards in slot order, taking slot i and card view i as a pair. Inactive slots are
  // passed over, so with four slots kept and two in use the result has two cards.
  std::vector<Data::GameCardId> ShownCards() const {
    std::vector<Data::GameCardId> cards;
    const auto slots = view->CardSlots();
    const auto views = view->SuggestionCardViews();
    for (std::size_t i = 0; i < slots.size(); ++i)
      if (slots[i]->sceneObject()->activeSelf()) cards.push_back(views[i]->GameCardId());
    return cards;
  }

  InteractionTesting::RequestTree tree;
  RequestView* view = nullptr;
};

TEST_F(RequestViewTest, TheStripWidthFollowsTheCardsAndAWaitShowsTheBanner) {
  // One card width more than there are cards, less 100 once and 20 for each card: three cards give
  // 920 - 100 - 60 = 760, one card gives 460 - 100 - 20 = 340.
  EXPECT_FLOAT_EQ(RequestView::StripWidth(230.0f, 3, 100.0f, 20.0f), 230.0f * 4 - 100.0f - 60.0f);
  EXPECT_FLOAT_EQ(RequestView::StripWidth(230.0f, 1, 100.0f, 20.0f), 230.0f * 2 - 100.0f - 20.0f);

  Play(view->_OnShowRequest("ada", EInteractionType::Suggestion, Set({suspectCard, weaponCard, roomCard})));
  EXPECT_TRUE(view->Visible());
  EXPECT_EQ(ShownCards(), (std::vector<Data::GameCardId>{suspectCard, weaponCard, roomCard}));
  EXPECT_EQ(tree.layout->Count(), 3);
  // The view arrives at the same 760 from its own settings, which ties the static formula to the
  // strip on screen.
  EXPECT_FLOAT_EQ(StripWidth(), 230.0f * 4 - 100.0f - 20.0f * 3);
  EXPECT_FALSE(view->BannerViewScenode()->activeSelf());
  for (View::SuggestionCardView* card : view->SuggestionCardViews()) {
    EXPECT_TRUE(card->Visible());
    EXPECT_EQ(card->CardBackId(), U::GetCardBackId(match.context, "ada"));
  }

  // Called directly, with no step to play, while the three cards are still up. The formula would
  // give 230 - 100 = 130 for no cards, so a wait takes a fixed width instead.
  view->FEEDBACK_SetupView("ada", EInteractionType::Wait, Data::GameCardSet());
  EXPECT_FLOAT_EQ(StripWidth(), RequestView::kWaitWidth);
  EXPECT_FLOAT_EQ(tree.strip->sizeDelta().y, 360.0f);
  EXPECT_TRUE(view->BannerViewScenode()->activeSelf());
  EXPECT_EQ(view->BannerView()->sceneObject()->GetComponentInChildren<Engine::UI::TextLabel>(true)->text(), "...");
}

TEST_F(RequestViewTest, AnotherPlayersKeyQuestionGoesAfterTheCardsKeptByHidingWithoutReset) {
  // The request below carries the asker and the cards but no target, so bo's question to cy is put
  // in the history before it is shown.
  match.gameData->GameHistory().RegisterAction(
      std::make_shared<Action::ActionFollowUpQuestion>("bo", "cy", Set({weaponCard})));

  Play(view->_OnShowRequest("bo", EInteractionType::Suggestion, Set({suspectCard, weaponCard, roomCard})));
  Play(view->_OnHideRequestWithoutResetting());
  EXPECT_FALSE(view->Visible());
  // The strip is out of sight but its three slots still count as active, which is why the next
  // question lands in the fourth.
  EXPECT_EQ(view->ActiveSlotCount(), 3);

  Play(view->_OnShowRequest("bo", EInteractionType::FollowUpQuestion, Set({weaponCard})));
  // The weapon appears twice: the question adds a slot of its own even when its card is already in
  // the strip.
  EXPECT_EQ(ShownCards(), (std::vector<Data::GameCardId>{suspectCard, weaponCard, roomCard, weaponCard}));
  const auto cards = view->SuggestionCardViews();
  ASSERT_EQ(cards.size(), 4u);
  EXPECT_TRUE(cards[3]->FollowUpTargetShown());
  EXPECT_FALSE(cards[0]->FollowUpTargetShown());
  // Four cards give 1150 - 100 - 80 = 970, so the kept cards count towards the width as well.
  EXPECT_FLOAT_EQ(StripWidth(), 230.0f * 5 - 100.0f - 20.0f * 4);

  // Hiding resets: every slot off, none destroyed; the next request reuses
  // them from the first, and a reused slot loses the old target.
  Play(view->_OnHideRequest());
  EXPECT_EQ(view->ActiveSlotCount(), 0);
  EXPECT_EQ(view->CardSlots().size(), 4u);
  Play(view->_OnShowRequest("ada", EInteractionType::FollowUpQuestion, Set({roomCard})));
  // No hide comes between these two requests, so bo's card goes behind ada's in the second slot.
  // Both fit in the four slots made earlier, and the total stays at four.
  Play(view->_OnShowRequest("bo", EInteractionType::Suggestion, Set({suspectCard})));
  EXPECT_EQ(ShownCards(), (std::vector<Data::GameCardId>{roomCard, suspectCard}));
  EXPECT_FALSE(view->SuggestionCardViews()[0]->FollowUpTargetShown());
  EXPECT_EQ(view->CardSlots().size(), 4u);

  // A viri card starts afresh whoever asks.
  Play(view->_OnShowRequest("bo", EInteractionType::ViriCard, Set({weaponCard})));
  // The two cards on show are replaced, where a suggestion would have been added as a third.
  EXPECT_EQ(ShownCards(), (std::vector<Data::GameCardId>{weaponCard}));
}

TEST_F(RequestViewTest, TheStripMovesFromWhereItIsWithAnEaseInQuart) {
  // A known start for the first move. The second has none of its own: it begins where the first
  // ended, so the order of the table matters.
  tree.strip->SetAnchoredPosition({0.0f, 0.0f});
  struct Move {
    RequestView::EPosition position;
    Engine::Vector2 from;
    Engine::Vector2 to;
  };
  const Move moves[] = {{RequestView::EPosition::Elevated, {0.0f, 0.0f}, {180.0f, 260.0f}},
                        {RequestView::EPosition::Default, {180.0f, 260.0f}, {180.0f, 10.0f}}};
  for (const Move& move : moves) {
    SCOPED_TRACE(static_cast<int>(move.position));
    Feedback::FeedbackController controller;
    controller.Add(view->_OnPositionChangeRequested(move.position));
    Frame(0.1f);
    // The first update only starts the move, so the 0.1 s of the frame before it does not count.
    controller.OnUpdate();  // starts at the current place
    EXPECT_NEAR(tree.strip->anchoredPosition().y, move.from.y, 1e-3f);
    Frame(0.1f);
    controller.OnUpdate();  // 0.1 of 0.3 s: (1/3)^4 of the way
    // That is 1/81, about 0.012. The first move has then gone from 0 to about 2.2 in x and 3.2 in
    // y, the second from 260 down to about 256.9 in y.
    const float eased = std::pow(1.0f / 3.0f, 4.0f);
    EXPECT_NEAR(tree.strip->anchoredPosition().x, move.from.x + (move.to.x - move.from.x) * eased, 0.05f);
    EXPECT_NEAR(tree.strip->anchoredPosition().y, move.from.y + (move.to.y - move.from.y) * eased, 0.05f);
    ASSERT_TRUE(PlayToEnd(controller));
    EXPECT_FLOAT_EQ(tree.strip->anchoredPosition().x, move.to.x);
    EXPECT_FLOAT_EQ(tree.strip->anchoredPosition().y, move.to.y);
  }
}

TEST_F(RequestViewTest, MarkerOffsetsExistForTheFirstThreeSlotsOnly) {
  // Only x depends on the slot. Slots 3 and 5 lie past the three that have an offset and fall back
  // to 0, while y stays at -3 for them too.
  const std::pair<int, float> cases[] = {{0, 0.5f}, {1, 0.0f}, {2, -0.5f}, {3, 0.0f}, {5, 0.0f}};
  for (const auto& [slot, x] : cases) {
    SCOPED_TRACE(slot);
    const Engine::Vector3 offset = RequestView::MarkerOffset(slot);
    EXPECT_FLOAT_EQ(offset.x, x);
    EXPECT_FLOAT_EQ(offset.y, -3.0f);
    EXPECT_FLOAT_EQ(offset.z, 0.0f);
  }
}

TEST_F(RequestViewTest, RevealedCategoriesMarkTheAccusedCardsAndGrowTheMarkers) {
  Play(view->_OnShowRequest("ada", EInteractionType::Accusation, Set({suspectCard, weaponCard, roomCard})));
  const auto cards = view->SuggestionCardViews();
  ASSERT_EQ(cards.size(), 3u);

  struct Reveal {
    ECardCategory category;
    bool correct;
    int slot;
  };
  // The weapon is revealed first although it sits in slot 1, so a marker placed by the order of
  // the reveals and not by category would fail. One wrong answer among the three brings both kinds
  // of marker into the test.
  const Reveal reveals[] = {
      {ECardCategory::Weapon, false, 1}, {ECardCategory::Suspect, true, 0}, {ECardCategory::Room, true, 2}};
  for (const Reveal& reveal : reveals) {
    SCOPED_TRACE(static_cast<int>(reveal.category));
    Feedback::FeedbackPtr show = view->OnSolutionCardRevealed(reveal.category, reveal.correct);
    ASSERT_NE(show, nullptr);
    // The marker is already in the list, as the newest, before its step has been played. Until
    // then only its graphic is off.
    View::AccusationMarkerView* marker = view->AccusationMarkers().back();
    EXPECT_EQ(dynamic_cast<View::CorrectAccusationMarkerView*>(marker) != nullptr, reveal.correct);
    EXPECT_EQ(dynamic_cast<View::IncorrectAccusationMarkerView*>(marker) != nullptr, !reveal.correct);
    EXPECT_EQ(marker->sceneObject()->transform()->parent(), cards[reveal.slot]->sceneObject()->transform());
    EXPECT_FALSE(marker->Graphic()->activeSelf());
    // Measured between world positions, as the marker is a child of the card. Only x and y are
    // compared.
    const Engine::Vector3 shift =
        marker->sceneObject()->transform()->position() - cards[reveal.slot]->sceneObject()->transform()->position();
    const Engine::Vector3 expected = RequestView::MarkerOffset(reveal.slot);
    EXPECT_NEAR(shift.x, expected.x, 1e-3f);
    EXPECT_NEAR(shift.y, expected.y, 1e-3f);

    // Frames of 0.05 s: the scale climbs to 1.3 by 0.2 s, back to 1 by 0.4 s.
    Feedback::FeedbackController controller;
    controller.Add(show);
    float largest = 0.0f;
    int frames = 0;
    // Written out in place of PlayToEnd so the scale can be read after each update. The frames > 0
    // test makes sure one frame runs before IsFinished is asked, and 40 frames, or 2 s, is the
    // limit.
    for (; frames < 40 && !(frames > 0 && controller.IsFinished()); ++frames) {
      Frame(0.05f);
      controller.OnUpdate();
      largest = std::max(largest, marker->sceneObject()->transform()->localScale().x);
    }
    EXPECT_TRUE(marker->Graphic()->activeSelf());
    // Half the growth takes 0.2 s, four whole frames, so a frame falls on the peak. A frame time
    // that does not divide 0.2 could step over it and leave the largest value short.
    EXPECT_NEAR(largest, View::AccusationMarkerView::kShowScale, 1e-3f);
    EXPECT_FLOAT_EQ(marker->sceneObject()->transform()->localScale().x, 1.0f);
    // Twice 0.2 s, give or take the frames a tween takes to start and to be
    // seen finished.
    EXPECT_GE(frames * 0.05f, 2 * View::AccusationMarkerView::kShowHalfDuration - 1e-3f);
    // With the bound above this allows 0.4 to 0.6 s, or 8 to 12 frames.
    EXPECT_LE(frames * 0.05f, 2 * View::AccusationMarkerView::kShowHalfDuration + 4 * 0.05f + 1e-3f);
  }
  EXPECT_EQ(view->AccusationMarkers().size(), 3u);

  // Hiding the request takes the markers away.
  Play(view->_OnHideRequest());
  Frame(0.05f);
  EXPECT_TRUE(view->AccusationMarkers().empty());
  // The card pointers taken before the hide can still be used, because hiding turns the slots off
  // and keeps them.
  for (View::SuggestionCardView* card : cards)
    EXPECT_EQ(card->sceneObject()->GetComponentInChildren<View::AccusationMarkerView>(true), nullptr);
}

TEST_F(RequestViewTest, ARevealWithoutARequestedCardOfItsCategoryShowsNothing) {
  Play(view->_OnShowRequest("ada", EInteractionType::FollowUpQuestion, Set({weaponCard})));
  // The answer is a null step and not an empty one, and no marker is made on the way.
  EXPECT_EQ(view->OnSolutionCardRevealed(ECardCategory::Room, true), nullptr);
  EXPECT_TRUE(view->AccusationMarkers().empty());
}

}  // namespace
