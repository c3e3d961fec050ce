/*
 * Feeds SDL input to the engine and checks what arrives in the Input state, the device objects,
 * the actions and the player's control scheme. Keyboard, mouse and finger events are built by hand
 * and passed straight to the dispatcher, while pads are virtual joysticks that SDL itself reports,
 * so pad tests run a frame after each change before they look. The fixture installs the backend
 * and the event pump, drains the queue, and only then records which devices are actuated. Device
 * pointers are compared by identity throughout, since a pad that returns must be the same object.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstring>
#include <string>
#include <vector>

#include "InputTestSupport.h"
#include "engine/input/Gamepad.h"
#include "engine/input/Input.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Mouse.h"
#include "engine/input/PlayerInput.h"
#include "engine/input/Touchscreen.h"
#include "engine/input/sdl/SdlInputBackend.h"
#include "engine/input/sdl/SdlVirtualGamepad.h"
#include "engine/platform/PlatformEvents.h"
#include "engine/platform/Screen.h"
#include "engine/scene/SceneObject.h"

using namespace Engine;

namespace {

class SdlInputBackendTest : public InputTesting::InputTest {
protected:
  void SetUp() override {
    InputTest::SetUp();
    PlatformEvents::ResetForTests();
    // Every expected position below follows from this size: finger coordinates are scaled by 800
    // and 600, and SDL's downward y is turned into one that counts up from the bottom.
    Screen::SetHeadlessSize(800, 600);
    ASSERT_TRUE(SdlInputBackend::Install());
    PlatformEvents::Install();
    PlatformEvents::Pump();  // whatever SDL had queued before
    seen.clear();
    actuations = InputSystem::onDeviceActuated().Add([this](InputDevice* d) { seen.push_back(d); });
  }
  void TearDown() override {
    // First: the pads going away below would otherwise still reach its listeners.
    if (playerObject) Object::DestroyImmediate(playerObject);
    // Only pads still attached are in the list, because Detach takes its index out; the backend is
    // still installed while they go.
    for (int index : virtualPads) SDL_JoystickDetachVirtual(index);
    SdlInputBackend::Uninstall();
    PlatformEvents::ResetForTests();
    Screen::ResetForTests();
    InputTest::TearDown();
  }

  // Goes past SDL's queue, so the backend has handled the event when this returns. State that is
  // kept per frame still needs Input::BeginFrame() to show it.
  static void Send(SDL_Event e) { PlatformEvents::Dispatch(e); }
  // Scancode and keycode are separate arguments so that a test can make them disagree, as on a
  // keyboard whose layout is not the US one.
  static SDL_Event Key(Uint32 type, SDL_Scancode scancode, SDL_Keycode sym, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = scancode;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat;
    return e;
  }
  // x and y are window pixels with y counted downwards. A which of SDL_TOUCH_MOUSEID marks motion
  // that SDL made up from a finger.
  static SDL_Event Motion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.which = which;
    return e;
  }
  // x and y are fractions of the window from 0 to 1, not pixels. A device of SDL_MOUSE_TOUCHID
  // marks a finger that SDL made up from the mouse.
  static SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID device = 1) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    e.tfinger.pressure = 1.0f;
    return e;
  }

  // A game controller SDL itself believes in; vendor and product of an Xbox 360 pad.
  int AttachVirtualPad(const char* name = "Test Pad") {
    SDL_VirtualJoystickDesc desc;
    SDL_zero(desc);
    // SDL refuses a description whose version is not set to this.
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    // The counts cover SDL's whole controller enums, so the tests can use a controller button or
    // axis constant directly as the joystick's own index.
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.vendor_id = 0x045e;
    desc.product_id = 0x028e;
    desc.name = name;
    desc.userdata = this;
    // SDL takes a plain function pointer here, so the lambda can capture nothing and finds the
    // fixture through userdata. Returning 0 tells SDL that the rumble succeeded.
    desc.Rumble = [](void* self, Uint16 low, Uint16 high) {
      static_cast<SdlInputBackendTest*>(self)->rumbles.push_back({low, high});
      return 0;
    };
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    EXPECT_GE(index, 0) << SDL_GetError();
    virtualPads.push_back(index);
    // The handle through which the tests set buttons and axes. There is one such handle, so a
    // second attach replaces it.
    joystick = SDL_JoystickOpen(index);
    return index;
  }
  // Unplugs the pad in mid-test. Erasing the index keeps TearDown from detaching it a second time.
  void Detach(int index) {
    SDL_JoystickClose(joystick);
    joystick = nullptr;
    SDL_JoystickDetachVirtual(index);
    std::erase(virtualPads, index);
  }
  // One sixtieth of a second of game time, so a timed effect of 0.3 seconds is over within 20
  // frames.
  void Frame() { Step(1.0f / 60.0f); }

  // A player of UI_Core with the two desktop schemes, on an object left
  // inactive so that the test can listen before it starts.
  PlayerInput* MakePlayer() {
    // Submit is bound in both groups and Navigate only on the pad. Escape is bound to nothing,
    // which one test uses to switch schemes without touching an action.
    asset = std::shared_ptr<InputActionAsset>(InputActionAsset::FromJson(R"({
      "maps": [{"name": "UI_Core", "actions": [{"name": "Submit"}, {"name": "Navigate", "type": "Value"}],
                "bindings": [{"action": "Submit", "path": "<Gamepad>/buttonSouth", "groups": "Gamepad"},
                             {"action": "Submit", "path": "<Keyboard>/enter", "groups": "KeyboardMouse"},
                             {"action": "Navigate", "path": "<Gamepad>/leftStick", "groups": "Gamepad"}]}],
      "controlSchemes": [{"name": "KeyboardMouse", "devices": [{"devicePath": "<Keyboard>"}, {"devicePath": "<Mouse>"}]},
                         {"name": "Gamepad", "devices": [{"devicePath": "<Gamepad>"}]}]})"));
    // Null when the text gives no asset, so callers assert on the result before using it.
    if (!asset) return nullptr;
    playerObject = SceneObject::Create("Input");
    playerObject->SetActive(false);
    PlayerInput* player = playerObject->AddComponent<PlayerInput>();
    player->SetActions(asset);
    player->SetDefaultActionMap("UI_Core");
    return player;
  }

  // Devices in the order they were actuated, with one entry for each report, so repeats count.
  std::vector<InputDevice*> seen;
  ListenerId actuations = 0;
  std::vector<int> virtualPads;
  SDL_Joystick* joystick = nullptr;
  // Low and high motor strengths in the order SDL passed them to the pad's callback.
  std::vector<std::pair<Uint16, Uint16>> rumbles;
  // Shared with the player, so an action looked up here is the one the player's devices drive.
  std::shared_ptr<InputActionAsset> asset;
  // Stays null in tests that make no player; otherwise TearDown destroys it.
  SceneObject* playerObject = nullptr;
};

// Sends one frame's worth of mixed events, checks the state they add up to, and then takes the
// focus away. The text and the repeated F1 must not count as further key use.
TEST_F(SdlInputBackendTest, KeysMouseWheelTextAndFocusReachTheInputState) {
  Send(Key(SDL_KEYDOWN, SDL_SCANCODE_A, SDLK_q));  // a layout where that key is labelled Q
  Send(Key(SDL_KEYDOWN, SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER));
  Send(Key(SDL_KEYDOWN, SDL_SCANCODE_F1, SDLK_F1));
  Send(Key(SDL_KEYDOWN, SDL_SCANCODE_F1, SDLK_F1, 1));  // auto-repeat
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  std::strcpy(text.text.text, "q\xC3\xA9");
  Send(text);
  Send(Motion(10, 0));
  SDL_Event click{};
  click.type = SDL_MOUSEBUTTONDOWN;
  click.button.button = SDL_BUTTON_RIGHT;
  click.button.x = 20;
  // The last of 600 rows, so the flip gives 600 - 1 - 599 = 0.
  click.button.y = 599;
  Send(click);
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  // Only the precise field is set and the whole-number y stays 0, so the expected -1.5 shows that
  // the fraction is read and that the flipped direction negates it.
  wheel.wheel.preciseY = 1.5f;
  wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
  Send(wheel);
  Input::BeginFrame();

  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Q));
  EXPECT_FALSE(Input::GetKey(KeyCode::A));
  EXPECT_TRUE(Input::GetKey(KeyCode::KeypadEnter));
  EXPECT_TRUE(Input::GetKey(KeyCode::F1));
  EXPECT_EQ(Input::inputString(), "q\xC3\xA9");
  EXPECT_TRUE(Input::GetMouseButtonDown(MouseButton::Right));
  EXPECT_EQ(Input::mousePosition(), glm::vec2(20, 0));  // the bottom row is y 0
  EXPECT_EQ(Input::mouseScrollDelta(), glm::vec2(0, -1.5f));
  // Three keyboard entries for three new keys, and four mouse entries for three events: the click
  // also moves the pointer, from (10, 0) to (20, 599).
  EXPECT_EQ(seen, (std::vector<InputDevice*>{Keyboard::current(), Keyboard::current(), Keyboard::current(),
                                             Mouse::current(), Mouse::current(), Mouse::current(), Mouse::current()}));

  SDL_Event focus{};
  focus.type = SDL_WINDOWEVENT;
  focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  // No key-up is sent for the held keys. Losing the focus has to release them, or they would stay
  // down for as long as the window is away.
  Send(focus);
  Input::BeginFrame();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Q));
  EXPECT_FALSE(Input::anyKey());

  EXPECT_EQ(SdlInputBackend::KeyFromScancode(SDL_SCANCODE_ESCAPE), KeyCode::Escape);
  // SDL orders the digit scancodes 1 to 9 and then 0, so a plain offset from 0 would go wrong;
  // both ends of the row are checked.
  EXPECT_EQ(SdlInputBackend::KeyFromScancode(SDL_SCANCODE_0), KeyCode::Alpha0);
  EXPECT_EQ(SdlInputBackend::KeyFromScancode(SDL_SCANCODE_9), KeyCode::Alpha9);
  EXPECT_EQ(SdlInputBackend::KeyFromScancode(SDL_SCANCODE_LSHIFT), KeyCode::LeftShift);
  EXPECT_EQ(SdlInputBackend::KeyFromScancode(SDL_SCANCODE_KP_9), KeyCode::Keypad9);
  // A scancode without a counterpart gives None.
  EXPECT_EQ(SdlInputBackend::KeyFromScancode(SDL_SCANCODE_MUTE), KeyCode::None);
}

TEST_F(SdlInputBackendTest, FingersMakeATouchscreenAndTheirMouseEchoIsNoMouseUse) {
  // Half of 800 is x 400, and a quarter of 600 down from the top is y 600 - 150 = 450.
  Send(Finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f));
  Send(Motion(400, 150, SDL_TOUCH_MOUSEID));  // SDL's mouse echo of the finger
  Send(Finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f, SDL_MOUSE_TOUCHID));  // and the mouse's finger echo
  Input::BeginFrame();
  Touchscreen* screen = Touchscreen::current();
  ASSERT_NE(screen, nullptr);
  ASSERT_EQ(screen->touchCount(), 1);
  EXPECT_EQ(screen->primaryTouch().position, glm::vec2(400, 450));
  EXPECT_EQ(screen->primaryTouch().phase, TouchPhase::Began);
  // One less than the touch's 450, because a mouse position names a pixel row: 600 - 1 - 150 =
  // 449.
  EXPECT_EQ(Input::mousePosition(), glm::vec2(400, 449));  // the mouse still follows
  EXPECT_EQ(seen, (std::vector<InputDevice*>{screen}));

  // A quarter of the width further right: 0.25 * 800 = 200 pixels of delta.
  Send(Finger(SDL_FINGERMOTION, 77, 0.75f, 0.25f));
  Input::BeginFrame();
  EXPECT_EQ(screen->primaryTouch().delta, glm::vec2(200, 0));
  Send(Finger(SDL_FINGERUP, 77, 0.75f, 0.25f));
  Input::BeginFrame();
  EXPECT_EQ(screen->primaryTouch().phase, TouchPhase::Ended);
}

TEST_F(SdlInputBackendTest, ControllersComeGoAndComeBackAsTheSamePadWithButtonsAxesAndRumble) {
  PlayerInput* player = MakePlayer();
  ASSERT_NE(player, nullptr);
  // Collects all three notifications in one string, so their order is checked as well as their
  // number.
  std::string events;
  player->onControlsChanged.Add([&](PlayerInput& p) { events += "changed:" + p.currentControlScheme() + " "; });
  player->onDeviceLost.Add([&](PlayerInput&) { events += "lost "; });
  player->onDeviceRegained.Add([&](PlayerInput&) { events += "regained "; });
  player->sceneObject()->SetActive(true);
  // The scheme chosen at the start raises no change: the string compared at the end begins with
  // the switch to the pad.
  EXPECT_EQ(player->currentControlScheme(), "KeyboardMouse");

  const int index = AttachVirtualPad();
  Frame();
  ASSERT_EQ(Gamepad::all().size(), 1u);
  Gamepad* pad = Gamepad::current();
  ASSERT_NE(pad, nullptr);
  EXPECT_EQ(pad->type(), GamepadType::Xbox);
  EXPECT_EQ(pad->displayName(), "Test Pad");
  EXPECT_EQ(pad->name(), "XboxGamepad");

  SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, 1);
  SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, -32768);  // SDL's up
  Frame();
  InputAction& submit = *asset->FindAction("Submit");
  EXPECT_EQ(player->currentControlScheme(), "Gamepad");
  EXPECT_TRUE(submit.WasPressedThisFrame());
  EXPECT_EQ(submit.activeControl(), &pad->buttonSouth());
  EXPECT_EQ(asset->FindAction("Navigate")->ReadValue<glm::vec2>(), glm::vec2(0, 1));

  pad->Rumble(0.25f, 0.5f, 0.3f);
  ASSERT_FALSE(rumbles.empty());
  // Strengths are scaled to 65535 and rounded: 0.25 gives 16383.75, so 16384, and 0.5 gives
  // 32767.5, so 32768.
  EXPECT_EQ(rumbles.back(), (std::pair<Uint16, Uint16>{16384, 32768}));
  for (int i = 0; i < 20; ++i) Frame();  // a third of a second
  EXPECT_EQ(rumbles.back(), (std::pair<Uint16, Uint16>{0, 0}));
  EXPECT_EQ(pad->lowFrequencyMotorSpeed(), 0.0f);

  // The A button is still down here, so it is the loss of the pad that must release Submit. The
  // pad object outlives its removal and can still be asked.
  Detach(index);
  Frame();
  EXPECT_FALSE(pad->added());
  EXPECT_FALSE(submit.IsPressed());
  EXPECT_TRUE(Gamepad::all().empty());

  AttachVirtualPad();
  Frame();
  EXPECT_EQ(Gamepad::all(), (std::vector<Gamepad*>{pad}));  // the same device object
  EXPECT_TRUE(pad->added());
  // The newly attached joystick starts with its buttons up, so Submit needs a fresh press.
  SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, 1);
  Frame();
  EXPECT_TRUE(submit.WasPressedThisFrame());
  // The scheme stays Gamepad through the loss and the return, hence no second change.
  EXPECT_EQ(events, "changed:Gamepad lost regained ");
}

// The development pad: attached as a standard controller, its buttons by
// name, its sticks from -1 to 1 and its triggers at rest until pulled, heard
// through SDL's queue like a plugged-in pad, and gone when it goes.
TEST_F(SdlInputBackendTest, TheVirtualGamepadIsAControllerLikeAnyOther) {
  std::string error;
  auto virtualPad = SdlVirtualGamepad::Attach(error);
  ASSERT_NE(virtualPad, nullptr) << error;
  Frame();
  Gamepad* pad = Gamepad::current();
  ASSERT_NE(pad, nullptr) << "SDL did not take it for a game controller";
  EXPECT_EQ(pad->displayName(), SdlVirtualGamepad::kName);
  EXPECT_FALSE(pad->leftTrigger().IsPressed()) << "a trigger at rest is not half pulled";
  EXPECT_FLOAT_EQ(pad->leftTrigger().magnitude(), 0.0f);

  struct Press {
    const char* name;
    // A pointer to a member function, so one loop can check different controls of the same pad.
    InputControl& (Gamepad::*control)() const;
  };
  // Both SDL's names and a name by position are accepted, and "East" shows that capitals do not
  // matter.
  for (const Press& press : {Press{"a", &Gamepad::buttonSouth}, Press{"East", &Gamepad::buttonEast},
                             Press{"start", &Gamepad::startButton}, Press{"leftshoulder", &Gamepad::leftShoulder}}) {
    SCOPED_TRACE(press.name);
    const auto button = SdlVirtualGamepad::ButtonNamed(press.name);
    ASSERT_TRUE(button.has_value());
    ASSERT_TRUE(virtualPad->SetButton(*button, true));
    Frame();
    // The outer parentheses are needed, because a call binds tighter than the .* operator.
    EXPECT_TRUE(((*pad).*press.control)().WasPressedThisFrame());
    ASSERT_TRUE(virtualPad->SetButton(*button, false));
    Frame();
    EXPECT_FALSE(((*pad).*press.control)().IsPressed());
  }
  ASSERT_TRUE(virtualPad->SetButton(*SdlVirtualGamepad::ButtonNamed("dpdown"), true));
  ASSERT_TRUE(virtualPad->SetAxis(*SdlVirtualGamepad::AxisNamed("leftx"), -1.0f));
  ASSERT_TRUE(virtualPad->SetAxis(*SdlVirtualGamepad::AxisNamed("lefty"), 1.0f));  // down, as SDL reads it
  ASSERT_TRUE(virtualPad->SetAxis(*SdlVirtualGamepad::AxisNamed("righttrigger"), 1.0f));
  Frame();
  EXPECT_EQ(pad->dpad().ReadValue().vector, glm::vec2(0, -1));
  // Both axes at full give a vector of length 1.414, which is brought back to length 1: 1 / 1.414
  // = 0.707 on each axis.
  EXPECT_NEAR(pad->leftStick().ReadValue().vector.x, -0.707f, 0.01f);
  EXPECT_NEAR(pad->leftStick().ReadValue().vector.y, -0.707f, 0.01f);
  EXPECT_TRUE(pad->rightTrigger().IsPressed());
  EXPECT_FALSE(SdlVirtualGamepad::ButtonNamed("z").has_value());
  // "a" names a button, and the two lookups do not share their names.
  EXPECT_FALSE(SdlVirtualGamepad::AxisNamed("a").has_value());

  // Destroying the object unplugs the pad, which the next frame reports.
  virtualPad.reset();
  Frame();
  EXPECT_FALSE(pad->added());
  EXPECT_TRUE(Gamepad::all().empty());
}

TEST_F(SdlInputBackendTest, KeyEventsDriveActionsAndTakeTheSchemeBackFromThePad) {
  PlayerInput* player = MakePlayer();
  ASSERT_NE(player, nullptr);
  std::vector<std::string> changes;
  player->onControlsChanged.Add([&](PlayerInput& p) { changes.push_back(p.currentControlScheme()); });
  player->sceneObject()->SetActive(true);
  InputAction& submit = *asset->FindAction("Submit");

  AttachVirtualPad();
  Frame();
  SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, 1);
  Frame();
  EXPECT_EQ(player->currentControlScheme(), "Gamepad");
  // Released before the keyboard is used, so that Submit starts from rest for the key press below.
  SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, 0);
  Frame();

  Send(Key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE, SDLK_ESCAPE));
  // Checked without a frame in between: the scheme changes while the event is dispatched, and an
  // unbound key is enough.
  EXPECT_EQ(player->currentControlScheme(), "KeyboardMouse");
  Send(Key(SDL_KEYDOWN, SDL_SCANCODE_RETURN, SDLK_RETURN));
  Input::BeginFrame();
  EXPECT_TRUE(submit.WasPressedThisFrame());
  EXPECT_TRUE(submit.WasPerformedThisFrame());
  EXPECT_EQ(submit.activeControl(), Keyboard::current()->key(KeyCode::Return));
  Input::BeginFrame();  // held, nothing new
  EXPECT_TRUE(Input::anyKey());
  EXPECT_TRUE(submit.IsPressed());
  EXPECT_FALSE(submit.WasPressedThisFrame());
  EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));

  Send(Key(SDL_KEYUP, SDL_SCANCODE_ESCAPE, SDLK_ESCAPE));
  Input::BeginFrame();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));  // the back key, released this frame
  EXPECT_TRUE(Input::anyKey());                   // Return is still held
  Send(Key(SDL_KEYUP, SDL_SCANCODE_RETURN, SDLK_RETURN));
  Input::BeginFrame();
  EXPECT_TRUE(submit.WasReleasedThisFrame());
  EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
  EXPECT_FALSE(Input::anyKey());
  // Return adds no third entry, since its scheme was already the current one.
  EXPECT_EQ(changes, (std::vector<std::string>{"Gamepad", "KeyboardMouse"}));
}

}  // namespace
