// The confirm-ready view: pressable only while a seat presented here as a
// human is in the confirm-ready state; shown with a soft rumble for such a
// seat only; hidden only when shown; a press raised as the input event.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../game/utils/UPlayersTestSupport.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/RectTransform.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatchers.h"
#include "game/events/StateEventDispatchers.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/feedback/FeedbackController.h"
#include "game/feedback/ServiceSteps.h"
#include "game/host/IGameView.h"
#include "game/logic/GameLogic.h"
#include "game/players/EPlayerState.h"
#include "presentation/StepsTestSupport.h"
#include "ui/controls/VeskoButton.h"
#include "ui/popups/PopupView.h"
#include "views/match/ConfirmReadyView.h"

namespace {

using Engine::SceneObject;
using UPlayersTesting::Match;
using Vesko::Data::EPlayerType;
using Vesko::View::ConfirmReadyView;

// This device as a companion phone of a local-play match.
class PhoneView final : public Vesko::View::IGameView {
public:
  Vesko::Host::EAppType GetAppType() const override { return Vesko::Host::EAppType::CompanionApp; }
  std::shared_ptr<Vesko::Feedback::IFeedback> OnLobbyCloseFeedback(Vesko::Logic::GameContext&) override {
    return nullptr;
  }
};

// One human seat, ada, and one computer seat, cpu. The tests send state and view events into the
// registry, play the steps that come back, and count the presses the view sends out again as input
// events.
class ConfirmReadyViewTest : public StepsTesting::FrameTest {
protected:
  void SetUp() override {
    FrameTest::SetUp();
    match = std::make_unique<Match>(std::vector<UPlayersTesting::Seat>{{"ada", EPlayerType::Human, "", "Ada"},
                                                                        {"cpu", EPlayerType::AI, "", "cpu"}},
                                    "ada");
    match->gameLogic.SetPlayerLogicType("ada", Vesko::Logic::EPlayerLogicType::Human);
    match->gameLogic.SetPlayerLogicType("cpu", Vesko::Logic::EPlayerLogicType::AI);
    // The view subscribes through the context in Init, so the registry has to be in the context,
    // and the button on the view, before Init runs.
    match->context.SetEventDispatcher(&registry);
    root = SceneObject::Create("ConfirmReadyView");
    root->AddComponent<Engine::UI::RectTransform>();
    view = root->AddComponent<ConfirmReadyView>();
    view->m_ConfirmReadyButton = Vesko::UI::PopupView::Button("Ready", root, "Ready", {0.0f, 0.0f});
    using Handler = Vesko::Events::EventHandler<void>;
    // Counts the input event and not the click, so presses rises only when the view passes a click
    // on.
    registry.InputDispachers.ConfirmReadySelectedDispatcher.Subscribe(
        Handler::FromCallable(this, &presses, [this] { ++presses; }));
    view->Init(match->context);
  }
  // The view is cleaned up while the registry and the match still exist. One test has already
  // called Cleanup by then, so a second call must do no harm.
  void TearDown() override {
    view->Cleanup();
    SceneObject::DestroyImmediate(root);
    match.reset();
    FrameTest::TearDown();
  }

  // A failed ASSERT leaves this helper but not the test that called it; the test goes on with its
  // next line.
  void Play(Vesko::Feedback::FeedbackPtr step) {
    ASSERT_NE(step, nullptr);
    Vesko::Feedback::FeedbackController controller;
    controller.Add(std::move(step));
    ASSERT_TRUE(PlayToEnd(controller));
  }
  void Enter(const std::string& playerId, bool entered) {
    registry.StateDispatchers.ConfirmReadyStateDispatcher.Dispatch(playerId, entered);
  }
  // Both switches have to be on, the view's own and the button's; either one alone leaves the
  // button unpressable.
  bool Pressable() const { return view->Interactable() && view->m_ConfirmReadyButton->interactable(); }

  // Declared before the match, whose context points to it, and so destroyed after it.
  Vesko::Events::EventDispatcherRegistry registry;
  std::unique_ptr<Match> match;
  SceneObject* root = nullptr;
  ConfirmReadyView* view = nullptr;
  int presses = 0;
};

TEST_F(ConfirmReadyViewTest, PressableOnlyForALocalHumanInTheState) {
  Enter("ada", true);  // ignored while the view is hidden
  EXPECT_FALSE(Pressable());

  auto& views = registry.ViewFeedbackDispatchers;
  // Dispatch hands back the steps built by the handlers. A count of 1 means that the view answered
  // with a single step, which Play then runs.
  auto show = views.ShowConfirmReadyViewDispatcher.Dispatch("ada");
  ASSERT_EQ(show->Count(), 1);
  Play(show);
  EXPECT_TRUE(view->Visible());

  std::vector<std::string> trace;
  // The order matters: cpu goes first, while the button is still off, to show that a computer seat
  // does not switch it on. Then ada switches it on by entering and off by leaving.
  for (auto [seat, entered] : {std::pair{"cpu", true}, std::pair{"ada", true}, std::pair{"ada", false}}) {
    Enter(seat, entered);
    // Clicked in every round, pressable or not. Only ada's entry lets the click through, so the
    // count runs 0, 1, 1.
    view->m_ConfirmReadyButton->InvokeClick();
    trace.push_back(std::string(seat) + (entered ? " in" : " out") + ": " + (Pressable() ? "on" : "off") +
                    " presses " + std::to_string(presses));
  }
  EXPECT_EQ(trace, (std::vector<std::string>{"cpu in: off presses 0", "ada in: on presses 1",
                                             "ada out: off presses 1"}));

  Play(views.HideConfirmReadyViewDispatcher.Dispatch());
  EXPECT_FALSE(view->Visible());
  EXPECT_EQ(views.HideConfirmReadyViewDispatcher.Dispatch()->Count(), 0);  // nothing to hide
}

TEST_F(ConfirmReadyViewTest, AComputerSeatGetsNoShowStep) {
  // With no step to give, Dispatch still returns an object that can be asked for its count, here
  // 0, and not null.
  EXPECT_EQ(registry.ViewFeedbackDispatchers.ShowConfirmReadyViewDispatcher.Dispatch("cpu")->Count(), 0);
  EXPECT_FALSE(view->Visible());
}

TEST_F(ConfirmReadyViewTest, OnACompanionPhoneOutsideTheStateItIsPressableAtOnce) {
  PhoneView phone;
  match->context.SetGameView(&phone);
  auto& show = registry.ViewFeedbackDispatchers.ShowConfirmReadyViewDispatcher;
  // The same seat and the same phone in both rounds; only the logic state differs. In ConfirmReady
  // the button stays off at first, in Ready it comes on at once.
  for (auto [state, pressable] : {std::pair{Vesko::Players::EPlayerState::ConfirmReady, false},
                                  std::pair{Vesko::Players::EPlayerState::Ready, true}}) {
    SCOPED_TRACE(static_cast<int>(state));
    // Starts each round from off, so a button found on was switched on by this round's dispatch.
    view->SetInteractable(false);
    match->Player("ada").ACTION_SetLogicState(static_cast<int>(state));
    auto step = show.Dispatch("ada");  // while the handler builds its step
    // Checked before the step is played, which pins the change on the handler and not on the step.
    EXPECT_EQ(Pressable(), pressable);
    Play(step);
  }
  // The phone is a local object and dies on return, while TearDown still works with the context
  // that points to it.
  match->context.SetGameView(nullptr);
}

TEST_F(ConfirmReadyViewTest, CleanupLeavesTheDispatchers) {
  view->Cleanup();
  EXPECT_EQ(registry.StateDispatchers.ConfirmReadyStateDispatcher.SubscriberCount(), 0);
  EXPECT_EQ(registry.ViewFeedbackDispatchers.ShowConfirmReadyViewDispatcher.SubscriberCount(), 0);
  EXPECT_EQ(registry.ViewFeedbackDispatchers.HideConfirmReadyViewDispatcher.SubscriberCount(), 0);
  // The button is still there and can be clicked, but after Cleanup the click must no longer
  // become an input event.
  view->m_ConfirmReadyButton->InvokeClick();
  EXPECT_EQ(presses, 0);
}

}  // namespace
