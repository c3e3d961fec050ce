/*
 * Translates SDL events into calls on the engine's input devices. OnSdlEvent is the entry point:
 * keyboard, text and mouse go to Input, controller events are matched to a Gamepad by SDL's
 * instance id, and finger events go to one shared Touchscreen. All state sits in the single
 * Backend behind B(), whose pads list holds the controllers open now. OpenController adds to that
 * list and CloseController takes away from it, keeping SDL's handle, the Gamepad and its haptics
 * in step. Install and Uninstall frame all this, and Uninstall quits the SDL subsystem only if
 * Install started it.
 */
#include "engine/input/sdl/SdlInputBackend.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/input/Gamepad.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Touchscreen.h"
#include "engine/platform/Screen.h"

namespace Engine {

namespace {

class SdlHaptics final : public Gamepad::Haptics {
public:
  explicit SdlHaptics(SDL_GameController* controller) : m_Controller(controller) {}
  bool Rumble(float low, float high, std::uint32_t durationMs) override {
    // Rounds to the nearest step of SDL's 16-bit range: 0.5 gives 32767.5 + 0.5 = 32768, and 1
    // gives 65535.5, cut to 65535. The clamp comes first because a value outside the range would
    // not fit in Uint16.
    auto speed = [](float v) { return static_cast<Uint16>(std::clamp(v, 0.0f, 1.0f) * 65535.0f + 0.5f); };
    return SDL_GameControllerRumble(m_Controller, speed(low), speed(high), durationMs) == 0;
  }

private:
  // Borrowed, not owned: CloseController takes this object off the device before it closes the
  // handle.
  SDL_GameController* m_Controller;
};

// One open controller. The instance id names it for as long as it stays attached, unlike a device
// index, which shifts as others come and go.
struct Pad {
  SDL_GameController* controller = nullptr;
  SDL_JoystickID instance = -1;
  std::shared_ptr<Gamepad> device;
};

struct Backend {
  SdlInputBackend listener;
  std::vector<Pad> pads;
  bool installed = false;
  // True only when Install started the game-controller subsystem itself, so Uninstall leaves alone
  // one that was already running.
  bool ownsSubsystem = false;
  bool mouseAsTouch = false;
  std::shared_ptr<Touchscreen> touchscreen;
};

Backend& B() {
  static Backend backend;
  return backend;
}

GamepadType TypeOf(SDL_GameController* controller) {
  switch (SDL_GameControllerGetType(controller)) {
    case SDL_CONTROLLER_TYPE_XBOX360:
    case SDL_CONTROLLER_TYPE_XBOXONE:
      return GamepadType::Xbox;
    case SDL_CONTROLLER_TYPE_PS3:
    case SDL_CONTROLLER_TYPE_PS4:
    case SDL_CONTROLLER_TYPE_PS5:
      return GamepadType::PlayStation;
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_PRO:
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_LEFT:
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_RIGHT:
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_PAIR:
      return GamepadType::Switch;
    default:
      return GamepadType::Generic;
  }
}

// GUID and name: the same controller plugged in again reads the same.
std::string SerialOf(SDL_GameController* controller) {
  // SDL writes a GUID as 32 hex digits and a terminator, so this has room to spare.
  char guid[64] = {};
  SDL_JoystickGetGUIDString(SDL_JoystickGetGUID(SDL_GameControllerGetJoystick(controller)), guid, sizeof guid);
  const char* name = SDL_GameControllerName(controller);
  const char* serial = SDL_GameControllerGetSerial(controller);
  // SDL returns null for a name or serial it does not know; that part is then empty but the bars
  // stay, as in "guid|name|". OpenController compares the whole string to recognise a returning
  // pad.
  return std::string(guid) + "|" + (name ? name : "") + "|" + (serial ? serial : "");
}

// Returns false and leaves out untouched for a button with no engine counterpart, such as the
// guide button, so callers must check the result before reading out.
bool ButtonOf(Uint8 button, GamepadButton& out) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A: out = GamepadButton::South; return true;
    case SDL_CONTROLLER_BUTTON_B: out = GamepadButton::East; return true;
    case SDL_CONTROLLER_BUTTON_X: out = GamepadButton::West; return true;
    case SDL_CONTROLLER_BUTTON_Y: out = GamepadButton::North; return true;
    case SDL_CONTROLLER_BUTTON_BACK: out = GamepadButton::Select; return true;
    case SDL_CONTROLLER_BUTTON_START: out = GamepadButton::Start; return true;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK: out = GamepadButton::LeftStickPress; return true;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK: out = GamepadButton::RightStickPress; return true;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: out = GamepadButton::LeftShoulder; return true;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: out = GamepadButton::RightShoulder; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: out = GamepadButton::DpadUp; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: out = GamepadButton::DpadDown; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: out = GamepadButton::DpadLeft; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: out = GamepadButton::DpadRight; return true;
    default: return false;
  }
}

void HandleAxis(const SDL_ControllerAxisEvent& e) {
  Gamepad* pad = SdlInputBackend::GamepadForInstance(e.which);
  if (!pad) return;
  // SDL's range is lopsided: -32768 / 32767 is just below -1, and the clamp brings it back to -1.
  const float v = std::clamp(static_cast<float>(e.value) / 32767.0f, -1.0f, 1.0f);
  switch (e.axis) {
    case SDL_CONTROLLER_AXIS_LEFTX: pad->SetAxis(GamepadAxis::LeftStickX, v); break;
    case SDL_CONTROLLER_AXIS_LEFTY: pad->SetAxis(GamepadAxis::LeftStickY, -v); break;  // SDL's y points down
    case SDL_CONTROLLER_AXIS_RIGHTX: pad->SetAxis(GamepadAxis::RightStickX, v); break;
    case SDL_CONTROLLER_AXIS_RIGHTY: pad->SetAxis(GamepadAxis::RightStickY, -v); break;
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT: pad->SetAxis(GamepadAxis::LeftTrigger, v); break;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: pad->SetAxis(GamepadAxis::RightTrigger, v); break;
    default: break;
  }
}

void CloseController(std::size_t index) {
  Backend& b = B();
  // A copy, so that the device and handle outlive the erase on the next line. Erasing first means
  // GamepadForInstance no longer finds the pad during the steps below. Later entries move down by
  // one, so a caller that loops over pads must not go on with its old index.
  Pad pad = b.pads[index];
  b.pads.erase(b.pads.begin() + static_cast<std::ptrdiff_t>(index));
  // Haptics go before the handle is closed, since SdlHaptics would otherwise keep a pointer to a
  // closed controller.
  pad.device->SetHaptics(nullptr);
  SDL_GameControllerClose(pad.controller);
  // Disconnected rather than removed, so that OpenController can find the device again by its
  // serial.
  InputSystem::DisconnectDevice(pad.device.get());
}

// Window points to pixels from the bottom-left corner.
glm::vec2 ToPixels(Uint32 windowId, float x, float y, bool normalised) {
  // Used when the event names no window or one that is gone; points and pixels are then taken as
  // equal, and the scale is 1.
  int pointW = Screen::width(), pointH = Screen::height();
  int pixelW = pointW, pixelH = pointH;
  if (SDL_Window* w = windowId ? SDL_GetWindowFromID(windowId) : nullptr) {
    SDL_GetWindowSize(w, &pointW, &pointH);
    SDL_GetWindowSizeInPixels(w, &pixelW, &pixelH);
  }
  if (normalised) {
    // Finger coordinates run from 0 to 1 from the top left, so only the pixel size matters: y =
    // 0.25 in a window 800 pixels high gives 0.75 * 800 = 600.
    return {x * static_cast<float>(pixelW), (1.0f - y) * static_cast<float>(pixelH)};
  }
  // A window without width or height would divide by zero, so its scale is 1.
  const float sx = pointW > 0 ? static_cast<float>(pixelW) / static_cast<float>(pointW) : 1.0f;
  const float sy = pointH > 0 ? static_cast<float>(pixelH) / static_cast<float>(pointH) : 1.0f;
  // Mouse rows count from 0 to pointH - 1, hence the extra 1 in the flip. In a window 600 points
  // and 1200 pixels high, y = 599 gives 0 and y = 0 gives 599 * 2 = 1198.
  return {x * sx, (static_cast<float>(pointH) - 1.0f - y) * sy};
}

// Made on first use, so a machine that sends no finger events gets no touchscreen device. If the
// device has been taken out of the input system since, the same object is added again.
Touchscreen& TheTouchscreen() {
  Backend& b = B();
  if (!b.touchscreen) b.touchscreen = std::make_shared<Touchscreen>();
  if (!b.touchscreen->added()) InputSystem::AddDevice(b.touchscreen);
  return *b.touchscreen;
}

void HandleFinger(const SDL_TouchFingerEvent& e) {
  // The mouse pretending to be a finger counts only when asked for.
  if (e.touchId == SDL_MOUSE_TOUCHID && !B().mouseAsTouch) return;
  Touchscreen& screen = TheTouchscreen();
  const glm::vec2 p = ToPixels(e.windowID, e.x, e.y, true);
  const std::int64_t finger = static_cast<std::int64_t>(e.fingerId);
  if (e.type == SDL_FINGERDOWN)
    screen.BeginTouch(finger, p, e.pressure);
  else if (e.type == SDL_FINGERMOTION)
    screen.MoveTouch(finger, p, e.pressure);
  else
    screen.EndTouch(finger, p);
}

}  // namespace

// The letters, digits 1 to 9, function keys and keypad digits are mapped by offset, so F5 becomes
// KeyCode::F1 + 4. This needs those KeyCode runs to be consecutive and in SDL's order. Both zeros
// are in the switch because SDL places them after 9, not before 1.
KeyCode SdlInputBackend::KeyFromScancode(int scancode) {
  const auto s = static_cast<SDL_Scancode>(scancode);
  if (s >= SDL_SCANCODE_A && s <= SDL_SCANCODE_Z)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (s - SDL_SCANCODE_A));
  if (s >= SDL_SCANCODE_1 && s <= SDL_SCANCODE_9)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + (s - SDL_SCANCODE_1));
  if (s >= SDL_SCANCODE_F1 && s <= SDL_SCANCODE_F12)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (s - SDL_SCANCODE_F1));
  if (s >= SDL_SCANCODE_KP_1 && s <= SDL_SCANCODE_KP_9)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Keypad1) + (s - SDL_SCANCODE_KP_1));
  switch (s) {
    case SDL_SCANCODE_0: return KeyCode::Alpha0;
    case SDL_SCANCODE_RETURN: return KeyCode::Return;
    case SDL_SCANCODE_ESCAPE: return KeyCode::Escape;
    case SDL_SCANCODE_BACKSPACE: return KeyCode::Backspace;
    case SDL_SCANCODE_TAB: return KeyCode::Tab;
    case SDL_SCANCODE_SPACE: return KeyCode::Space;
    case SDL_SCANCODE_MINUS: return KeyCode::Minus;
    case SDL_SCANCODE_EQUALS: return KeyCode::Equals;
    case SDL_SCANCODE_LEFTBRACKET: return KeyCode::LeftBracket;
    case SDL_SCANCODE_RIGHTBRACKET: return KeyCode::RightBracket;
    case SDL_SCANCODE_BACKSLASH: return KeyCode::Backslash;
    case SDL_SCANCODE_SEMICOLON: return KeyCode::Semicolon;
    case SDL_SCANCODE_APOSTROPHE: return KeyCode::Quote;
    case SDL_SCANCODE_GRAVE: return KeyCode::BackQuote;
    case SDL_SCANCODE_COMMA: return KeyCode::Comma;
    case SDL_SCANCODE_PERIOD: return KeyCode::Period;
    case SDL_SCANCODE_SLASH: return KeyCode::Slash;
    case SDL_SCANCODE_CAPSLOCK: return KeyCode::CapsLock;
    case SDL_SCANCODE_PRINTSCREEN: return KeyCode::PrintScreen;
    case SDL_SCANCODE_SCROLLLOCK: return KeyCode::ScrollLock;
    case SDL_SCANCODE_PAUSE: return KeyCode::Pause;
    case SDL_SCANCODE_INSERT: return KeyCode::Insert;
    case SDL_SCANCODE_HOME: return KeyCode::Home;
    case SDL_SCANCODE_PAGEUP: return KeyCode::PageUp;
    case SDL_SCANCODE_DELETE: return KeyCode::Delete;
    case SDL_SCANCODE_END: return KeyCode::End;
    case SDL_SCANCODE_PAGEDOWN: return KeyCode::PageDown;
    case SDL_SCANCODE_RIGHT: return KeyCode::RightArrow;
    case SDL_SCANCODE_LEFT: return KeyCode::LeftArrow;
    case SDL_SCANCODE_DOWN: return KeyCode::DownArrow;
    case SDL_SCANCODE_UP: return KeyCode::UpArrow;
    case SDL_SCANCODE_KP_DIVIDE: return KeyCode::KeypadDivide;
    case SDL_SCANCODE_KP_MULTIPLY: return KeyCode::KeypadMultiply;
    case SDL_SCANCODE_KP_MINUS: return KeyCode::KeypadMinus;
    case SDL_SCANCODE_KP_PLUS: return KeyCode::KeypadPlus;
    case SDL_SCANCODE_KP_ENTER: return KeyCode::KeypadEnter;
    case SDL_SCANCODE_KP_0: return KeyCode::Keypad0;
    case SDL_SCANCODE_KP_PERIOD: return KeyCode::KeypadPeriod;
    case SDL_SCANCODE_APPLICATION: return KeyCode::Menu;
    case SDL_SCANCODE_LCTRL: return KeyCode::LeftControl;
    case SDL_SCANCODE_LSHIFT: return KeyCode::LeftShift;
    case SDL_SCANCODE_LALT: return KeyCode::LeftAlt;
    case SDL_SCANCODE_LGUI: return KeyCode::LeftMeta;
    case SDL_SCANCODE_RCTRL: return KeyCode::RightControl;
    case SDL_SCANCODE_RSHIFT: return KeyCode::RightShift;
    case SDL_SCANCODE_RALT: return KeyCode::RightAlt;
    case SDL_SCANCODE_RGUI: return KeyCode::RightMeta;
    default: return KeyCode::None;
  }
}

// The pointer is borrowed from the pads list. A device that has been unplugged is no longer in
// that list, so its old instance id gives null.
Gamepad* SdlInputBackend::GamepadForInstance(std::int32_t instanceId) {
  for (const Pad& p : B().pads)
    if (p.instance == instanceId) return p.device.get();
  return nullptr;
}

Gamepad* SdlInputBackend::OpenController(int deviceIndex) {
  if (!SDL_IsGameController(deviceIndex)) return nullptr;
  SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
  if (!controller) {
    Log::Error(std::string("Cannot open game controller: ") + SDL_GetError());
    return nullptr;
  }
  // The device index is only good for opening; later events name the controller by this instance
  // id.
  const SDL_JoystickID instance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
  // Install opens the pads already attached, and SDL also queues an added event for each of them,
  // so the same controller can come here twice. Closing the extra open keeps SDL's count at one,
  // which the single close in CloseController then brings to zero.
  if (Gamepad* existing = GamepadForInstance(instance)) {
    SDL_GameControllerClose(controller);  // opened twice; SDL counts opens
    return existing;
  }
  const std::string serial = SerialOf(controller);
  std::shared_ptr<Gamepad> device;
  // Only a Gamepad can match, which is what makes the static cast below valid.
  if (InputDevice* back = InputSystem::FindDisconnected([&](const InputDevice& d) {
        return dynamic_cast<const Gamepad*>(&d) != nullptr && d.serial() == serial;
      })) {
    device = std::static_pointer_cast<Gamepad>(back->shared_from_this());
    // The returning pad has a new SDL handle, and CloseController dropped the haptics that held
    // the old one.
    device->SetHaptics(std::make_unique<SdlHaptics>(controller));
    // Listed before it is reconnected, so GamepadForInstance already finds the pad while
    // ReconnectDevice runs. The new-device branch keeps the same order around AddDevice.
    B().pads.push_back({controller, instance, device});
    InputSystem::ReconnectDevice(device.get());
  } else {
    const char* name = SDL_GameControllerName(controller);
    device = std::make_shared<Gamepad>(name ? name : "Gamepad", TypeOf(controller),
                                       std::make_unique<SdlHaptics>(controller));
    // Without the serial, this pad could not be recognised when it is unplugged and comes back.
    device->SetSerial(serial);
    B().pads.push_back({controller, instance, device});
    InputSystem::AddDevice(device);
  }
  device->MakeCurrent();
  return device.get();
}

void SdlInputBackend::SetMouseAsTouch(bool on) {
  // The flag is needed beside the hint: some platforms have SDL make touches from the mouse by
  // default, and HandleFinger drops those by checking the flag.
  B().mouseAsTouch = on;
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, on ? "1" : "0");
}

bool SdlInputBackend::mouseAsTouch() { return B().mouseAsTouch; }

bool SdlInputBackend::Install() {
  Backend& b = B();
  PlatformEvents::AddListener(&b.listener);
  if (b.installed) return true;
  // Set before the subsystem starts, so that Uninstall also does its full clean-up after a failed
  // start.
  b.installed = true;
  // Positions, not labels: "buttonSouth" is the bottom face button on every pad.
  SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
  // A board game is fine with pads working while another window has focus.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
      Log::Error(std::string("Input: SDL game controllers are not available: ") + SDL_GetError());
      return false;
    }
    b.ownsSubsystem = true;
  }
  // Joysticks that SDL has no controller mapping for give null here and are passed over.
  for (int i = 0; i < SDL_NumJoysticks(); ++i) OpenController(i);
  return true;
}

void SdlInputBackend::Uninstall() {
  Backend& b = B();
  // Listening stops first, so that no event can open a pad while the list is being emptied.
  PlatformEvents::RemoveListener(&b.listener);
  if (!b.installed) return;
  b.installed = false;
  while (!b.pads.empty()) {
    // Keeps the device alive for RemoveDevice, as CloseController drops the list's reference.
    // Working from the back leaves the other indices as they are.
    std::shared_ptr<Gamepad> device = b.pads.back().device;
    CloseController(b.pads.size() - 1);
    InputSystem::RemoveDevice(device.get());
  }
  if (b.touchscreen) InputSystem::RemoveDevice(b.touchscreen.get());
  b.touchscreen.reset();
  // Comes after the pads are closed, because their handles belong to the running subsystem.
  if (b.ownsSubsystem) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  b.ownsSubsystem = false;
}

bool SdlInputBackend::isInstalled() { return B().installed; }

void SdlInputBackend::OnSdlEvent(const SDL_Event& e) {
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // Holding a key makes SDL send further key-down events; only the first one counts as a
      // press.
      if (e.key.repeat) return;
      KeyCode key = KeyCode::None;
      // Letters follow the layout, so "press C" means the key labelled C.
      const SDL_Keycode sym = e.key.keysym.sym;
      // On a French layout the key in the US Q position gives SDLK_a and so becomes KeyCode::A. A
      // symbol outside a to z, such as a Cyrillic letter, falls back to the key's position.
      if (sym >= SDLK_a && sym <= SDLK_z)
        key = static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (sym - SDLK_a));
      else
        key = KeyFromScancode(e.key.keysym.scancode);
      if (key != KeyCode::None) Input::InjectKey(key, e.type == SDL_KEYDOWN);
      return;
    }
    case SDL_TEXTINPUT:
      Input::InjectText(e.text.text);
      return;
    case SDL_MOUSEMOTION: {
      // Declared outside the if so that, when made, it lives until the end of the case and covers
      // the injection below. The button and wheel cases do the same.
      std::unique_ptr<InputSystem::SilentInjection> silent;
      if (e.motion.which == SDL_TOUCH_MOUSEID) silent = std::make_unique<InputSystem::SilentInjection>();
      Input::InjectMousePosition(ToPixels(e.motion.windowID, static_cast<float>(e.motion.x),
                                          static_cast<float>(e.motion.y), false));
      return;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      MouseButton button;
      if (e.button.button == SDL_BUTTON_LEFT)
        button = MouseButton::Left;
      else if (e.button.button == SDL_BUTTON_RIGHT)
        button = MouseButton::Right;
      else if (e.button.button == SDL_BUTTON_MIDDLE)
        button = MouseButton::Middle;
      else
        return;
      std::unique_ptr<InputSystem::SilentInjection> silent;
      if (e.button.which == SDL_TOUCH_MOUSEID) silent = std::make_unique<InputSystem::SilentInjection>();
      // The position goes in before the button, so the click lands where the event happened even
      // if no motion event came first.
      Input::InjectMousePosition(ToPixels(e.button.windowID, static_cast<float>(e.button.x),
                                          static_cast<float>(e.button.y), false));
      Input::InjectMouseButton(button, e.type == SDL_MOUSEBUTTONDOWN);
      return;
    }
    case SDL_MOUSEWHEEL: {
      std::unique_ptr<InputSystem::SilentInjection> silent;
      if (e.wheel.which == SDL_TOUCH_MOUSEID) silent = std::make_unique<InputSystem::SilentInjection>();
      // A flipped wheel reports its amounts with the opposite sign; multiplying by -1 gives the
      // usual direction back.
      const float sign = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
      Input::InjectMouseScroll({e.wheel.preciseX * sign, e.wheel.preciseY * sign});
      return;
    }
    case SDL_WINDOWEVENT:
      // Releases happen elsewhere while another window has the keyboard.
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Input::ReleaseAll();
      return;
    case SDL_CONTROLLERDEVICEADDED:
      // For an added event, which is a device index; for the removed event below, it is an
      // instance id.
      OpenController(e.cdevice.which);
      return;
    case SDL_CONTROLLERDEVICEREMOVED: {
      auto& pads = B().pads;
      for (std::size_t i = 0; i < pads.size(); ++i) {
        if (pads[i].instance == e.cdevice.which) {
          CloseController(i);
          // Must leave the loop at once, as CloseController has just erased an entry from pads.
          return;
        }
      }
      return;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      GamepadButton button;
      Gamepad* pad = GamepadForInstance(e.cbutton.which);
      // The order of the test matters: button has no value until ButtonOf returns true. Events
      // from pads that are not open are dropped.
      if (pad && ButtonOf(e.cbutton.button, button)) pad->SetButton(button, e.type == SDL_CONTROLLERBUTTONDOWN);
      return;
    }
    case SDL_CONTROLLERAXISMOTION:
      HandleAxis(e.caxis);
      return;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      HandleFinger(e.tfinger);
      return;
    default:
      return;
  }
}

}  // namespace Engine
