// The gamepad handlers: pairing, the per-platform start-up, forwarded
// events and the rumble routine that stops its own motors; with and without
// a pad connected.

#include "app/services/PlatformGamepadHandler.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/CoroutineExecutor.h"
#include "app/services/EditorGamepadHandler.h"
#include "app/services/PS4GamepadHandler.h"
#include "app/services/PlatformGamepadHandlers.h"
#include "app/services/XBoxGamepadHandler.h"
#include "engine/async/RoutineScheduler.h"
#include "engine/input/Gamepad.h"
#include "engine/input/Input.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Mouse.h"
#include "engine/input/PlayerInput.h"
#include "engine/input/InputTestSupport.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "support/TestSupport.h"

namespace {

using Engine::Gamepad;
using Engine::GamepadButton;
using Engine::InputSystem;
using Engine::LogLevel;
using Engine::PlayerInput;
using InputTesting::AddGamepad;
using InputTesting::MotorCommand;
using Vesko::EditorGamepadHandler;
using Vesko::ERumbleMode;
using Vesko::PlatformGamepadHandler;
using Vesko::PS4GamepadHandler;
using Vesko::XBoxGamepadHandler;

// One action is bound in both schemes, and the asset's default scheme is KeyboardMouse, so a test
// that finds the player on "Gamepad" sees the handler's choice and not the asset's.
constexpr const char* kControls = R"json({
  "name": "Controls",
  "defaultActionMap": "UI_Core",
  "defaultControlScheme": "KeyboardMouse",
  "maps": [
    {"name": "UI_Core",
     "actions": [{"name": "Submit", "type": "Button"}],
     "bindings": [
       {"action": "Submit", "path": "<Gamepad>/buttonSouth", "groups": "Gamepad"},
       {"action": "Submit", "path": "<Keyboard>/enter", "groups": "KeyboardMouse"}
     ]}
  ],
  "controlSchemes": [
    {"name": "KeyboardMouse", "bindingGroup": "KeyboardMouse",
     "devices": [{"devicePath": "<Keyboard>"}, {"devicePath": "<Mouse>"}]},
    {"name": "Gamepad", "bindingGroup": "Gamepad", "devices": [{"devicePath": "<Gamepad>"}]}
  ]
})json";

using HandlerFactory = std::function<std::unique_ptr<PlatformGamepadHandler>(PlayerInput&)>;

// Lets a table hold the three handler types as values of one type. The handler is built when the
// factory is called, as it needs the player that MakeHandler has just created.
template <class T>
HandlerFactory Make() {
  return [](PlayerInput& playerInput) { return std::make_unique<T>(playerInput); };
}

// Tests get their handler from MakeHandler and move time with Frames. The fixture listens to
// controls-changed on both the player and the handler, so a test can tell what the player raised
// from what the handler passed on.
class PlatformGamepadHandlerTest : public InputTesting::InputTest {
protected:
  void SetUp() override {
    InputTest::SetUp();
    Engine::SceneManager::ResetForTests();
  }
  // Routines are stopped first, because a rumble can outlive its handler and would go on against
  // devices that are being removed. The scenes go next, and the base class clears the input system
  // last.
  void TearDown() override {
    Vesko::CoroutineExecutor::GlobalStopAllCoroutines();
    Engine::SceneManager::ResetForTests();
    InputTest::TearDown();
  }

  // The player input as the input manager sets it up: on an inactive
  // object, given to the handler, then enabled. A case of a table gets a
  // fresh player and asset: two players would share the asset's devices.
  PlatformGamepadHandler& MakeHandler(const HandlerFactory& factory) {
    // The old handler goes before the old player: it was built on a reference to that player and
    // has listeners on it to remove.
    handler.reset();
    // Destroyed at once and not at the end of the frame, so that the old and the new player never
    // exist side by side.
    if (player) Engine::Object::DestroyImmediate(player->sceneObject());
    asset = std::shared_ptr<Engine::InputActionAsset>(Engine::InputActionAsset::FromJson(kControls));
    Engine::SceneObject* object = Engine::SceneObject::Create("PlayerInput");
    // Inactive while it is put together, so the player is not enabled before it has its actions
    // and its default map.
    object->SetActive(false);
    player = object->AddComponent<PlayerInput>();
    player->SetActions(asset);
    player->SetDefaultActionMap(asset->defaultActionMap());
    player->onControlsChanged.Add([this](PlayerInput&) { ++playerControlsChanges; });
    // The handler's constructor sets the default scheme to "Gamepad". It has to run before the
    // object becomes active, when the player picks its scheme.
    handler = factory(*player);
    // Records the scheme at the moment of the event, so the list shows both how often the handler
    // raised it and what was current then.
    handler->onControlsChanged.Add([this](PlayerInput& p) { handlerSchemes.push_back(p.currentControlScheme()); });
    object->SetActive(true);
    return *handler;
  }

  // Frames of 50 ms of game time.
  static void Frames(int count) {
    for (int i = 0; i < count; ++i) Step(0.05f);
  }
  static std::pair<float, float> Speeds(const Gamepad& pad) {
    return {pad.lowFrequencyMotorSpeed(), pad.highFrequencyMotorSpeed()};
  }

  std::shared_ptr<Engine::InputActionAsset> asset;
  // Owned by its scene object and replaced by each MakeHandler call, so a pointer copied from here
  // does not survive the next case.
  PlayerInput* player = nullptr;
  std::unique_ptr<PlatformGamepadHandler> handler;
  // Keeps counting across handlers, so tests note the value beforehand and check the difference.
  int playerControlsChanges = 0;
  std::vector<std::string> handlerSchemes;
};

TEST_F(PlatformGamepadHandlerTest, ConstructionSetsPresetsNotificationsDefaultSchemeAndNoAutoSwitch) {
  for (const HandlerFactory& factory : {Make<EditorGamepadHandler>(), Make<XBoxGamepadHandler>(),
                                        Make<PS4GamepadHandler>()}) {
    PlatformGamepadHandler& h = MakeHandler(factory);
    EXPECT_EQ(player->notificationBehavior(), Engine::PlayerNotifications::DirectCallbacks);
    EXPECT_EQ(player->defaultControlScheme(), "Gamepad");
    EXPECT_TRUE(player->neverAutoSwitchControlSchemes());
    EXPECT_FLOAT_EQ(h.SoftRumble().FreqLow, 0.25f);
    EXPECT_FLOAT_EQ(h.SoftRumble().FreqHigh, 0.5f);
    // The 0.3 s decides the frame counts in the tests below: at 0.05 s a frame, a rumble is due to
    // end around the sixth.
    EXPECT_FLOAT_EQ(h.SoftRumble().Duration, 0.3f);
    EXPECT_FLOAT_EQ(h.HardRumble().FreqLow, 1.0f);
    EXPECT_FLOAT_EQ(h.HardRumble().FreqHigh, 1.0f);
    EXPECT_FLOAT_EQ(h.HardRumble().Duration, 0.3f);
  }
}

TEST_F(PlatformGamepadHandlerTest, PresetsReachThePadAndTheRoutineStopsThemAfterTheirDuration) {
  struct Case {
    ERumbleMode mode;
    float low, high;
  };
  for (const Case& c : {Case{ERumbleMode::Soft, 0.25f, 0.5f}, Case{ERumbleMode::Hard, 1.0f, 1.0f}}) {
    SCOPED_TRACE(c.mode == ERumbleMode::Soft ? "soft" : "hard");
    InputSystem::ResetForTests();
    // Shared with the pad, which records the motor commands it is sent. The tests can then check
    // what reached the device as well as the speeds the pad reports.
    auto commands = std::make_shared<std::vector<MotorCommand>>();
    Gamepad* pad = AddGamepad(Engine::GamepadType::Generic, commands);
    PlatformGamepadHandler& h = MakeHandler(Make<EditorGamepadHandler>());
    h.Init();

    h.Rumble(c.mode);
    // Read without stepping a frame, so Rumble has to set the motors during the call.
    EXPECT_EQ(Speeds(*pad), std::make_pair(c.low, c.high));
    ASSERT_FALSE(commands->empty());
    EXPECT_EQ(commands->back().low, c.low);
    EXPECT_EQ(commands->back().high, c.high);
    // A negative stop time means that no timer is set on the pad. Were both in use, the pad's
    // timer could cut off a later rumble.
    EXPECT_LT(pad->rumbleStopTime(), 0) << "the handler's routine stops the motors, not the pad's timer";
    // Five frames make 0.25 s and two more make 0.35 s, one frame on either side of the 0.3 s. At
    // six frames the rounding of the summed steps would decide the result.
    Frames(5);  // 0.25 s
    EXPECT_EQ(Speeds(*pad), std::make_pair(c.low, c.high));
    EXPECT_TRUE(Engine::RoutineScheduler::IsRunning(h.RumbleRoutine()));
    Frames(2);  // 0.35 s
    EXPECT_EQ(Speeds(*pad), std::make_pair(0.0f, 0.0f));
    EXPECT_EQ(commands->back(), (MotorCommand{0, 0, 0}));
    EXPECT_FALSE(Engine::RoutineScheduler::IsRunning(h.RumbleRoutine()));
  }
}

TEST_F(PlatformGamepadHandlerTest, ASecondRumbleCancelsTheFirstAndStopsItsOwnDurationAfterItsCall) {
  Gamepad* pad = AddGamepad();
  PlatformGamepadHandler& h = MakeHandler(Make<EditorGamepadHandler>());
  h.Init();
  h.Rumble(ERumbleMode::Soft);
  // Copied, because RumbleRoutine() gives the newer routine after the second call and the first
  // could no longer be asked about.
  const Engine::RoutineHandle first = h.RumbleRoutine();
  Frames(4);  // 0.2 s
  // On the test's clock the first rumble would end at 0.3 s and the second, started at 0.2 s, ends
  // at 0.5 s. The checks fall at 0.35, 0.45 and 0.55 s: had the first routine survived, it would
  // have silenced the motors before the check at 0.35 s.
  h.Rumble(ERumbleMode::Hard);
  EXPECT_FALSE(Engine::RoutineScheduler::IsRunning(first));
  EXPECT_EQ(Speeds(*pad), std::make_pair(1.0f, 1.0f)) << "the second preset at once";
  Frames(3);  // 0.35 s after the first call: the first would have stopped here
  EXPECT_EQ(Speeds(*pad), std::make_pair(1.0f, 1.0f));
  Frames(2);  // 0.25 s after the second
  EXPECT_EQ(Speeds(*pad), std::make_pair(1.0f, 1.0f));
  Frames(2);  // 0.35 s after the second
  EXPECT_EQ(Speeds(*pad), std::make_pair(0.0f, 0.0f));
}

TEST_F(PlatformGamepadHandlerTest, WithoutAGamepadNothingRumblesAndNoRoutineStarts) {
  PlatformGamepadHandler& h = MakeHandler(Make<EditorGamepadHandler>());
  h.Init();
  // Taken after Init, so routines that exist for other reasons do not disturb the comparison.
  const std::size_t routines = Engine::RoutineScheduler::Count();
  h.Rumble(ERumbleMode::Hard);
  h.Rumble(ERumbleMode::Soft);
  // An empty handle converts to false, so no routine was begun, not even one that ended at once.
  EXPECT_FALSE(h.RumbleRoutine());
  EXPECT_EQ(Engine::RoutineScheduler::Count(), routines);
  Frames(10);
}

TEST_F(PlatformGamepadHandlerTest, APadRemovedDuringARumbleIsLeftAloneAndTheHandlerMayGoFirst) {
  Gamepad* pad = AddGamepad();
  PlatformGamepadHandler& h = MakeHandler(Make<EditorGamepadHandler>());
  h.Init();
  h.Rumble(ERumbleMode::Soft);
  // Removed in mid-rumble. The pointer is not used again, and the ten frames carry the routine
  // past its 0.3 s, when it has to cope with the missing pad.
  InputSystem::RemoveDevice(pad);
  Frames(10);  // the routine's stop finds no pad and does nothing

  Gamepad* second = AddGamepad();
  handler->Rumble(ERumbleMode::Hard);
  // The reference h dangles from here on. The routine is not owned by the handler, so the motors
  // are still stopped at the end of the 0.3 s.
  handler.reset();
  Frames(7);
  EXPECT_EQ(Speeds(*second), std::make_pair(0.0f, 0.0f)) << "a rumble outlives its handler and still stops";
}

TEST_F(PlatformGamepadHandlerTest, ANullGamepadLogsOnTheBaseAndOnlyUnpairsOnTheConsoles) {
  struct Case {
    const char* name;
    HandlerFactory factory;
    // One flag gives both expectations: where the null pad is logged the old pad stays paired, and
    // where nothing is logged the player ends with no devices.
    bool logs;
  };
  for (const Case& c : {Case{"editor", Make<EditorGamepadHandler>(), true},
                        Case{"xbox", Make<XBoxGamepadHandler>(), false},
                        Case{"ps4", Make<PS4GamepadHandler>(), false}}) {
    SCOPED_TRACE(c.name);
    InputSystem::ResetForTests();
    Gamepad* pad = AddGamepad();
    PlatformGamepadHandler& h = MakeHandler(c.factory);
    // A pad is paired first, as otherwise an empty device list would say nothing about unpairing.
    h.SetCurrentGamepad(pad);
    ASSERT_EQ(player->devices(), (std::vector<Engine::InputDevice*>{pad}));

    // Begins after the pairing, so the exact count of messages covers just the null call.
    Testing::LogCapture log;
    h.SetCurrentGamepad(nullptr);
    EXPECT_EQ(log.Contains(LogLevel::Info, "[PlatformGamepadHandler] Null gamepad object."), c.logs);
    EXPECT_EQ(log.Count(LogLevel::Info), c.logs ? 1 : 0);
    EXPECT_EQ(player->devices().empty(), !c.logs) << "the consoles unpair, the base keeps the pad";
  }
}

TEST_F(PlatformGamepadHandlerTest, PairingMakesThePadCurrentSwitchesToTheGamepadSchemeAndActivates) {
  Engine::InputSystem::AddDevice(std::make_shared<Engine::Keyboard>());
  Engine::InputSystem::AddDevice(std::make_shared<Engine::Mouse>());
  Gamepad* first = AddGamepad();
  Gamepad* second = AddGamepad();
  // The first pad is made current so that the change to the second can be seen; the pad added last
  // might already be the current one.
  first->MakeCurrent();
  PlatformGamepadHandler& h = MakeHandler(Make<EditorGamepadHandler>());
  // Starts from the other scheme with input switched off, so each result below has to come from
  // SetCurrentGamepad.
  player->SwitchCurrentControlScheme("KeyboardMouse");
  player->DeactivateInput();
  // Read after the switch to KeyboardMouse, which may raise the event itself. The difference of
  // one is then the change back to Gamepad.
  const int changesBefore = playerControlsChanges;

  h.SetCurrentGamepad(second);
  EXPECT_EQ(Gamepad::current(), second);
  EXPECT_EQ(player->devices(), (std::vector<Engine::InputDevice*>{second})) << "the keyboard and mouse unpaired";
  EXPECT_EQ(player->currentControlScheme(), "Gamepad");
  EXPECT_EQ(playerControlsChanges, changesBefore + 1);
  EXPECT_TRUE(player->inputIsActive());
}

TEST_F(PlatformGamepadHandlerTest, PairingWhileOnTheGamepadSchemeOnlyActivates) {
  Gamepad* first = AddGamepad();
  Gamepad* second = AddGamepad();
  PlatformGamepadHandler& h = MakeHandler(Make<EditorGamepadHandler>());
  ASSERT_EQ(player->currentControlScheme(), "Gamepad") << "the handler's default scheme";
  // The scheme is already right, so the inactive input and the unpaired second pad are what the
  // call has left to change.
  player->DeactivateInput();
  const int changesBefore = playerControlsChanges;

  h.SetCurrentGamepad(second);
  EXPECT_EQ(playerControlsChanges, changesBefore) << "no scheme switch";
  EXPECT_EQ(player->currentControlScheme(), "Gamepad");
  EXPECT_EQ(player->devices(), (std::vector<Engine::InputDevice*>{second})) << first->name() << " unpaired";
  EXPECT_TRUE(player->inputIsActive());
}

TEST_F(PlatformGamepadHandlerTest, EachVariantStartsUpItsOwnWay) {
  // The editor pairs the first pad, raises the event and allows auto-switching again. The Xbox
  // handler drops the paired devices and raises nothing. The PS4 handler keeps the devices and
  // raises the event. Both consoles leave auto-switching off.
  struct Case {
    const char* name;
    HandlerFactory factory;
    // Read only when no pad is paired at start-up, so the editor's value has no effect on the
    // checks.
    bool keepsPairedDevices;
    bool pairsFirstPad;
    bool raisesControlsChanged;
    bool autoSwitchesAfterwards;
  };
  for (const Case& c : {Case{"editor", Make<EditorGamepadHandler>(), true, true, true, true},
                        Case{"xbox", Make<XBoxGamepadHandler>(), false, false, false, false},
                        Case{"ps4", Make<PS4GamepadHandler>(), true, false, true, false}}) {
    SCOPED_TRACE(c.name);
    InputSystem::ResetForTests();
    Engine::InputSystem::AddDevice(std::make_shared<Engine::Keyboard>());
    Engine::InputSystem::AddDevice(std::make_shared<Engine::Mouse>());
    Gamepad* firstPad = AddGamepad();
    AddGamepad();
    // Cleared before the handler is built, so the count below also covers the switch to
    // KeyboardMouse that comes before Init. The zero expected of the Xbox handler shows that
    // changes before Init are not passed on.
    handlerSchemes.clear();
    PlatformGamepadHandler& h = MakeHandler(c.factory);
    player->SwitchCurrentControlScheme("KeyboardMouse");
    // A copy, since Init may change the player's own list.
    const std::vector<Engine::InputDevice*> before = player->devices();

    h.Init();
    if (c.pairsFirstPad) {
      EXPECT_EQ(player->devices(), (std::vector<Engine::InputDevice*>{firstPad}));
      EXPECT_EQ(Gamepad::current(), firstPad);
    } else {
      EXPECT_EQ(player->devices(), c.keepsPairedDevices ? before : std::vector<Engine::InputDevice*>{});
    }
    EXPECT_EQ(handlerSchemes.size(), c.raisesControlsChanged ? 1u : 0u);
    EXPECT_EQ(player->neverAutoSwitchControlSchemes(), !c.autoSwitchesAfterwards);
  }
}

TEST_F(PlatformGamepadHandlerTest, TheEditorPairsNothingWithoutAPadAndStillStartsUp) {
  PlatformGamepadHandler& h = MakeHandler(Make<EditorGamepadHandler>());
  Testing::LogCapture log;
  h.Init();
  // With no pad present the editor handler skips the pairing. Had it passed a null pad on, this
  // message would have been logged.
  EXPECT_FALSE(log.Contains("Null gamepad object."));
  EXPECT_EQ(handlerSchemes.size(), 1u);
  EXPECT_FALSE(player->neverAutoSwitchControlSchemes());
}

TEST_F(PlatformGamepadHandlerTest, ActionsAndControlChangesAreForwardedUntilTheHandlerGoes) {
  for (const HandlerFactory& factory : {Make<EditorGamepadHandler>(), Make<XBoxGamepadHandler>(),
                                        Make<PS4GamepadHandler>()}) {
    InputSystem::ResetForTests();
    Gamepad* pad = AddGamepad();
    PlatformGamepadHandler& h = MakeHandler(factory);
    // Counted before Init so that both numbers can be compared once the handler is gone. The
    // second includes the fixture's own listener on the player, so it does not return to zero.
    const std::size_t actionListeners = player->onActionTriggered.Count();
    const std::size_t controlListeners = player->onControlsChanged.Count();
    h.Init();
    std::vector<std::string> actions;
    // The suffixes mark the phase of the action: s for started, p for performed, c for the
    // remaining one, a cancelled action.
    h.onActionTriggered.Add([&](const Engine::InputActionContext& context) {
      actions.push_back(context.action.name() + (context.started() ? ":s" : context.performed() ? ":p" : ":c"));
    });
    h.SetCurrentGamepad(pad);
    handlerSchemes.clear();
    // The player is on this scheme already, yet naming it with its device again raises the event,
    // and the handler passes it on exactly once.
    player->SwitchCurrentControlScheme("Gamepad", {pad});
    EXPECT_EQ(handlerSchemes, (std::vector<std::string>{"Gamepad"}));

    pad->SetButton(GamepadButton::South, true);
    // The button state set above reaches the actions when the next input frame begins. A single
    // press gives started and then performed within that one frame.
    Engine::Input::BeginFrame();
    EXPECT_EQ(actions, (std::vector<std::string>{"Submit:s", "Submit:p"}));

    // Destroying the handler has to take its listeners off the player, which lives on; a listener
    // left behind would call into a destroyed object.
    handler.reset();
    EXPECT_EQ(player->onActionTriggered.Count(), actionListeners);
    EXPECT_EQ(player->onControlsChanged.Count(), controlListeners);
  }
}

TEST_F(PlatformGamepadHandlerTest, DeviceLossAndRegainAreLoggedWhereTheVariantReportsThem) {
  struct Case {
    const char* name;
    HandlerFactory factory;
    bool logs;
  };
  for (const Case& c : {Case{"editor", Make<EditorGamepadHandler>(), true},
                        Case{"xbox", Make<XBoxGamepadHandler>(), false},
                        Case{"ps4", Make<PS4GamepadHandler>(), true}}) {
    SCOPED_TRACE(c.name);
    InputSystem::ResetForTests();
    Gamepad* pad = AddGamepad();
    Gamepad* other = AddGamepad();
    PlatformGamepadHandler& h = MakeHandler(c.factory);
    h.Init();
    // Two pads paired, so that one is left to name when the other is lost.
    h.SetCurrentGamepad(pad);
    // Added directly to the player's user, because SetCurrentGamepad would unpair the first pad.
    player->user().PerformPairingWithDevice(other);

    Testing::LogCapture log;
    InputSystem::DisconnectDevice(pad);
    InputSystem::ReconnectDevice(pad);
    // The lost message lists the devices still paired, so it names the other pad and not the lost
    // one. On its return the pad is paired again at the end of the list, which gives the order
    // "other, pad".
    const std::string lost = "[VeskoInputManager] Player device lost: " + other->name();
    const std::string regained = "[PlatformGamepadHandler] Player device regained: " + other->name() + ", " + pad->name();
    EXPECT_EQ(log.Contains(LogLevel::Info, lost), c.logs) << lost;
    EXPECT_EQ(log.Contains(LogLevel::Info, regained), c.logs) << regained;
    // The first two checks look for exact texts; this one makes sure that the silent variant does
    // not log the same event in other words.
    if (!c.logs) EXPECT_EQ(log.Count(LogLevel::Info), 0);
  }
}

TEST_F(PlatformGamepadHandlerTest, TheDesktopGetsTheEditorHandler) {
  Engine::SceneObject* object = Engine::SceneObject::Create("PlayerInput");
  PlayerInput* playerInput = object->AddComponent<PlayerInput>();
  // Declared after the player and so destroyed at the end of the test body, before TearDown
  // removes the scene object that owns the player.
  std::unique_ptr<PlatformGamepadHandler> desktop = Vesko::CreatePlatformGamepadHandler(*playerInput);
  EXPECT_NE(dynamic_cast<EditorGamepadHandler*>(desktop.get()), nullptr);
}

}  // namespace
