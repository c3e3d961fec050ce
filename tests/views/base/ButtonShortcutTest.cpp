// The keys and gamepad buttons of the turn views' buttons and the step rule
// of the UI's Navigate, driven by a scripted gamepad through the shipped
// action asset.

#include "views/base/ButtonShortcut.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/core/RectTransform.h"
#include "support/TestSupport.h"
#include "tests/ui/input/InputManagerTestSupport.h"
#include "ui/controls/VeskoButton.h"
#include "views/base/ViewInputBinding.h"

namespace {

using namespace InputManagerTesting;
using Vesko::UI::Input::EInputAction;
using Vesko::View::ButtonShortcut;
using Vesko::View::ViewInputBinding;

class ButtonShortcutTest : public InputManagerTest {
protected:
  void SetUp() override {
    InputManagerTest::SetUp();
    CreateManager();
    VeskoInputManager::Instance() = manager;
    pad = AddGamepad();
    manager->SetCurrentGamepad(pad);
    Engine::SceneObject* object = Engine::SceneObject::Create("ReadyButton");
    object->AddComponent<Engine::UI::RectTransform>()->SetSizeDelta({400.0f, 150.0f});
    button = object->AddComponent<Vesko::UI::VeskoButton>();
    button->onClick().Add([this] { ++presses; });
  }
  void Press(Engine::GamepadButton which) {
    pad->SetButton(which, true);
    Step();
    pad->SetButton(which, false);
    Step();
  }
  int PromptLines(const Testing::LogCapture& log) const {
    int n = 0;
    for (const auto& line : log.Lines()) n += line.text.find("[VQA: PROMPT ConfirmReady] ") != std::string::npos;
    return n;
  }

  Engine::Gamepad* pad = nullptr;
  Vesko::UI::VeskoButton* button = nullptr;
  int presses = 0;
};

// South is both the UI's submit and the ready: one press of it presses the
// button once. The ready's map is on only while the button answers, and a
// map somebody else holds on is left on.
TEST_F(ButtonShortcutTest, OnePressOfAButtonBoundTwicePressesOnceWhileTheButtonAnswers) {
  Testing::LogCapture log;
  auto* shortcut = ButtonShortcut::Add(button, {EInputAction::ConfirmReady_Continue, EInputAction::Submit},
                                       EInputActionMap::Ingame_ConfirmReady, "ConfirmReady");
  ASSERT_NE(shortcut, nullptr);
  Step();
  ASSERT_TRUE(shortcut->Bound());
  EXPECT_TRUE(manager->IsActionMapActive(EInputActionMap::Ingame_ConfirmReady));
  EXPECT_EQ(PromptLines(log), 1);
  Press(Engine::GamepadButton::South);
  EXPECT_EQ(presses, 1);
  Press(Engine::GamepadButton::North);
  EXPECT_EQ(presses, 1) << "not one of its actions";

  struct Case {
    const char* when;
    void (*act)(Vesko::UI::VeskoButton&);
  };
  const std::vector<Case> cases = {
      {"not interactable", [](Vesko::UI::VeskoButton& b) { b.SetInteractable(false); }},
      {"its object off", [](Vesko::UI::VeskoButton& b) { b.sceneObject()->SetActive(false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.when);
    c.act(*button);
    Step();
    EXPECT_FALSE(shortcut->Bound());
    EXPECT_FALSE(manager->IsActionMapActive(EInputActionMap::Ingame_ConfirmReady));
    Press(Engine::GamepadButton::South);
    EXPECT_EQ(presses, 1);
    button->SetInteractable(true);
    button->sceneObject()->SetActive(true);
    Step();
  }
  EXPECT_EQ(PromptLines(log), 3) << "once each time it answers again";

  // A map the seat's state holds on stays on when the button goes.
  button->SetInteractable(false);
  Step();
  manager->EnableActionMap(EInputActionMap::Ingame_ConfirmReady);
  button->SetInteractable(true);
  Step();
  button->SetInteractable(false);
  Step();
  EXPECT_TRUE(manager->IsActionMapActive(EInputActionMap::Ingame_ConfirmReady));
}

// A map switched off by whoever had it on first (a seat's state ending
// while the button still shows) comes back on for the answering button.
TEST_F(ButtonShortcutTest, AButtonThatAnswersKeepsItsMapOnWhenAnotherOwnerLetsItGo) {
  manager->EnableActionMap(EInputActionMap::Ingame_ConfirmReady);
  ButtonShortcut::Add(button, {EInputAction::ConfirmReady_Continue}, EInputActionMap::Ingame_ConfirmReady, "");
  Step();
  manager->DisableActionMap(EInputActionMap::Ingame_ConfirmReady);
  Step();
  EXPECT_TRUE(manager->IsActionMapActive(EInputActionMap::Ingame_ConfirmReady));
  Press(Engine::GamepadButton::South);
  EXPECT_EQ(presses, 1);
  button->SetInteractable(false);
  Step();
  EXPECT_FALSE(manager->IsActionMapActive(EInputActionMap::Ingame_ConfirmReady)) << "the map it took is let go";
}

// Navigate gives one step per push, repeats while held after a delay, and
// takes the axis pushed further; a push inside the dead zone is no step.
TEST(ViewInputBindingStepTest, OneStepPerPushThenRepeatsWhileHeld) {
  struct Case {
    float x, y;
    int stepX, stepY;
  };
  const std::vector<Case> directions = {
      {1.0f, 0.0f, 1, 0}, {-1.0f, 0.2f, -1, 0}, {0.3f, -0.9f, 0, -1}, {0.0f, 1.0f, 0, 1}, {0.4f, 0.4f, 0, 0}};
  for (const Case& c : directions) {
    const ViewInputBinding::Step step = ViewInputBinding::Direction(c.x, c.y);
    EXPECT_EQ(step.x, c.stepX) << c.x << "," << c.y;
    EXPECT_EQ(step.y, c.stepY) << c.x << "," << c.y;
  }

  ViewInputBinding binding;
  const float frame = 1.0f / 60.0f;
  int steps = 0;
  // Held right for one second: the first frame, then every interval after the delay.
  for (int i = 0; i < 60; ++i) steps += binding.Advance(1.0f, 0.0f, frame).x;
  const int repeats = static_cast<int>((1.0f - ViewInputBinding::kRepeatDelay) / ViewInputBinding::kRepeatInterval) + 1;
  EXPECT_NEAR(steps, 1 + repeats, 1);
  // Let go and push again: a step at once; turning to up is a new push too.
  EXPECT_FALSE(binding.Advance(0.0f, 0.0f, frame).Any());
  EXPECT_EQ(binding.Advance(1.0f, 0.0f, frame).x, 1);
  EXPECT_EQ(binding.Advance(0.0f, 1.0f, frame).y, 1);
  EXPECT_FALSE(binding.Advance(0.0f, 1.0f, frame).Any());
}

}  // namespace
