#pragma once
// A named group of actions switched on and off together. While enabled, its
// actions are updated once per frame from Input::BeginFrame; disabling cancels
// actions in progress. A map must not be destroyed from its own callbacks.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputAction.h"

namespace Engine {

class InputActionMap {
public:
  explicit InputActionMap(std::string name = {});
  ~InputActionMap();
  InputActionMap(const InputActionMap&) = delete;
  InputActionMap& operator=(const InputActionMap&) = delete;

  const std::string& name() const { return m_Name; }

  // An empty binding adds none. A name already taken logs an error and gives
  // the existing action.
  InputAction& AddAction(std::string name, InputActionType type = InputActionType::Button, std::string binding = {});
  // Names match ignoring case; null when absent.
  InputAction* FindAction(std::string_view name) const;
  const std::vector<std::unique_ptr<InputAction>>& actions() const { return m_Actions; }

  void Enable();
  void Disable();
  bool enabled() const { return m_Enabled; }

  // InputAction::Trigger by name; logs an error for an unknown action.
  bool Trigger(std::string_view action);

  static void UpdateEnabledMaps();

private:
  void Update();

  std::string m_Name;
  std::vector<std::unique_ptr<InputAction>> m_Actions;
  bool m_Enabled = false;
};

}  // namespace Engine
