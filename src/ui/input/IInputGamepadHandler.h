#pragma once
// The platform's binding between the player's input and one gamepad, as the
// input manager uses it. When the application hands one over, the handler
// owns pairing, the player input's two events and rumble: the manager
// listens to the handler's events in place of the player input's, calls
// Init once and Update every frame (unless the controller applet is
// switched off), and hands it the gamepad to use and the rumbles to play.

#include "engine/input/InputActionEvent.h"
#include "engine/runtime/Event.h"
#include "ui/input/IDeviceRumbler.h"

namespace Engine {
class Gamepad;
class PlayerInput;
}  // namespace Engine

namespace Vesko::UI::Input {

class IInputGamepadHandler {
public:
  using ERumbleMode = IDeviceRumbler::ERumbleMode;

  virtual ~IInputGamepadHandler() = default;

  virtual void Init() = 0;
  virtual void Update() = 0;
  // Pairs the gamepad with the player (null does nothing).
  virtual void SetCurrentGamepad(Engine::Gamepad* gamepad) = 0;
  virtual void Rumble(ERumbleMode mode) = 0;

  // The player's control scheme or its devices changed.
  virtual Engine::Event<Engine::PlayerInput&>& ControlsChanged() = 0;
  // Started, performed and canceled of every action of the player's asset.
  virtual Engine::Event<const Engine::InputActionContext&>& ActionTriggered() = 0;
};

}  // namespace Vesko::UI::Input
