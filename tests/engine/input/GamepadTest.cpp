/*
 * Drives gamepads by hand and checks what the input system makes of them. SetButton and SetAxis
 * feed raw values, and Input::BeginFrame turns what came in since the last frame into the values
 * and press or release edges that controls and actions report, so reads follow a BeginFrame.
 * Rumble goes the other way: the pad sends motor commands, which a shared log records while Step
 * moves time on. The last test follows a held button through a disconnect and a reconnect of the
 * same pad object.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "InputTestSupport.h"
#include "engine/input/Gamepad.h"
#include "engine/input/Input.h"
#include "engine/input/InputActionMap.h"
#include "engine/input/InputSystem.h"
#include "engine/runtime/Time.h"

using namespace Engine;
using InputTesting::AddGamepad;
using InputTesting::MotorCommand;

namespace {

class GamepadTest : public InputTesting::InputTest {};

// One expected pair of labels for a control on one pad family. The path is relative to the pad and
// may go through a parent, as in "dpad/up".
struct GlyphCase {
  GamepadType type;
  const char* path;
  const char* displayName;
  const char* shortName;
};

TEST_F(GamepadTest, ControlsCarryNamesPathsAliasesAndFamilyDisplayNames) {
  // Paths name the position and labels follow the family: buttonSouth is "A" on an Xbox pad and
  // "B" on a Switch pad, where "A" is buttonEast.
  const GlyphCase cases[] = {
      {GamepadType::Xbox, "buttonSouth", "A", "A"},
      {GamepadType::Xbox, "buttonNorth", "Y", "Y"},
      {GamepadType::Xbox, "leftShoulder", "Left Bumper", "LB"},
      {GamepadType::Xbox, "rightTrigger", "Right Trigger", "RT"},
      {GamepadType::Xbox, "leftStick", "Left Stick", "LS"},
      {GamepadType::PlayStation, "buttonSouth", "Cross", "Cross"},
      {GamepadType::PlayStation, "buttonEast", "Circle", "Circle"},
      {GamepadType::PlayStation, "leftTrigger", "L2", "L2"},
      {GamepadType::PlayStation, "start", "Options", "Options"},
      {GamepadType::Switch, "buttonSouth", "B", "B"},
      {GamepadType::Switch, "buttonEast", "A", "A"},
      {GamepadType::Switch, "rightTrigger", "ZR", "ZR"},
      {GamepadType::Switch, "start", "Plus", "+"},
      {GamepadType::Generic, "buttonWest", "X", "X"},
      {GamepadType::Generic, "dpad/up", "D-Pad Up", "Up"},
  };
  for (const GlyphCase& c : cases) {
    // Without the reset, pads of earlier rows would stay, and a later PlayStation pad would get a
    // numbered name like the one at the end of this test.
    InputSystem::ResetForTests();
    Gamepad* pad = AddGamepad(c.type);
    InputControl* control = pad->TryGetChildControl(c.path);
    ASSERT_NE(control, nullptr) << c.path;
    EXPECT_EQ(control->displayName(), c.displayName) << c.path;
    EXPECT_EQ(control->shortDisplayName(), c.shortName) << c.path;
  }

  InputSystem::ResetForTests();
  Gamepad* pad = AddGamepad(GamepadType::PlayStation);
  EXPECT_EQ(pad->name(), "PlayStationGamepad");
  EXPECT_TRUE(pad->IsOfLayout("Gamepad"));
  EXPECT_EQ(pad->displayName(), "Test Pad");
  InputControl* up = pad->TryGetChildControl("LEFTSTICK/up");  // names ignore case
  ASSERT_NE(up, nullptr);
  EXPECT_EQ(up->name(), "up");
  EXPECT_EQ(up->parent(), &pad->leftStick());
  // The path uses the control's own spelling, not the "LEFTSTICK" it was looked up with.
  EXPECT_EQ(up->path(), "/PlayStationGamepad/leftStick/up");
  EXPECT_EQ(pad->TryGetChildControl("cross"), &pad->buttonSouth());  // by alias
  EXPECT_EQ(pad->buttonSouth().aliases(), (std::vector<std::string>{"a", "cross"}));
  EXPECT_EQ(pad->TryGetChildControl("leftStick/sideways"), nullptr);

  // A second pad of the same family gets a name of its own.
  EXPECT_EQ(AddGamepad(GamepadType::PlayStation)->name(), "PlayStationGamepad1");
}

TEST_F(GamepadTest, ButtonsAndSticksReadPerFrameWithDeadZoneAndDirectionEdges) {
  Gamepad* pad = AddGamepad();
  pad->SetButton(GamepadButton::South, true);
  pad->SetButton(GamepadButton::South, false);  // a tap between two frames
  pad->SetAxis(GamepadAxis::LeftStickX, 0.1f);  // inside the dead zone
  Input::BeginFrame();
  // Both edges are kept for the frame although the button is already up again; IsPressed gives the
  // state at the end of the tap.
  EXPECT_TRUE(pad->buttonSouth().WasPressedThisFrame());
  EXPECT_TRUE(pad->buttonSouth().WasReleasedThisFrame());
  EXPECT_FALSE(pad->buttonSouth().IsPressed());
  EXPECT_EQ(pad->leftStick().ReadValue().vector, glm::vec2(0, 0));

  pad->SetAxis(GamepadAxis::LeftStickX, 0.925f);  // the outer dead zone reads as full
  pad->SetAxis(GamepadAxis::LeftStickY, 0.0f);
  Input::BeginFrame();
  EXPECT_NEAR(pad->leftStick().ReadValue().vector.x, 1.0f, 1e-6f);
  // The stick's directions are controls of their own that act as buttons, with edges derived from
  // the stick's position.
  InputControl& right = *pad->leftStick().TryGetChildControl("right");
  EXPECT_TRUE(right.IsPressed());
  EXPECT_TRUE(right.WasPressedThisFrame());
  // A frame with no new input keeps the button held but ends its press edge.
  Input::BeginFrame();
  EXPECT_TRUE(right.IsPressed());
  EXPECT_FALSE(right.WasPressedThisFrame());
  // Jumping straight from right to left, with no frame at rest between them, must still release
  // "right".
  pad->SetAxis(GamepadAxis::LeftStickX, -0.5f);
  Input::BeginFrame();
  EXPECT_TRUE(right.WasReleasedThisFrame());
  // Between the dead zones the deflection is rescaled to run from 0 at the inner limit to 1 at the
  // outer one. The y axis is at 0, so x alone gives the deflection, and its sign is put back in
  // the comparison below.
  const float expected = (0.5f - Gamepad::kStickDeadZoneMin) / (Gamepad::kStickDeadZoneMax - Gamepad::kStickDeadZoneMin);
  EXPECT_NEAR(pad->leftStick().TryGetChildControl("x")->ReadValue().vector.x, -expected, 1e-5f);

  pad->SetAxis(GamepadAxis::RightTrigger, 0.7f);
  pad->SetButton(GamepadButton::DpadUp, true);
  pad->SetButton(GamepadButton::DpadRight, true);
  Input::BeginFrame();
  // A trigger is an axis that also counts as a button once pulled far enough; its value is passed
  // on as it came, without the stick's rescaling.
  EXPECT_TRUE(pad->rightTrigger().WasPressedThisFrame());
  EXPECT_FLOAT_EQ(pad->rightTrigger().ReadValue().value, 0.7f);
  const glm::vec2 dpad = pad->dpad().ReadValue().vector;
  // Up and right together would be (1, 1), of length 1.414; scaled to length 1, each part is
  // 0.707.
  EXPECT_NEAR(dpad.x, std::sqrt(0.5f), 1e-6f);
  EXPECT_NEAR(dpad.y, std::sqrt(0.5f), 1e-6f);

  // A direction pressed and released between two frames (a quick press on a
  // slow frame) pushes the d-pad for that one frame.
  pad->SetButton(GamepadButton::DpadUp, false);
  pad->SetButton(GamepadButton::DpadRight, false);
  Input::BeginFrame();
  pad->SetButton(GamepadButton::DpadDown, true);
  pad->SetButton(GamepadButton::DpadDown, false);
  Input::BeginFrame();
  EXPECT_EQ(pad->dpad().ReadValue().vector, glm::vec2(0, -1));
  Input::BeginFrame();
  EXPECT_EQ(pad->dpad().ReadValue().vector, glm::vec2(0, 0));

  // Garbage from a driver reads as rest, never as a stuck stick.
  pad->SetAxis(GamepadAxis::RightStickX, std::nanf(""));
  Input::BeginFrame();
  EXPECT_EQ(pad->rightStick().ReadValue().vector, glm::vec2(0, 0));
}

TEST_F(GamepadTest, ActionsBindToEveryPadAndReportTheActiveControl) {
  Gamepad* first = AddGamepad();
  Gamepad* second = AddGamepad(GamepadType::Generic);
  InputActionMap map("UI_Core");
  InputAction& submit = map.AddAction("Submit", InputActionType::Button, "<Gamepad>/buttonSouth");
  InputAction& navigate = map.AddAction("Navigate", InputActionType::Value, "<Gamepad>/leftStick");
  map.Enable();
  // The layout in angle brackets matches pads of different families, and the controls are listed
  // in the order the pads were added.
  EXPECT_EQ(submit.controls(), (std::vector<InputControl*>{&first->buttonSouth(), &second->buttonSouth()}));

  InputControl* seen = nullptr;
  // The callback has run by the time BeginFrame returns, so the context's control can be checked
  // right after it.
  submit.performed.Add([&](const InputActionContext& c) { seen = c.control; });
  second->SetButton(GamepadButton::South, true);
  second->SetAxis(GamepadAxis::LeftStickY, 1.0f);
  Input::BeginFrame();
  EXPECT_TRUE(submit.WasPressedThisFrame());
  EXPECT_EQ(seen, &second->buttonSouth());
  EXPECT_EQ(submit.activeControl(), &second->buttonSouth());
  EXPECT_EQ(&submit.activeControl()->device(), second);
  EXPECT_EQ(navigate.ReadValue<glm::vec2>(), glm::vec2(0, 1));
  EXPECT_EQ(Gamepad::current(), second);  // the one used last

  second->SetButton(GamepadButton::South, false);
  Input::BeginFrame();
  EXPECT_FALSE(submit.IsPressed());
  // Once released, the action names no control, rather than the one it used last.
  EXPECT_EQ(submit.activeControl(), nullptr);
}

TEST_F(GamepadTest, TimedRumbleStopsOnTimeAndSustainedSpeedsAreRenewed) {
  // Shared with the pad's motor output, so the test can read the commands while the pad is still
  // sending them.
  auto log = std::make_shared<std::vector<MotorCommand>>();
  Gamepad* pad = AddGamepad(GamepadType::Xbox, log);

  pad->Rumble(0.25f, 0.5f, 0.3f);
  // Seconds go out as whole milliseconds, 0.3 s as 300, together with both speeds in one command.
  EXPECT_EQ(*log, (std::vector<MotorCommand>{{0.25f, 0.5f, 300}}));
  EXPECT_FLOAT_EQ(pad->lowFrequencyMotorSpeed(), 0.25f);
  Step(0.2f);
  EXPECT_FLOAT_EQ(pad->highFrequencyMotorSpeed(), 0.5f);
  Step(0.05f);
  // After 0.25 s of 0.3 s there is still the one command; the stop is sent when the time has
  // passed.
  EXPECT_EQ(log->size(), 1u);
  Step(0.06f);  // 0.31 s
  EXPECT_EQ(pad->lowFrequencyMotorSpeed(), 0.0f);
  EXPECT_EQ(pad->highFrequencyMotorSpeed(), 0.0f);
  EXPECT_EQ(log->back(), (MotorCommand{0, 0, 0}));

  // A second rumble replaces the first and is timed from its own start.
  pad->Rumble(0.25f, 0.5f, 0.3f);
  Step(0.2f);
  pad->Rumble(1.0f, 1.0f, 0.3f);
  // 0.4 s after the first rumble, which would have ended at 0.3 s, the second is 0.2 s old and
  // still running. The next step takes it to 0.31 s.
  Step(0.2f);
  EXPECT_FLOAT_EQ(pad->lowFrequencyMotorSpeed(), 1.0f);
  Step(0.11f);
  EXPECT_EQ(pad->lowFrequencyMotorSpeed(), 0.0f);

  log->clear();
  pad->SetMotorSpeeds(2.0f, -1.0f);  // clamped
  EXPECT_EQ(*log, (std::vector<MotorCommand>{{1.0f, 0.0f, Gamepad::kSustainedRumbleMs}}));
  // A negative stop time marks speeds that hold until they are changed or reset.
  EXPECT_LT(pad->rumbleStopTime(), 0.0);
  for (int i = 0; i < 30; ++i) Step(1.0f);  // kept running past the hardware's own timeout
  EXPECT_GE(log->size(), 2u);
  EXPECT_FLOAT_EQ(pad->lowFrequencyMotorSpeed(), 1.0f);
  pad->ResetHaptics();
  EXPECT_EQ(log->back(), (MotorCommand{0, 0, 0}));
}

TEST_F(GamepadTest, DisconnectedPadReadsReleasedAndComesBackAsItself) {
  Gamepad* pad = AddGamepad();
  std::vector<InputDeviceChange> changes;
  // Added after the pad, so the list checked at the end holds the disconnect and the reconnect but
  // not the pad's arrival.
  InputSystem::onDeviceChange().Add([&](InputDevice*, InputDeviceChange c) { changes.push_back(c); });
  InputActionMap map("Ingame_Core");
  InputAction& roll = map.AddAction("Ingame_RollDice", InputActionType::Button, "<Gamepad>/buttonSouth");
  map.Enable();
  pad->SetButton(GamepadButton::South, true);
  Input::BeginFrame();
  EXPECT_TRUE(roll.IsPressed());

  // The button is still down here: no release ever comes from the pad, so the disconnect itself
  // has to let go of it.
  InputSystem::DisconnectDevice(pad);
  Input::BeginFrame();
  EXPECT_FALSE(roll.IsPressed());
  EXPECT_FALSE(pad->added());
  EXPECT_EQ(Gamepad::current(), nullptr);
  EXPECT_EQ(InputSystem::disconnectedDevices(), (std::vector<InputDevice*>{pad}));

  InputSystem::ReconnectDevice(pad);
  pad->SetButton(GamepadButton::South, true);
  Input::BeginFrame();
  // A new press edge, which shows that the state from before the disconnect was not carried over.
  // The action, bound earlier, works again without being enabled anew.
  EXPECT_TRUE(roll.WasPressedThisFrame());
  EXPECT_EQ(changes, (std::vector<InputDeviceChange>{InputDeviceChange::Disconnected, InputDeviceChange::Reconnected}));
}

}  // namespace
