// The Classic set-up view on the main screen, fed the presenter's dispatches
// for a four-seat match: it draws above the screen fade, lays out slots for
// the local hand, makes one widget per card, sends three into the envelope,
// deals the rest (each fan holding its seat's hand), presents, marks and
// puts away the local hand, and at the set-up end disposes of every widget
// it made and lets go of the dispatchers; a skipped set-up ends where a
// played one does.

#include "views/match/setup/ClassicGameModeSetupView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "game/events/InputEventDispatcher.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/feedback/Feedback.h"
#include "game/feedback/FeedbackController.h"
#include "game/feedback/FeedbackDispatchEvent.h"
#include "game/feedback/SequentialFeedback.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"
#include "presentation/StepsTestSupport.h"
#include "presentation/settings/PlayerHandFeedbackSettings.h"
#include "presentation/steps/common/PresentationRandom.h"
#include "views/layout/ICurveLayout.h"
#include "views/match/SuggestionCardView.h"
#include "views/match/avatar/AvatarFrameView.h"
#include "views/match/setup/SetupViewTestSupport.h"

namespace {

using namespace Vesko;
using Feedback::MakeFeedbackDispatchEvent;

class Probe : public Feedback::Feedback {
public:
  explicit Probe(std::function<void()> probe) : m_Probe(std::move(probe)) {}
  void OnStart() override { m_Probe(); }

private:
  std::function<void()> m_Probe;
};

float Round(float v) { return std::round(v * 100.0f) / 100.0f; }

class ClassicGameModeSetupViewTest : public StepsTesting::FrameTest {
public:
  using MarkHandler = Events::Feedback::FeedbackEventDispatcher<Data::GameCardId, float, float>::Handler;
  Vesko::Feedback::FeedbackPtr _OnMark(Data::GameCardId card, float, float) {
    marked.push_back(card.Value());
    return nullptr;
  }

protected:
  void SetUp() override {
    FrameTest::SetUp();
    Feedback::SeedPresentationRandom(11);
    setup = std::make_unique<SetupTesting::SetupMatch>();
    auto& view = setup->registry.ViewFeedbackDispatchers;
    view.ViriSheetShowCardOwned.Subscribe(MarkHandler::Bind<&ClassicGameModeSetupViewTest::_OnMark>(this));
  }
  void TearDown() override {
    setup->registry.ViewFeedbackDispatchers.ViriSheetShowCardOwned.Unsubscribe(
        MarkHandler::Bind<&ClassicGameModeSetupViewTest::_OnMark>(this));
    setup.reset();
    FrameTest::TearDown();
  }

  // The presenter's dispatches for the set-up, with probes between them.
  Vesko::Feedback::FeedbackPtr Feed() {
    auto& view = setup->registry.ViewFeedbackDispatchers;
    auto feed = std::make_shared<Vesko::Feedback::SequentialFeedback>();
    feed->Add(MakeFeedbackDispatchEvent(view.GameSetupStartDispatcher));
    feed->Add(std::make_shared<Probe>([this] { shownAtStart = setup->view->Visible(); }));
    feed->Add(MakeFeedbackDispatchEvent(view.SuggestionCardsShuffleDispatcher));
    feed->Add(std::make_shared<Probe>([this] { cardsAfterShuffle = setup->LiveCards(); }));
    feed->Add(MakeFeedbackDispatchEvent(view.SuggestionCardsDealDispatcher));
    feed->Add(std::make_shared<Probe>([this] { stateBeforeEnd = State(); }));
    feed->Add(MakeFeedbackDispatchEvent(view.GameSetupEndDispatcher));
    return feed;
  }

  // Every live card: name, shown, place, scale; then the local hand's cards.
  std::string State() const {
    std::ostringstream out;
    for (auto* card : setup->view->AllCardViews()) {
      if (card->sceneObject()->IsMarkedForDestroy()) continue;  // disposed of, gone at the frame's end
      const auto* t = card->sceneObject()->transform();
      out << card->sceneObject()->name() << " " << card->Visible() << " " << Round(t->position().x) << ","
          << Round(t->position().y) << " " << Round(t->localScale().x) << "\n";
    }
    for (auto* card : setup->view->_GetLocalPlayerHandCardViews()) out << "hand " << card->GameCardId().Value() << "\n";
    return out.str();
  }

  int Count(const std::string& sound) const {
    return static_cast<int>(std::count(setup->services->sounds.begin(), setup->services->sounds.end(), sound));
  }

  std::unique_ptr<SetupTesting::SetupMatch> setup;
  bool shownAtStart = false;
  int cardsAfterShuffle = -1;
  std::string stateBeforeEnd;
  std::vector<std::int64_t> marked;
};

TEST_F(ClassicGameModeSetupViewTest, AMainScreenSetupDealsEveryHandAndDisposesOfEveryCardItMade) {
  EXPECT_EQ(setup->view->m_Canvas->sortingOrder(), 6);
  Vesko::Feedback::FeedbackController controller;
  controller.Add(Feed());
  ASSERT_TRUE(PlayToEnd(controller, 400));

  const auto& ada = setup->match.Player("ada");
  EXPECT_TRUE(shownAtStart);
  // One widget per deck card; the three solution cards gone into the envelope.
  EXPECT_EQ(cardsAfterShuffle, setup->deckSize - 3);
  EXPECT_EQ(Count("SFX_CardsEnvelope"), 1);
  EXPECT_EQ(Count("SFX_CardsDeal"), 2 * (setup->deckSize - 3) + 3);  // slide-in of all, deal of the rest

  // The local hand: ada's cards in ascending order, marked on the viri sheet.
  std::vector<std::int64_t> hand = ada.CardHand().Unpack();
  std::string expectedHand;
  for (const auto card : hand) expectedHand += "hand " + std::to_string(card) + "\n";
  EXPECT_NE(stateBeforeEnd.find(expectedHand), std::string::npos) << stateBeforeEnd;
  EXPECT_EQ(marked, hand);

  // The end disposed of every card widget and the hand slots, and let go.
  Frame();
  EXPECT_EQ(setup->LiveCards(), 0);
  EXPECT_TRUE(setup->view->AllCardViews().empty());
  EXPECT_TRUE(setup->view->PlayerHandLocators().empty());
  EXPECT_FALSE(setup->view->Visible());
  EXPECT_EQ(setup->view->GameContext(), nullptr);
  setup->registry.ViewFeedbackDispatchers.SuggestionCardsShuffleDispatcher.Dispatch();
  EXPECT_EQ(setup->LiveCards(), 0);  // no longer listening
  setup->view->Cleanup();  // the presenter's clean-up at match end
  EXPECT_EQ(setup->view->GameContext(), nullptr);
}

TEST_F(ClassicGameModeSetupViewTest, TheSetupStartLaysOutOneSlotPerLocalHandCard) {
  auto step = setup->registry.ViewFeedbackDispatchers.GameSetupStartDispatcher.Dispatch();
  ASSERT_NE(step, nullptr);
  const auto hand = setup->match.Player("ada").CardHand().Unpack();
  const auto& slots = setup->view->PlayerHandLocators();
  ASSERT_EQ(slots.size(), hand.size());
  for (std::size_t i = 0; i < slots.size(); ++i) {
    EXPECT_EQ(slots[i]->sceneObject()->name(), std::to_string(hand[i]));
    EXPECT_EQ(slots[i]->sizeDelta(), Engine::Vector2(337.0f, 512.0f));
  }
  EXPECT_FALSE(setup->view->m_PlayerHandLayout->LayoutTransform()->sceneObject()->activeSelf());
}

TEST_F(ClassicGameModeSetupViewTest, EveryFanHoldsItsSeatsHandAfterTheDeal) {
  // The deal alone, after the shuffle, played and inspected before the hand part.
  Vesko::Feedback::FeedbackController controller;
  auto& view = setup->registry.ViewFeedbackDispatchers;
  controller.Add(MakeFeedbackDispatchEvent(view.GameSetupStartDispatcher));
  controller.Add(MakeFeedbackDispatchEvent(view.SuggestionCardsShuffleDispatcher));
  ASSERT_TRUE(PlayToEnd(controller, 400));
  auto deal = setup->view->_OnSuggestionCardsDeal();
  auto* sequence = dynamic_cast<Vesko::Feedback::SequentialFeedback*>(deal.get());
  ASSERT_NE(sequence, nullptr);
  // Play only the dealing step: the first child of the deal's sequence.
  deal->OnStart();
  for (int i = 0; i < 40; ++i) {
    Frame(0.1f);
    deal->OnUpdate();
    if (sequence->CurrentIndex() > 0) break;
  }
  ASSERT_GT(sequence->CurrentIndex(), 0);
  for (auto* frame : setup->frames) {
    const int handSize = setup->HandSize(frame->PlayerId());
    int onFan = 0;
    for (auto* card : setup->view->AllCardViews())
      for (int slot = 0; slot < handSize; ++slot)
        if (glm::distance(card->sceneObject()->transform()->position(),
                          frame->GetTargetForDealtCard(slot)->sceneObject()->transform()->position()) < 1e-2f)
          ++onFan;
    EXPECT_EQ(onFan, handSize) << frame->PlayerId();
  }
  deal->OnEnd();
}

TEST_F(ClassicGameModeSetupViewTest, ASkippedSetupEndsInTheSameStateAsAPlayedOne) {
  Vesko::Feedback::FeedbackController played;
  played.Add(Feed());
  ASSERT_TRUE(PlayToEnd(played, 400));
  const std::string playedState = stateBeforeEnd;
  ASSERT_FALSE(playedState.empty());

  setup->registry.ViewFeedbackDispatchers.ViriSheetShowCardOwned.Unsubscribe(
      MarkHandler::Bind<&ClassicGameModeSetupViewTest::_OnMark>(this));
  setup.reset();
  setup = std::make_unique<SetupTesting::SetupMatch>();
  setup->registry.ViewFeedbackDispatchers.ViriSheetShowCardOwned.Subscribe(
      MarkHandler::Bind<&ClassicGameModeSetupViewTest::_OnMark>(this));
  Feedback::SeedPresentationRandom(11);
  stateBeforeEnd.clear();
  Vesko::Feedback::FeedbackController skipped;
  skipped.SetSkipMode(true);
  skipped.Add(Feed());
  ASSERT_TRUE(PlayToEnd(skipped, 5));
  EXPECT_EQ(stateBeforeEnd, playedState);
  Frame();
  EXPECT_EQ(setup->LiveCards(), 0);
}

}  // namespace
