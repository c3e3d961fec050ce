#pragma once
// A set of action maps by name, as one unit of input configuration.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputActionMap.h"

namespace Engine {

class InputActionAsset {
public:
  explicit InputActionAsset(std::string name = {}) : m_Name(std::move(name)) {}
  InputActionAsset(const InputActionAsset&) = delete;
  InputActionAsset& operator=(const InputActionAsset&) = delete;

  const std::string& name() const { return m_Name; }

  // A name already taken logs an error and gives the existing map.
  InputActionMap& AddActionMap(std::string name);
  InputActionMap* FindActionMap(std::string_view name) const;
  // "Map/Action", or "Action" for the first map that has it; null when absent.
  InputAction* FindAction(std::string_view path) const;
  const std::vector<std::unique_ptr<InputActionMap>>& actionMaps() const { return m_Maps; }

  void Enable();
  void Disable();

private:
  std::string m_Name;
  std::vector<std::unique_ptr<InputActionMap>> m_Maps;
};

}  // namespace Engine
