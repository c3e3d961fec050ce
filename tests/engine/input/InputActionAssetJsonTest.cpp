/*
 * Loads input action assets from JSON, once from a well-formed file and once from damaged text.
 * The first test follows the data into maps, actions, bindings and control schemes, with composite
 * parts folded into a single binding and lookups that ignore case. The second separates two kinds
 * of failure: a document that cannot be used as a whole gives null, while a faulty entry inside a
 * usable one is logged and left out or read with a fallback. Log captures tie each failure to its
 * message.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "InputTestSupport.h"
#include "engine/input/InputActionAsset.h"
#include "support/TestSupport.h"

using namespace Engine;

namespace {

class InputActionAssetJsonTest : public InputTesting::InputTest {};

TEST_F(InputActionAssetJsonTest, LoadsMapsActionsBindingsCompositesAndSchemes) {
  const std::string path = Testing::TempDir() + "/controls.json";
  // The unnamed stream is destroyed at the end of this statement, which writes out and closes the
  // file before it is loaded. The text also holds fields such as "id" and empty "processors",
  // which must not stop the load.
  std::ofstream(path) << R"({
    "name": "Controls", "defaultActionMap": "Ingame_Core",
    "maps": [{"name": "Ingame_Core", "id": "ignored",
      "actions": [{"name": "Ingame_CursorMove", "type": "Value", "expectedControlType": "Vector2"},
                  {"name": "Ingame_CursorSubmit", "type": "Button", "processors": "", "interactions": ""}],
      "bindings": [
        {"action": "Ingame_CursorMove", "path": "Dpad", "isComposite": true},
        {"action": "Ingame_CursorMove", "name": "Up", "path": "<Keyboard>/w", "groups": "KeyboardMouse", "isPartOfComposite": true},
        {"action": "Ingame_CursorMove", "name": "down", "path": "<Keyboard>/s", "groups": "KeyboardMouse", "isPartOfComposite": true},
        {"action": "Ingame_CursorMove", "name": "left", "path": "<Keyboard>/a", "isPartOfComposite": true},
        {"action": "Ingame_CursorMove", "name": "right", "path": "<Keyboard>/d", "isPartOfComposite": true},
        {"action": "Ingame_CursorSubmit", "path": "<Gamepad>/buttonSouth", "groups": "Gamepad"}]}],
    "controlSchemes": [
      {"name": "Gamepad", "devices": [{"devicePath": "<Gamepad>"}]},
      {"name": "KeyboardMouse", "bindingGroup": "KeyboardMouse",
       "devices": [{"devicePath": "<Keyboard>"}, {"devicePath": "<Mouse>", "isOptional": true}]}]})";
  auto asset = InputActionAsset::LoadFromFile(path);
  ASSERT_NE(asset, nullptr);
  EXPECT_EQ(asset->name(), "Controls");
  EXPECT_EQ(asset->defaultActionMap(), "Ingame_Core");
  InputAction* move = asset->FindAction("Ingame_Core/Ingame_CursorMove");
  ASSERT_NE(move, nullptr);
  EXPECT_EQ(move->type(), InputActionType::Value);
  // Five entries in the file, the composite's head and its four parts, become one binding.
  ASSERT_EQ(move->bindings().size(), 1u);
  const InputBinding& composite = move->bindings()[0];
  EXPECT_TRUE(composite.isComposite());
  // The paths of up, down, left and right; the part written "Up" is matched as well.
  EXPECT_EQ(composite.parts(), (std::vector<std::string>{"<Keyboard>/w", "<Keyboard>/s", "<Keyboard>/a", "<Keyboard>/d"}));
  // The head has no group and neither do left and right; the groups of up and down are enough.
  EXPECT_TRUE(composite.InGroup("KeyboardMouse"));  // the parts' groups
  EXPECT_FALSE(composite.InGroup("Gamepad"));
  // The action is found without its map's name, and the group "Gamepad" matches in lower case.
  EXPECT_TRUE(asset->FindAction("Ingame_CursorSubmit")->bindings()[0].InGroup("gamepad"));

  ASSERT_EQ(asset->controlSchemes().size(), 2u);
  const InputControlScheme* gamepad = asset->FindControlScheme("gamepad");
  ASSERT_NE(gamepad, nullptr);
  EXPECT_EQ(gamepad->bindingGroup(), "Gamepad");  // the name when not given
  const InputControlScheme* km = asset->FindControlScheme("KeyboardMouse");
  EXPECT_TRUE(km->deviceRequirements()[1].isOptional);
  EXPECT_TRUE(km->PickDevicesFrom({InputSystem::GetDevice("Keyboard")}).has_value());  // the mouse is optional
  // The whole device list is offered, yet the scheme's required gamepad is not in it, so nothing
  // is picked.
  EXPECT_FALSE(gamepad->PickDevicesFrom(InputSystem::devices()).has_value());        // no pad
}

TEST_F(InputActionAssetJsonTest, BadInputIsLoggedAndTheRestLoads) {
  Testing::LogCapture capture;
  // Broken syntax, a root that is not an object, and maps that are not a list: each gives null,
  // and three errors are logged in all.
  EXPECT_EQ(InputActionAsset::FromJson("{not json"), nullptr);
  EXPECT_EQ(InputActionAsset::FromJson("[1, 2]"), nullptr);
  EXPECT_EQ(InputActionAsset::FromJson(R"({"maps": 3})"), nullptr);
  EXPECT_EQ(capture.Count(LogLevel::Error), 3);
  // Emptied so that the messages looked for below can come only from the second document.
  capture.Clear();

  // One document with many faults, since a loader that stopped at the first one would not report
  // the later ones. The entries around each fault show whether it affects its neighbours.
  auto asset = InputActionAsset::FromJson(R"({"name": "Broken", "maps": [
    {"actions": []},
    {"name": "UI_Core",
     "actions": [{"name": "Submit", "type": "Hold"}, {"type": "Button"}, {"name": "Submit"}, {"name": "Cancel"}],
     "bindings": [
       {"action": "Nope", "path": "<Keyboard>/enter"},
       {"action": "Cancel", "path": "<Keyboard>/escape"},
       {"action": "Cancel", "name": "up", "path": "<Keyboard>/w", "isPartOfComposite": true},
       {"action": "Cancel", "path": "2DVector", "isComposite": true},
       {"action": "Cancel", "name": "up", "path": "<Keyboard>/w", "isPartOfComposite": true},
       {"action": "Cancel", "name": "sideways", "path": "<Keyboard>/q", "isPartOfComposite": true},
       {"action": "Cancel", "path": "1DAxis", "isComposite": true},
       "text"]}],
    "controlSchemes": [{"devices": []}, {"name": "Touch", "devices": [{"isOptional": true}]}]})");
  ASSERT_NE(asset, nullptr);
  InputActionMap* map = asset->FindActionMap("UI_Core");
  ASSERT_NE(map, nullptr);
  // Of the four action entries, the one without a name and the second "Submit" are dropped, which
  // leaves "Submit" and "Cancel".
  EXPECT_EQ(map->actions().size(), 2u);
  EXPECT_EQ(map->FindAction("Submit")->type(), InputActionType::Button);  // unknown type read as a button
  // The stray part, the 2DVector with "up" as its one valid direction, and the 1DAxis are all
  // dropped, which leaves the escape key.
  EXPECT_EQ(map->FindAction("Cancel")->bindings().size(), 1u);            // only the plain one survives
  // The scheme without a name goes, while "Touch" stays even though its device has no path.
  EXPECT_EQ(asset->controlSchemes().size(), 1u);
  // Each fragment belongs to one fault above and is searched for on its own, so the order of the
  // messages does not matter and a failure names the missing one.
  for (const char* fragment : {"a map without a name", "unknown type \"Hold\"", "an action without a name",
                               "\"Submit\" appears twice", "names no action of the map (\"Nope\")",
                               "without its composite", "unknown composite part \"sideways\"",
                               "lacks one of up, down, left, right", "unsupported composite \"1DAxis\"",
                               "a binding is not an object", "a control scheme without a name",
                               "has a device without a path"})
    EXPECT_TRUE(capture.Contains(LogLevel::Error, fragment)) << fragment;
}

}  // namespace
