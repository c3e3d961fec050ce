/*
 * Drives action maps with injected keyboard, mouse and gamepad input and checks what the actions
 * report frame by frame. Injected events wait in the static Input state until Input::BeginFrame,
 * which updates the enabled maps and runs their callbacks, so a test enables a map, injects,
 * begins a frame and only then reads the action. Record turns the callbacks into a string such as
 * "spc", which checks their order and their number at once. The input state and the device
 * registry are shared by the whole process, so the fixture resets them around each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputDevices.h"
#include "support/TestSupport.h"

using namespace Engine;

namespace {

class InputActionTest : public ::testing::Test {
protected:
  void SetUp() override { Input::ResetForTests(); }
  void TearDown() override {
    // Runs after tests that registered nothing too. The reader registered in the late-device test
    // refers to a local variable of that test, so it must not stay in the registry for later
    // tests.
    InputDevices::Unregister("Gamepad");
    Input::ResetForTests();
  }

  // Records every callback of an action as "s", "p" or "c".
  static void Record(InputAction& a, std::string* log) {
    // The lambdas keep the bare pointer, so the string has to live for as long as the action can
    // still call back.
    a.started.Add([log](const InputActionContext&) { *log += "s"; });
    a.performed.Add([log](const InputActionContext&) { *log += "p"; });
    a.canceled.Add([log](const InputActionContext&) { *log += "c"; });
  }
};

TEST_F(InputActionTest, ButtonActionFollowsItsBindingsFrameByFrame) {
  InputActionMap map("Ingame");
  InputAction& back = map.AddAction("Back", InputActionType::Button, "<Keyboard>/escape");
  back.AddBinding("<Mouse>/rightButton");
  std::string log;
  Record(back, &log);
  map.Enable();

  Input::InjectKey(KeyCode::Escape, true);
  Input::BeginFrame();
  // One press gives started and performed in the same frame. A button does not wait for its
  // release to perform.
  EXPECT_EQ(log, "sp");
  EXPECT_TRUE(back.WasPerformedThisFrame());
  EXPECT_TRUE(back.WasPressedThisFrame());
  EXPECT_TRUE(back.IsPressed());
  EXPECT_EQ(back.phase(), InputActionPhase::Performed);
  EXPECT_EQ(back.ReadValue<float>(), 1.0f);

  Input::InjectMouseButton(MouseButton::Right, true);  // a second control while held: no new press
  Input::BeginFrame();
  // The action is pressed while at least one of its controls is. Escape goes up here, but the
  // right button still holds it, so there is no "c" yet.
  Input::InjectKey(KeyCode::Escape, false);
  Input::BeginFrame();  // still held through the mouse button
  EXPECT_EQ(log, "sp");
  EXPECT_FALSE(back.WasPerformedThisFrame());
  EXPECT_TRUE(back.IsPressed());

  // This was the last held control, so only now does the action cancel and return to Waiting.
  Input::InjectMouseButton(MouseButton::Right, false);
  Input::BeginFrame();
  EXPECT_EQ(log, "spc");
  EXPECT_TRUE(back.WasReleasedThisFrame());
  EXPECT_FALSE(back.IsPressed());
  EXPECT_EQ(back.phase(), InputActionPhase::Waiting);

  Input::InjectKey(KeyCode::Escape, true);
  Input::InjectKey(KeyCode::Escape, false);
  Input::BeginFrame();  // a tap within one frame still performs
  // The tap adds a whole "spc" in one frame: the press is not lost, although the key is already up
  // when the frame is read.
  EXPECT_EQ(log, "spcspc");
  EXPECT_TRUE(back.WasPerformedThisFrame());
  EXPECT_FALSE(back.IsPressed());
}

TEST_F(InputActionTest, DisabledMapsIgnoreInputAndDisablingCancelsWhatIsInProgress) {
  InputActionMap map("Menu");
  InputAction& submit = map.AddAction("Submit", InputActionType::Button, "<Keyboard>/enter");
  std::string log;
  Record(submit, &log);

  Input::InjectKey(KeyCode::Return, true);
  Input::BeginFrame();
  EXPECT_EQ(log, "");
  // A disabled action refuses Trigger with false, and its phase is Disabled rather than Waiting.
  EXPECT_FALSE(submit.Trigger());
  EXPECT_EQ(submit.phase(), InputActionPhase::Disabled);

  map.Enable();
  Input::BeginFrame();  // the key already held counts once the map is on
  EXPECT_EQ(log, "sp");
  // The cancel comes from Disable itself, with no BeginFrame between. The real key release that
  // follows finds nothing in progress and adds no second "c".
  map.Disable();
  EXPECT_EQ(log, "spc");
  EXPECT_FALSE(submit.IsPressed());
  Input::InjectKey(KeyCode::Return, false);
  Input::BeginFrame();
  EXPECT_EQ(log, "spc");
}

TEST_F(InputActionTest, CompositeVectorValueStartsChangesAndCancels) {
  InputActionMap map("Camera");
  InputAction& move = map.AddAction("Move", InputActionType::Value);
  // The parts come in the order up, down, left, right, so W alone reads as (0, 1) and D adds +1 on
  // x.
  move.AddCompositeBinding2D("<Keyboard>/w", "<Keyboard>/s", "<Keyboard>/a", "<Keyboard>/d");
  std::string log;
  Record(move, &log);
  map.Enable();

  Input::InjectKey(KeyCode::W, true);
  Input::BeginFrame();
  EXPECT_EQ(log, "sp");
  EXPECT_EQ(move.ReadValue<glm::vec2>(), glm::vec2(0, 1));

  Input::InjectKey(KeyCode::D, true);
  Input::BeginFrame();
  // A changed value performs again without a new start, hence one more "p" and no "s".
  EXPECT_EQ(log, "spp");
  glm::vec2 diagonal = move.ReadValue<glm::vec2>();
  // W and D together would give (1, 1) with length 1.414; the composite scales it to length 1, so
  // each part is about 0.7071. The tolerance allows for float rounding.
  EXPECT_NEAR(diagonal.x, std::sqrt(0.5f), 1e-6);
  EXPECT_NEAR(diagonal.y, std::sqrt(0.5f), 1e-6);

  Input::BeginFrame();  // unchanged: no callback
  EXPECT_EQ(log, "spp");
  Input::InjectKey(KeyCode::W, false);
  Input::InjectKey(KeyCode::D, false);
  Input::BeginFrame();
  // Both keys go up in one frame, so the vector falls to zero once and there is a single "c".
  EXPECT_EQ(log, "sppc");
  EXPECT_EQ(move.ReadValue<glm::vec2>(), glm::vec2(0, 0));
}

// A key pressed and released between two frames (a quick tap while frames
// are slow) moves a composite for one frame, as a held key would.
TEST_F(InputActionTest, ACompositePartTappedBetweenFramesPushesForOneFrame) {
  InputActionMap map("Cursor");
  InputAction& move = map.AddAction("Move", InputActionType::Value);
  move.AddCompositeBinding2D("<Keyboard>/upArrow", "<Keyboard>/downArrow", "<Keyboard>/leftArrow",
                             "<Keyboard>/rightArrow");
  std::string log;
  Record(move, &log);
  map.Enable();

  Input::InjectKey(KeyCode::RightArrow, true);
  Input::InjectKey(KeyCode::RightArrow, false);
  Input::BeginFrame();
  EXPECT_EQ(log, "sp");
  EXPECT_EQ(move.ReadValue<glm::vec2>(), glm::vec2(1, 0));
  Input::BeginFrame();
  // The key was up before the first frame began, so the push lasts just that frame and the next
  // one cancels it.
  EXPECT_EQ(log, "spc");
  EXPECT_EQ(move.ReadValue<glm::vec2>(), glm::vec2(0, 0));
}

TEST_F(InputActionTest, PassThroughPointerPosition) {
  InputActionMap map("Pointer");
  InputAction& point = map.AddAction("Point", InputActionType::PassThrough, "<Mouse>/position");
  std::vector<glm::vec2> seen;
  point.performed.Add([&seen](const InputActionContext& c) { seen.push_back(c.ReadValue<glm::vec2>()); });
  map.Enable();
  Input::InjectMousePosition({10, 20});
  Input::BeginFrame();
  Input::BeginFrame();
  Input::InjectMousePosition({0, 0});
  Input::BeginFrame();
  // The second BeginFrame brings no new position and adds no entry. The move to (0, 0) is still
  // performed: a pass-through action reports a zero value as a value.
  EXPECT_EQ(seen, (std::vector<glm::vec2>{{10, 20}, {0, 0}}));
}

TEST_F(InputActionTest, AssetLookupAndTriggeringByName) {
  Testing::LogCapture capture;
  InputActionAsset asset("Controls");
  InputActionMap& core = asset.AddActionMap("Ingame_Core");
  core.AddAction("Pause", InputActionType::Button, "<Keyboard>/escape");
  asset.AddActionMap("Debug").AddAction("Pause");
  EXPECT_EQ(&asset.AddActionMap("ingame_core"), &core);  // taken: the same map, and an error
  // Names are compared without case, so "PAUSE" is a duplicate: the existing action comes back and
  // a second error is logged.
  EXPECT_EQ(&core.AddAction("PAUSE"), core.FindAction("Pause"));
  EXPECT_EQ(capture.Count(LogLevel::Error), 2);

  InputAction* pause = asset.FindAction("Ingame_Core/pause");
  ASSERT_NE(pause, nullptr);
  // Both maps have a "Pause". A bare name goes through the maps in the order they were added, so a
  // caller who means the one in Debug must give the map as well.
  EXPECT_EQ(asset.FindAction("Pause"), pause);  // the first map that has it
  EXPECT_EQ(asset.FindAction("Debug/Pause")->actionMap()->name(), "Debug");
  EXPECT_EQ(asset.FindAction("Nope/Pause"), nullptr);

  asset.Enable();
  std::string log;
  Record(*pause, &log);
  EXPECT_TRUE(core.Trigger("Pause"));
  EXPECT_FALSE(pause->WasPerformedThisFrame());  // it happens in the next frame
  Input::BeginFrame();
  EXPECT_TRUE(pause->WasPerformedThisFrame());
  // A trigger plays like a tap: the next frame runs started, performed and canceled together.
  EXPECT_EQ(log, "spc");
  Input::BeginFrame();
  EXPECT_FALSE(pause->WasPerformedThisFrame());
  EXPECT_FALSE(core.Trigger("Missing"));
  // An unknown name is an error as well as a false result, which takes the count from 2 to 3.
  EXPECT_EQ(capture.Count(LogLevel::Error), 3);
}

TEST_F(InputActionTest, BindingPathsAreCheckedAndLateDevicesResolve) {
  Testing::LogCapture capture;
  InputBinding malformed("Keyboard/escape");
  InputBinding unknownControl("<Keyboard>/hyper");
  // Paths are checked when the binding is built. A device that is not registered yet is no error,
  // only unresolved, so the count stays at 2.
  InputBinding laterDevice("<Gamepad>/buttonSouth");
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "Malformed input binding path \"Keyboard/escape\""));
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "Unknown input control \"<Keyboard>/hyper\""));
  EXPECT_EQ(capture.Count(LogLevel::Error), 2);
  EXPECT_FALSE(laterDevice.IsResolved());
  EXPECT_EQ(laterDevice.Read().value, 0.0f);

  bool south = false;
  InputDevices::Register("Gamepad", [&south](std::string_view control) -> std::optional<InputControlReader> {
    // Returning nullopt tells the registry that the device has no such control. For a known one
    // the result is a reader that looks at south on each call, so a later change of the variable
    // shows in the next Read.
    if (control != "buttonSouth") return std::nullopt;
    return [&south] {
      InputControlValue v;
      v.value = south ? 1.0f : 0.0f;
      return v;
    };
  });
  // The binding built before the registration resolves now, without being made again.
  EXPECT_TRUE(laterDevice.IsResolved());
  south = true;
  EXPECT_EQ(laterDevice.Read().value, 1.0f);
  EXPECT_TRUE(InputBinding("<keyboard>/SPACE").IsResolved());
}

TEST_F(InputActionTest, CallbacksMayDisableTheirMapOrEnableAnother) {
  InputActionMap game("Game"), menu("Menu");
  InputAction& open = game.AddAction("OpenMenu", InputActionType::Button, "<Keyboard>/tab");
  InputAction& close = menu.AddAction("Close", InputActionType::Button, "<Keyboard>/tab");
  std::string gameLog, menuLog;
  Record(open, &gameLog);
  Record(close, &menuLog);
  // Record was attached to this action first, so its "p" is logged before Disable adds the "c".
  // Attached the other way round, the log would have a different order.
  open.performed.Add([&](const InputActionContext&) {
    game.Disable();
    menu.Enable();
  });
  game.Enable();

  Input::InjectKey(KeyCode::Tab, true);
  Input::BeginFrame();
  EXPECT_EQ(gameLog, "spc");  // disabled from its own callback: canceled, nothing more
  EXPECT_EQ(menuLog, "");     // enabled during the update: starts with the next frame
  Input::BeginFrame();
  // Tab is still down from the first frame, and a held key counts for a map that has just been
  // enabled.
  EXPECT_EQ(menuLog, "sp");
  EXPECT_EQ(gameLog, "spc");
}

}  // namespace
