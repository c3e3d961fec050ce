#pragma once
// A set of action maps and control schemes by name, as one unit of input
// configuration, usually loaded from JSON:
//
//   {
//     "name": "Controls",
//     "defaultActionMap": "UI_Core",            (optional)
//     "defaultControlScheme": "KeyboardMouse",  (optional)
//     "maps": [{
//       "name": "UI_Core",
//       "actions": [{"name": "Navigate", "type": "Value"}, {"name": "Submit", "type": "Button"}],
//       "bindings": [
//         {"action": "Submit", "path": "<Gamepad>/buttonSouth", "groups": "Gamepad"},
//         {"action": "Navigate", "path": "2DVector", "isComposite": true},
//         {"action": "Navigate", "name": "up", "path": "<Keyboard>/w", "groups": "KeyboardMouse",
//          "isPartOfComposite": true}, ... down, left, right
//       ]}],
//     "controlSchemes": [{"name": "Gamepad", "bindingGroup": "Gamepad",
//                         "devices": [{"devicePath": "<Gamepad>", "isOptional": false, "isOR": false}]}]
//   }
//
// Action types are "Button", "Value" and "PassThrough"; composites are
// "2DVector" (or "Dpad") with the parts up, down, left and right. Fields
// the engine has no use for ("id", "processors", "interactions",
// "expectedControlType") are accepted and ignored.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputActionMap.h"
#include "engine/input/InputControlScheme.h"
#include "engine/json/EnumInfo.h"

namespace Engine {

class InputActionAsset {
public:
  explicit InputActionAsset(std::string name = {}) : m_Name(std::move(name)) {}
  InputActionAsset(const InputActionAsset&) = delete;
  InputActionAsset& operator=(const InputActionAsset&) = delete;

  // Null with a logged error for text that is not JSON or not an asset;
  // entries that are wrong on their own (an unknown action of a binding, a
  // composite without its parts) are logged and left out, the rest loads.
  static std::unique_ptr<InputActionAsset> FromJson(std::string_view json);
  static std::unique_ptr<InputActionAsset> LoadFromFile(const std::string& path);

  const std::string& name() const { return m_Name; }

  // A name already taken logs an error and gives the existing map.
  InputActionMap& AddActionMap(std::string name);
  InputActionMap* FindActionMap(std::string_view name) const;
  // "Map/Action", or "Action" for the first map that has it; null when absent.
  InputAction* FindAction(std::string_view path) const;
  const std::vector<std::unique_ptr<InputActionMap>>& actionMaps() const { return m_Maps; }
  // By an enumerator's name (ENGINE_ENUM): the game names its maps and
  // actions after its enums. Null for a value that names no member.
  template <class E>
    requires std::is_enum_v<E>
  InputActionMap* FindActionMap(E map) const {
    const auto name = Json::EnumName(map);
    return name ? FindActionMap(*name) : nullptr;
  }
  template <class E>
    requires std::is_enum_v<E>
  InputAction* FindAction(E action) const {
    const auto name = Json::EnumName(action);
    return name ? FindAction(*name) : nullptr;
  }

  // A name already taken replaces that scheme.
  void AddControlScheme(InputControlScheme scheme);
  const std::vector<InputControlScheme>& controlSchemes() const { return m_Schemes; }
  // Names match ignoring case; null when absent.
  const InputControlScheme* FindControlScheme(std::string_view name) const;

  const std::string& defaultActionMap() const { return m_DefaultActionMap; }
  void SetDefaultActionMap(std::string name) { m_DefaultActionMap = std::move(name); }
  const std::string& defaultControlScheme() const { return m_DefaultControlScheme; }
  void SetDefaultControlScheme(std::string name) { m_DefaultControlScheme = std::move(name); }

  // Applied to every map, now and when added.
  void SetBindingMask(std::optional<std::string> group);
  const std::optional<std::string>& bindingMask() const { return m_BindingMask; }
  void SetDevices(std::optional<std::vector<InputDevice*>> devices);
  const std::optional<std::vector<InputDevice*>>& devices() const { return m_Devices; }

  bool Contains(const InputAction& action) const;

  void Enable();
  void Disable();

private:
  std::string m_Name;
  std::vector<std::unique_ptr<InputActionMap>> m_Maps;
  std::vector<InputControlScheme> m_Schemes;
  std::string m_DefaultActionMap;
  std::string m_DefaultControlScheme;
  std::optional<std::string> m_BindingMask;
  std::optional<std::vector<InputDevice*>> m_Devices;
};

}  // namespace Engine
