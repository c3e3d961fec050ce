#pragma once
// The set of input devices and the notifications about them and about
// actions. The keyboard and the mouse are always there; back-ends (SDL
// game controllers and touch, tests, remote providers) add the others.
//
// Hot-plug: a device that goes away is disconnected, not removed: its
// object stays (reading as released) so that when the same device comes
// back it is reconnected as itself and whoever had it paired regains it.
// Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/runtime/Event.h"

namespace Engine {

class InputAction;
class InputDevice;

enum class InputDeviceChange { Added, Removed, Disconnected, Reconnected };
enum class InputActionChange { ActionStarted, ActionPerformed, ActionCanceled };

class InputSystem {
public:
  // Connected devices in the order they were added.
  static std::vector<InputDevice*> devices();
  static std::vector<InputDevice*> disconnectedDevices();
  // By name first, then the first of that layout; connected ones only.
  static InputDevice* GetDevice(std::string_view nameOrLayout);
  static InputDevice* GetDeviceById(int deviceId);
  // A disconnected device the predicate accepts (a back-end looking for the
  // device that came back); null when none.
  static InputDevice* FindDisconnected(const std::function<bool(const InputDevice&)>& predicate);

  // Gives the device a unique name and an id, and raises Added. Adding a
  // device already in the system does nothing and returns it.
  static InputDevice* AddDevice(std::shared_ptr<InputDevice> device);
  // Gone for good (Removed); pairings drop it.
  static void RemoveDevice(InputDevice* device);
  static void DisconnectDevice(InputDevice* device);
  static void ReconnectDevice(InputDevice* device);

  template <class T>
  static std::vector<T*> DevicesOfType() {
    std::vector<T*> result;
    for (InputDevice* d : devices())
      if (T* t = dynamic_cast<T*>(d)) result.push_back(t);
    return result;
  }

  static Event<InputDevice*, InputDeviceChange>& onDeviceChange();
  // Started, performed and canceled of every action, after the action's own
  // callbacks.
  static Event<InputAction*, InputActionChange>& onActionChange();
  // A device was used: a button or key went down, a stick left its dead
  // zone, the mouse moved, a finger touched.
  static Event<InputDevice*>& onDeviceActuated();

  // Moves on whenever the set of connected devices changes.
  static std::uint64_t deviceGeneration();
  // Moves on with the devices and with every binding mask or device filter
  // change of an action map; cached binding resolutions follow it.
  static std::uint64_t bindingGeneration();
  static void BumpBindingGeneration();

  // Publishes what was injected into every device as this frame and runs
  // timed device work (rumble stops). Called by Input::BeginFrame.
  static void Update();

  // While one is alive, injected input does not count as actuation (mouse
  // events that a touchscreen synthesises, for instance).
  class SilentInjection {
  public:
    SilentInjection();
    ~SilentInjection();
    SilentInjection(const SilentInjection&) = delete;
    SilentInjection& operator=(const SilentInjection&) = delete;
  };
  static bool injectionIsSilent();

  static void NotifyActuated(InputDevice& device);
  static void NotifyActionChange(InputAction& action, InputActionChange change);

  // Only the keyboard and the mouse remain, released; listeners of the three
  // events are dropped; the legacy input state is reset too.
  static void ResetForTests();
};

}  // namespace Engine
