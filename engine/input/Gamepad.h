#pragma once
// A gamepad: four face buttons, shoulders, analog triggers, two sticks, a
// d-pad, start/select and stick presses, with the control names bindings
// use ("<Gamepad>/buttonSouth", "<Gamepad>/leftStick/up") and display names
// by model family for glyphs (south is "A" on Xbox pads, "Cross" on
// PlayStation pads, "B" on Switch pads).
//
// Sticks have a radial dead zone (0.125..0.925 rescaled to 0..1); their
// up/down/left/right children and the triggers are analog buttons pressed
// from 0.5. Rumble: SetMotorSpeeds keeps the motors running until changed;
// Rumble(low, high, seconds) stops them by itself once the time is up (the
// hardware is told the duration too, so a stalled frame cannot leave the
// motors on).

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/InputButtonChannel.h"
#include "engine/input/InputDevice.h"

namespace Engine {

enum class GamepadType { Generic, Xbox, PlayStation, Switch };

enum class GamepadButton {
  South, East, West, North,
  LeftShoulder, RightShoulder,
  Start, Select,
  LeftStickPress, RightStickPress,
  DpadUp, DpadDown, DpadLeft, DpadRight,
  Count
};

enum class GamepadAxis { LeftStickX, LeftStickY, RightStickX, RightStickY, LeftTrigger, RightTrigger, Count };

class Gamepad : public InputDevice {
public:
  // What drives the motors (the SDL back-end, or a test's recorder).
  class Haptics {
  public:
    virtual ~Haptics() = default;
    // Speeds 0..1; the device stops by itself after durationMs.
    virtual bool Rumble(float lowFrequency, float highFrequency, std::uint32_t durationMs) = 0;
  };

  static constexpr float kStickDeadZoneMin = 0.125f;
  static constexpr float kStickDeadZoneMax = 0.925f;
  // The longest a sustained motor command is sent for; it is renewed before
  // it runs out.
  static constexpr std::uint32_t kSustainedRumbleMs = 30000;

  explicit Gamepad(std::string displayName, GamepadType type = GamepadType::Generic,
                   std::unique_ptr<Haptics> haptics = nullptr);
  ~Gamepad() override;

  // The one used last (or made current, or added last); null when none is
  // connected.
  static Gamepad* current();
  static std::vector<Gamepad*> all();
  void MakeCurrent() override;

  GamepadType type() const { return m_Type; }
  // "XboxGamepad", "PlayStationGamepad", "SwitchGamepad" or "Gamepad".
  static const char* LayoutName(GamepadType type);

  InputControl& buttonSouth() const { return *m_Button[static_cast<int>(GamepadButton::South)]; }
  InputControl& buttonEast() const { return *m_Button[static_cast<int>(GamepadButton::East)]; }
  InputControl& buttonWest() const { return *m_Button[static_cast<int>(GamepadButton::West)]; }
  InputControl& buttonNorth() const { return *m_Button[static_cast<int>(GamepadButton::North)]; }
  InputControl& leftShoulder() const { return *m_Button[static_cast<int>(GamepadButton::LeftShoulder)]; }
  InputControl& rightShoulder() const { return *m_Button[static_cast<int>(GamepadButton::RightShoulder)]; }
  InputControl& startButton() const { return *m_Button[static_cast<int>(GamepadButton::Start)]; }
  InputControl& selectButton() const { return *m_Button[static_cast<int>(GamepadButton::Select)]; }
  InputControl& leftStickButton() const { return *m_Button[static_cast<int>(GamepadButton::LeftStickPress)]; }
  InputControl& rightStickButton() const { return *m_Button[static_cast<int>(GamepadButton::RightStickPress)]; }
  InputControl& leftTrigger() const { return *m_LeftTrigger; }
  InputControl& rightTrigger() const { return *m_RightTrigger; }
  InputControl& leftStick() const { return *m_LeftStick; }
  InputControl& rightStick() const { return *m_RightStick; }
  InputControl& dpad() const { return *m_Dpad; }

  // --- injection (the back-end) ---
  void SetButton(GamepadButton button, bool down);
  // Sticks -1..1 with up positive; triggers 0..1.
  void SetAxis(GamepadAxis axis, float value);

  // --- rumble ---
  void SetMotorSpeeds(float lowFrequency, float highFrequency);
  void Rumble(float lowFrequency, float highFrequency, float seconds);
  void ResetHaptics() { SetMotorSpeeds(0, 0); }
  float lowFrequencyMotorSpeed() const { return m_Low; }
  float highFrequencyMotorSpeed() const { return m_High; }
  // Realtime at which a timed rumble stops; negative when none runs.
  double rumbleStopTime() const { return m_StopAt; }
  void SetHaptics(std::unique_ptr<Haptics> haptics);

  void Publish() override;
  void ResetState() override;

protected:
  glm::vec2 StickValue(int xAxis, bool previousFrame) const;
  void SendMotors(std::uint32_t durationMs);

  GamepadType m_Type;
  std::array<InputButtonChannel, static_cast<int>(GamepadButton::Count)> m_Buttons{};
  std::array<float, static_cast<int>(GamepadAxis::Count)> m_LiveAxes{}, m_Axes{}, m_PreviousAxes{};
  std::unique_ptr<Haptics> m_Haptics;
  float m_Low = 0, m_High = 0;
  double m_StopAt = -1;
  double m_SustainUntil = -1;

private:
  void BuildControls();
  InputControl* m_Button[static_cast<int>(GamepadButton::Count)] = {};
  InputControl* m_LeftTrigger = nullptr;
  InputControl* m_RightTrigger = nullptr;
  InputControl* m_LeftStick = nullptr;
  InputControl* m_RightStick = nullptr;
  InputControl* m_Dpad = nullptr;
};

}  // namespace Engine
