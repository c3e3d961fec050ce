#pragma once
// A control of an input device (a button, an axis, a 2D vector) with the
// names bindings and input glyphs use, and what a binding reads from it.
//
// Paths: "<Layout>/leftStick/up" in bindings; a control's own path() is
// "/<device name>/leftStick/up". Names and aliases match ignoring case
// ("buttonSouth" is also "a" and "cross").

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

namespace Engine {

class InputDevice;

struct InputControlValue {
  float value = 0;              // a button's 0..1, a vector's length, an axis's magnitude
  glm::vec2 vector{0, 0};       // 2D controls; a button or an axis reads (value, 0), signed
  bool pressedThisFrame = false;
  bool releasedThisFrame = false;
};

using InputControlReader = std::function<InputControlValue()>;

enum class InputControlType { Button, Axis, Vector2 };

class InputControl {
public:
  // Buttons are pressed from this value on (triggers, stick directions).
  static constexpr float kPressPoint = 0.5f;

  InputControl(InputDevice& device, InputControl* parent, std::string name, InputControlType type,
               InputControlReader reader);
  virtual ~InputControl();
  InputControl(const InputControl&) = delete;
  InputControl& operator=(const InputControl&) = delete;

  const std::string& name() const { return m_Name; }
  // "/<device name>/<parent names>/<name>".
  std::string path() const;
  InputDevice& device() const { return *m_Device; }
  // Null for a device's top-level control.
  InputControl* parent() const { return m_Parent; }
  InputControlType type() const { return m_Type; }
  bool isButton() const { return m_Type == InputControlType::Button; }

  const std::vector<std::string>& aliases() const { return m_Aliases; }
  void SetAliases(std::vector<std::string> aliases) { m_Aliases = std::move(aliases); }
  // What a player reads on the control ("A", "Cross", "Left Stick"); the
  // name when none is set.
  const std::string& displayName() const { return m_DisplayName.empty() ? m_Name : m_DisplayName; }
  // The short form for glyphs and hints ("LS", "L1"); empty when the
  // control has none.
  const std::string& shortDisplayName() const { return m_ShortDisplayName; }
  void SetDisplayNames(std::string displayName, std::string shortDisplayName = {});

  // Its name or one of its aliases, ignoring case.
  bool IsNamed(std::string_view name) const;

  InputControl& AddChild(std::string name, InputControlType type, InputControlReader reader);
  const std::vector<std::unique_ptr<InputControl>>& children() const { return m_Children; }
  // "up" or "stick/up" below this control; null when absent.
  InputControl* TryGetChildControl(std::string_view path) const;

  // As of this frame; zero while the device is disconnected.
  InputControlValue ReadValue() const;
  float magnitude() const { return ReadValue().value; }
  bool IsPressed() const { return ReadValue().value >= kPressPoint; }
  bool WasPressedThisFrame() const { return ReadValue().pressedThisFrame; }
  bool WasReleasedThisFrame() const { return ReadValue().releasedThisFrame; }

private:
  InputDevice* m_Device;
  InputControl* m_Parent;
  std::string m_Name;
  InputControlType m_Type;
  InputControlReader m_Reader;
  std::vector<std::string> m_Aliases;
  std::string m_DisplayName;
  std::string m_ShortDisplayName;
  std::vector<std::unique_ptr<InputControl>> m_Children;
};

// Helpers for device back-ends that compute control values.
namespace InputValues {
InputControlValue Button(float value, bool pressedThisFrame, bool releasedThisFrame);
InputControlValue Vector(glm::vec2 vector);
// value is the magnitude, vector.x the signed value.
InputControlValue Axis(float value);
// A button whose value moved from previous to current between two frames.
InputControlValue AnalogButton(float previous, float current);
}  // namespace InputValues

}  // namespace Engine
