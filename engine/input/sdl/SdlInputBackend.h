#pragma once
// The SDL back-end of the input system. It listens to PlatformEvents (which
// drains SDL's queue at the start of each frame, before Input::BeginFrame)
// and injects what it hears: keys, mouse buttons, motion and wheel, text,
// game controllers (added, removed, buttons, axes) and touch fingers.
//
// Game controllers become Gamepad devices (model family from SDL's
// controller type, rumble through SDL_GameControllerRumble); one that is
// unplugged is disconnected and, when the same controller returns, is
// reconnected as the same device. The first finger creates a Touchscreen.
// Mouse events that SDL synthesises from touches move the mouse without
// counting as mouse use, so a touch player stays on the touch scheme.
//
//   SdlInputBackend::Install();   // after the window exists (or headless)

#include <cstdint>

#include "engine/input/KeyCode.h"
#include "engine/platform/PlatformEvents.h"

union SDL_Event;

namespace Engine {

class Gamepad;

class SdlInputBackend final : public SdlEventListener {
public:
  // Starts SDL's game-controller subsystem (and events), opens the
  // controllers already attached and starts listening. False, with a logged
  // error, when SDL cannot start it; keyboard, mouse and touch still work
  // then when a window delivers their events.
  static bool Install();
  // Closes the controllers, disconnects their devices, stops listening.
  static void Uninstall();
  static bool isInstalled();
  // The mouse as a finger (a program standing in for a phone): SDL turns
  // the left button's presses and drags into touches, which reach the
  // touchscreen like a real finger's; off by default, when they are dropped.
  static void SetMouseAsTouch(bool on);
  static bool mouseAsTouch();

  void OnSdlEvent(const SDL_Event& event) override;

  // The engine key of an SDL scancode; KeyCode::None for keys it has none for.
  static KeyCode KeyFromScancode(int scancode);
  // The gamepad of an SDL joystick instance id; null when none.
  static Gamepad* GamepadForInstance(std::int32_t instanceId);
  // Opens the controller at an SDL device index (what a device-added event
  // carries); returns its gamepad, or null when it is not a game controller.
  static Gamepad* OpenController(int deviceIndex);
};

}  // namespace Engine
