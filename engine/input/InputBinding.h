#pragma once
// One binding of an action: a control path ("<Keyboard>/escape"), or a 2D
// composite of four button paths. It resolves lazily and again whenever the
// set of devices changes; until its device exists it reads as zero.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/input/InputControl.h"

namespace Engine {

class InputBinding {
public:
  explicit InputBinding(std::string path);
  // Up/down/left/right buttons give a vector, normalised on diagonals.
  static InputBinding Composite2D(std::string up, std::string down, std::string left, std::string right);

  // The control path, or "2DVector" for a composite.
  const std::string& path() const { return m_Path; }
  bool isComposite() const { return m_Parts.size() == 4; }
  const std::vector<std::string>& parts() const { return m_Parts; }

  InputControlValue Read() const;
  bool IsResolved() const;

private:
  InputBinding() = default;
  void Validate() const;
  void Refresh() const;

  std::string m_Path;
  std::vector<std::string> m_Parts;  // composite parts: up, down, left, right
  mutable std::vector<InputControlReader> m_Readers;  // one per path; empty function = unresolved
  mutable std::uint64_t m_Generation = 0;
};

}  // namespace Engine
