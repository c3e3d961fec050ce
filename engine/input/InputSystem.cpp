/*
 * Holds the one registry of devices, connected and disconnected, and raises the events about them.
 * Adding, removing, disconnecting and reconnecting each move a device between the two lists, set
 * its added flag, advance the generations and then raise the event, so listeners see the finished
 * state. Cached lookups compare generations to learn that they are stale. The registry is created
 * at first use, together with the keyboard and the mouse.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>
#include <string>

#include "engine/input/Handheld.h"
#include "engine/input/Input.h"
#include "engine/input/InputDevice.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Mouse.h"

namespace Engine {

namespace {

struct Registry {
  // Devices here have their added flag set, those in disconnected have it cleared, and a device is
  // in at most one of the two lists.
  std::vector<std::shared_ptr<InputDevice>> devices;
  std::vector<std::shared_ptr<InputDevice>> disconnected;
  // Ids start at 1, so the 0 a device is built with means it was never added.
  int nextId = 1;
  std::uint64_t deviceGeneration = 1;
  std::uint64_t bindingGeneration = 1;
  // A count rather than a flag, so silent scopes can nest: input counts as actuation again when
  // the last one ends.
  int silent = 0;
  Event<InputDevice*, InputDeviceChange> deviceChange;
  Event<InputAction*, InputActionChange> actionChange;
  Event<InputDevice*> actuated;
};

Registry& R();

void AddBuiltins() {
  InputSystem::AddDevice(std::make_shared<Keyboard>());
  InputSystem::AddDevice(std::make_shared<Mouse>());
}

Registry& R() {
  static Registry* registry = [] {
    auto* r = new Registry();  // outlives static destructors that may still read input
    return r;
  }();
  static bool builtins = false;
  if (!builtins) {
    // Set before the call because AddDevice comes back through R(); set afterwards, the calls
    // would recurse without end.
    builtins = true;
    AddBuiltins();
  }
  return *registry;
}

// Disconnected devices still hold their names, so one that comes back cannot clash with a device
// added meanwhile.
bool NameTaken(const Registry& r, const std::string& name) {
  auto same = [&](const std::shared_ptr<InputDevice>& d) { return d->name() == name; };
  return std::any_of(r.devices.begin(), r.devices.end(), same) ||
         std::any_of(r.disconnected.begin(), r.disconnected.end(), same);
}

using DeviceList = std::vector<std::shared_ptr<InputDevice>>;

DeviceList::iterator FindIn(DeviceList& list, const InputDevice* device) {
  return std::find_if(list.begin(), list.end(), [device](const auto& d) { return d.get() == device; });
}

void DevicesChanged(Registry& r) {
  // Both counters move together here, since a change of devices also makes resolved bindings
  // stale; BumpBindingGeneration moves the second one alone.
  ++r.deviceGeneration;
  ++r.bindingGeneration;
}

}  // namespace

std::vector<InputDevice*> InputSystem::devices() {
  std::vector<InputDevice*> result;
  for (const auto& d : R().devices) result.push_back(d.get());
  return result;
}

std::vector<InputDevice*> InputSystem::disconnectedDevices() {
  std::vector<InputDevice*> result;
  for (const auto& d : R().disconnected) result.push_back(d.get());
  return result;
}

InputDevice* InputSystem::GetDevice(std::string_view nameOrLayout) {
  Registry& r = R();
  // Two passes, so that an exact name wins over an earlier device that merely has a matching
  // layout.
  for (const auto& d : r.devices)
    if (d->name() == nameOrLayout) return d.get();
  for (const auto& d : r.devices)
    if (d->IsOfLayout(nameOrLayout)) return d.get();
  return nullptr;
}

InputDevice* InputSystem::GetDeviceById(int deviceId) {
  for (const auto& d : R().devices)
    if (d->deviceId() == deviceId) return d.get();
  return nullptr;
}

InputDevice* InputSystem::FindDisconnected(const std::function<bool(const InputDevice&)>& predicate) {
  for (const auto& d : R().disconnected)
    if (predicate(*d)) return d.get();
  return nullptr;
}

InputDevice* InputSystem::AddDevice(std::shared_ptr<InputDevice> device) {
  if (!device) return nullptr;
  Registry& r = R();
  if (FindIn(r.devices, device.get()) != r.devices.end()) return device.get();
  if (auto it = FindIn(r.disconnected, device.get()); it != r.disconnected.end()) {
    // Adding a disconnected device brings it back with its old name and id and raises Reconnected
    // instead of Added.
    ReconnectDevice(device.get());
    return device.get();
  }
  const std::string base = device->layout();
  std::string name = base;
  // With "XboxGamepad" and "XboxGamepad1" taken, the loop stops at "XboxGamepad2". A number freed
  // by a removal is used again, while ids keep counting up.
  for (int n = 1; NameTaken(r, name); ++n) name = base + std::to_string(n);
  device->m_Name = name;
  device->m_DeviceId = r.nextId++;
  device->m_Added = true;
  InputDevice* raw = device.get();
  r.devices.push_back(std::move(device));
  DevicesChanged(r);
  r.deviceChange.Invoke(raw, InputDeviceChange::Added);
  return raw;
}

void InputSystem::RemoveDevice(InputDevice* device) {
  Registry& r = R();
  auto it = FindIn(r.devices, device);
  // Erasing may drop the registry's last reference; this one keeps the device alive through the
  // reset and the event.
  std::shared_ptr<InputDevice> keep;
  if (it != r.devices.end()) {
    keep = *it;
    r.devices.erase(it);
  } else if (auto d = FindIn(r.disconnected, device); d != r.disconnected.end()) {
    keep = *d;
    r.disconnected.erase(d);
  } else {
    return;
  }
  keep->m_Added = false;
  keep->ResetState();
  DevicesChanged(r);
  r.deviceChange.Invoke(keep.get(), InputDeviceChange::Removed);
}

void InputSystem::DisconnectDevice(InputDevice* device) {
  Registry& r = R();
  auto it = FindIn(r.devices, device);
  if (it == r.devices.end()) return;
  std::shared_ptr<InputDevice> keep = *it;
  r.devices.erase(it);
  r.disconnected.push_back(keep);
  // Cleared before ResetState, so an actuation raised while the controls are released does not
  // reach listeners.
  keep->m_Added = false;
  keep->ResetState();
  DevicesChanged(r);
  r.deviceChange.Invoke(keep.get(), InputDeviceChange::Disconnected);
}

void InputSystem::ReconnectDevice(InputDevice* device) {
  Registry& r = R();
  auto it = FindIn(r.disconnected, device);
  if (it == r.disconnected.end()) return;
  std::shared_ptr<InputDevice> keep = *it;
  r.disconnected.erase(it);
  // The device goes to the end of the list, so lookups that take the first match now prefer
  // devices that stayed connected. Nothing is reset here because disconnecting already did it.
  r.devices.push_back(keep);
  keep->m_Added = true;
  DevicesChanged(r);
  r.deviceChange.Invoke(keep.get(), InputDeviceChange::Reconnected);
}

Event<InputDevice*, InputDeviceChange>& InputSystem::onDeviceChange() { return R().deviceChange; }
Event<InputAction*, InputActionChange>& InputSystem::onActionChange() { return R().actionChange; }
Event<InputDevice*>& InputSystem::onDeviceActuated() { return R().actuated; }

std::uint64_t InputSystem::deviceGeneration() { return R().deviceGeneration; }
std::uint64_t InputSystem::bindingGeneration() { return R().bindingGeneration; }
void InputSystem::BumpBindingGeneration() { ++R().bindingGeneration; }

void InputSystem::Update() {
  // Publishing cannot change the device set, but a copy keeps that a non-issue.
  const DeviceList snapshot = R().devices;
  for (const auto& d : snapshot) d->Publish();
}

InputSystem::SilentInjection::SilentInjection() { ++R().silent; }
InputSystem::SilentInjection::~SilentInjection() { --R().silent; }
bool InputSystem::injectionIsSilent() { return R().silent > 0; }

void InputSystem::NotifyActuated(InputDevice& device) {
  Registry& r = R();
  // Input injected in a silent scope, or into a device that is not connected, raises no event.
  if (r.silent > 0 || !device.added()) return;
  r.actuated.Invoke(&device);
}

void InputSystem::NotifyActionChange(InputAction& action, InputActionChange change) {
  R().actionChange.Invoke(&action, change);
}

void InputSystem::ResetForTests() {
  Registry& r = R();
  // Listeners go first, so none of them hears about the devices dropped and added below.
  r.deviceChange.RemoveAll();
  r.actionChange.RemoveAll();
  r.actuated.RemoveAll();
  // Others may still share these devices, so the flag has to be cleared before the lists let go of
  // them.
  for (const auto& d : r.devices) d->m_Added = false;
  for (const auto& d : r.disconnected) d->m_Added = false;
  r.devices.clear();
  r.disconnected.clear();
  r.silent = 0;
  // The generations advance instead of restarting, so a resolution cached before the reset cannot
  // pass for current.
  DevicesChanged(r);
  // Runs after both lists are empty, so the new keyboard and mouse get their plain names without a
  // number.
  AddBuiltins();
  Input::ResetForTests();
  Handheld::ResetForTests();
}

}  // namespace Engine
