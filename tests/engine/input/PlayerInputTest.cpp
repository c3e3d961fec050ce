/*
 * Checks how a player component ties an action asset to devices: it picks a control scheme, pairs
 * the devices of that scheme and lets only the matching bindings act. Device use is noticed as
 * soon as it is injected and can switch the scheme right there, while actions are evaluated later,
 * in Input::BeginFrame; that is why scheme checks often come before the frame and action checks
 * after it. The fixture loads the asset from JSON, MakePlayer builds players on it, and each
 * scheme change is added to one shared list.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "InputTestSupport.h"
#include "engine/input/Gamepad.h"
#include "engine/input/Input.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Mouse.h"
#include "engine/input/Pen.h"
#include "engine/input/PlayerInput.h"
#include "engine/input/Touchscreen.h"
#include "engine/scene/SceneObject.h"
#include "support/TestSupport.h"

using namespace Engine;
using InputTesting::AddGamepad;

namespace {

// Maps, actions and schemes named as the game names them.
constexpr const char* kControls = R"json({
  "name": "VeskoControls",
  "defaultActionMap": "UI_Core",
  "defaultControlScheme": "KeyboardMouse",
  "maps": [
    {"name": "UI_Core",
     "actions": [{"name": "Navigate", "type": "Value"}, {"name": "Submit", "type": "Button"},
                 {"name": "Cancel", "type": "Button"}, {"name": "Point", "type": "PassThrough"},
                 {"name": "Click", "type": "PassThrough"}],
     "bindings": [
       {"action": "Navigate", "path": "<Gamepad>/leftStick", "groups": "Gamepad"},
       {"action": "Navigate", "path": "2DVector", "isComposite": true, "name": "Arrows"},
       {"action": "Navigate", "name": "up", "path": "<Keyboard>/upArrow", "groups": "KeyboardMouse", "isPartOfComposite": true},
       {"action": "Navigate", "name": "down", "path": "<Keyboard>/downArrow", "groups": "KeyboardMouse", "isPartOfComposite": true},
       {"action": "Navigate", "name": "left", "path": "<Keyboard>/leftArrow", "groups": "KeyboardMouse", "isPartOfComposite": true},
       {"action": "Navigate", "name": "right", "path": "<Keyboard>/rightArrow", "groups": "KeyboardMouse", "isPartOfComposite": true},
       {"action": "Submit", "path": "<Gamepad>/buttonSouth", "groups": "Gamepad"},
       {"action": "Submit", "path": "<Keyboard>/enter", "groups": "KeyboardMouse"},
       {"action": "Cancel", "path": "<Gamepad>/buttonEast", "groups": "Gamepad"},
       {"action": "Cancel", "path": "<Keyboard>/escape", "groups": "KeyboardMouse"},
       {"action": "Point", "path": "<Mouse>/position", "groups": "KeyboardMouse"},
       {"action": "Point", "path": "<Touchscreen>/position", "groups": "Touch"},
       {"action": "Click", "path": "<Mouse>/leftButton", "groups": "KeyboardMouse"},
       {"action": "Click", "path": "<Touchscreen>/press", "groups": "Touch"},
       {"action": "Point", "path": "<Pen>/position", "groups": "Pen"},
       {"action": "Click", "path": "<Pen>/tip", "groups": "Pen"}
     ]},
    {"name": "Ingame_Core",
     "actions": [{"name": "Ingame_RollDice", "type": "Button"}],
     "bindings": [
       {"action": "Ingame_RollDice", "path": "<Gamepad>/buttonNorth", "groups": "Gamepad"},
       {"action": "Ingame_RollDice", "path": "<Keyboard>/space", "groups": "KeyboardMouse;Touch"}
     ]}
  ],
  "controlSchemes": [
    {"name": "KeyboardMouse", "bindingGroup": "KeyboardMouse",
     "devices": [{"devicePath": "<Keyboard>", "isOptional": false, "isOR": false},
                 {"devicePath": "<Mouse>", "isOptional": false, "isOR": false}]},
    {"name": "Touch", "bindingGroup": "Touch", "devices": [{"devicePath": "<Touchscreen>"}]},
    {"name": "Gamepad", "bindingGroup": "Gamepad", "devices": [{"devicePath": "<Gamepad>"}]},
    {"name": "Pen", "bindingGroup": "Pen", "devices": [{"devicePath": "<Pen>"}]}
  ]
})json";

// The input system is reset by the base class around each test, so connected devices, pairings and
// held buttons do not pass from one test to the next.
class PlayerInputTest : public InputTesting::InputTest {
protected:
  void SetUp() override {
    // The reset comes first, so the asset is loaded into a system that has already been reset.
    InputTest::SetUp();
    asset = std::shared_ptr<InputActionAsset>(InputActionAsset::FromJson(kControls));
    // A fatal failure in SetUp makes the test framework skip the test body, so the tests can use
    // the asset without checking it again.
    ASSERT_NE(asset, nullptr);
  }

  // A player on a scene object, set up while the object is inactive and
  // then activated unless told otherwise.
  PlayerInput* MakePlayer(bool active = true) {
    SceneObject* o = SceneObject::Create("Input");
    // While the object is inactive the component does not start, so the actions, the default map
    // and the listener are all in place before the first scheme is chosen.
    o->SetActive(false);
    PlayerInput* p = o->AddComponent<PlayerInput>();
    p->SetActions(asset);
    p->SetDefaultActionMap(asset->defaultActionMap());
    // The listener goes in before activation, so the list would also show a change reported by the
    // start itself.
    p->onControlsChanged.Add([this](PlayerInput& player) { schemes.push_back(player.currentControlScheme()); });
    o->SetActive(active);
    return p;
  }

  // The path must name an action of the asset: a failed lookup returns null, and this dereferences
  // it unchecked. A "Map/Action" path avoids picking a same-named action from another map.
  InputAction& Action(const char* path) { return *asset->FindAction(path); }

  // Players from MakePlayer share this one asset, so enabling a map here affects them all.
  std::shared_ptr<InputActionAsset> asset;
  std::vector<std::string> schemes;  // every controls-changed, with the scheme then
};

TEST_F(PlayerInputTest, StartsOnTheDefaultSchemeAndOnlyItsBindingsAndDevicesPlay) {
  Gamepad* pad = AddGamepad();
  PlayerInput* player = MakePlayer();
  // With automatic switching left on, the pad press below would change the scheme instead of being
  // ignored.
  player->SetNeverAutoSwitchControlSchemes(true);
  EXPECT_EQ(player->currentControlScheme(), "KeyboardMouse");
  EXPECT_EQ(player->devices(), (std::vector<InputDevice*>{Keyboard::current(), Mouse::current()}));
  EXPECT_TRUE(asset->FindActionMap("UI_Core")->enabled());
  EXPECT_FALSE(asset->FindActionMap("Ingame_Core")->enabled());
  EXPECT_TRUE(schemes.empty());  // the start is no change

  InputAction& submit = Action("UI_Core/Submit");
  pad->SetButton(GamepadButton::South, true);  // not paired, not in the scheme
  Input::BeginFrame();
  EXPECT_FALSE(submit.IsPressed());
  Input::InjectKey(KeyCode::Return, true);
  // Enter belongs to the KeyboardMouse scheme and the keyboard is paired, so this time Submit
  // reacts, and activeControl tells which key did it.
  Input::BeginFrame();
  EXPECT_TRUE(submit.WasPressedThisFrame());
  EXPECT_EQ(submit.activeControl(), Keyboard::current()->key(KeyCode::Return));
  Input::InjectKey(KeyCode::Return, false);

  ASSERT_TRUE(player->SwitchCurrentControlScheme("Gamepad", {pad}));
  // The change is reported during the call, without waiting for a frame.
  EXPECT_EQ(schemes, (std::vector<std::string>{"Gamepad"}));
  EXPECT_EQ(player->devices(), (std::vector<InputDevice*>{pad}));
  // South has been down since before the switch. It is let go for one frame so that the next press
  // is a new one, which WasPressedThisFrame needs.
  pad->SetButton(GamepadButton::South, false);
  Input::BeginFrame();
  pad->SetButton(GamepadButton::South, true);
  // Enter goes down in the same frame to show that the old scheme no longer plays: the active
  // control is the pad button.
  Input::InjectKey(KeyCode::Return, true);
  Input::BeginFrame();
  EXPECT_TRUE(submit.WasPressedThisFrame());
  EXPECT_EQ(submit.activeControl(), &pad->buttonSouth());
  EXPECT_EQ(submit.controls(), (std::vector<InputControl*>{&pad->buttonSouth()}));

  Testing::LogCapture capture;
  // Two ways to fail: this scheme does not exist, while "Pen" below exists but has no device to
  // pair. Both return false and leave the current scheme and its devices in use.
  EXPECT_FALSE(player->SwitchCurrentControlScheme("Joystick"));
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "no control scheme \"Joystick\""));
  EXPECT_FALSE(player->SwitchCurrentControlScheme("Pen"));  // no pen here
  EXPECT_EQ(player->currentControlScheme(), "Gamepad");
}

struct SchemeCase {
  const char* scheme;
  const char* firstUse;  // what the player touches first
  const char* expectedAfter;
};

TEST_F(PlayerInputTest, UsingAnotherDeviceSwitchesSchemeAndTheSameInputActs) {
  Gamepad* pad = AddGamepad();
  auto touch = std::make_shared<Touchscreen>();
  InputSystem::AddDevice(touch);
  PlayerInput* player = MakePlayer();
  // The player turns on only its default map, UI_Core, so the map with the dice action is enabled
  // by hand.
  asset->FindActionMap("Ingame_Core")->Enable();
  InputAction& roll = Action("Ingame_Core/Ingame_RollDice");
  InputAction& click = Action("UI_Core/Click");

  // Gamepad: the press that switches also rolls, in the same frame.
  pad->SetButton(GamepadButton::North, true);
  // The switch happens inside SetButton, before any frame. By the time BeginFrame evaluates the
  // actions the gamepad bindings are in force, so the same press also counts as a roll.
  EXPECT_EQ(player->currentControlScheme(), "Gamepad");
  Input::BeginFrame();
  EXPECT_TRUE(roll.WasPressedThisFrame());
  pad->SetButton(GamepadButton::North, false);
  Input::BeginFrame();

  // A stick resting inside its dead zone is no use of the pad.
  Input::InjectKey(KeyCode::Space, true);
  Input::BeginFrame();
  // Space brings the player back to the keyboard and, like the pad press, also rolls in the frame
  // of the switch.
  EXPECT_EQ(player->currentControlScheme(), "KeyboardMouse");
  EXPECT_TRUE(roll.WasPressedThisFrame());
  Input::InjectKey(KeyCode::Space, false);
  pad->SetAxis(GamepadAxis::LeftStickX, 0.05f);
  Input::BeginFrame();
  // A drift of 0.05 is too small to count, otherwise a worn stick would keep taking the scheme
  // away from the keyboard.
  EXPECT_EQ(player->currentControlScheme(), "KeyboardMouse");

  touch->BeginTouch(7, {100, 200});
  Input::BeginFrame();
  EXPECT_EQ(player->currentControlScheme(), "Touch");
  EXPECT_TRUE(click.WasPerformedThisFrame());
  // The touch that switched the scheme also delivers its position and its press in the same frame.
  EXPECT_EQ(Action("UI_Core/Point").ReadValue<glm::vec2>(), glm::vec2(100, 200));

  // Mouse motion is a use of the mouse.
  Input::InjectMousePosition({5, 5});
  EXPECT_EQ(player->currentControlScheme(), "KeyboardMouse");
  // ...unless it is injected silently (what a touchscreen synthesises).
  {
    // Injection stays silent until this object goes out of scope at the closing brace.
    InputSystem::SilentInjection silent;
    // A direct call still switches and is still reported in here; only device use is kept from
    // switching.
    player->SwitchCurrentControlScheme("Touch");
    Input::InjectMousePosition({9, 9});
  }
  EXPECT_EQ(player->currentControlScheme(), "Touch");
  // In order: the pad button, Space, the touch, the mouse move and the direct call. The stick
  // drift and the silent mouse move add nothing.
  EXPECT_EQ(schemes, (std::vector<std::string>{"Gamepad", "KeyboardMouse", "Touch", "KeyboardMouse", "Touch"}));

  // A second pad takes over from the first under the same scheme.
  player->SwitchCurrentControlScheme("Gamepad", {pad});
  Gamepad* other = AddGamepad(GamepadType::PlayStation);
  other->SetButton(GamepadButton::East, true);
  // The scheme stays the same and only the paired device changes: the first pad is dropped, not
  // kept next to the second.
  EXPECT_EQ(player->devices(), (std::vector<InputDevice*>{other}));
  EXPECT_EQ(schemes.back(), "Gamepad");
}

TEST_F(PlayerInputTest, NoAutomaticSwitchWhenTurnedOffDisabledOrShared) {
  Gamepad* pad = AddGamepad();
  PlayerInput* player = MakePlayer();
  player->SetNeverAutoSwitchControlSchemes(true);
  pad->SetButton(GamepadButton::South, true);
  EXPECT_EQ(player->currentControlScheme(), "KeyboardMouse");
  // The button is released before each new attempt, so the next SetButton is a real press and not
  // a repeat.
  pad->SetButton(GamepadButton::South, false);

  player->SetNeverAutoSwitchControlSchemes(false);
  // Now automatic switching is allowed again, and it is the disabled component that must not
  // react.
  player->SetEnabled(false);
  pad->SetButton(GamepadButton::South, true);
  EXPECT_EQ(player->currentControlScheme(), "KeyboardMouse");
  pad->SetButton(GamepadButton::South, false);

  // An inactive player still answers direct calls.
  PlayerInput* idle = MakePlayer(false);
  // This player was never activated, so no default scheme has been chosen for it.
  EXPECT_EQ(idle->currentControlScheme(), "");
  EXPECT_TRUE(idle->SwitchCurrentControlScheme("Gamepad", {pad}));
  EXPECT_EQ(idle->currentControlScheme(), "Gamepad");

  player->SetEnabled(true);  // two players: nobody switches on use
  Input::InjectKey(KeyCode::A, true);
  EXPECT_EQ(idle->currentControlScheme(), "Gamepad");
  // The one entry comes from the direct switch of the idle player. Both players write to the same
  // list, so a switch of either one on key use would add to it.
  EXPECT_TRUE(schemes.size() == 1);
}

TEST_F(PlayerInputTest, PairedPadLostAndRegainedIsReportedAndPairedAgain) {
  Gamepad* pad = AddGamepad();
  PlayerInput* player = MakePlayer();
  player->SwitchCurrentControlScheme("Gamepad", {pad});
  std::string events;
  player->onDeviceLost.Add([&](PlayerInput&) { events += "lost "; });
  player->onDeviceRegained.Add([&](PlayerInput&) { events += "regained "; });

  // The lost event fires during this call. The pad object itself lives on, which is why the same
  // pointer can be compared and reconnected afterwards.
  InputSystem::DisconnectDevice(pad);
  EXPECT_EQ(events, "lost ");
  // The lost pad moves from the paired devices to the lost ones. That record is how the player
  // knows the pad again when it returns.
  EXPECT_TRUE(player->devices().empty());
  EXPECT_EQ(player->user().lostDevices(), (std::vector<InputDevice*>{pad}));
  EXPECT_EQ(player->currentControlScheme(), "Gamepad");  // waiting for it

  InputSystem::ReconnectDevice(pad);
  EXPECT_EQ(events, "lost regained ");
  EXPECT_EQ(player->devices(), (std::vector<InputDevice*>{pad}));
  // Being paired is not enough: the press shows that the actions are bound to the pad's controls
  // again.
  pad->SetButton(GamepadButton::South, true);
  Input::BeginFrame();
  EXPECT_TRUE(Action("UI_Core/Submit").WasPressedThisFrame());

  // An unpaired pad coming and going is none of the player's business.
  Gamepad* stranger = AddGamepad();
  InputSystem::DisconnectDevice(stranger);
  EXPECT_EQ(events, "lost regained ");
}

TEST_F(PlayerInputTest, PairingOptionsAndActionNotifications) {
  Gamepad* pad = AddGamepad();
  PlayerInput* player = MakePlayer();
  player->SetNeverAutoSwitchControlSchemes(true);
  InputUser& user = player->user();
  // The unpair option replaces the keyboard and mouse by the pad. Without it the pad would be
  // added to them.
  user.PerformPairingWithDevice(pad, InputUserPairingOptions::UnpairCurrentDevicesFromUser |
                                         InputUserPairingOptions::ForceNoPlatformUserAccountSelection);
  // Pins the combined number as well, so giving either option another value fails here even if
  // pairing still works.
  EXPECT_EQ(static_cast<unsigned>(InputUserPairingOptions::UnpairCurrentDevicesFromUser |
                                  InputUserPairingOptions::ForceNoPlatformUserAccountSelection),
            10u);
  EXPECT_EQ(player->devices(), (std::vector<InputDevice*>{pad}));
  user.PerformPairingWithDevice(pad);  // twice: still once
  EXPECT_EQ(user.pairedDevices().size(), 1u);

  std::vector<std::string> triggered, global;
  // A context is in one of three phases, so whatever is neither started nor performed is logged as
  // a cancel.
  player->onActionTriggered.Add([&](const InputActionContext& c) {
    triggered.push_back(c.action.name() + (c.started() ? ":s" : c.performed() ? ":p" : ":c"));
  });
  // This event belongs to the whole input system and reports actions of any map, while
  // onActionTriggered above covers the player's own. The numbers 0, 1 and 2 line up with the
  // started, performed and canceled entries of Cancel.
  InputSystem::onActionChange().Add([&](InputAction* a, InputActionChange change) {
    global.push_back(a->name() + ":" + std::to_string(static_cast<int>(change)));
  });
  // This map is outside the player's asset, so neither the scheme nor the pairing limits it: the N
  // key works although the player has only the pad.
  InputActionMap loose("Debug");
  loose.AddAction("Debug Next", InputActionType::Button, "<Keyboard>/n");
  loose.Enable();

  // The pairing call changed the devices only. The switch also selects the Gamepad bindings, which
  // the East button needs to reach Cancel.
  player->SwitchCurrentControlScheme("Gamepad", {pad});
  pad->SetButton(GamepadButton::East, true);
  Input::InjectKey(KeyCode::N, true);
  Input::BeginFrame();
  pad->SetButton(GamepadButton::East, false);
  Input::BeginFrame();
  // "Debug Next" is absent, because its map does not belong to the player.
  EXPECT_EQ(triggered, (std::vector<std::string>{"Cancel:s", "Cancel:p", "Cancel:c"}));
  // The first frame starts and performs both actions, one after the other. The second cancels only
  // Cancel: N is never released, so there is no "Debug Next:2".
  EXPECT_EQ(global, (std::vector<std::string>{"Cancel:0", "Cancel:1", "Debug Next:0", "Debug Next:1", "Cancel:2"}));
}

TEST_F(PlayerInputTest, AnAssetWithoutSchemesPlaysEveryDevice) {
  // There are no schemes, groups or defaults here, so nothing narrows down the bindings.
  auto plain = std::shared_ptr<InputActionAsset>(InputActionAsset::FromJson(R"({
    "maps": [{"name": "UI_Core", "actions": [{"name": "Submit"}],
              "bindings": [{"action": "Submit", "path": "<Gamepad>/buttonSouth"},
                           {"action": "Submit", "path": "<Keyboard>/enter"}]}]})"));
  ASSERT_NE(plain, nullptr);
  Gamepad* pad = AddGamepad();
  SceneObject* o = SceneObject::Create("Input");
  // Unlike in MakePlayer the object is not made inactive first, so the component gets its actions
  // afterwards, and the map and the input are switched on by direct calls.
  PlayerInput* player = o->AddComponent<PlayerInput>();
  player->SetActions(plain);
  player->SwitchCurrentActionMap("UI_Core");
  player->ActivateInput();
  // An empty scheme name is the normal state for such an asset, not a failure.
  EXPECT_EQ(player->currentControlScheme(), "");
  pad->SetButton(GamepadButton::South, true);
  Input::BeginFrame();
  EXPECT_TRUE(plain->FindAction("Submit")->WasPressedThisFrame());
  // Both bindings resolve at the same time, to the pad button and the Enter key.
  EXPECT_EQ(plain->FindAction("Submit")->controls().size(), 2u);
}

// The game's enums, named as the asset's maps and actions.
enum class EInputActionMap { UI_Core = 1, Ingame_Core = 2, Ingame_Dice = 4 };
// The registered member names are what the lookup compares with the map names in the asset, so
// renaming a member here breaks its link to the map.
ENGINE_ENUM(EInputActionMap, ByNumber, "Vesko.EInputActionMap, Vesko", UI_Core, Ingame_Core, Ingame_Dice)
enum class EInputAction { Navigate = 0, Submit = 1, Ingame_RollDice = 5 };
// The numbers need not follow the order of the actions in the asset: Ingame_RollDice is 5, and it
// is found by its name.
ENGINE_ENUM(EInputAction, ByNumber, "Vesko.EInputAction, Vesko", Navigate, Submit, Ingame_RollDice)

TEST_F(PlayerInputTest, MapsAndActionsAreFoundByTheGamesEnums) {
  EXPECT_EQ(asset->FindActionMap(EInputActionMap::Ingame_Core), asset->FindActionMap("Ingame_Core"));
  EXPECT_EQ(asset->FindActionMap(EInputActionMap::Ingame_Dice), nullptr);          // a member with no map
  // 3 is 1 + 2, UI_Core and Ingame_Core together. No single member has that value, so there is no
  // name to look for and the result is null.
  EXPECT_EQ(asset->FindActionMap(static_cast<EInputActionMap>(3)), nullptr);        // a combination of flags
  EXPECT_EQ(asset->FindAction(EInputAction::Submit), &Action("UI_Core/Submit"));
  EXPECT_EQ(asset->FindActionMap(EInputActionMap::Ingame_Core)->FindAction(EInputAction::Ingame_RollDice),
            &Action("Ingame_Core/Ingame_RollDice"));
  // A map searches only its own actions; searching across maps is left to the asset.
  EXPECT_EQ(asset->FindActionMap(EInputActionMap::UI_Core)->FindAction(EInputAction::Ingame_RollDice), nullptr);
}

TEST_F(PlayerInputTest, APenSwitchesToThePenSchemeAndReadsPerFrame) {
  PlayerInput* player = MakePlayer();
  auto owned = std::make_shared<Pen>("Test Stylus");
  Pen* pen = static_cast<Pen*>(InputSystem::AddDevice(owned));
  EXPECT_EQ(Pen::current(), pen);
  EXPECT_EQ(pen->tip().path(), "/Pen/tip");
  // "press" is another name for the tip and gives the same control object, not a copy.
  EXPECT_EQ(pen->TryGetChildControl("press"), &pen->tip());
  EXPECT_EQ(pen->firstBarrelButton().shortDisplayName(), "B1");
  InputAction& point = Action("UI_Core/Point");
  InputAction& click = Action("UI_Core/Click");

  pen->SetPosition({30, 40});  // hovering in is a use of the pen
  // No button was touched and no frame has begun: the position report alone switches the scheme.
  EXPECT_EQ(player->currentControlScheme(), "Pen");
  EXPECT_EQ(player->devices(), (std::vector<InputDevice*>{pen}));
  EXPECT_EQ(click.GetBindingDisplayString("Pen"), "Tip");  // the glyph text of the paired pen
  Input::BeginFrame();
  EXPECT_EQ(point.ReadValue<glm::vec2>(), glm::vec2(30, 40));
  EXPECT_EQ(pen->delta().ReadValue().vector, glm::vec2(0, 0));  // the first report is no movement
  EXPECT_TRUE(pen->inRange().IsPressed());

  // A tap between two frames is pressed and released in the next one.
  pen->SetTip(true, 0.7f);
  pen->SetTip(false);
  Input::BeginFrame();
  // Both edges are kept until the next frame begins, even though the tip is already up, and the
  // frame after that clears them.
  EXPECT_TRUE(pen->tip().WasPressedThisFrame());
  EXPECT_TRUE(pen->tip().WasReleasedThisFrame());
  EXPECT_FALSE(pen->tip().IsPressed());
  Input::BeginFrame();
  EXPECT_FALSE(pen->tip().WasPressedThisFrame());

  pen->SetTip(true, 7.0f);  // clamped
  pen->SetPosition({35, 38});
  Input::BeginFrame();
  EXPECT_TRUE(click.WasPerformedThisFrame());
  // The reported 7.0 is limited to the top of the range, 1.0.
  EXPECT_FLOAT_EQ(pen->pressure().magnitude(), 1.0f);
  // From (30, 40) to (35, 38) is +5 on x and -2 on y.
  EXPECT_EQ(pen->delta().ReadValue().vector, glm::vec2(5, -2));
  // One bad coordinate drops the whole report, so the y of 1 is not taken either and Point still
  // reads (35, 38) below.
  pen->SetPosition({std::nanf(""), 1});  // ignored
  pen->SetInRange(false);                // lifting away lets the tip go
  Input::BeginFrame();
  // There was no SetTip(false): leaving the range releases the tip and sets the pressure to zero,
  // so a press cannot stay stuck once the pen is gone.
  EXPECT_TRUE(pen->tip().WasReleasedThisFrame());
  EXPECT_FLOAT_EQ(pen->pressure().magnitude(), 0.0f);
  EXPECT_FALSE(pen->inRange().IsPressed());
  EXPECT_EQ(point.ReadValue<glm::vec2>(), glm::vec2(35, 38));

  Input::InjectMousePosition({5, 5});
  EXPECT_EQ(player->currentControlScheme(), "KeyboardMouse");
  // Only two changes are listed: further pen reports under the Pen scheme are not reported as new
  // switches.
  EXPECT_EQ(schemes, (std::vector<std::string>{"Pen", "KeyboardMouse"}));
}

}  // namespace
