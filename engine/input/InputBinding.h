#pragma once
// One binding of an action: a control path ("<Keyboard>/escape"), or a 2D
// composite of four button paths, with the control-scheme groups it belongs
// to ("KeyboardMouse;Gamepad"). It resolves lazily and again whenever the
// devices or the device filters change; until a device exists it reads as
// zero. A path can name controls of several devices; the strongest wins.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputControl.h"

namespace Engine {

class InputBinding {
public:
  explicit InputBinding(std::string path, std::string groups = {});
  // Up/down/left/right buttons give a vector, normalised on diagonals.
  static InputBinding Composite2D(std::string up, std::string down, std::string left, std::string right,
                                  std::string groups = {});

  // The control path, or "2DVector" for a composite.
  const std::string& path() const { return m_Path; }
  bool isComposite() const { return m_Parts.size() == 4; }
  const std::vector<std::string>& parts() const { return m_Parts; }

  // Groups separated by ';'.
  const std::string& groups() const { return m_Groups; }
  // In that group (ignoring case). A binding in no group is in every one,
  // so it works under any control scheme.
  bool InGroup(std::string_view group) const;

  // Reading across every connected device.
  InputControlValue Read() const;
  bool IsResolved() const;

  // Reading among some devices only (null: all); *active gets the control
  // that gave the value (null when nothing is actuated).
  InputControlValue Read(const std::vector<InputDevice*>* devices, InputControl** active) const;
  // The controls it reads, composite parts in up, down, left, right order.
  std::vector<InputControl*> Controls(const std::vector<InputDevice*>* devices = nullptr) const;

private:
  InputBinding() = default;
  void Validate() const;
  void Refresh(const std::vector<InputDevice*>* devices) const;

  std::string m_Path;
  std::string m_Groups;
  std::vector<std::string> m_Parts;  // composite parts: up, down, left, right
  // One list per path (the binding's own, or each part's).
  mutable std::vector<std::vector<InputControl*>> m_Controls;
  mutable std::vector<std::shared_ptr<InputDevice>> m_Keep;  // what m_Controls points into
  mutable std::uint64_t m_Generation = 0;
  mutable const void* m_Filter = nullptr;
};

}  // namespace Engine
