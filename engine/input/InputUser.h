#pragma once
// A player of the input system: the devices paired with them and the
// control scheme they use. A paired device that disconnects becomes lost;
// when it comes back it is paired again (DeviceLost / DeviceRegained).

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/input/InputControlScheme.h"
#include "engine/runtime/Event.h"

namespace Engine {

class InputDevice;

// Platform account selection means nothing on desktop Linux; the options
// are accepted for the callers that pass them.
enum class InputUserPairingOptions : unsigned {
  None = 0,
  ForcePlatformUserAccountSelection = 1,
  ForceNoPlatformUserAccountSelection = 2,
  UnpairCurrentDevicesFromUser = 8,
};
constexpr InputUserPairingOptions operator|(InputUserPairingOptions a, InputUserPairingOptions b) {
  return static_cast<InputUserPairingOptions>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool HasOption(InputUserPairingOptions set, InputUserPairingOptions option) {
  return (static_cast<unsigned>(set) & static_cast<unsigned>(option)) != 0;
}

enum class InputUserChange { DevicePaired, DeviceUnpaired, DeviceLost, DeviceRegained, ControlSchemeChanged };

class InputUser {
public:
  InputUser();
  ~InputUser();
  InputUser(const InputUser&) = delete;
  InputUser& operator=(const InputUser&) = delete;

  static std::vector<InputUser*> all();
  int id() const { return m_Id; }

  std::vector<InputDevice*> pairedDevices() const;
  std::vector<InputDevice*> lostDevices() const;
  bool IsPaired(const InputDevice* device) const;

  // Pairing a device already paired does nothing (but may unpair the others
  // with UnpairCurrentDevicesFromUser). Null is ignored.
  void PerformPairingWithDevice(InputDevice* device, InputUserPairingOptions options = InputUserPairingOptions::None);
  void UnpairDevice(InputDevice* device);
  // Paired and lost devices alike.
  void UnpairDevices();

  const std::optional<InputControlScheme>& controlScheme() const { return m_Scheme; }
  void ActivateControlScheme(const InputControlScheme& scheme);
  void ClearControlScheme();

  // Raised after each change, with the device concerned (null for a scheme change).
  Event<InputUser&, InputUserChange, InputDevice*> changed;

private:
  void OnDeviceChange(InputDevice* device, int change);

  int m_Id;
  std::vector<std::shared_ptr<InputDevice>> m_Paired;
  std::vector<std::shared_ptr<InputDevice>> m_Lost;
  std::optional<InputControlScheme> m_Scheme;
  std::uint64_t m_DeviceListener = 0;
};

}  // namespace Engine
