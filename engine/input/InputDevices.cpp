/*
 * Turns binding paths into controls and readers, and lets code supply devices whose controls come
 * from a callback. A path is split into a device part and a control part, every connected device
 * that fits the first is asked for the second, and Resolve merges the controls found into one
 * reader. Scripted devices live in the input system like the others, so the same lookup reaches
 * them and creates their controls when first asked for.
 */
#include "engine/input/InputDevices.h"

#include <algorithm>
#include <map>
#include <memory>

#include "engine/input/CaseInsensitive.h"
#include "engine/input/InputDevice.h"
#include "engine/input/InputSystem.h"

namespace Engine {

namespace {

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = Detail::AsciiLower(c);
  return out;
}

// A device whose controls a resolver makes up on demand.
class ScriptedDevice final : public InputDevice {
public:
  ScriptedDevice(std::string name, InputDevices::Resolver resolver)
      : InputDevice({std::move(name)}, "Scripted"), m_Resolver(std::move(resolver)) {}

protected:
  InputControl* CreateControlOnDemand(std::string_view path) const override {
    // Keyed in lower case, so "Fire" and "fire" share one control; the control itself keeps the
    // spelling that was asked for first.
    const std::string key = Lower(path);
    if (auto it = m_OnDemand.find(key); it != m_OnDemand.end()) return it->second.get();
    if (!m_Resolver) return nullptr;
    std::optional<InputControlReader> reader = m_Resolver(path);
    // A refusal is not remembered: the resolver is asked again at the next lookup of the same
    // path.
    if (!reader || !*reader) return nullptr;
    auto control = std::make_unique<InputControl>(const_cast<ScriptedDevice&>(*this), nullptr, std::string(path),
                                                  InputControlType::Button, std::move(*reader));
    InputControl* raw = control.get();
    m_OnDemand.emplace(key, std::move(control));
    return raw;
  }

private:
  InputDevices::Resolver m_Resolver;
  // Filled from a const lookup, hence mutable. The controls are held by pointer, so those already
  // handed out stay put as the map grows.
  mutable std::map<std::string, std::unique_ptr<InputControl>> m_OnDemand;
};

ScriptedDevice* FindScripted(std::string_view name) {
  for (InputDevice* d : InputSystem::devices()) {
    auto* s = dynamic_cast<ScriptedDevice*>(d);
    // Compares the layout, which is the registered name as given; name() may carry a number added
    // to make it unique.
    if (s && Detail::EqualsIgnoringCase(s->layout(), name)) return s;
  }
  return nullptr;
}

}  // namespace

void InputDevices::Register(std::string device, Resolver resolver) {
  // The old device goes first, so that its name is free again when AddDevice picks one for the new
  // device.
  if (ScriptedDevice* existing = FindScripted(device)) InputSystem::RemoveDevice(existing);
  InputSystem::AddDevice(std::make_shared<ScriptedDevice>(std::move(device), std::move(resolver)));
}

void InputDevices::Unregister(std::string_view device) {
  if (ScriptedDevice* existing = FindScripted(device)) {
    InputSystem::RemoveDevice(existing);
    return;
  }
  // devices() returns a copy, so removing from the system inside this loop does not disturb the
  // iteration.
  for (InputDevice* d : InputSystem::devices()) {
    if (Detail::EqualsIgnoringCase(d->name(), device)) {
      InputSystem::RemoveDevice(d);
      return;
    }
  }
}

bool InputDevices::IsRegistered(std::string_view device) {
  for (InputDevice* d : InputSystem::devices())
    if (d->IsOfLayout(device)) return true;
  return false;
}

std::uint64_t InputDevices::Generation() { return InputSystem::deviceGeneration(); }

bool InputDevices::ParsePath(std::string_view path, std::string_view& device, std::string_view& control) {
  if (path.size() < 4 || path.front() != '<') return false;
  const std::size_t close = path.find('>');
  // For "<Gamepad>/leftStick/up" close is 8, device becomes the 7 characters from index 1,
  // "Gamepad", and control starts at index 10, "leftStick/up". Both are views into path and live
  // no longer than its text.
  if (close == std::string_view::npos || close == 1 || close + 1 >= path.size() || path[close + 1] != '/')
    return false;
  device = path.substr(1, close - 1);
  control = path.substr(close + 2);
  return !control.empty() && control.back() != '/';
}

InputDevices::Resolution InputDevices::ResolveControls(std::string_view path, std::vector<InputControl*>& controls,
                                                       const std::vector<InputDevice*>* among) {
  controls.clear();
  std::string_view device, control;
  if (!ParsePath(path, device, control)) return Resolution::Malformed;
  bool anyDevice = false;
  for (InputDevice* d : among ? *among : InputSystem::devices()) {
    if (d == nullptr || !d->added() || !d->IsOfLayout(device)) continue;
    anyDevice = true;
    if (InputControl* c = d->TryGetChildControl(control)) controls.push_back(c);
  }
  if (!controls.empty()) return Resolution::Resolved;
  // Tells a device that is absent from one that is present but has no such control.
  return anyDevice ? Resolution::UnknownControl : Resolution::UnknownDevice;
}

InputDevices::Resolution InputDevices::Resolve(std::string_view path, InputControlReader& reader) {
  std::vector<InputControl*> controls;
  const Resolution result = ResolveControls(path, controls);
  if (result != Resolution::Resolved) return result;
  // The reader holds raw control pointers, so it also shares ownership of their devices; without
  // that, a device removed later could be destroyed while the reader is still in use.
  std::vector<std::shared_ptr<InputDevice>> keep;
  for (InputControl* c : controls) keep.push_back(c->device().shared_from_this());
  reader = [controls, keep] {
    InputControlValue best;
    bool pressed = false, released = false;
    for (InputControl* c : controls) {
      const InputControlValue v = c->ReadValue();
      // The comparison is strict, so the earlier control wins a tie. Edges are gathered
      // separately: with values 0.3 and 0.8 the result is 0.8, yet a press on the first control is
      // still reported.
      if (v.value > best.value) best = v;
      pressed |= v.pressedThisFrame;
      released |= v.releasedThisFrame;
    }
    best.pressedThisFrame = pressed;
    best.releasedThisFrame = released;
    return best;
  };
  return Resolution::Resolved;
}

}  // namespace Engine
