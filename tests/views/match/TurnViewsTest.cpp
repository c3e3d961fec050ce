// The turn-status banner and the turn-end options: a show while visible
// changes text and height at once without a step, a hide always adds one,
// the default height, the adjuster it initialises; the options offered and
// pressable for a human seat only, and their presses raised as input.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../game/utils/UPlayersTestSupport.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/text/TextLabel.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatchers.h"
#include "game/events/StateEventDispatchers.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/feedback/FeedbackController.h"
#include "game/feedback/ParallelFeedback.h"
#include "game/logic/GameLogic.h"
#include "presentation/StepsTestSupport.h"
#include "presentation/widgets/Banner.h"
#include "support/TestSupport.h"
#include "ui/controls/VeskoButton.h"
#include "ui/input/VeskoInputManager.h"
#include "ui/popups/PopupView.h"
#include "views/match/TurnEndOptionsView.h"
#include "views/match/TurnStatusBannerView.h"
#include "views/virisheet/ViriSheetModeLayoutAdjuster.h"

namespace {

using Engine::SceneObject;
using Engine::UI::RectTransform;
using UPlayersTesting::Match;
using Vesko::Data::EPlayerType;
using Vesko::Logic::EPlayerLogicType;
using Vesko::View::EViriSheetMode;
using Vesko::View::TurnEndOptionsView;
using Vesko::View::TurnStatusBannerView;
using EPosition = TurnStatusBannerView::EPosition;

// Common ground for the fixtures below: a three-seat match seen from ada's device, a registry
// wired into its context and a canvas root to hang views on. A derived SetUp runs this one first,
// because its view needs root and match->context; a derived TearDown cleans its view up before
// this one destroys the tree.
class TurnViewsTest : public StepsTesting::FrameTest {
protected:
  void SetUp() override {
    FrameTest::SetUp();
    match = std::make_unique<Match>(std::vector<UPlayersTesting::Seat>{{"ada", EPlayerType::Human, "", "Ada"},
                                                                        {"cpu", EPlayerType::AI, "", "cpu"},
                                                                        {"rem", EPlayerType::Human, "", "Rem"}},
                                    "ada");
    // The logic type is set apart from the seat's player type: rem is a Human seat but plays as
    // Remote. With cpu that gives two different reasons for a seat not to be offered the options
    // on this device.
    match->gameLogic.SetPlayerLogicType("ada", EPlayerLogicType::Human);
    match->gameLogic.SetPlayerLogicType("cpu", EPlayerLogicType::AI);
    match->gameLogic.SetPlayerLogicType("rem", EPlayerLogicType::Remote);
    match->context.SetEventDispatcher(&registry);
    root = SceneObject::Create("Hud");
    root->AddComponent<RectTransform>()->SetSizeDelta({1920.0f, 1080.0f});
  }
  void TearDown() override {
    SceneObject::DestroyImmediate(root);
    match.reset();
    FrameTest::TearDown();
  }

  // Steps of a dispatch, played to their end.
  int Play(std::shared_ptr<Vesko::Feedback::ParallelFeedback> steps) {
    // Counted before playing, with a null dispatch result taken as 0, so a caller can compare the
    // number of steps directly. The check below is an EXPECT because an ASSERT cannot be used in a
    // function that returns a value.
    const int count = steps ? steps->Count() : 0;
    Vesko::Feedback::FeedbackController controller;
    controller.Add(steps);
    EXPECT_TRUE(PlayToEnd(controller));
    return count;
  }

  // Declared before match so that it is destroyed after it: the match's context keeps a pointer to
  // this registry.
  Vesko::Events::EventDispatcherRegistry registry;
  std::unique_ptr<Match> match;
  SceneObject* root = nullptr;
};

// [SECTION] Turn-status banner

class TurnStatusBannerTest : public TurnViewsTest {
protected:
  void SetUp() override {
    TurnViewsTest::SetUp();
    SceneObject* object = SceneObject::Create("TurnStatusBanner", root);
    object->AddComponent<RectTransform>();
    SceneObject* bannerObject = SceneObject::Create("Banner", object);
    strip = bannerObject->AddComponent<RectTransform>();
    strip->SetAnchorMin({0.1f, 0.0f});
    strip->SetAnchorMax({0.9f, 0.0f});
    SceneObject* labelObject = SceneObject::Create("Label", bannerObject);
    labelObject->AddComponent<RectTransform>();
    label = labelObject->AddComponent<Engine::UI::TextLabel>();
    auto* banner = bannerObject->AddComponent<Vesko::UI::Banner>();
    banner->SetParts(bannerObject->AddComponent<Engine::UI::Image>(), label,
                     bannerObject->AddComponent<Engine::UI::CanvasGroup>(), strip);
    adjuster = object->AddComponent<Vesko::View::ViriSheetModeLayoutAdjuster>();
    // The adjuster sits on the outer object, so it has to be told to work on the strip. Hide
    // repeats the strip's starting range of 0.1 to 0.9, and Edit pulls only the right edge in,
    // from 0.9 to 0.5.
    adjuster->SetOverrideReferenceTransform(strip);
    adjuster->SetAdjustments({{EViriSheetMode::Hide, {0.1f, 0.0f}, {0.9f, 0.0f}},
                              {EViriSheetMode::Edit, {0.1f, 0.0f}, {0.5f, 0.0f}}});
    view = object->AddComponent<TurnStatusBannerView>();
    view->m_InfoBanner = banner;
    view->m_LayoutAdjuster = adjuster;
    // Only the top height is given here; the 160, 666 and 1200 expected further down are the
    // view's own values. The anchor pairs are read as maximum first, then minimum: {0.75, 0.7}
    // must end as anchorMax.y 0.75 and anchorMin.y 0.7.
    view->m_TopPosition = 900.0f;
    view->m_TopYYAnchor = {1.0f, 1.0f};
    view->m_MiddleYYAnchor = {0.5f, 0.5f};
    view->m_MiddleTopYYAnchor = {0.75f, 0.7f};
    view->Init(match->context);
  }
  void TearDown() override {
    // Cleanup has to come while the view still exists, before the base destroys root. For the test
    // that has already cleaned up itself this is a second call, so Cleanup must bear being
    // repeated.
    view->Cleanup();
    TurnViewsTest::TearDown();
  }

  RectTransform* strip = nullptr;
  Engine::UI::TextLabel* label = nullptr;
  Vesko::View::ViriSheetModeLayoutAdjuster* adjuster = nullptr;
  TurnStatusBannerView* view = nullptr;
};

TEST_F(TurnStatusBannerTest, ShowSetsTextAndHeightAtOnceAndStepsOnlyWhenHidden) {
  auto& views = registry.ViewFeedbackDispatchers;
  auto show = views.ShowTurnStatusBannerView.Dispatch("Waiting");
  // Text and height are set while the step is built; the default is the bottom.
  EXPECT_EQ(label->text(), "Waiting");
  EXPECT_FLOAT_EQ(strip->anchoredPosition().y, 160.0f);
  EXPECT_FLOAT_EQ(strip->anchoredPosition().x, 0.0f);
  EXPECT_EQ(Play(show), 1);
  EXPECT_TRUE(view->Visible());

  struct Case {
    EPosition position;
    float y, anchorMaxY, anchorMinY;
  };
  // The cases run in sequence on one visible banner, so each must overwrite the height and
  // vertical anchors of the one before. MiddleTop is the case whose two anchors differ, which
  // would show them swapped; Bottom comes last and must bring the anchors back to 0.
  const Case cases[] = {{EPosition::Top, 900.0f, 1.0f, 1.0f},
                        {EPosition::Middle, 666.0f, 0.5f, 0.5f},
                        {EPosition::MiddleTop, 1200.0f, 0.75f, 0.7f},
                        {EPosition::Bottom, 160.0f, 0.0f, 0.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.position));
    // The step count is 0 because the banner is still visible from the Play above. The result is
    // used without a null check: a dispatch with nothing to play is expected to return an empty
    // set of steps.
    EXPECT_EQ(views.ShowTurnStatusBannerViewAtPosition.Dispatch("Rolling", c.position)->Count(), 0);
    EXPECT_EQ(label->text(), "Rolling");
    EXPECT_FLOAT_EQ(strip->anchoredPosition().y, c.y);
    EXPECT_FLOAT_EQ(strip->anchorMax().y, c.anchorMaxY);
    EXPECT_FLOAT_EQ(strip->anchorMin().y, c.anchorMinY);
    // Horizontal anchors are the layout adjuster's.
    EXPECT_FLOAT_EQ(strip->anchorMin().x, 0.1f);
    EXPECT_FLOAT_EQ(strip->anchorMax().x, 0.9f);
  }
}

TEST_F(TurnStatusBannerTest, HideAlwaysStepsAndCleanupLeavesTheDispatchers) {
  auto& views = registry.ViewFeedbackDispatchers;
  EXPECT_EQ(Play(views.HideTurnStatusBannerView.Dispatch()), 1);  // already hidden
  Play(views.ShowTurnStatusBannerView.Dispatch("Waiting"));
  EXPECT_EQ(Play(views.HideTurnStatusBannerView.Dispatch()), 1);
  EXPECT_FALSE(view->Visible());

  view->Cleanup();
  EXPECT_EQ(views.ShowTurnStatusBannerView.Dispatch("x")->Count(), 0);
  EXPECT_EQ(views.ShowTurnStatusBannerViewAtPosition.Dispatch("x", EPosition::Top)->Count(), 0);
  EXPECT_EQ(views.HideTurnStatusBannerView.Dispatch()->Count(), 0);
  // The view initialised the adjuster, so its Cleanup must detach the adjuster too: a mode change
  // that would otherwise pull the strip in to 0.5 must start nothing.
  registry.InputDispachers.ViriSheetModeChangeDispatcher.Dispatch(EViriSheetMode::Edit);
  EXPECT_FALSE(adjuster->IsAdjusting());
}

TEST_F(TurnStatusBannerTest, TheBannerMakesRoomForTheSheet) {
  registry.InputDispachers.ViriSheetModeChangeDispatcher.Dispatch(EViriSheetMode::Edit);
  // Six frames of 0.125 s give the adjuster 0.75 s to finish moving. No feedback controller is
  // involved: the mode change is followed by frames alone.
  for (int i = 0; i < 6; ++i) Frame(0.125f);
  EXPECT_FLOAT_EQ(strip->anchorMax().x, 0.5f);
}

// [SECTION] Turn-end options

class TurnEndOptionsTest : public TurnViewsTest {
protected:
  void SetUp() override {
    TurnViewsTest::SetUp();
    SceneObject* object = SceneObject::Create("TurnEndOptions", root);
    object->AddComponent<RectTransform>();
    view = object->AddComponent<TurnEndOptionsView>();
    view->m_EndTurnButton = Vesko::UI::PopupView::Button("EndTurn", object, "End turn", {0.0f, 0.0f});
    view->m_AccusationButton = Vesko::UI::PopupView::Button("Accuse", object, "Accuse", {0.0f, 100.0f});
    using Handler = Vesko::Events::EventHandler<void>;
    registry.InputDispachers.EndTurnOptionSelectedDispatcher.Subscribe(
        Handler::FromCallable(this, &presses, [this] { presses.push_back("end"); }));
    registry.InputDispachers.AccusationOptionSelectedDispatcher.Subscribe(
        Handler::FromCallable(this, &presses, [this] { presses.push_back("accuse"); }));
    view->Init(match->context);
  }
  void TearDown() override {
    view->Cleanup();
    TurnViewsTest::TearDown();
  }
  bool Pressable() const {
    return view->m_EndTurnButton->interactable() && view->m_AccusationButton->interactable();
  }
  // Not the opposite of Pressable: with one button enabled and the other disabled both return
  // false, so a half-switched pair fails either check.
  bool NonePressable() const {
    return !view->m_EndTurnButton->interactable() && !view->m_AccusationButton->interactable();
  }

  TurnEndOptionsView* view = nullptr;
  std::vector<std::string> presses;
};

TEST_F(TurnEndOptionsTest, OfferedAndPressableForAHumanSeatOnly) {
  auto& views = registry.ViewFeedbackDispatchers;
  auto& state = registry.StateDispatchers.PickTurnEndOptionStateDispatcher;
  // A computer seat and a remote human are both turned down twice: the show yields no step, and
  // the state dispatch that would enable the buttons leaves them disabled.
  for (const char* seat : {"cpu", "rem"}) {
    SCOPED_TRACE(seat);
    EXPECT_EQ(views.ShowTurnEndOptionsViewDispatcher.Dispatch(seat)->Count(), 0);
    state.Dispatch(seat, true);
    EXPECT_TRUE(NonePressable());
  }
  EXPECT_EQ(Play(views.ShowTurnEndOptionsViewDispatcher.Dispatch("ada")), 1);
  EXPECT_TRUE(view->Visible());
  state.Dispatch("ada", true);
  EXPECT_TRUE(Pressable());
  // Accuse is pressed first, so the expected list would not match if the two buttons raised each
  // other's input.
  view->m_AccusationButton->InvokeClick();
  view->m_EndTurnButton->InvokeClick();
  EXPECT_EQ(presses, (std::vector<std::string>{"accuse", "end"}));
  state.Dispatch("ada", false);
  EXPECT_TRUE(NonePressable());

  EXPECT_EQ(Play(views.HideTurnEndOptionsViewDispatcher.Dispatch()), 1);
  EXPECT_FALSE(view->Visible());
  EXPECT_EQ(views.HideTurnEndOptionsViewDispatcher.Dispatch()->Count(), 0);  // nothing to hide
}

// Each opening of the choice (shown and pressable, in either order) logs
// its prompt once and makes End Turn the UI selection, for the keys and the
// gamepad; closing it gives the selection up.
TEST_F(TurnEndOptionsTest, OpeningTheChoiceSelectsEndTurnAndLogsItsPromptOnce) {
  auto* events = SceneObject::Create("EventSystem")->AddComponent<Engine::UI::EventSystem>();
  auto* input = SceneObject::Create("Input")->AddComponent<Vesko::UI::Input::VeskoInputManager>();
  // Instance() hands out a reference to the process-wide pointer, so assigning to it installs this
  // manager. The test sets it back to null at its end so that later tests don't find a manager
  // from this scene.
  Vesko::UI::Input::VeskoInputManager::Instance() = input;
  auto& views = registry.ViewFeedbackDispatchers;
  auto& state = registry.StateDispatchers.PickTurnEndOptionStateDispatcher;
  Testing::LogCapture capture;
  // Counts over the whole capture, so the number only grows: 1 after the first opening, 2 after
  // the second. The text looked for holds both button labels as SetUp gave them.
  const auto prompts = [&capture] {
    int count = 0;
    for (const auto& line : capture.Lines())
      if (line.text.find("[VQA: PROMPT EndTurn] End turn | Accuse") != std::string::npos) ++count;
    return count;
  };
  state.Dispatch("ada", true);
  EXPECT_EQ(prompts(), 0);  // pressable but not shown yet
  Play(views.ShowTurnEndOptionsViewDispatcher.Dispatch("ada"));
  EXPECT_EQ(prompts(), 1);
  EXPECT_EQ(events->currentSelectedGameObject(), view->m_EndTurnButton->sceneObject());
  state.Dispatch("ada", true);
  EXPECT_EQ(prompts(), 1);
  // The state alone closes the choice: the selection is dropped here, before the view is hidden.
  state.Dispatch("ada", false);
  EXPECT_EQ(events->currentSelectedGameObject(), nullptr);
  Play(views.HideTurnEndOptionsViewDispatcher.Dispatch());

  // The second opening takes the other order, shown first and pressable after, so here the state
  // dispatch is what completes it.
  Play(views.ShowTurnEndOptionsViewDispatcher.Dispatch("ada"));
  EXPECT_EQ(prompts(), 1);  // shown, not yet pressable
  state.Dispatch("ada", true);
  EXPECT_EQ(prompts(), 2);
  state.Dispatch("ada", false);
  Vesko::UI::Input::VeskoInputManager::Instance() = nullptr;
}

TEST_F(TurnEndOptionsTest, CleanupLeavesDispatchersAndButtons) {
  registry.StateDispatchers.PickTurnEndOptionStateDispatcher.Dispatch("ada", true);
  view->Cleanup();
  EXPECT_EQ(registry.ViewFeedbackDispatchers.ShowTurnEndOptionsViewDispatcher.Dispatch("ada")->Count(), 0);
  // Enabled by hand so that a disabled button cannot be why the click goes unheard; the empty list
  // then shows that the view's click handler is gone.
  view->m_EndTurnButton->SetInteractable(true);
  view->m_EndTurnButton->InvokeClick();
  EXPECT_TRUE(presses.empty());
  // TearDown cleans up once more, and this way it finds an initialised view.
  view->Init(match->context);
}

}  // namespace
