/*
 * Checks which controls an action resolves to and which names a prompt would show for them, as
 * binding masks and device lists change. A mask picks bindings by their group, a device list picks
 * them by device, and both the control list and the display string follow the result. The last
 * test covers the static vibration counter.
 */
#include <gtest/gtest.h>

#include <string>

#include "InputTestSupport.h"
#include "engine/input/Handheld.h"
#include "engine/input/InputActionMap.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Mouse.h"

using namespace Engine;

namespace {

class InputGlyphNamesTest : public InputTesting::InputTest {};

TEST_F(InputGlyphNamesTest, ActionsGiveTheControlsAndDisplayStringsOfTheSchemeInUse) {
  Gamepad* pad = InputTesting::AddGamepad(GamepadType::PlayStation);
  InputActionMap map("UI_Core");
  InputAction& submit = map.AddAction("Submit");
  submit.AddBinding("<Keyboard>/enter", "KeyboardMouse");
  submit.AddBinding("<Gamepad>/buttonSouth", "Gamepad");
  InputAction& navigate = map.AddAction("Navigate", InputActionType::Value);
  navigate.AddBinding("<Gamepad>/leftStick/up", "Gamepad");
  navigate.AddCompositeBinding2D("<Keyboard>/w", "<Keyboard>/s", "<Keyboard>/a", "<Keyboard>/d", "KeyboardMouse");

  map.SetBindingMask("Gamepad");
  // The Enter binding belongs to the other group, so the mask leaves one control.
  ASSERT_EQ(submit.controls().size(), 1u);
  InputControl& south = *submit.controls()[0];
  EXPECT_EQ(south.name(), "buttonSouth");
  EXPECT_EQ(south.aliases(), (std::vector<std::string>{"a", "cross"}));
  EXPECT_EQ(south.path(), "/PlayStationGamepad/buttonSouth");
  // The control name is the same on each gamepad type, while the display string follows the type:
  // the south button of this pad reads "Cross".
  EXPECT_EQ(submit.GetBindingDisplayString(), "Cross");
  InputControl& up = *navigate.controls()[0];
  EXPECT_EQ(up.name(), "up");
  EXPECT_EQ(up.parent()->name(), "leftStick");
  EXPECT_EQ(up.displayName(), "Left Stick Up");

  map.SetBindingMask("KeyboardMouse");
  EXPECT_EQ(submit.GetBindingDisplayString(), "Enter");
  // A composite shows its parts joined by slashes in the order they were bound, and gives one
  // control for each part.
  EXPECT_EQ(navigate.GetBindingDisplayString(), "W/S/A/D");
  EXPECT_EQ(navigate.controls().size(), 4u);
  EXPECT_EQ(submit.GetBindingDisplayString("Gamepad"), "Cross");  // ask for another group directly
  // A group without bindings gives an empty string, not an error.
  EXPECT_EQ(submit.GetBindingDisplayString("Pen"), "");

  map.SetDevices(std::vector<InputDevice*>{Keyboard::current()});
  map.SetBindingMask(std::nullopt);
  // With the mask gone both groups are allowed again. The gamepad binding drops out because its
  // device is not in the list.
  EXPECT_EQ(submit.controls(), (std::vector<InputControl*>{Keyboard::current()->key(KeyCode::Return)}));
  EXPECT_EQ(Mouse::current()->leftButton().shortDisplayName(), "LMB");
  EXPECT_EQ(Keyboard::current()->key(KeyCode::LeftShift)->displayName(), "Left Shift");
  (void)pad;
}

TEST_F(InputGlyphNamesTest, HandheldVibrationIsCountedOnly) {
  Handheld::Vibrate();
  Handheld::Vibrate();
  EXPECT_EQ(Handheld::vibrateCount(), 2);
  // The count is static, so it lasts until the input system is reset.
  InputSystem::ResetForTests();
  EXPECT_EQ(Handheld::vibrateCount(), 0);
}

}  // namespace
