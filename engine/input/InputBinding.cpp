#include "engine/input/InputBinding.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/input/InputDevices.h"

namespace Engine {

InputBinding::InputBinding(std::string path) : m_Path(std::move(path)) { Validate(); }

InputBinding InputBinding::Composite2D(std::string up, std::string down, std::string left, std::string right) {
  InputBinding b;
  b.m_Path = "2DVector";
  b.m_Parts = {std::move(up), std::move(down), std::move(left), std::move(right)};
  b.Validate();
  return b;
}

void InputBinding::Validate() const {
  // A device that is not there yet is fine (it may register later); a path
  // that can never work is reported once, here.
  const std::vector<std::string> single{m_Path};
  for (const std::string& p : isComposite() ? m_Parts : single) {
    InputControlReader reader;
    switch (InputDevices::Resolve(p, reader)) {
      case InputDevices::Resolution::Malformed:
        Log::Error("Malformed input binding path \"" + p + "\"");
        break;
      case InputDevices::Resolution::UnknownControl:
        Log::Error("Unknown input control \"" + p + "\"");
        break;
      default:
        break;
    }
  }
}

void InputBinding::Refresh() const {
  const std::uint64_t generation = InputDevices::Generation();
  if (generation == m_Generation) return;
  m_Generation = generation;
  const std::vector<std::string> single{m_Path};
  const std::vector<std::string>& paths = isComposite() ? m_Parts : single;
  m_Readers.assign(paths.size(), {});
  for (std::size_t i = 0; i < paths.size(); ++i) {
    InputControlReader reader;
    if (InputDevices::Resolve(paths[i], reader) == InputDevices::Resolution::Resolved)
      m_Readers[i] = std::move(reader);
  }
}

bool InputBinding::IsResolved() const {
  Refresh();
  for (const auto& r : m_Readers)
    if (!r) return false;
  return !m_Readers.empty();
}

InputControlValue InputBinding::Read() const {
  Refresh();
  if (!isComposite()) return m_Readers[0] ? m_Readers[0]() : InputControlValue{};
  InputControlValue part[4];
  for (int i = 0; i < 4; ++i)
    if (m_Readers[i]) part[i] = m_Readers[i]();
  InputControlValue v;
  v.vector = {part[3].value - part[2].value, part[0].value - part[1].value};
  float length = std::sqrt(v.vector.x * v.vector.x + v.vector.y * v.vector.y);
  if (length > 1.0f) {
    v.vector /= length;
    length = 1.0f;
  }
  v.value = length;
  for (const auto& p : part) {
    v.pressedThisFrame |= p.pressedThisFrame;
    v.releasedThisFrame |= p.releasedThisFrame;
  }
  return v;
}

}  // namespace Engine
