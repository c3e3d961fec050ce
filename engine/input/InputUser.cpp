/*
 * Tracks which devices belong to a player and which control scheme the player uses. Each user
 * listens to the input system's device changes: a paired device that disconnects moves to the lost
 * list, and moves back when it reconnects. Pairing and unpairing share ownership of devices
 * through these lists and report through the user's changed event. Nothing here stops two users
 * from pairing the same device.
 */
#include "engine/input/InputUser.h"

#include <algorithm>

#include "engine/input/InputDevice.h"
#include "engine/input/InputSystem.h"

namespace Engine {

namespace {

// Holds plain pointers without owning them; the constructor adds a user and the destructor takes
// it out.
std::vector<InputUser*>& Users() {
  static std::vector<InputUser*> users;
  return users;
}

int g_NextUserId = 1;

using DeviceList = std::vector<std::shared_ptr<InputDevice>>;

DeviceList::iterator Find(DeviceList& list, const InputDevice* device) {
  return std::find_if(list.begin(), list.end(), [device](const auto& d) { return d.get() == device; });
}

std::vector<InputDevice*> Raw(const DeviceList& list) {
  std::vector<InputDevice*> out;
  for (const auto& d : list) out.push_back(d.get());
  return out;
}

}  // namespace

InputUser::InputUser() : m_Id(g_NextUserId++) {
  Users().push_back(this);
  // The listener captures this, so the destructor has to remove it before the user is gone.
  m_DeviceListener = InputSystem::onDeviceChange().Add(
      [this](InputDevice* device, InputDeviceChange change) { OnDeviceChange(device, static_cast<int>(change)); });
}

InputUser::~InputUser() {
  InputSystem::onDeviceChange().Remove(m_DeviceListener);
  std::erase(Users(), this);
}

std::vector<InputUser*> InputUser::all() { return Users(); }

std::vector<InputDevice*> InputUser::pairedDevices() const { return Raw(m_Paired); }
std::vector<InputDevice*> InputUser::lostDevices() const { return Raw(m_Lost); }

bool InputUser::IsPaired(const InputDevice* device) const {
  return std::any_of(m_Paired.begin(), m_Paired.end(), [device](const auto& d) { return d.get() == device; });
}

void InputUser::PerformPairingWithDevice(InputDevice* device, InputUserPairingOptions options) {
  if (device == nullptr) return;
  if (HasOption(options, InputUserPairingOptions::UnpairCurrentDevicesFromUser)) {
    // Collected first because UnpairDevice erases from m_Paired, which would break a loop running
    // over it. The requested device is left out, so if it is already paired it stays so and raises
    // no event.
    DeviceList others;
    for (const auto& d : m_Paired)
      if (d.get() != device) others.push_back(d);
    for (const auto& d : others) UnpairDevice(d.get());
    m_Lost.clear();
  }
  if (IsPaired(device)) return;
  // Pairing a lost device by hand takes it off the lost list, so a device is never on both lists.
  if (auto lost = Find(m_Lost, device); lost != m_Lost.end()) m_Lost.erase(lost);
  m_Paired.push_back(device->shared_from_this());
  changed.Invoke(*this, InputUserChange::DevicePaired, device);
}

void InputUser::UnpairDevice(InputDevice* device) {
  // Dropping a lost device raises no event; DeviceUnpaired is for devices that were still paired.
  if (auto lost = Find(m_Lost, device); lost != m_Lost.end()) m_Lost.erase(lost);
  auto it = Find(m_Paired, device);
  if (it == m_Paired.end()) return;
  // Keeps the device alive for the event after the list has released it.
  std::shared_ptr<InputDevice> keep = *it;
  m_Paired.erase(it);
  changed.Invoke(*this, InputUserChange::DeviceUnpaired, keep.get());
}

void InputUser::UnpairDevices() {
  m_Lost.clear();
  while (!m_Paired.empty()) UnpairDevice(m_Paired.back().get());
}

void InputUser::ActivateControlScheme(const InputControlScheme& scheme) {
  m_Scheme = scheme;
  // Raised even when the same scheme is activated again, whereas clearing is silent when no scheme
  // is set.
  changed.Invoke(*this, InputUserChange::ControlSchemeChanged, nullptr);
}

void InputUser::ClearControlScheme() {
  if (!m_Scheme) return;
  m_Scheme.reset();
  changed.Invoke(*this, InputUserChange::ControlSchemeChanged, nullptr);
}

void InputUser::OnDeviceChange(InputDevice* device, int change) {
  switch (static_cast<InputDeviceChange>(change)) {
    case InputDeviceChange::Disconnected: {
      auto it = Find(m_Paired, device);
      if (it == m_Paired.end()) return;
      // Copied into the lost list before the erase, which ends the iterator's use. The event comes
      // last, so listeners already find the device in lostDevices().
      m_Lost.push_back(*it);
      m_Paired.erase(it);
      changed.Invoke(*this, InputUserChange::DeviceLost, device);
      return;
    }
    case InputDeviceChange::Reconnected: {
      auto it = Find(m_Lost, device);
      // A device this user had not lost is ignored, so a reconnect never pairs anything new.
      if (it == m_Lost.end()) return;
      m_Paired.push_back(*it);
      m_Lost.erase(it);
      changed.Invoke(*this, InputUserChange::DeviceRegained, device);
      return;
    }
    case InputDeviceChange::Removed:
      // A removed device will not be regained, so it leaves whichever list holds it.
      UnpairDevice(device);
      return;
    default:
      return;
  }
}

}  // namespace Engine
