#include "engine/input/InputDevices.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/input/CaseInsensitive.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"

namespace Engine {

namespace {

InputControlValue ButtonValue(bool held, bool down, bool up) {
  InputControlValue v;
  v.value = held ? 1.0f : 0.0f;
  v.vector = {v.value, 0};
  v.pressedThisFrame = down;
  v.releasedThisFrame = up;
  return v;
}

InputControlValue VectorValue(glm::vec2 vector) {
  InputControlValue v;
  v.vector = vector;
  v.value = std::sqrt(vector.x * vector.x + vector.y * vector.y);
  return v;
}

std::optional<InputControlReader> ResolveKeyboard(std::string_view control) {
  if (Detail::EqualsIgnoringCase(control, "anyKey"))
    return [] {
      bool held = false, down = false, up = false;
      for (std::size_t i = 1; i < kKeyCodeCount; ++i) {
        auto k = static_cast<KeyCode>(i);
        held |= Input::GetKey(k);
        down |= Input::GetKeyDown(k);
        up |= Input::GetKeyUp(k);
      }
      return ButtonValue(held, down, up);
    };
  std::optional<KeyCode> key = KeyFromControlName(control);
  if (!key) return std::nullopt;
  KeyCode k = *key;
  return [k] { return ButtonValue(Input::GetKey(k), Input::GetKeyDown(k), Input::GetKeyUp(k)); };
}

std::optional<InputControlReader> ResolveMouse(std::string_view control) {
  if (std::optional<MouseButton> button = MouseButtonFromControlName(control)) {
    MouseButton b = *button;
    return [b] {
      return ButtonValue(Input::GetMouseButton(b), Input::GetMouseButtonDown(b), Input::GetMouseButtonUp(b));
    };
  }
  if (Detail::EqualsIgnoringCase(control, "position")) return [] { return VectorValue(Input::mousePosition()); };
  if (Detail::EqualsIgnoringCase(control, "delta")) return [] { return VectorValue(Input::mousePositionDelta()); };
  if (Detail::EqualsIgnoringCase(control, "scroll")) return [] { return VectorValue(Input::mouseScrollDelta()); };
  return std::nullopt;
}

struct Device {
  std::string name;
  InputDevices::Resolver resolver;
};

struct Registry {
  std::vector<Device> devices{{"Keyboard", ResolveKeyboard}, {"Mouse", ResolveMouse}};
  std::uint64_t generation = 1;

  std::vector<Device>::iterator Find(std::string_view name) {
    return std::find_if(devices.begin(), devices.end(),
                        [name](const Device& d) { return Detail::EqualsIgnoringCase(d.name, name); });
  }
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

}  // namespace

void InputDevices::Register(std::string device, Resolver resolver) {
  Registry& r = TheRegistry();
  auto it = r.Find(device);
  if (it != r.devices.end())
    it->resolver = std::move(resolver);
  else
    r.devices.push_back({std::move(device), std::move(resolver)});
  ++r.generation;
}

void InputDevices::Unregister(std::string_view device) {
  Registry& r = TheRegistry();
  auto it = r.Find(device);
  if (it == r.devices.end()) return;
  r.devices.erase(it);
  ++r.generation;
}

bool InputDevices::IsRegistered(std::string_view device) {
  Registry& r = TheRegistry();
  return r.Find(device) != r.devices.end();
}

std::uint64_t InputDevices::Generation() { return TheRegistry().generation; }

InputDevices::Resolution InputDevices::Resolve(std::string_view path, InputControlReader& reader) {
  // "<Device>/control"
  if (path.size() < 4 || path.front() != '<') return Resolution::Malformed;
  std::size_t close = path.find('>');
  if (close == std::string_view::npos || close == 1 || close + 1 >= path.size() || path[close + 1] != '/')
    return Resolution::Malformed;
  std::string_view device = path.substr(1, close - 1);
  std::string_view control = path.substr(close + 2);
  if (control.empty()) return Resolution::Malformed;
  Registry& r = TheRegistry();
  auto it = r.Find(device);
  if (it == r.devices.end() || !it->resolver) return Resolution::UnknownDevice;
  std::optional<InputControlReader> found = it->resolver(control);
  if (!found || !*found) return Resolution::UnknownControl;
  reader = std::move(*found);
  return Resolution::Resolved;
}

}  // namespace Engine
