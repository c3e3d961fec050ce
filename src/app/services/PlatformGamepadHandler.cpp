/*
 * Carries the pairing, event forwarding and rumble code that the platform handlers share. The
 * constructor only configures the player input; a derived Init adds the listeners through the two
 * helper methods, and the destructor removes them. The player input is held by a reference that
 * turns null when it is destroyed, so each method fetches it anew and does nothing without it.
 * Rumble hands its work to a routine that does not depend on the handler's lifetime.
 */
#include "app/services/PlatformGamepadHandler.h"

#include <string>

#include "app/CoroutineExecutor.h"
#include "core/logging/M.h"
#include "engine/input/Gamepad.h"
#include "engine/input/InputSystem.h"

namespace Vesko {

namespace {

// Joins the names of the paired devices with commas; a player with no devices gives an empty
// string.
std::string DeviceList(const Engine::PlayerInput& playerInput) {
  std::string list;
  for (const Engine::InputDevice* device : playerInput.devices()) {
    if (!list.empty()) list += ", ";
    list += device->name();
  }
  return list;
}

}  // namespace

PlatformGamepadHandler::PlatformGamepadHandler(Engine::PlayerInput& playerInput)
    : m_SoftRumble{RUMBLE_DEFAULT_SOFT_LOW_FREQ, RUMBLE_DEFAULT_SOFT_HIGH_FREQ, RUMBLE_DEFAULT_SOFT_DURATION},
      m_HardRumble{RUMBLE_DEFAULT_HARD_LOW_FREQ, RUMBLE_DEFAULT_HARD_HIGH_FREQ, RUMBLE_DEFAULT_HARD_DURATION},
      m_PlayerInput(&playerInput) {
  // Direct callbacks make the player input raise the events that the helpers below listen to.
  playerInput.SetNotificationBehavior(Engine::PlayerNotifications::DirectCallbacks);
  playerInput.SetDefaultControlScheme(kGamepadControlScheme);
}

PlatformGamepadHandler::~PlatformGamepadHandler() {
  // A rumble in progress runs on and stops its motors by itself.
  Engine::PlayerInput* playerInput = m_PlayerInput.get();
  if (playerInput == nullptr) return;
  // An id of 0 means that listener was not added, as when Init was not called.
  if (m_ActionListener) playerInput->onActionTriggered.Remove(m_ActionListener);
  if (m_ControlsListener) playerInput->onControlsChanged.Remove(m_ControlsListener);
  if (m_LostListener) playerInput->onDeviceLost.Remove(m_LostListener);
  if (m_RegainedListener) playerInput->onDeviceRegained.Remove(m_RegainedListener);
}

void PlatformGamepadHandler::SetCurrentGamepad(Engine::Gamepad* gamepad) {
  if (gamepad == nullptr) {
    QztLogger::M::Log(kLogChannel, "Null gamepad object.");
    return;
  }
  Engine::PlayerInput* playerInput = m_PlayerInput.get();
  if (playerInput == nullptr) return;
  gamepad->MakeCurrent();
  Engine::InputUser& user = playerInput->user();
  user.PerformPairingWithDevice(gamepad, Engine::InputUserPairingOptions::UnpairCurrentDevicesFromUser |
                                             Engine::InputUserPairingOptions::ForceNoPlatformUserAccountSelection);
  // Having no scheme counts as a different one. When the gamepad scheme is already active the
  // switch is skipped, as the pairing above has already attached the new pad.
  const auto& scheme = user.controlScheme();
  if (!scheme || scheme->name() != kGamepadControlScheme) {
    playerInput->SwitchCurrentControlScheme(kGamepadControlScheme, {gamepad});
  }
  playerInput->ActivateInput();
}

void PlatformGamepadHandler::Rumble(ERumbleMode mode) {
  Engine::Gamepad* gamepad = Engine::Gamepad::current();
  if (gamepad == nullptr) return;
  // The old routine would otherwise silence the new rumble: with a soft one started at 0 s and a
  // hard one at 0.2 s, both 0.3 s long, its stop at 0.3 s would cut off the hard one, due to end
  // at 0.5 s.
  if (m_RumbleRoutine) CoroutineExecutor::StopRoutine(m_RumbleRoutine);
  const SRumblePreset& preset = mode == ERumbleMode::Hard ? m_HardRumble : m_SoftRumble;
  m_RumbleRoutine = CoroutineExecutor::StartRoutine(_RumbleRoutine(gamepad->deviceId(), preset));
}

// The preset is taken by value and the method is static, so the routine can finish after the
// handler and its presets are destroyed.
Engine::Routine PlatformGamepadHandler::_RumbleRoutine(int gamepadDeviceId, SRumblePreset preset) {
  // The pad is looked up by id each time, because a pointer kept across the wait could dangle once
  // the pad is removed. An unknown id or another kind of device gives null.
  auto find = [gamepadDeviceId] {
    return dynamic_cast<Engine::Gamepad*>(Engine::InputSystem::GetDeviceById(gamepadDeviceId));
  };
  if (Engine::Gamepad* gamepad = find()) gamepad->SetMotorSpeeds(preset.FreqLow, preset.FreqHigh);
  co_await Engine::WaitForSeconds(preset.Duration);
  if (Engine::Gamepad* gamepad = find()) gamepad->SetMotorSpeeds(0, 0);
}

void PlatformGamepadHandler::_ForwardPlayerInputEvents() {
  Engine::PlayerInput* playerInput = m_PlayerInput.get();
  if (playerInput == nullptr) return;
  // Call once per handler: a second call would overwrite the stored ids, and the destructor could
  // no longer remove the first listeners, which point at this object.
  m_ActionListener = playerInput->onActionTriggered.Add(
      [this](const Engine::InputActionContext& context) { onActionTriggered.Invoke(context); });
  m_ControlsListener =
      playerInput->onControlsChanged.Add([this](Engine::PlayerInput& player) { onControlsChanged.Invoke(player); });
}

void PlatformGamepadHandler::_LogDeviceLossAndRegain() {
  Engine::PlayerInput* playerInput = m_PlayerInput.get();
  if (playerInput == nullptr) return;
  m_LostListener = playerInput->onDeviceLost.Add([](Engine::PlayerInput& player) {
    QztLogger::M::Log(kDeviceLostLogChannel, "Player device lost: " + DeviceList(player));
  });
  m_RegainedListener = playerInput->onDeviceRegained.Add([](Engine::PlayerInput& player) {
    QztLogger::M::Log(kLogChannel, "Player device regained: " + DeviceList(player));
  });
}

void PlatformGamepadHandler::_UnpairAllDevices() {
  if (Engine::PlayerInput* playerInput = m_PlayerInput.get()) playerInput->user().UnpairDevices();
}

void PlatformGamepadHandler::_SetCurrentGamepadUnpairingFirst(Engine::Gamepad* gamepad) {
  _UnpairAllDevices();
  // The qualified name avoids virtual dispatch: PS4GamepadHandler overrides SetCurrentGamepad to
  // call this method, so a plain call would recurse without end.
  if (gamepad != nullptr) PlatformGamepadHandler::SetCurrentGamepad(gamepad);
}

}  // namespace Vesko
