// The deck handling steps that know only transforms: a shuffle takes the
// top card out and swaps the rest in pairs drawn without replacement, pair
// k after k x delay; a swap exchanges places on curves and the stacking
// order at 80 %; a flip turns the cards half a turn.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

#include "engine/math/Quat.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/feedback/FeedbackController.h"
#include "game/feedback/SequentialFeedback.h"
#include "presentation/StepsTestSupport.h"
#include "presentation/steps/common/PresentationRandom.h"
#include "presentation/steps/setup/FeedbackFlipCards.h"
#include "presentation/steps/setup/FeedbackShuffleCards.h"
#include "presentation/steps/setup/FeedbackSwapCards.h"
#include "presentation/steps/setup/FeedbackTranslateCards.h"

namespace {

using namespace Vesko;
using Feedback::FeedbackShuffleCards;
using Feedback::FeedbackSwapCards;

// Drives the shuffle, swap, flip and translate steps over bare transforms and reads back where the
// cards end up. The fixture seeds the presentation random generator and makes a pile object, and
// the cards are created as its children, one unit apart in height. Most tests play a step by hand
// in the order start, frame, update, while the delay test hands the shuffle to a controller, which
// does the starting and updating. Since the pairs are drawn at random, the tests check what holds
// for any draw and not which cards were picked.
class ShuffleStepsTest : public StepsTesting::FrameTest {
protected:
  void SetUp() override {
    FrameTest::SetUp();
    Feedback::SeedPresentationRandom(7);
    pile = Engine::SceneObject::Create("Pile");
  }
  void TearDown() override {
    Engine::Object::DestroyImmediate(pile);
    FrameTest::TearDown();
  }
  // Height and creation order both rise with the index, so the last entry is the top card. The
  // pile owns the cards as children and the vector holds plain pointers, which dangle once the
  // pile is destroyed. A second call starts again at height 0 under the same pile.
  std::vector<Engine::Transform*> Cards(int count) {
    std::vector<Engine::Transform*> cards;
    for (int i = 0; i < count; ++i) {
      auto* card = Engine::SceneObject::Create("Card" + std::to_string(i), pile);
      card->transform()->SetPosition({0.0f, static_cast<float>(i), 0.0f});
      cards.push_back(card->transform());
    }
    return cards;
  }
  Engine::SceneObject* pile = nullptr;
};

TEST_F(ShuffleStepsTest, TheTopCardStaysAndTheRestSwapInDisjointPairs) {
  struct Case {
    int cards;
    int pairs;
  };
  // With n cards there are (n - 1) / 2 pairs, rounded down: 9 cards leave 8 and give 4 pairs,
  // while 4 cards leave 3 and give 1 pair with one card unpaired. Two cards leave a single one, so
  // nothing swaps.
  for (const Case c : {Case{0, 0}, Case{1, 0}, Case{2, 0}, Case{3, 1}, Case{4, 1}, Case{6, 2}, Case{9, 4}}) {
    SCOPED_TRACE(c.cards);
    const auto cards = Cards(c.cards);
    FeedbackShuffleCards shuffle(cards, -1, 0.35f, 0.1f, 10.0f);
    ASSERT_EQ(static_cast<int>(shuffle.Pairs().size()), c.pairs);
    std::set<Engine::Transform*> seen;
    for (const auto& pair : shuffle.Pairs()) {
      EXPECT_NE(pair[0], pair[1]);
      // The set spans the whole shuffle, so the insert fails if a card turns up in a second pair.
      EXPECT_TRUE(seen.insert(pair[0]).second);
      EXPECT_TRUE(seen.insert(pair[1]).second);
    }
    // Calling back() on an empty vector is undefined, and the first case has no cards.
    if (!cards.empty()) EXPECT_EQ(seen.count(cards.back()), 0u);
    // One child per pair and the shuffle sound.
    EXPECT_EQ(shuffle.Count(), c.pairs + 1);
  }
}

TEST_F(ShuffleStepsTest, EveryPileShufflesOnItsOwnInOneGroup) {
  const auto first = Cards(4);
  const auto second = Cards(5);
  FeedbackShuffleCards shuffle(std::vector<std::vector<Engine::Transform*>>{first, second}, -1, 0.35f, 0.0f, 10.0f);
  // 4 cards give one pair and 5 give two. Pairs() lists them in pile order, so index 0 belongs to
  // the first pile and 1 and 2 to the second.
  ASSERT_EQ(shuffle.Pairs().size(), 3u);
  auto inPile = [](const std::vector<Engine::Transform*>& p, Engine::Transform* t) {
    return std::find(p.begin(), p.end(), t) != p.end();
  };
  EXPECT_TRUE(inPile(first, shuffle.Pairs()[0][0]) && inPile(first, shuffle.Pairs()[0][1]));
  for (int k = 1; k < 3; ++k)
    EXPECT_TRUE(inPile(second, shuffle.Pairs()[k][0]) && inPile(second, shuffle.Pairs()[k][1]));
}

TEST_F(ShuffleStepsTest, PairKStartsKDelaysAfterTheFirst) {
  // 11 cards: the top one out, five pairs. The time each pair first moves
  // off its place, for delays of 0 and 0.1 s.
  for (const float delay : {0.0f, 0.1f}) {
    SCOPED_TRACE(delay);
    // A new pile per delay keeps the previous round's cards out of this one. The member is
    // reassigned, so TearDown destroys the last pile.
    Engine::Object::DestroyImmediate(pile);
    pile = Engine::SceneObject::Create("Pile");
    const auto cards = Cards(11);
    auto shuffle = std::make_shared<FeedbackShuffleCards>(cards, -1, 0.35f, delay, 10.0f);
    ASSERT_EQ(shuffle->Pairs().size(), 5u);
    std::vector<Engine::Vector3> start;
    for (const auto& pair : shuffle->Pairs()) start.push_back(pair[0]->position());
    // -1 marks a pair that has not moved yet, so the loop below records the first movement and
    // leaves it alone afterwards.
    std::vector<float> moved(5, -1.0f);
    Feedback::FeedbackController controller;
    controller.Add(shuffle);
    float time = 0.0f;
    // 40 frames of 0.05 s cover 2 s, well past the 0.4 s at which the fifth pair starts when the
    // delay is 0.1 s.
    for (int frame = 0; frame < 40; ++frame) {
      Frame(0.05f);
      controller.OnUpdate();
      for (int k = 0; k < 5; ++k)
        if (moved[k] < 0.0f && shuffle->Pairs()[k][0]->position() != start[k]) moved[k] = time;
      time += 0.05f;
    }
    // A pair that stayed put would still hold -1 and make the difference below meaningless.
    for (int k = 0; k < 5; ++k) ASSERT_GE(moved[k], 0.0f) << k;
    // Pair 4 starts four delays after pair 0: 0.4 s for a delay of 0.1, which is eight frames.
    // Comparing the difference cancels any offset shared by the recorded times.
    EXPECT_NEAR(moved[4] - moved[0], 4.0f * delay, 1e-3f);
    if (delay == 0.0f)
      for (int k = 1; k < 5; ++k) EXPECT_FLOAT_EQ(moved[k], moved[0]);
  }
}

TEST_F(ShuffleStepsTest, ASwapExchangesPlacesOnCurvesAndTheStackingAtEightyPercent) {
  const auto cards = Cards(3);  // sibling indices 0, 1, 2
  FeedbackSwapCards swap({cards[0], cards[2]}, 1.0f, 10.0f);
  swap.OnStart();
  bool sawLeft = false;
  bool sawRight = false;
  int swappedAtUpdate = -1;
  float yWhenSwapped = 0.0f;
  // Updates at t = 0, 0.2, 0.4, 0.6, 0.8, 1.
  for (int update = 0; update < 10 && !swap.IsFinished(); ++update) {
    Frame(0.2f);
    swap.OnUpdate();
    sawLeft = sawLeft || cards[0]->position().x < -1.0f;
    sawRight = sawRight || cards[2]->position().x > 1.0f;
    if (swappedAtUpdate < 0 && swap.Swapped()) {
      swappedAtUpdate = update;
      yWhenSwapped = cards[0]->position().y;
    }
  }
  EXPECT_TRUE(swap.IsFinished());
  EXPECT_TRUE(sawLeft);   // card 0 bulges to the left
  EXPECT_TRUE(sawRight);  // card 1 to the right
  // Counting from 0, update 4 is the one at t = 0.8.
  EXPECT_EQ(swappedAtUpdate, 4);
  // The height follows 2 x t², so 0.8 gives 1.28; a straight line would give 1.6.
  EXPECT_NEAR(yWhenSwapped, 2.0f * 0.64f, 1e-3f);  // on the curve at t = 0.8
  EXPECT_EQ(cards[0]->position(), Engine::Vector3(0.0f, 2.0f, 0.0f));
  EXPECT_EQ(cards[2]->position(), Engine::Vector3(0.0f, 0.0f, 0.0f));
  EXPECT_EQ(cards[0]->GetSiblingIndex(), 2);
  EXPECT_EQ(cards[2]->GetSiblingIndex(), 0);
}

TEST_F(ShuffleStepsTest, AFlipTurnsHalfAboutTheVerticalAndTranslateMovesByTheOffset) {
  const auto cards = Cards(2);
  Feedback::FeedbackFlipCards flip(cards, 0.25f);
  flip.OnStart();
  flip.OnUpdate();  // the first update shows the start
  EXPECT_NEAR(Engine::Quat::Angle(cards[0]->localRotation(), Engine::Quat::Identity()), 0.0f, 1e-3f);
  // At 0.05 s a frame the quarter second takes about five frames; the bound of 10 ends the loop if
  // the flip does not finish.
  for (int i = 0; i < 10 && !flip.IsFinished(); ++i) {
    Frame(0.05f);
    flip.OnUpdate();
  }
  EXPECT_TRUE(flip.IsFinished());
  for (auto* card : cards)
    EXPECT_NEAR(Engine::Quat::Angle(card->localRotation(), Engine::Quat::Euler(0.0f, 180.0f, 0.0f)), 0.0f, 1e-2f);

  // The null entry between the two cards must be skipped without disturbing its neighbours.
  Feedback::FeedbackTranslateCards translate({cards[0], nullptr, cards[1]}, {5.0f, 0.0f, 0.0f}, 0.2f,
                                             Feedback::EEasing::None);
  translate.OnStart();
  // Ending with no update in between must still land the cards on the full offset.
  translate.OnEnd();
  EXPECT_EQ(cards[0]->position(), Engine::Vector3(5.0f, 0.0f, 0.0f));
  // The second card keeps its height of 1, which shows that the vector is added to the position
  // and is not a common target.
  EXPECT_EQ(cards[1]->position(), Engine::Vector3(5.0f, 1.0f, 0.0f));
}

}  // namespace
