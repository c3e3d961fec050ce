#pragma once
// A named action of an action map, fed by its bindings once per frame.
//
// Button: started and performed on press, canceled on release.
// Value: started when it leaves zero, performed on every change while
//   actuated, canceled when it returns to zero.
// PassThrough: performed on every change, zero included.
//
// Bindings outside the map's binding mask (a control scheme's group) and
// controls of devices outside the map's device filter are not read. Every
// callback is also announced through InputSystem::onActionChange.

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/input/InputActionEvent.h"
#include "engine/input/InputBinding.h"

namespace Engine {

class InputActionMap;

enum class InputActionType { Button, Value, PassThrough };

class InputAction {
public:
  InputAction(std::string name, InputActionType type, InputActionMap* map);
  InputAction(const InputAction&) = delete;
  InputAction& operator=(const InputAction&) = delete;

  const std::string& name() const { return m_Name; }
  InputActionType type() const { return m_Type; }
  InputActionMap* actionMap() const { return m_Map; }
  bool enabled() const;
  InputActionPhase phase() const { return enabled() ? m_Phase : InputActionPhase::Disabled; }

  InputAction& AddBinding(std::string path, std::string groups = {});
  InputAction& AddCompositeBinding2D(std::string up, std::string down, std::string left, std::string right,
                                     std::string groups = {});
  InputAction& AddBinding(InputBinding binding);
  const std::vector<InputBinding>& bindings() const { return m_Bindings; }

  // The controls its bindings read under the map's mask and device filter,
  // in binding order (composite parts up, down, left, right).
  std::vector<InputControl*> controls() const;
  // The control that drives it now; null while not actuated.
  InputControl* activeControl() const { return m_ActiveControl; }
  // The display names of the controls of its first binding in that group
  // (any group when empty), short forms where the controls have them,
  // joined with "/"; empty when nothing resolves.
  std::string GetBindingDisplayString(std::string_view group = {}) const;

  bool IsPressed() const { return m_Pressed; }
  bool WasPressedThisFrame() const { return m_PressedThisFrame; }
  bool WasReleasedThisFrame() const { return m_ReleasedThisFrame; }
  bool WasPerformedThisFrame() const { return m_PerformedThisFrame; }
  bool triggered() const { return m_PerformedThisFrame; }

  // float (a button's 0..1, a vector's length), bool (IsPressed) or glm::vec2.
  template <class T>
  T ReadValue() const {
    if constexpr (std::is_same_v<T, glm::vec2>)
      return m_Vector;
    else if constexpr (std::is_same_v<T, float>)
      return m_Value;
    else if constexpr (std::is_same_v<T, bool>)
      return m_Pressed;
    else
      static_assert(!sizeof(T), "InputAction::ReadValue reads float, bool or glm::vec2");
  }

  // For tests and scripted input: in the next frame the action acts as if a
  // control were pressed (with this value) and released within that frame.
  // Ignored while disabled.
  bool Trigger(glm::vec2 value = {1, 0});

  InputActionEvent started;
  InputActionEvent performed;
  InputActionEvent canceled;

  // Called by the map: once per frame while enabled, and when disabled.
  void Update();
  void Cancel();

private:
  void Fire(const InputActionEvent& event, InputActionPhase phase);
  void ClearFrameFlags();
  bool BindingActive(const InputBinding& binding) const;

  std::string m_Name;
  InputActionType m_Type;
  InputActionMap* m_Map;
  std::vector<InputBinding> m_Bindings;
  InputActionPhase m_Phase = InputActionPhase::Waiting;
  bool m_Pressed = false;
  bool m_Actuated = false;
  bool m_PressedThisFrame = false;
  bool m_ReleasedThisFrame = false;
  bool m_PerformedThisFrame = false;
  float m_Value = 0;
  glm::vec2 m_Vector{0, 0};
  bool m_TriggerPending = false;
  glm::vec2 m_TriggerValue{0, 0};
  InputControl* m_ActiveControl = nullptr;
  InputControl* m_FrameControl = nullptr;  // the strongest control read this frame
};

template <class T>
T InputActionContext::ReadValue() const {
  return action.ReadValue<T>();
}

}  // namespace Engine
