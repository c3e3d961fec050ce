// The set-up views of the Variant and Viri Cards modes, fed the presenter's
// dispatches: the key tokens slide in, spread onto one slot per seat and
// each ends on its seat's frame, whose token pops in; the viri-card deck
// slides in, turns, shuffles with the wider offset and slides out below.
// Both show at the set-up start, release what they made at its end, and
// take a second clean-up without harm. A view whose mode's dispatcher does
// not fire plays nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/core/RectTransform.h"
#include "game/content/ViriCard.h"
#include "game/events/InputEventDispatcher.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/feedback/FeedbackController.h"
#include "game/feedback/FeedbackDispatchEvent.h"
#include "game/feedback/SequentialFeedback.h"
#include "game/state/GameData.h"
#include "game/utils/Deck.h"
#include "presentation/StepsTestSupport.h"
#include "presentation/steps/common/PresentationRandom.h"
#include "views/base/BaseView.h"
#include "views/match/avatar/AvatarFrameView.h"
#include "views/match/interaction/InteractionViewsTestSupport.h"
#include "views/match/setup/SetupViewTestSupport.h"
#include "views/match/setup/VariantGameModeSetupView.h"
#include "views/match/setup/ViriCardsGameModeSetupView.h"
#include "views/match/viricard/IViriCardView.h"

namespace {

using namespace Vesko;
using Feedback::MakeFeedbackDispatchEvent;
using SetupTesting::Locator;

class FakeViriCard : public Engine::Cloneable<FakeViriCard, View::BaseView>, public View::IViriCardView {
public:
  View::BaseView* AsView() override { return this; }
  void Setup(const DataStore::VeskoDataStore&, const std::shared_ptr<DataStore::ViriCard>& viriCard,
             const std::string&, bool back) override {
    card = viriCard;
    showBack = back;
  }
  std::shared_ptr<DataStore::ViriCard> card;
  // Starts as true, so a false found after the shuffle proves that Setup was called for a face-up
  // card.
  bool showBack = true;
};

class FakeMaker : public View::IViriCardViewMaker {
public:
  // Hands back a card that already has its context, and counts it. Without a parent the object is
  // made at the top level.
  View::IViriCardView* CreateViriCardView(Logic::GameContext& context, Engine::Transform* parent) override {
    auto* object = Engine::SceneObject::Create("ViriCard", parent ? parent->sceneObject() : nullptr);
    object->AddComponent<Engine::UI::RectTransform>();
    auto* card = object->AddComponent<FakeViriCard>();
    card->Init(context);
    ++made;
    return card;
  }
  int made = 0;
};

class ModeSetupViewsTest : public StepsTesting::FrameTest {
protected:
  void SetUp() override {
    FrameTest::SetUp();
    Feedback::SeedPresentationRandom(5);
    setup = std::make_unique<SetupTesting::SetupMatch>();
    // The mode stays Variant in both tests. The viri-card shuffle still plays in its own test,
    // because the dispatch starts it and not the mode.
    setup->match.gameData->ACTION_SetGameMode(Data::EGameMode::Variant);

    const auto tree = SetupTesting::BuildVariantView(*setup);
    variant = tree.view;
    curve = tree.curve;

    std::vector<std::shared_ptr<DataStore::ViriCard>> deck;
    for (int i = 0; i < 5; ++i) deck.push_back(std::make_shared<DataStore::ViriCard>());
    setup->match.gameData->ACTION_SetViriCardDeck(std::make_shared<Data::GameData::ViriCardDeck>(deck));
    auto* viriObject = Engine::SceneObject::Create("ViriCards", setup->root);
    viriObject->AddComponent<Engine::UI::RectTransform>();
    auto* container = Engine::SceneObject::Create("Container", viriObject);
    container->AddComponent<Engine::UI::RectTransform>();
    viri = viriObject->AddComponent<UI::ViriCardsGameModeSetupView>();
    viri->m_ViriCardsContainer = container->transform();
    // The hiding places lie 900 above and 900 below the show locator, far enough apart to tell
    // from the position alone where the deck ended.
    viri->m_HideTopLocator = Locator("Top", viriObject, {0.0f, 900.0f, 0.0f});
    viri->m_ShowLocator = Locator("Show", viriObject, {0.0f, 0.0f, 0.0f});
    viri->m_HideBottomLocator = Locator("Bottom", viriObject, {0.0f, -900.0f, 0.0f});
    // The view keeps a plain pointer to the fixture's maker, and it is set before Init like the
    // locators.
    viri->m_ViriCardViewMaker = &maker;
    viri->Init(setup->match.context);
  }
  void TearDown() override {
    // Runs after tests that have already cleaned up, so Cleanup has to bear being repeated. It
    // comes before the match is released, as the views live under the match's root.
    viri->Cleanup();
    variant->Cleanup();
    setup.reset();
    FrameTest::TearDown();
  }

  int Count(const std::string& sound) const {
    return static_cast<int>(std::count(setup->services->sounds.begin(), setup->services->sounds.end(), sound));
  }

  std::unique_ptr<SetupTesting::SetupMatch> setup;
  InteractionTesting::ArcCurveLayout* curve = nullptr;
  UI::VariantGameModeSetupView* variant = nullptr;
  UI::ViriCardsGameModeSetupView* viri = nullptr;
  FakeMaker maker;
};

TEST_F(ModeSetupViewsTest, EveryKeyTokenEndsOnItsSeatsFrameAndTheFramesTokenPopsIn) {
  auto& view = setup->registry.ViewFeedbackDispatchers;
  Feedback::FeedbackController controller;
  controller.Add(MakeFeedbackDispatchEvent(view.GameSetupStartDispatcher));
  ASSERT_TRUE(PlayToEnd(controller));
  EXPECT_TRUE(variant->Visible());
  EXPECT_TRUE(viri->Visible());  // every set-up view shows, whatever the mode
  ASSERT_EQ(variant->Tokens().size(), 4u);
  ASSERT_EQ(variant->TokenLocators().size(), 4u);
  // Locators follow the seat order and are named after the seat, so index 1 belongs to bo.
  EXPECT_EQ(variant->TokenLocators()[1]->sceneObject()->name(), "boToken");
  EXPECT_EQ(variant->TokenLocators()[1]->sizeDelta(), Engine::Vector2(150.0f, 100.0f));

  // A copy of the list, taken before the award plays, so the same objects can be looked at
  // afterwards whatever the view does with its own list.
  const auto tokens = variant->Tokens();
  controller.Add(MakeFeedbackDispatchEvent(view.KeyTokenAwardDispatcher));
  ASSERT_TRUE(PlayToEnd(controller));
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    auto* frame = setup->frames[i];
    EXPECT_LT(glm::distance(tokens[i]->transform()->position(), frame->GetKeyQuestionLocation()), 1e-2f) << i;
    // The travelling token arrives at a third of its size and is switched off, and the frame's own
    // token stands in its place at full scale.
    EXPECT_NEAR(tokens[i]->transform()->localScale().x, 1.0f / 3.0f, 1e-4f);
    EXPECT_FALSE(tokens[i]->activeSelf());
    EXPECT_NEAR(frame->GetKeyQuestionTransform()->localScale().x, 1.0f, 1e-3f);
  }
  // One sound for each of the four tokens, but a single woosh for the whole group.
  EXPECT_EQ(Count("SFX_KeySpent"), 4);
  EXPECT_EQ(Count("SFX_KeyWoosh"), 1);
  EXPECT_FALSE(variant->Visible());
  // The viri view was shown at the start too, yet it makes its cards only when its shuffle is
  // dispatched.
  EXPECT_EQ(maker.made, 0);  // no viri-card deck shuffle was presented

  controller.Add(MakeFeedbackDispatchEvent(view.GameSetupEndDispatcher));
  ASSERT_TRUE(PlayToEnd(controller));
  EXPECT_TRUE(variant->TokenLocators().empty());
  EXPECT_EQ(curve->Count(), 0);
  // A null context shows that the end dispatch ran the clean-up of both views, the unused one
  // included. The two calls below then repeat it.
  EXPECT_EQ(variant->GameContext(), nullptr);
  EXPECT_EQ(viri->GameContext(), nullptr);
  variant->Cleanup();
  viri->Cleanup();
}

TEST_F(ModeSetupViewsTest, TheViriCardDeckSlidesInShufflesWiderAndLeavesBelow) {
  auto& view = setup->registry.ViewFeedbackDispatchers;
  Feedback::FeedbackController controller;
  controller.Add(MakeFeedbackDispatchEvent(view.GameSetupStartDispatcher));
  controller.Add(MakeFeedbackDispatchEvent(view.ViriCardsShuffleDispatcher));
  // Watch for the swap's sideways bulge: more than the Classic offset of 10.
  float widest = 0.0f;
  // The check for frame 0 makes sure the queue is updated at least once. Steps of 0.02 s sample
  // the swap finely enough to catch it near its widest point.
  for (int frame = 0; frame < 200 && !(frame > 0 && controller.IsFinished()); ++frame) {
    Frame(0.02f);
    controller.OnUpdate();
    const float middle = viri->m_ShowLocator->position().x;
    for (auto* card : viri->ViriCardViews())
      widest = std::max(widest, std::abs(card->sceneObject()->transform()->position().x - middle));
  }
  ASSERT_TRUE(controller.IsFinished());
  EXPECT_EQ(maker.made, 5);
  // With both ends on the middle line and the control point 15 aside, a quadratic curve stands 2 x
  // 0.5 x 0.5 x 15 = 7.5 out at half way. An offset of 10 gives 5, so a bound of 6 tells the two
  // apart and leaves room for frames that miss the peak.
  EXPECT_GT(widest, 6.0f);  // the Classic offset of 10 bulges 5 at most
  EXPECT_LE(widest, 15.0f / 2.0f + 1e-3f);  // a quadratic curve reaches half its pull
  for (auto* card : viri->ViriCardViews()) {
    auto* fake = dynamic_cast<FakeViriCard*>(card);
    ASSERT_NE(fake, nullptr);
    EXPECT_FALSE(fake->showBack);
    EXPECT_FALSE(card->Visible());
    // The bottom locator is 900 below, so 800 leaves a margin for cards stacked higher in the
    // pile.
    EXPECT_LT(card->sceneObject()->transform()->position().y, viri->m_ShowLocator->position().y - 800.0f);
  }
  EXPECT_EQ(Count("SFX_CardWoosh"), 1);
  EXPECT_EQ(Count("SFX_CardsShuffle"), 1);
  EXPECT_FALSE(viri->Visible());

  controller.Add(MakeFeedbackDispatchEvent(view.GameSetupEndDispatcher));
  ASSERT_TRUE(PlayToEnd(controller));
  // The end dispatch has to empty the list, so no pointer to a released card stays behind.
  EXPECT_TRUE(viri->ViriCardViews().empty());
}

}  // namespace
