#pragma once
// A named group of actions switched on and off together. While enabled, its
// actions are updated once per frame from Input::BeginFrame; disabling cancels
// actions in progress. A map must not be destroyed from its own callbacks.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputAction.h"
#include "engine/json/EnumInfo.h"

namespace Engine {

class InputActionAsset;
class InputDevice;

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
  // By an enumerator's name (ENGINE_ENUM); null for a value that names no
  // member.
  template <class E>
    requires std::is_enum_v<E>
  InputAction* FindAction(E action) const {
    const auto name = Json::EnumName(action);
    return name ? FindAction(*name) : nullptr;
  }
  const std::vector<std::unique_ptr<InputAction>>& actions() const { return m_Actions; }

  void Enable();
  void Disable();
  bool enabled() const { return m_Enabled; }

  // InputAction::Trigger by name; logs an error for an unknown action.
  bool Trigger(std::string_view action);

  // Only bindings in this group are read (a control scheme's binding group);
  // none: every binding.
  const std::optional<std::string>& bindingMask() const { return m_BindingMask; }
  void SetBindingMask(std::optional<std::string> group);
  // Only these devices are read (a player's paired devices); none: every
  // connected device.
  const std::vector<InputDevice*>* deviceFilter() const { return m_Devices ? &*m_Devices : nullptr; }
  void SetDevices(std::optional<std::vector<InputDevice*>> devices);

  // The asset the map belongs to; null for a free-standing map.
  InputActionAsset* asset() const { return m_Asset; }

  static void UpdateEnabledMaps();

private:
  void Update();

  std::string m_Name;
  friend class InputActionAsset;

  std::vector<std::unique_ptr<InputAction>> m_Actions;
  bool m_Enabled = false;
  std::optional<std::string> m_BindingMask;
  std::optional<std::vector<InputDevice*>> m_Devices;
  InputActionAsset* m_Asset = nullptr;
};

}  // namespace Engine
