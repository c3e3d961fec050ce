#pragma once
// The binding between one player's input (its input user, action maps and
// control schemes) and one gamepad, per platform. The input manager that
// owns a handler listens to the handler's two events instead of the player
// input's own, calls Init once, Update every frame, SetCurrentGamepad in
// place of its own pairing and Rumble when the player allows vibration.
//
// Rumbles run on the application's routine runner and stop the motors
// themselves once their time is up; a new rumble replaces the one running,
// which leaves the motors to the new one's speeds at once. With no gamepad
// nothing rumbles.

#include "app/services/IDeviceRumbler.h"
#include "app/services/SRumblePreset.h"
#include "engine/async/Routine.h"
#include "engine/input/InputActionEvent.h"
#include "engine/input/PlayerInput.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Ref.h"

namespace Engine {
class Gamepad;
}

namespace Vesko {

class PlatformGamepadHandler : public IDeviceRumbler {
public:
  static constexpr const char* kLogChannel = "PlatformGamepadHandler";
  // Device losses go on the input manager's channel, where the rest of its
  // device news is.
  static constexpr const char* kDeviceLostLogChannel = "VeskoInputManager";
  static constexpr const char* kGamepadControlScheme = "Gamepad";

  explicit PlatformGamepadHandler(Engine::PlayerInput& playerInput);
  ~PlatformGamepadHandler() override;
  PlatformGamepadHandler(const PlatformGamepadHandler&) = delete;
  PlatformGamepadHandler& operator=(const PlatformGamepadHandler&) = delete;

  virtual void Init() = 0;
  // Nothing to do each frame on any platform so far.
  virtual void Update() = 0;
  void Rumble(ERumbleMode mode) override;
  // Null only logs here.
  virtual void SetCurrentGamepad(Engine::Gamepad* gamepad);

  // The rumble in progress (its handle stays set after the routine ended).
  Engine::RoutineHandle RumbleRoutine() const { return m_RumbleRoutine; }
  const SRumblePreset& SoftRumble() const { return m_SoftRumble; }
  const SRumblePreset& HardRumble() const { return m_HardRumble; }
  // Null once the player input is destroyed.
  Engine::PlayerInput* GetPlayerInput() const { return m_PlayerInput.get(); }

  Engine::Event<Engine::PlayerInput&> onControlsChanged;
  Engine::Event<const Engine::InputActionContext&> onActionTriggered;

protected:
  // Raises the player input's action and control-change events again as
  // this handler's own, until the handler goes.
  void _ForwardPlayerInputEvents();
  // Logs every loss and regain of one of the player's devices.
  void _LogDeviceLossAndRegain();
  void _UnpairAllDevices();
  // The consoles' pairing: every device unpaired, then the base pairing
  // unless the gamepad is null (which logs nothing).
  void _SetCurrentGamepadUnpairingFirst(Engine::Gamepad* gamepad);

  // Sets the motors, waits the preset's time (scaled, like every game
  // wait) and stops them; a pad gone in the meantime is left alone.
  static Engine::Routine _RumbleRoutine(int gamepadDeviceId, SRumblePreset preset);

  SRumblePreset m_SoftRumble;
  SRumblePreset m_HardRumble;
  Engine::RoutineHandle m_RumbleRoutine;
  Engine::Ref<Engine::PlayerInput> m_PlayerInput;

private:
  // Taken off the player input when the handler goes (unless it went first).
  Engine::ListenerId m_ActionListener = 0;
  Engine::ListenerId m_ControlsListener = 0;
  Engine::ListenerId m_LostListener = 0;
  Engine::ListenerId m_RegainedListener = 0;
};

}  // namespace Vesko
