#pragma once
// An input device: a keyboard, a mouse, a gamepad, a touchscreen, or one a
// test or a remote provider scripts. It owns its controls; a back-end
// injects into it and the input system publishes what was injected as
// "this frame" at the start of each frame, before actions update.
//
// Devices are held by the input system (shared, so bindings that still
// read one after it went cannot dangle). A disconnected device keeps its
// object and reads as released until it is reconnected.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputControl.h"

namespace Engine {

class InputDevice : public std::enable_shared_from_this<InputDevice> {
public:
  // layouts: the most specific first, then the layouts it also counts as
  // ({"XboxGamepad", "Gamepad"}); "<Gamepad>/..." binds to every device
  // whose layouts hold "Gamepad".
  InputDevice(std::vector<std::string> layouts, std::string displayName);
  virtual ~InputDevice();
  InputDevice(const InputDevice&) = delete;
  InputDevice& operator=(const InputDevice&) = delete;

  // Unique among the devices ("XboxGamepad", then "XboxGamepad1", ...),
  // given when the device is added.
  const std::string& name() const { return m_Name; }
  const std::string& layout() const { return m_Layouts.front(); }
  const std::vector<std::string>& layouts() const { return m_Layouts; }
  // Its name or one of its layouts, ignoring case.
  bool IsOfLayout(std::string_view layout) const;
  // The product's own name ("Xbox Series X Controller").
  const std::string& displayName() const { return m_DisplayName; }
  // What identifies the same physical device when it comes back.
  const std::string& serial() const { return m_Serial; }
  void SetSerial(std::string serial) { m_Serial = std::move(serial); }
  int deviceId() const { return m_DeviceId; }
  // In the input system and connected.
  bool added() const { return m_Added; }

  const std::vector<std::unique_ptr<InputControl>>& controls() const { return m_Controls; }
  // "buttonSouth", "leftStick/up"; names and aliases ignoring case; null when
  // absent.
  InputControl* TryGetChildControl(std::string_view path) const;

  // The latest of its kind for "current" lookups (Gamepad::current()).
  virtual void MakeCurrent() {}
  // Unscaled time of the last actuation.
  double lastUpdateTime() const { return m_LastUpdateTime; }

  // --- for the input system ---
  virtual void Publish() {}
  // Everything released at once (disconnected, focus lost).
  virtual void ResetState() {}

protected:
  InputControl& AddControl(std::string name, InputControlType type, InputControlReader reader);
  // Devices whose controls are only known when asked for (scripted ones).
  virtual InputControl* CreateControlOnDemand(std::string_view /*path*/) const { return nullptr; }
  // Tells the input system the player used this device (control schemes
  // switch on it). Not while an InputSystem::SilentInjection is alive.
  void NotifyActuated();

private:
  friend class InputSystem;

  std::vector<std::string> m_Layouts;
  std::string m_DisplayName;
  std::string m_Name;
  std::string m_Serial;
  int m_DeviceId = 0;
  bool m_Added = false;
  double m_LastUpdateTime = 0;
  std::vector<std::unique_ptr<InputControl>> m_Controls;
};

}  // namespace Engine
