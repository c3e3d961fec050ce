// The horizontal card row: resting positions for one to four cards, the
// fitting of the spacing to the row's own width (with its tolerance),
// the gap and enlargement around a clicked card, SelectCard, the fly-in
// from the left, and the row's steps (reset, highlight, category change).

#include "views/match/cardrow/HorizontalCardLayout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/feedback/FeedbackController.h"
#include "presentation/StepsTestSupport.h"
#include "support/TestSupport.h"
#include "tests/views/match/cardrow/CardRowTestSupport.h"
#include "views/match/SuggestionCardViewInputHandler.h"
#include "views/match/cardrow/steps/FeedbackHorizontalCardLayoutSteps.h"

namespace {

using namespace Vesko;
using CardRowTesting::RowRig;
using DataStore::ECardCategory;
using View::HorizontalCardLayout;

constexpr float kW = 220.0f;  // the card widget's width

// Plays an instant step (start, then end when it is finished).
void PlayInstant(const Feedback::FeedbackPtr& step) {
  step->OnStart();
  ASSERT_TRUE(step->IsFinished());
  step->OnEnd();
}

// Fills the row with the suspects and activates it, as a category change does.
void FillAndActivate(RowRig& rig, Data::GameCardSet locked = {}) {
  rig.layout->SetVisible(true);
  PlayInstant(rig.layout->ConstructFillLayoutWithCardsFeedback(ECardCategory::Suspect, locked));
  PlayInstant(rig.layout->GenerateActivateCardsFeedback());
}

class HorizontalCardLayoutTest : public StepsTesting::FrameTest {};

TEST_F(HorizontalCardLayoutTest, RestingPositionsForOneToFourCards) {
  struct Case {
    int cards;
    std::vector<float> xInWidths;  // by list index; index 0 is the rightmost card
  };
  const std::vector<Case> cases = {
      {1, {0.0f}},
      {2, {0.25f, -0.25f}},
      {3, {0.5f, 0.0f, -0.5f}},
      {4, {0.75f, 0.25f, -0.25f, -0.75f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cards);
    RowRig rig(c.cards, 1, 1);
    // Ada holds the lowest suspect: it shows her marker and stays closed until activation.
    rig.match.Player("ada").ACTION_SetCardHand(Data::GameCardSet(rig.Id(ECardCategory::Suspect, 0)));
    auto fill = rig.layout->ConstructFillLayoutWithCardsFeedback(ECardCategory::Suspect, {});
    ASSERT_EQ(rig.Count(), c.cards);
    for (int i = 0; i < c.cards; ++i) {
      SCOPED_TRACE(i);
      EXPECT_FLOAT_EQ(rig.layout->GetDefaultPositionForCard(rig.Rect(i)).x, c.xInWidths[static_cast<std::size_t>(i)] * kW);
      EXPECT_FLOAT_EQ(rig.Rect(i)->anchoredPosition().x, c.xInWidths[static_cast<std::size_t>(i)] * kW);
      EXPECT_FLOAT_EQ(rig.Rect(i)->anchoredPosition().y, 0.0f);
      // Ascending card order from left to right: the last index holds the lowest card.
      EXPECT_EQ(rig.Card(i)->GameCardId(), rig.Id(ECardCategory::Suspect, c.cards - 1 - i));
      EXPECT_EQ(rig.Card(i)->InteractableStyle(), View::EInteractableStyle::DarkenAndHighlight);
      EXPECT_FALSE(rig.Card(i)->Visible());
      EXPECT_FALSE(rig.Card(i)->Interactable());
      EXPECT_EQ(rig.Card(i)->FollowUpTargetShown(), i == c.cards - 1);
    }
    PlayInstant(fill);
    PlayInstant(rig.layout->GenerateActivateCardsFeedback());
    for (int i = 0; i < c.cards; ++i) {
      EXPECT_TRUE(rig.Card(i)->Visible());
      // Activation decides by the lock set alone: the held card opens too.
      EXPECT_TRUE(rig.Card(i)->Interactable());
    }
    EXPECT_TRUE(rig.layout->enabled());
    EXPECT_EQ(rig.layout->GetSelectedCardId(), Data::GameCardId(-1));
  }
}

TEST_F(HorizontalCardLayoutTest, TheSpacingFitsTheRowsWidthAndIgnoresSmallChanges) {
  // Four cards: without emphasis the row needs 220 * 0.5 * 3 + 220 * 0.5 + 2 * 200 = 840 units; the spacing
  // becomes own width / 840, at most the configured 0.5, and the extra shift 1.2 minus the spacing.
  struct Case {
    float width;
    float spacing;
  };
  const std::vector<Case> cases = {{1600.0f, 0.5f}, {420.0f, 0.5f}, {336.0f, 0.4f}, {168.0f, 0.2f}, {0.0f, 0.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    RowRig rig(4, 1, 1, 1600.0f, c.width);
    FillAndActivate(rig);
    Frame(1.0f / 60.0f);
    EXPECT_NEAR(rig.layout->CardOffsetPercentage(), c.spacing, 1e-5f);
    EXPECT_NEAR(rig.layout->SelectedCardOffset(), 1.2f - c.spacing, 1e-5f);
    EXPECT_NEAR(rig.layout->GetDefaultPositionForCard(rig.Rect(0)).x, 1.5f * kW * c.spacing, 1e-3f);
  }

  // A window narrowing in steps of 0.004 of spacing: the resting positions stay until the spacing has moved
  // more than 0.01 from the one they were built with, then follow it.
  RowRig rig(4, 1, 1, 1600.0f, 420.0f);
  FillAndActivate(rig);
  Frame(1.0f / 60.0f);
  struct Step {
    float spacing;
    float builtWith;
  };
  const std::vector<Step> steps = {{0.496f, 0.5f}, {0.492f, 0.5f}, {0.488f, 0.488f}, {0.484f, 0.488f},
                                   {0.480f, 0.488f}, {0.476f, 0.476f}, {0.480f, 0.476f}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.spacing);
    rig.rowRect->SetSizeDelta({840.0f * s.spacing, 400.0f});
    Frame(1.0f / 60.0f);
    EXPECT_NEAR(rig.layout->CardOffsetPercentage(), s.spacing, 1e-5f);
    EXPECT_NEAR(rig.layout->GetDefaultPositionForCard(rig.Rect(0)).x, 1.5f * kW * s.builtWith, 1e-2f);
  }
}

TEST_F(HorizontalCardLayoutTest, AClickedCardGrowsAndTheOthersMoveAwayAtOneWidthPerOpeningTime) {
  RowRig rig(4, 1, 1);
  FillAndActivate(rig);
  const float speed = kW / 0.3f;
  View::SuggestionCardView* clicked = rig.Card(1);
  clicked->InputHandler()->Click();
  EXPECT_EQ(rig.layout->SelectedCardIndex(), 1);
  EXPECT_EQ(rig.layout->GetSelectedCardId(), clicked->GameCardId());
  EXPECT_EQ(rig.hovered, (std::vector<int>{static_cast<int>(clicked->GameCardId().Value())}));

  // With room to spare the neighbours end 1.2 widths from the clicked card (0.5 spacing + 0.7 extra shift):
  // cards right of it (lower index) further right, cards left of it further left.
  const std::vector<float> rest = {0.75f * kW, 0.25f * kW, -0.25f * kW, -0.75f * kW};
  const std::vector<float> target = {rest[0] + 0.7f * kW, rest[1], rest[2] - 0.7f * kW, rest[3] - 0.7f * kW};
  std::vector<float> before;
  for (int i = 0; i < 4; ++i) before.push_back(rig.Rect(i)->anchoredPosition().x);
  Frame(0.1f);
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(rig.layout->GetTargetPositionForCard(rig.Rect(i)).x, target[static_cast<std::size_t>(i)], 1e-3f);
    const float moved = std::fabs(rig.Rect(i)->anchoredPosition().x - before[static_cast<std::size_t>(i)]);
    EXPECT_NEAR(moved, i == 1 ? 0.0f : speed * 0.1f, 1e-2f);
  }
  // The scale moves by the same distance per frame, so it lands at once.
  EXPECT_FLOAT_EQ(rig.Rect(1)->localScale().x, 1.3f);
  EXPECT_FLOAT_EQ(rig.Rect(0)->localScale().x, 1.0f);
  for (int f = 0; f < 3; ++f) Frame(0.1f);
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(rig.Rect(i)->anchoredPosition().x, target[static_cast<std::size_t>(i)], 1e-3f);
  EXPECT_NEAR(rig.Rect(0)->anchoredPosition().x - rig.Rect(1)->anchoredPosition().x, 1.2f * kW, 1e-3f);

  // The same card again changes nothing; another card moves the gap there.
  clicked->InputHandler()->Click();
  EXPECT_EQ(rig.hovered.size(), 1u);
  rig.Card(3)->InputHandler()->Click();
  EXPECT_EQ(rig.layout->SelectedCardIndex(), 3);
  for (int f = 0; f < 6; ++f) Frame(0.1f);
  const std::vector<float> moved = {rest[0] + 0.7f * kW, rest[1] + 0.7f * kW, rest[2] + 0.7f * kW, rest[3]};
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(rig.Rect(i)->anchoredPosition().x, moved[static_cast<std::size_t>(i)], 1e-3f);
  EXPECT_FLOAT_EQ(rig.Rect(3)->localScale().x, 1.3f);
  // The emphasised card's breathing pauses; the card left behind breathes again.
  EXPECT_FALSE(rig.Card(3)->IsBreathing());
  EXPECT_TRUE(rig.Card(1)->IsBreathing());
  EXPECT_GE(rig.Rect(1)->localScale().x, 1.0f);
  EXPECT_LE(rig.Rect(1)->localScale().x, 1.07f + 1e-4f);

  // A reset empties the row and says so with a null card.
  rig.layout->ResetView();
  EXPECT_EQ(rig.Count(), 0);
  EXPECT_EQ(rig.hovered.back(), 0);
  EXPECT_EQ(rig.layout->GetSelectedCardId(), Data::GameCardId(-1));
  EXPECT_EQ(rig.layout->CardToEmphasize(), nullptr);
  Frame(0.1f);  // an empty row's frame does nothing
}

TEST_F(HorizontalCardLayoutTest, SelectCardEmphasisesWithoutSelectingAndLockedCardsStayClosed) {
  RowRig rig(3, 1, 1);
  const Data::GameCardId locked = rig.Id(ECardCategory::Suspect, 2);  // list index 0
  FillAndActivate(rig, Data::GameCardSet(locked));
  EXPECT_FALSE(rig.Card(0)->Interactable());
  EXPECT_TRUE(rig.Card(1)->Interactable());
  // A click on the locked card does not reach the row.
  rig.Card(0)->InputHandler()->Click();
  EXPECT_EQ(rig.layout->SelectedCardIndex(), -1);

  const Data::GameCardId middle = rig.Id(ECardCategory::Suspect, 1);
  rig.layout->SelectCard(middle, -1);
  EXPECT_EQ(rig.layout->CardToEmphasize(), rig.Card(1));
  EXPECT_EQ(rig.layout->GetSelectedCardId(), Data::GameCardId(-1));
  EXPECT_EQ(rig.layout->SelectedCardIndex(), -1);
  Frame(0.1f);
  EXPECT_FLOAT_EQ(rig.Rect(1)->localScale().x, 1.3f);
  // Moving the emphasis from index 1 to the lowest card.
  rig.layout->SelectCard(rig.Id(ECardCategory::Suspect, 0), 1);
  EXPECT_EQ(rig.layout->CardToEmphasize(), rig.Card(2));

  // An id no card of the row carries is logged and changes nothing.
  Testing::LogCapture log;
  rig.layout->SelectCard(rig.Id(ECardCategory::Weapon, 0), 2);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "SelectCard"));
  EXPECT_EQ(rig.layout->CardToEmphasize(), rig.Card(2));
}

TEST_F(HorizontalCardLayoutTest, CardsFlyInFromTheLeftOneAfterAnother) {
  RowRig rig(3, 1, 1, 1600.0f, 1600.0f);
  int navigation = 0;
  struct Counter {
    int* count;
    Feedback::FeedbackPtr On() {
      ++*count;
      return nullptr;
    }
  } counter{&navigation};
  using Handler0 = Events::Feedback::FeedbackEventDispatcher<>::Handler;
  rig.registry.ViewFeedbackDispatchers.ReevaluateNavigation.Subscribe(Handler0::Bind<&Counter::On>(&counter));

  Feedback::FeedbackController controller;
  controller.Add(rig.layout->CreateShowFeedback(ECardCategory::Suspect, {}));
  ASSERT_EQ(rig.Count(), 3);
  EXPECT_FALSE(rig.layout->enabled());
  const float start = -1600.0f / 2.0f - kW;
  for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(rig.Rect(i)->anchoredPosition().x, start);

  // Per card: the first frame at which it has left the start and the first at which it rests.
  std::vector<int> left(3, -1), landed(3, -1);
  int enabledAt = -1, openedAt = -1;
  for (int frame = 0; frame < 20; ++frame) {
    Frame(0.1f);
    controller.OnUpdate();
    for (int i = 0; i < 3; ++i) {
      const float x = rig.Rect(i)->anchoredPosition().x;
      if (left[i] < 0 && x != start) left[i] = frame;
      if (landed[i] < 0 && x == rig.layout->GetDefaultPositionForCard(rig.Rect(i)).x) landed[i] = frame;
    }
    if (enabledAt < 0 && rig.layout->enabled()) enabledAt = frame;
    if (openedAt < 0 && rig.Card(0)->Interactable()) openedAt = frame;
    if (controller.IsFinished()) break;
  }
  ASSERT_TRUE(controller.IsFinished());
  // The leftmost card (last index) goes first, each next one 0.1 s later; each takes 0.5 s.
  EXPECT_EQ(left[1] - left[2], 1);
  EXPECT_EQ(left[0] - left[1], 1);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(landed[i] - left[i], 4) << i;
  // No per-frame animation and no pick during the fly-in: both come after the last card has landed.
  EXPECT_GE(enabledAt, landed[0]);
  EXPECT_EQ(openedAt, enabledAt);
  EXPECT_TRUE(rig.layout->enabled());
  EXPECT_TRUE(rig.layout->Visible());
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(rig.Card(i)->Interactable());
  EXPECT_EQ(navigation, 1);
  EXPECT_EQ(rig.layout->SelectedCardIndex(), -1);
}

TEST_F(HorizontalCardLayoutTest, TheRowsStepsResetHighlightAndSwitchCategoryWithinOneFrame) {
  RowRig rig(3, 4, 2);
  FillAndActivate(rig);
  rig.Card(0)->InputHandler()->Click();
  rig.hovered.clear();

  // The category change: finished at its start; its end leaves the new row in its final state.
  const Data::GameCardId weapon = rig.Id(ECardCategory::Weapon, 1);
  auto change = std::make_shared<Feedback::FeedbackChangeHorizontalCardsLayoutCategory>(
      rig.layout, ECardCategory::Weapon, Data::GameCardSet(rig.Id(ECardCategory::Weapon, 0)), weapon);
  change->OnStart();
  EXPECT_TRUE(change->IsFinished());
  // Reset and refilled at the start (the new cards still hidden); shown and activated in the end.
  ASSERT_EQ(rig.Count(), 4);
  EXPECT_FALSE(rig.Card(0)->Visible());
  change->OnEnd();
  ASSERT_EQ(rig.Count(), 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_TRUE(rig.Card(i)->Visible());
    EXPECT_EQ(rig.Card(i)->Interactable(), i != 3) << i;  // the lowest weapon is locked
  }
  EXPECT_EQ(rig.layout->CardToEmphasize()->GameCardId(), weapon);
  EXPECT_EQ(rig.layout->GetSelectedCardId(), Data::GameCardId(-1));
  EXPECT_EQ(rig.hovered, (std::vector<int>{0, static_cast<int>(weapon.Value())}));

  // Without a previously chosen card nothing is emphasised.
  rig.hovered.clear();
  PlayInstant(std::make_shared<Feedback::FeedbackChangeHorizontalCardsLayoutCategory>(
      rig.layout, ECardCategory::Room, Data::GameCardSet(), Data::GameCardId()));
  EXPECT_EQ(rig.Count(), 2);
  EXPECT_EQ(rig.layout->CardToEmphasize(), nullptr);
  EXPECT_EQ(rig.hovered, (std::vector<int>{0}));

  // Highlight and reset act in their end.
  const Data::GameCardId room = rig.Id(ECardCategory::Room, 0);
  auto highlight = std::make_shared<Feedback::FeedbackHighlightCardInViriCardPicker>(rig.layout, room);
  highlight->OnStart();
  EXPECT_EQ(rig.layout->CardToEmphasize(), nullptr);
  highlight->OnEnd();
  EXPECT_EQ(rig.layout->CardToEmphasize()->GameCardId(), room);
  auto reset = std::make_shared<Feedback::FeedbackResetHorizontalCardLayout>(rig.layout);
  reset->OnStart();
  EXPECT_EQ(rig.Count(), 2);
  reset->OnEnd();
  EXPECT_EQ(rig.Count(), 0);

  // Filling a row that still holds cards resets it first instead of stacking a second row.
  FillAndActivate(rig);
  Testing::LogCapture log;
  PlayInstant(rig.layout->ConstructFillLayoutWithCardsFeedback(ECardCategory::Room, {}));
  EXPECT_EQ(rig.Count(), 2);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "still holds cards"));
}

TEST_F(HorizontalCardLayoutTest, AMissingCategoryIsLoggedAndCleanupDestroysTheRow) {
  RowRig rig(2, 1, 1);
  Testing::LogCapture log;
  Feedback::FeedbackController controller;
  controller.Add(rig.layout->CreateShowFeedback(ECardCategory::Count, {}));
  EXPECT_TRUE(PlayToEnd(controller));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "no cards of the category"));
  EXPECT_EQ(rig.Count(), 0);
  EXPECT_EQ(rig.layout->GetSelectedCardId(), Data::GameCardId(-1));

  FillAndActivate(rig);
  Engine::SceneObject* row = rig.layout->sceneObject();
  HorizontalCardLayout* layout = rig.layout;
  auto reset = std::make_shared<Feedback::FeedbackResetHorizontalCardLayout>(layout);
  auto highlight = std::make_shared<Feedback::FeedbackHighlightCardInViriCardPicker>(layout, rig.Id(ECardCategory::Suspect, 0));
  auto change = std::make_shared<Feedback::FeedbackChangeHorizontalCardsLayoutCategory>(
      layout, ECardCategory::Weapon, Data::GameCardSet(), Data::GameCardId());
  layout->Cleanup();
  EXPECT_TRUE(row->IsMarkedForDestroy());
  EXPECT_EQ(layout->GameContext(), nullptr);
  rig.layout = nullptr;
  Frame(0.1f);  // the row and its cards are gone
  // Steps built for the row before it went do nothing.
  PlayInstant(reset);
  PlayInstant(highlight);
  PlayInstant(change);
}

}  // namespace
