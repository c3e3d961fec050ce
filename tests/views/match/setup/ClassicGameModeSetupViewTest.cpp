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

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "game/events/InputEventDispatcher.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/feedback/Feedback.h"
#include "game/feedback/FeedbackCall.h"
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
#include "views/match/setup/steps/FeedbackSuggestionCardsDealCards.h"

namespace {

using namespace Vesko;
using Feedback::MakeFeedbackDispatchEvent;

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
    feed->Add(std::make_shared<Feedback::FeedbackCall>([this] { shownAtStart = setup->view->Visible(); }));
    feed->Add(MakeFeedbackDispatchEvent(view.SuggestionCardsShuffleDispatcher));
    feed->Add(std::make_shared<Feedback::FeedbackCall>([this] { cardsAfterShuffle = setup->LiveCards(); }));
    feed->Add(MakeFeedbackDispatchEvent(view.SuggestionCardsDealDispatcher));
    feed->Add(std::make_shared<Feedback::FeedbackCall>([this] { stateBeforeEnd = State(); }));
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

// The main-screen set-up frame by frame (0.05 s): every pair of the shuffle
// exchanges its stacking order on the first frame its progress reaches 80 %;
// during the deal each fan's count of arrived cards only grows, never above
// its seat's hand, the arrivals go round the table from the first one's seat
// skipping full hands, and ends equal to every hand; the set-up end disposes
// of exactly the widgets the shuffle made.
TEST_F(ClassicGameModeSetupViewTest, AFrameTraceOfTheMainScreenSetup) {
  constexpr float kFrame = 0.05f;
  auto play = [](const Vesko::Feedback::FeedbackPtr& step, const std::function<void()>& onFrame, int maxFrames) {
    if (!step) return false;
    step->OnStart();
    for (int i = 0; i < maxFrames && !step->IsFinished(); ++i) {
      Frame(kFrame);
      step->OnUpdate();
      onFrame();
    }
    const bool finished = step->IsFinished();
    step->OnEnd();
    return finished;
  };
  auto& dispatchers = setup->registry.ViewFeedbackDispatchers;
  ASSERT_TRUE(play(dispatchers.GameSetupStartDispatcher.Dispatch(), [] {}, 10));

  // The shuffle: per card its sibling index and height each frame while the
  // pair swaps run (the fourth step of the shuffle's sequence).
  auto shuffle = setup->view->_OnSuggestionCardsShuffle();
  auto* shuffleSequence = dynamic_cast<Vesko::Feedback::SequentialFeedback*>(shuffle.get());
  ASSERT_NE(shuffleSequence, nullptr);
  const auto created = setup->view->AllCardViews();
  ASSERT_EQ(static_cast<int>(created.size()), setup->deckSize);
  std::vector<Engine::Ref<View::SuggestionCardView>> made(created.begin(), created.end());
  std::vector<std::string> names;  // the solution cards are gone once in the envelope
  for (auto* card : created) names.push_back(card->sceneObject()->name());
  struct Swap {
    std::vector<int> sibling;
    std::vector<float> y;
  };
  std::vector<Swap> trace;  // frames of the pair swaps
  auto snapshot = [&] {
    Swap s;
    for (auto* card : created) {
      s.sibling.push_back(card->sceneObject()->transform()->GetSiblingIndex());
      s.y.push_back(card->sceneObject()->transform()->position().y);
    }
    return s;
  };
  ASSERT_TRUE(play(shuffle,
                   [&] {
                     if (shuffleSequence->CurrentIndex() == 3) trace.push_back(snapshot());
                   },
                   400));
  ASSERT_GE(trace.size(), 3u);
  // The swaps' first frame ran their first update (progress 0): its heights
  // are the starts; the last traced frame (the last pair finished) the ends.
  const Swap& first = trace.front();
  const Swap& last = trace.back();
  int swapped = 0;
  for (std::size_t c = 0; c < created.size(); ++c) {
    const float span = last.y[c] - first.y[c];
    if (std::abs(span) < 1e-3f) continue;  // not in a pair (a pile's last or odd card)
    ++swapped;
    std::size_t at = 0;
    for (std::size_t f = 1; f < trace.size() && at == 0; ++f)
      if (trace[f].sibling[c] != trace[f - 1].sibling[c]) at = f;
    ASSERT_GT(at, 0u) << names[c] << " never changed its stacking order";
    // Pile cards share x, so a card's height follows progress squared.
    auto progress = [&](std::size_t f) { return std::sqrt(std::max(0.0f, (trace[f].y[c] - first.y[c]) / span)); };
    EXPECT_GE(progress(at), 0.8f - 1e-3f) << names[c];
    EXPECT_LT(progress(at - 1), 0.8f) << names[c];
  }
  EXPECT_GT(swapped, 0);
  EXPECT_EQ(static_cast<int>(setup->view->AllCardViews().size()), setup->deckSize - 3);  // the envelope's gone

  // The deal: cards that have arrived on each fan, frame by frame.
  std::vector<int> hands;
  for (auto* frame : setup->frames) hands.push_back(setup->HandSize(frame->PlayerId()));
  auto arrived = [&] {
    std::vector<int> counts;
    for (std::size_t s = 0; s < setup->frames.size(); ++s) {
      int n = 0;
      for (auto* card : setup->view->AllCardViews())
        for (int slot = 0; slot < hands[s]; ++slot)
          if (glm::distance(card->sceneObject()->transform()->position(),
                            setup->frames[s]->GetTargetForDealtCard(slot)->sceneObject()->transform()->position()) <
              1e-2f)
            ++n;
      counts.push_back(n);
    }
    return counts;
  };
  auto deal = setup->view->_OnSuggestionCardsDeal();
  auto* dealSequence = dynamic_cast<Vesko::Feedback::SequentialFeedback*>(deal.get());
  ASSERT_NE(dealSequence, nullptr);
  std::vector<int> counts(hands.size(), 0);
  std::vector<int> arrivals;  // seats in order of arrival
  std::vector<int> dealtCounts;
  ASSERT_TRUE(play(deal,
                   [&] {
                     if (!dealtCounts.empty()) return;  // the hand part follows the deal
                     const auto now = arrived();
                     for (std::size_t s = 0; s < now.size(); ++s) {
                       EXPECT_GE(now[s], counts[s]) << "seat " << s;
                       EXPECT_LE(now[s], hands[s]) << "seat " << s;
                       EXPECT_LE(now[s] - counts[s], 1) << "seat " << s;  // 0.1 s apart, 0.05 s frames
                       if (now[s] > counts[s]) arrivals.push_back(static_cast<int>(s));
                     }
                     counts = now;
                     if (dealSequence->CurrentIndex() > 0) dealtCounts = now;
                   },
                   600));
  EXPECT_EQ(dealtCounts, hands);
  ASSERT_EQ(static_cast<int>(arrivals.size()), setup->deckSize - 3);
  std::vector<int> expected;
  for (const auto& place : Vesko::Feedback::FeedbackSuggestionCardsDealCards::AssignPlaces(
           hands, setup->deckSize - 3, arrivals.front()))
    expected.push_back(place.seat);
  EXPECT_EQ(arrivals, expected);

  // The end disposes of every widget made, no more and no fewer.
  ASSERT_TRUE(play(dispatchers.GameSetupEndDispatcher.Dispatch(), [] {}, 10));
  Frame(kFrame);
  const auto disposed = std::count_if(made.begin(), made.end(), [](const auto& ref) { return ref.get() == nullptr; });
  EXPECT_EQ(disposed, static_cast<long>(made.size()));
  EXPECT_EQ(setup->LiveCards(), 0);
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
