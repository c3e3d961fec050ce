// The deal's steps that hold card widgets and avatar frames: where the deal
// sends each card (round the table from the drawn seat, skipping full
// hands, stopping when no place is left), the solution cards' flights into
// the envelope, and the hand presentation without cards.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/core/RectTransform.h"
#include "game/feedback/FeedbackController.h"
#include "presentation/StepsTestSupport.h"
#include "views/base/ViewFactory.h"
#include "views/match/SuggestionCardView.h"
#include "views/match/avatar/AvatarFrameView.h"
#include "views/match/setup/steps/FeedbackSuggestionCardsDealCards.h"
#include "views/match/setup/steps/FeedbackSuggestionCardsHandSteps.h"
#include "views/match/setup/steps/FeedbackSuggestionCardsPileSteps.h"
#include "views/match/setup/SetupViewTestSupport.h"

namespace {

using namespace Vesko;
using Deal = Feedback::FeedbackSuggestionCardsDealCards;

// Checks the deal's seating rule as a plain function, then plays single set-up steps on real card
// widgets. Apart from that first table of cases, the tests get a new match from the fixture and
// make cards under one shared container, so the order of creation is also the sibling order the
// steps read as the pile. A step is either queued in a controller and moved on frame by frame, or
// started and ended by hand where the time between does not matter. Results are read back from the
// transforms, the recorded sounds and the callback for the local hand.
TEST(GameSetupDealTest, CardsGoRoundTheTableFromTheStartSeatSkippingFullHands) {
  struct Case {
    const char* name;
    std::vector<int> hands;
    int cards;
    int startSeat;
    std::vector<int> seats;  // the seat of each card in dealing order
  };
  // Hands {1, 3, 2} from seat 0 show the skipping: the first round serves 0, 1, 2, then seat 0 is
  // full and the second serves 1, 2, and only seat 1 has room for the sixth card. Start seat 3 at
  // a table of two comes out as seat 1, as 3 modulo 2.
  const std::vector<Case> cases = {
      {"equal hands from seat 2", {6, 6, 6}, 18, 2, {2, 0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1}},
      {"unequal hands skip the full one", {1, 3, 2}, 6, 0, {0, 1, 2, 1, 2, 1}},
      {"start beyond the table wraps", {2, 2}, 4, 3, {1, 0, 1, 0}},
      {"more cards than places stops", {1, 1}, 5, 0, {0, 1}},
      {"no seats", {}, 3, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto places = Deal::AssignPlaces(c.hands, c.cards, c.startSeat);
    std::vector<int> seats;
    // Counts the cards each seat has had so far, so a seat's places must run 0, 1, 2 without a
    // gap. For hands {1, 3, 2} the places in dealing order are 0, 0, 0, 1, 1, 2.
    std::vector<int> nextPlace(c.hands.size(), 0);
    for (const auto& place : places) {
      seats.push_back(place.seat);
      EXPECT_EQ(place.placeIndex, nextPlace[static_cast<std::size_t>(place.seat)]++);
    }
    // Comparing the whole list also checks its length: five cards for two places must give two
    // entries, and a table without seats none.
    EXPECT_EQ(seats, c.seats);
  }
}

class GameSetupStepsTest : public StepsTesting::FrameTest {
protected:
  void SetUp() override {
    FrameTest::SetUp();
    setup = std::make_unique<SetupTesting::SetupMatch>();
  }
  // The match goes first, while the base fixture its objects were made under is still up.
  void TearDown() override {
    setup.reset();
    FrameTest::TearDown();
  }
  // Makes a card widget as the last child of the container and then places it. The pointer is not
  // owned by the test, and a step may destroy the widget behind it.
  View::SuggestionCardView* Card(const Engine::Vector3& at) {
    auto* card = View::ViewFactory::CreateView<View::SuggestionCardView>(setup->match.context,
                                                                         setup->cardContainer->transform());
    card->sceneObject()->transform()->SetPosition(at);
    return card;
  }
  std::unique_ptr<SetupTesting::SetupMatch> setup;
};

TEST_F(GameSetupStepsTest, TheMiddleSolutionCardFliesStraightTheFirstBendsRightTheThirdLeft) {
  std::vector<View::SuggestionCardView*> cards = {Card({0, 0, 0}), Card({0, 0, 0}), Card({0, 0, 0})};
  auto* envelope = Engine::SceneObject::Create("Envelope", setup->root);
  // The envelope shares the cards' x, so a straight flight has no sideways part and every x offset
  // is the bend itself.
  envelope->transform()->SetPosition({0.0f, 500.0f, 0.0f});
  auto step = std::make_shared<Feedback::FeedbackSuggestionCardsChooseSolution>(cards, envelope->transform(), 0.75f,
                                                                                0.0f);
  Feedback::FeedbackController controller;
  controller.Add(step);
  std::vector<float> maxX(3, 0.0f), minX(3, 0.0f);
  // The step disposes of the cards on the way. A reference reads as null once its widget is gone,
  // where the raw pointers in the list would dangle.
  std::vector<Engine::Ref<View::SuggestionCardView>> refs(cards.begin(), cards.end());
  // 40 frames of 0.05 s make 2 s of play, within which the step must be finished.
  for (int frame = 0; frame < 40; ++frame) {
    Frame(0.05f);
    controller.OnUpdate();
    // Sideways from the line the cards share with the envelope.
    const float line = envelope->transform()->position().x;
    for (std::size_t a = 0; a < 3; ++a)
      if (auto* card = refs[a].get()) {
        const float x = card->sceneObject()->transform()->position().x - line;
        maxX[a] = std::max(maxX[a], x);
        minX[a] = std::min(minX[a], x);
      }
  }
  EXPECT_TRUE(controller.IsFinished());
  // Each card is held to both extremes: the first must reach more than 1 to the right and never
  // cross to the left, the third the reverse, and the middle one must stay on the line.
  EXPECT_GT(maxX[0], 1.0f);
  EXPECT_NEAR(minX[0], 0.0f, 1e-3f);
  EXPECT_NEAR(maxX[1], 0.0f, 1e-3f);
  EXPECT_NEAR(minX[1], 0.0f, 1e-3f);
  EXPECT_LT(minX[2], -1.0f);
  EXPECT_NEAR(maxX[2], 0.0f, 1e-3f);
  // One more frame lets a pending disposal take effect before the references are read.
  Frame();
  for (const auto& ref : refs) EXPECT_EQ(ref.get(), nullptr);  // disposed of
  EXPECT_EQ(std::count(setup->services->sounds.begin(), setup->services->sounds.end(), "SFX_CardsEnvelope"), 1);
}

TEST_F(GameSetupStepsTest, TheMergedPileKeepsTheStackingHalfAUnitPerCardAndSkipsCardsGone) {
  std::vector<View::SuggestionCardView*> cards = {Card({100, 0, 0}), Card({-50, 20, 0}), Card({7, 7, 0})};
  // Makes sibling order differ from list order, so a merge that stacked by list index would fail.
  // The expected heights are 30 for card 1, 30.5 for card 2 and 31 for card 0.
  cards[0]->sceneObject()->transform()->SetAsLastSibling();  // sibling order now: 1, 2, 0
  auto* gone = Card({0, 0, 0});
  cards.push_back(gone);
  // Gone at once; its memory stays until the frame ends, as a caller's
  // pointer would meet it.
  Engine::Object::DestroyImmediate(gone->sceneObject());
  auto merge = std::make_shared<Feedback::FeedbackSuggestionCardsMergePiles>(cards, Engine::Vector3(10.0f, 30.0f, 0.0f),
                                                                            0.35f);
  // Ended without a frame in between, so the end itself has to put the cards on their final spots.
  merge->OnStart();
  merge->OnEnd();
  for (std::size_t i = 0; i < 3; ++i) {
    const auto* t = cards[i]->sceneObject()->transform();
    EXPECT_EQ(t->position(), Engine::Vector3(10.0f, 30.0f + 0.5f * static_cast<float>(t->GetSiblingIndex()), 0.0f)) << i;
  }
  // The merge moves the cards but must leave their sibling order as it was.
  EXPECT_EQ(cards[0]->sceneObject()->transform()->GetSiblingIndex(), 2);
}

TEST_F(GameSetupStepsTest, PresentingNoCardsOnlyPlaysTheTravelSound) {
  auto step = std::make_shared<Feedback::FeedbackSuggestionCardsPresentPlayerHand>(
      setup->match.context, [] { return Feedback::CardViews(); }, nullptr, 0.5f);
  step->OnStart();
  // Finished straight after the start, with no frame played: an empty hand must not hold up the
  // queue.
  EXPECT_TRUE(step->IsFinished());
  EXPECT_EQ(setup->services->sounds, std::vector<std::string>{"SFX_CardsTravel"});
}

TEST_F(GameSetupStepsTest, TheDealSendsEachCardToItsSeatsFanAndReportsTheLocalHand) {
  // Sibling order is the pile order: the last card made is the top card.
  std::vector<View::SuggestionCardView*> cards;
  int total = 0;
  // As many cards as the hands have places, so every card gets a seat and every fan is filled.
  for (const char* seat : SetupTesting::SetupMatch::kSeats) total += setup->HandSize(seat);
  for (int i = 0; i < total; ++i) cards.push_back(Card({0.0f, static_cast<float>(i), 0.0f}));
  std::vector<std::shared_ptr<Data::PlayerData>> players;
  for (const char* seat : SetupTesting::SetupMatch::kSeats) players.push_back(setup->match.gameData->GetPlayerById(seat));
  Feedback::CardViews localHand;
  auto deal = std::make_shared<Deal>(setup->match.context, cards, players, setup->frames,
                                     [&](const Feedback::CardViews& hand) { localHand = hand; }, 0.1f);
  Feedback::FeedbackController controller;
  controller.Add(deal);
  ASSERT_TRUE(PlayToEnd(controller));
  EXPECT_EQ(static_cast<int>(localHand.size()), setup->HandSize("ada"));
  // The top card went to the drawn seat.
  const int start = deal->StartSeat();
  // The start seat is used as an index into the frames further down, so a negative value has to
  // stop the test here.
  ASSERT_GE(start, 0);
  // Cards are matched to the fan's targets by position, not by the reported hand, so the seats
  // that are not local are checked in the same way.
  for (std::size_t s = 0; s < setup->frames.size(); ++s) {
    auto* frame = setup->frames[s];
    const int hand = setup->HandSize(frame->PlayerId());
    int onFan = 0;
    for (auto* card : cards)
      for (int slot = 0; slot < hand; ++slot) {
        auto* target = frame->GetTargetForDealtCard(slot);
        ASSERT_NE(target, nullptr);
        if (glm::distance(card->sceneObject()->transform()->position(), target->sceneObject()->transform()->position()) < 1e-3f)
          ++onFan;
      }
    EXPECT_EQ(onFan, hand) << frame->PlayerId();
  }
  // The last card made lies on top and is dealt first, so it belongs in slot 0 of the start seat.
  auto* top = cards.back()->sceneObject()->transform();
  EXPECT_LT(glm::distance(top->position(), setup->frames[static_cast<std::size_t>(start)]
                                               ->GetTargetForDealtCard(0)
                                               ->sceneObject()
                                               ->transform()
                                               ->position()),
            1e-3f);
  // The bottom card has to have reached the fan's scale of a third as well.
  EXPECT_NEAR(cards.front()->sceneObject()->transform()->localScale().x, 1.0f / 3.0f, 1e-4f);
}

}  // namespace
