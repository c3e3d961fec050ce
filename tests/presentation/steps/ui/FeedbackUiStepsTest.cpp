// The UI, input-wait and scene-object steps: state changes and destroy in
// their end (so skip mode lands on them), selection and submit in their
// start, the submit's target rules, the close-menu step's liveness check,
// and frame traces of the two waits.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../StepsTestSupport.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/events/EventSystem.h"
#include "game/feedback/FeedbackController.h"
#include "presentation/steps/ui/FeedbackCloseMenu.h"
#include "presentation/steps/ui/FeedbackEventSystemSteps.h"
#include "presentation/steps/ui/FeedbackNavigationSteps.h"
#include "presentation/steps/ui/FeedbackSceneObjectSteps.h"
#include "presentation/steps/ui/FeedbackWaitForInput.h"
#include "ui/controls/VeskoButton.h"
#include "ui/navigation/INavigableProvider.h"
#include "ui/menus/MenuFactory.h"
#include "ui/menus/MenuManager.h"
#include "../../../ui/menus/MenuTestSupport.h"

namespace {

using namespace Vesko::Feedback;
using Engine::SceneObject;
using Strings = std::vector<std::string>;
using Vesko::UI::VeskoButton;

class UiStepsTest : public StepsTesting::FrameTest {
protected:
  static VeskoButton* MakeButton(const std::string& name, int* clicks) {
    auto* button = SceneObject::Create(name)->AddComponent<VeskoButton>();
    button->onClick().Add([clicks] { ++*clicks; });
    return button;
  }
  // Start, one update and end, as a container plays an instant step;
  // what the check reads after the start and after the end.
  template <class Check>
  static Strings PlayInstant(IFeedback& step, Check check) {
    step.OnStart();
    Strings seen{"start " + check()};
    EXPECT_TRUE(step.IsFinished());
    step.OnEnd();
    seen.push_back("end " + check());
    return seen;
  }
};

TEST_F(UiStepsTest, StateChangesAndDestroyActInTheirEndAndSkipModeLandsOnThem) {
  SceneObject* shown = SceneObject::Create("Shown");
  SceneObject* hidden = SceneObject::Create("Hidden");
  hidden->SetActive(false);
  int clicks = 0;
  VeskoButton* button = MakeButton("Button", &clicks);
  Engine::Ref<SceneObject> doomed = SceneObject::Create("Doomed");

  FeedbackScenodeChangeState hide(shown, false);
  EXPECT_EQ(PlayInstant(hide, [&] { return std::to_string(shown->activeSelf()); }), (Strings{"start 1", "end 0"}));
  FeedbackComponentChangeState disable(button, false);
  EXPECT_EQ(PlayInstant(disable, [&] { return std::to_string(button->enabled()); }), (Strings{"start 1", "end 0"}));
  FeedbackScenodeDestroy destroy(doomed.get());
  destroy.OnStart();
  EXPECT_TRUE(doomed.IsAlive()) << "nothing happens at the start";
  destroy.OnEnd();
  Frame();
  EXPECT_FALSE(doomed.IsAlive());

  // A skipped queue still leaves the objects as a played one would.
  FeedbackController controller;
  controller.SetSkipMode(true);
  controller.Add(std::make_shared<FeedbackScenodeChangeState>(hidden, true));
  controller.Add(std::make_shared<FeedbackComponentChangeState>(button, true));
  controller.OnUpdate();
  EXPECT_TRUE(controller.IsFinished());
  EXPECT_TRUE(hidden->activeSelf());
  EXPECT_TRUE(button->enabled());

  // Targets destroyed before the end are left alone.
  Engine::DestroyImmediate(hidden);
  FeedbackScenodeChangeState late(hidden, false);
  FeedbackScenodeDestroy lateDestroy(nullptr);
  late.OnEnd();
  lateDestroy.OnEnd();
}

class FakeProvider : public Vesko::UI::Input::INavigableProvider {
public:
  void SetupNavigation() override { ++setups; }
  std::vector<Vesko::UI::Input::INavigable*> GetNavigables() override { return {}; }
  SceneObject* GetDefaultNavigable() override { return defaultNavigable; }
  SceneObject* GetTrackedNavigable() override { return nullptr; }
  void SetActiveProvider(bool) override {}
  void UpdateTrackedNavigable(SceneObject*) override {}
  bool HasPriorityOver(const INavigableProvider*) const override { return false; }
  void HandleSelectionLost(Vesko::UI::Input::INavigable*) override {}

  SceneObject* defaultNavigable = nullptr;
  int setups = 0;
};

TEST_F(UiStepsTest, SelectionAndSubmitActInTheirStartOnTheTargetTheirRulesPick) {
  auto* eventSystem = SceneObject::Create("EventSystem")->AddComponent<Engine::UI::EventSystem>();
  int firstClicks = 0, secondClicks = 0;
  VeskoButton* first = MakeButton("First", &firstClicks);
  VeskoButton* second = MakeButton("Second", &secondClicks);

  FeedbackEventSystemSetSelectedScenode select(eventSystem, first->sceneObject());
  select.OnStart();
  EXPECT_EQ(eventSystem->currentSelectedGameObject(), first->sceneObject()) << "selected in the start";

  // A null target is the selection at construction; a later one does not count.
  FeedbackEventSystemSendSubmitEvent submitSelected(eventSystem, nullptr, nullptr);
  eventSystem->SetSelectedGameObject(second->sceneObject());
  submitSelected.OnStart();
  EXPECT_EQ(firstClicks, 1);
  EXPECT_EQ(secondClicks, 0);

  // A given target wins over the selection.
  FeedbackEventSystemSendSubmitEvent submitGiven(eventSystem, first, nullptr);
  submitGiven.OnStart();
  EXPECT_EQ(firstClicks, 2);

  // The provider's default element, read when the step starts.
  FakeProvider provider;
  FeedbackEventSystemSendSubmitEvent submitDefault(eventSystem, &provider);
  provider.defaultNavigable = second->sceneObject();
  submitDefault.OnStart();
  EXPECT_EQ(secondClicks, 1);

  // Nothing to submit to: a default element without a submit handler, no
  // provider, nothing selected. Each step does nothing and is finished.
  provider.defaultNavigable = SceneObject::Create("Label");
  FeedbackEventSystemSendSubmitEvent noHandler(eventSystem, &provider);
  FeedbackEventSystemSendSubmitEvent noProvider(eventSystem, nullptr);
  FeedbackEventSystemSetSelectedScenode clear(eventSystem, nullptr);
  clear.OnStart();
  EXPECT_EQ(eventSystem->currentSelectedGameObject(), nullptr) << "null clears the selection";
  FeedbackEventSystemSendSubmitEvent nothingSelected(eventSystem, nullptr, nullptr);
  for (IFeedback* step : std::vector<IFeedback*>{&noHandler, &noProvider, &nothingSelected}) {
    step->OnStart();
    EXPECT_TRUE(step->IsFinished());
  }
  EXPECT_EQ(firstClicks + secondClicks, 3);

  FeedbackNavigableProviderSetupNavigation setup(&provider);
  setup.OnStart();
  EXPECT_EQ(provider.setups, 1);
}

TEST_F(UiStepsTest, CloseMenuClosesAnOpenMenuAndLeavesAGoneOrClosedOneAlone) {
  MenuTesting::MenuTestSystem menus;
  menus.Register("Screen", [] { return std::make_shared<Vesko::UI::MenuSystem::Menu>(); });
  auto open = [&] {
    auto menu = Vesko::UI::MenuSystem::MenuFactory::CreateInstanceByName("Screen", "frontend");
    menus.manager.Show(menu);
    EXPECT_TRUE(menus.Settle());
    return menu;
  };
  auto menu = open();
  FeedbackCloseMenu close(menu);
  close.OnStart();
  EXPECT_TRUE(close.IsFinished());
  EXPECT_TRUE(menus.Settle());
  EXPECT_FALSE(menu->IsOpen());
  close.OnStart();  // already closed: no second request

  FeedbackCloseMenu closeGone(std::shared_ptr<Vesko::UI::MenuSystem::Menu>{});
  closeGone.OnStart();
  EXPECT_TRUE(menus.Settle());
}

// [SECTION] Waits, traced frame by frame

// Plays the wait and then a marker step, one controller update a frame;
// each line is what happened before that frame's update and the state
// after it.
class WaitTrace {
public:
  WaitTrace(FeedbackController& controller, std::shared_ptr<IFeedback> wait) : m_Controller(controller) {
    controller.Add(std::move(wait));
    controller.Add(std::make_shared<Marker>(m_NextStarted));
  }
  void Frame(const std::string& before = "") {
    Engine::FrameLoop::Step(0.1f);
    m_Controller.OnUpdate();
    lines.push_back(std::to_string(++m_Frame) + (before.empty() ? "" : " " + before) + ": " +
                    (m_NextStarted ? "done" : "waiting"));
  }
  Strings lines;

private:
  struct Marker : Feedback {
    explicit Marker(bool& started) : started(started) {}
    void OnStart() override { started = true; }
    bool& started;
  };
  FeedbackController& m_Controller;
  bool m_NextStarted = false;
  int m_Frame = 0;
};

TEST_F(UiStepsTest, AButtonWaitCountsOnlyPressesAfterItsStart) {
  int clicks = 0;
  VeskoButton* button = MakeButton("Continue", &clicks);
  FeedbackController controller;
  WaitTrace trace(controller, std::make_shared<FeedbackWaitForButtonPress>(button, true));
  button->onClick().Invoke();  // before the wait has started
  trace.Frame("earlier press");
  trace.Frame();
  button->onClick().Invoke();
  EXPECT_FALSE(button->interactable()) << "made non-interactable by the press";
  trace.Frame("press");
  trace.Frame();
  EXPECT_EQ(trace.lines, (Strings{"1 earlier press: waiting", "2: waiting", "3 press: done", "4: done"}));

  // Ended, it no longer listens.
  button->SetInteractable(true);
  button->onClick().Invoke();
  EXPECT_EQ(clicks, 3);
}

TEST_F(UiStepsTest, AButtonWaitWhoseButtonIsDestroyedIsHeldUntilSkipMode) {
  int clicks = 0;
  VeskoButton* button = MakeButton("Continue", &clicks);
  FeedbackController controller;
  WaitTrace trace(controller, std::make_shared<FeedbackWaitForButtonPress>(button, false));
  trace.Frame();
  Engine::DestroyImmediate(button->sceneObject());
  trace.Frame("button destroyed");
  trace.Frame();
  controller.SetSkipMode(true);
  trace.Frame("skip mode");
  EXPECT_EQ(trace.lines, (Strings{"1: waiting", "2 button destroyed: waiting", "3: waiting", "4 skip mode: done"}));

  // A wait built without a button also waits for its container (and warns).
  FeedbackController second;
  WaitTrace none(second, std::make_shared<FeedbackWaitForButtonPress>(nullptr, false));
  none.Frame();
  none.Frame();
  second.SetSkipMode(true);
  none.Frame("skip mode");
  EXPECT_EQ(none.lines, (Strings{"1: waiting", "2: waiting", "3 skip mode: done"}));
}

TEST_F(UiStepsTest, AnEventWaitFinishesInTheUpdateAfterTheEventFires) {
  Engine::Event<> event;
  event.Invoke();  // before the wait: not counted
  FeedbackController controller;
  {
    WaitTrace trace(controller, std::make_shared<FeedbackWaitForEvent>(event));
    trace.Frame("earlier event");
    trace.Frame();
    event.Invoke();
    trace.Frame("event");
    EXPECT_EQ(trace.lines, (Strings{"1 earlier event: waiting", "2: waiting", "3 event: done"}));
  }
  event.Invoke();  // unsubscribed at its end: nothing listens
  EXPECT_TRUE(controller.IsFinished());
}

}  // namespace
