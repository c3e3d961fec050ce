/*
 * Checks how a gamepad and an input action become the names that select a button glyph: a layout
 * name, an ordered list of control names, and a short label for display. The tests put devices
 * into the shared input system, bind actions in a local map, and compare each result exactly, so
 * the order of a list matters as much as its content. An action without bindings gives nullopt
 * rather than an empty list. The last test needs no devices, since it only shortens strings.
 */
#include "ui/input/glyphs/InputIndicatorUtils.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "GlyphTestSupport.h"
#include "engine/input/InputActionMap.h"
#include "engine/input/Keyboard.h"
#include "support/TestSupport.h"

using namespace Vesko::UI::Input;
using Names = std::optional<std::vector<std::string>>;

namespace {

class InputIndicatorUtilsTest : public GlyphTesting::GlyphTest {};

TEST_F(InputIndicatorUtilsTest, EveryGamepadTakesTheDefaultLayoutAndIsLoggedAsUnsupported) {
  EXPECT_EQ(InputIndicatorUtils::GetDefaultLayoutNameForCurrentPlatform(), "XBoxOne");
  for (Engine::GamepadType type : {Engine::GamepadType::Xbox, Engine::GamepadType::PlayStation,
                                   Engine::GamepadType::Switch, Engine::GamepadType::Generic}) {
    Engine::Gamepad* pad = GlyphTesting::AddGamepad(type, "Arcade Pad");
    // A new capture for each type, so messages logged for an earlier pad cannot satisfy the checks
    // for a later one.
    Testing::LogCapture log;
    EXPECT_EQ(InputIndicatorUtils::GetLayoutNameForGamepad(*pad), "XBoxOne");
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Unsupported controller: Arcade Pad using fallback."));
    EXPECT_TRUE(log.Contains("Chosen indicator layout: XBoxOne"));
  }
}

TEST_F(InputIndicatorUtilsTest, CandidatesAreTheFirstControlThenItsParentThenItsAliases) {
  Engine::InputSystem::AddDevice(std::make_shared<GlyphTesting::StickDevice>(std::vector<std::string>{"north", "tilt"}));
  Engine::Gamepad* pad = GlyphTesting::AddGamepad(Engine::GamepadType::Xbox);
  Engine::InputActionMap map("UI_Core");
  Engine::InputAction& stickUp = map.AddAction("Navigate", Engine::InputActionType::Value, "<Gamepad>/stick/up");
  Engine::InputAction& submit = map.AddAction("Submit", Engine::InputActionType::Button, "<Gamepad>/buttonSouth");
  Engine::InputAction& unbound = map.AddAction("Cancel");

  const Names stick{{"up", "stick", "north", "tilt"}};
  EXPECT_EQ(InputIndicatorUtils::GetControlNameCandidatesForInputAction(&stickUp), stick);
  // "up" belongs to the StickDevice and not to pad, yet asking on pad still gives the same names.
  EXPECT_EQ(InputIndicatorUtils::GetControlNamesForInputActionOnGamepad(&stickUp, pad), stick);
  // buttonSouth sits directly on the pad, so no parent name comes between its own name and its
  // aliases.
  const Names south{{"buttonSouth", "a", "cross"}};
  EXPECT_EQ(InputIndicatorUtils::GetControlNamesForInputActionOnGamepad(&submit, pad), south);
  EXPECT_EQ(InputIndicatorUtils::GetControlNameCandidatesForInputAction(&unbound), std::nullopt);
  EXPECT_EQ(InputIndicatorUtils::GetControlNamesForInputActionOnGamepad(&unbound, pad), std::nullopt);
  EXPECT_EQ(InputIndicatorUtils::GetControlNameCandidatesForInputAction(nullptr), std::nullopt);
}

TEST_F(InputIndicatorUtilsTest, OnAGamepadTheFirstControlOfThatGamepadIsTaken) {
  // Two pads: the action's first control is on the first one; asking for the
  // second gives the second's (same names), and a keyboard control bound
  // before them is passed over when a gamepad is named.
  Engine::Gamepad* first = GlyphTesting::AddGamepad(Engine::GamepadType::Xbox, "First");
  Engine::Gamepad* second = GlyphTesting::AddGamepad(Engine::GamepadType::PlayStation, "Second");
  Engine::InputSystem::AddDevice(std::make_shared<Engine::Keyboard>());
  Engine::InputActionMap map("UI_Core");
  Engine::InputAction& submit = map.AddAction("Submit");
  submit.AddBinding("<Keyboard>/escape");
  submit.AddBinding("<Gamepad>/buttonEast");
  // The keyboard was added after both pads, but its binding comes first: binding order decides
  // here, not device order. escape adds no parent or alias, so the list has one name.
  EXPECT_EQ(InputIndicatorUtils::GetControlNameCandidatesForInputAction(&submit), Names{{"escape"}});
  EXPECT_EQ(InputIndicatorUtils::GetControlNamesForInputActionOnGamepad(&submit, second),
            (Names{{"buttonEast", "b", "circle"}}));
  // Both pads use the same control names but label them differently, so these two lines show which
  // pad's control was really taken.
  EXPECT_EQ(InputIndicatorUtils::GetControlDisplayNameForInputActionOnGamepad(&submit, first), "B");
  EXPECT_EQ(InputIndicatorUtils::GetControlDisplayNameForInputActionOnGamepad(&submit, second), "Circle");
}

TEST_F(InputIndicatorUtilsTest, DisplayNamesAreTheGamepadControlsShortNames) {
  Engine::Gamepad* xbox = GlyphTesting::AddGamepad(Engine::GamepadType::Xbox);
  Engine::InputActionMap map("UI_Core");
  struct Case {
    const char* binding;
    std::optional<std::string> expected;
  } cases[] = {
      {"<Gamepad>/buttonSouth", "A"},
      {"<Gamepad>/leftShoulder", "LB"},
      {"<Gamepad>/rightTrigger", "RT"},
      {"<Gamepad>/dpad/up", "Up"},
      {"<Gamepad>/leftStick/left", "LSL"},  // no short form of its own: the initials of "Left Stick Left"
  };
  for (const Case& c : cases) {
    // One action per case keeps each bound to a single control. The name built here is also the
    // key for the FindAction call after the loop.
    Engine::InputAction& action = map.AddAction(std::string("Action ") + c.binding);
    action.AddBinding(c.binding);
    EXPECT_EQ(InputIndicatorUtils::GetControlDisplayNameForInputActionOnGamepad(&action, xbox), c.expected)
        << c.binding;
  }
  Engine::InputAction& unbound = map.AddAction("Unbound");
  EXPECT_EQ(InputIndicatorUtils::GetControlDisplayNameForInputActionOnGamepad(&unbound, xbox), std::nullopt);
  // This action gives "A" on the Xbox pad above, so nullopt here comes from the null gamepad
  // alone.
  EXPECT_EQ(InputIndicatorUtils::GetControlDisplayNameForInputActionOnGamepad(map.FindAction("Action <Gamepad>/buttonSouth"), nullptr),
            std::nullopt);
}

// Several words become their capitalised initials, while a single word stays whole. Only spaces
// separate words: "D-Pad Up" is two words and gives "DU", not "DPU". Leading, trailing and
// repeated spaces add no letters, and an empty name stays empty.
TEST(InputIndicatorUtilsNamesTest, ShortDisplayNames) {
  struct Case {
    const char* name;
    const char* expected;
  } cases[] = {{"Left Bumper", "LB"}, {"left stick press", "LSP"}, {"Menu", "Menu"},
               {"", ""},              {"  Right   Trigger ", "RT"}, {"D-Pad Up", "DU"}};
  for (const Case& c : cases) EXPECT_EQ(InputIndicatorUtils::GetShortDisplayName(c.name), c.expected) << c.name;
}

}  // namespace
