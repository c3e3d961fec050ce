/*
 * Turns a controller's button and axis events into named controls and drives its rumble motors.
 * SetButton and SetAxis take input as it arrives; Publish then moves it into the state that the
 * controls show for a frame, keeping the previous axes so that changes can be detected.
 * BuildControls gives each control a reader that works out its value from that state. Publish also
 * ends or renews rumble, so both depend on it being called regularly.
 */
#include "engine/input/Gamepad.h"

#include <algorithm>
#include <cmath>

#include "engine/input/InputSystem.h"
#include "engine/runtime/Time.h"

namespace Engine {

namespace {

struct ControlNames {
  const char* display;
  const char* shortName;
};

// Display names by family, in GamepadButton order, then the triggers, sticks
// and d-pad. Generic pads are mapped the Xbox way by SDL, so they read the same.
struct FamilyNames {
  // BuildControls uses one index for this table, kButtonNames and m_Button, so reordering
  // GamepadButton means reordering all the tables.
  ControlNames buttons[static_cast<int>(GamepadButton::Count)];
  ControlNames leftTrigger, rightTrigger, leftStick, rightStick, dpad;
};

const FamilyNames kXbox = {
    {{"A", "A"}, {"B", "B"}, {"X", "X"}, {"Y", "Y"},
     {"Left Bumper", "LB"}, {"Right Bumper", "RB"},
     {"Menu", "Menu"}, {"View", "View"},
     {"Left Stick Press", "LSB"}, {"Right Stick Press", "RSB"},
     {"D-Pad Up", "Up"}, {"D-Pad Down", "Down"}, {"D-Pad Left", "Left"}, {"D-Pad Right", "Right"}},
    {"Left Trigger", "LT"}, {"Right Trigger", "RT"}, {"Left Stick", "LS"}, {"Right Stick", "RS"}, {"D-Pad", "D-Pad"}};

const FamilyNames kPlayStation = {
    {{"Cross", "Cross"}, {"Circle", "Circle"}, {"Square", "Square"}, {"Triangle", "Triangle"},
     {"L1", "L1"}, {"R1", "R1"},
     {"Options", "Options"}, {"Share", "Share"},
     {"L3", "L3"}, {"R3", "R3"},
     {"D-Pad Up", "Up"}, {"D-Pad Down", "Down"}, {"D-Pad Left", "Left"}, {"D-Pad Right", "Right"}},
    {"L2", "L2"}, {"R2", "R2"}, {"Left Stick", "LS"}, {"Right Stick", "RS"}, {"D-Pad", "D-Pad"}};

// Entries go by position, not by letter: the south button comes first and is printed B here, where
// the Xbox table has A.
const FamilyNames kSwitch = {
    {{"B", "B"}, {"A", "A"}, {"Y", "Y"}, {"X", "X"},
     {"L", "L"}, {"R", "R"},
     {"Plus", "+"}, {"Minus", "-"},
     {"Left Stick Press", "LSB"}, {"Right Stick Press", "RSB"},
     {"D-Pad Up", "Up"}, {"D-Pad Down", "Down"}, {"D-Pad Left", "Left"}, {"D-Pad Right", "Right"}},
    {"ZL", "ZL"}, {"ZR", "ZR"}, {"Left Stick", "LS"}, {"Right Stick", "RS"}, {"D-Pad", "D-Pad"}};

const FamilyNames& NamesFor(GamepadType type) {
  switch (type) {
    case GamepadType::PlayStation: return kPlayStation;
    case GamepadType::Switch: return kSwitch;
    default: return kXbox;
  }
}

// Stops at RightStickPress; the d-pad buttons are created as children of the dpad control instead.
constexpr const char* kButtonNames[] = {"buttonSouth", "buttonEast", "buttonWest", "buttonNorth",
                                        "leftShoulder", "rightShoulder", "start", "select",
                                        "leftStickPress", "rightStickPress"};

void Named(InputControl& c, const ControlNames& n) { c.SetDisplayNames(n.display, n.shortName); }

// std::clamp would let NaN through, so anything not finite becomes 0, infinity included.
float Clamp01(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; }

}  // namespace

const char* Gamepad::LayoutName(GamepadType type) {
  switch (type) {
    case GamepadType::Xbox: return "XboxGamepad";
    case GamepadType::PlayStation: return "PlayStationGamepad";
    case GamepadType::Switch: return "SwitchGamepad";
    default: return "Gamepad";
  }
}

Gamepad::Gamepad(std::string displayName, GamepadType type, std::unique_ptr<Haptics> haptics)
    : InputDevice(type == GamepadType::Generic ? std::vector<std::string>{"Gamepad"}
                                               : std::vector<std::string>{LayoutName(type), "Gamepad"},
                  std::move(displayName)),
      m_Type(type),
      m_Haptics(std::move(haptics)) {
  BuildControls();
}

Gamepad::~Gamepad() = default;

void Gamepad::BuildControls() {
  const FamilyNames& names = NamesFor(m_Type);
  // The readers capture this, so they are valid for this object at this address only. The button
  // is captured by value because they outlive the call that makes them.
  auto buttonReader = [this](GamepadButton b) {
    return [this, b] { return m_Buttons[static_cast<int>(b)].Read(); };
  };
  for (int i = 0; i <= static_cast<int>(GamepadButton::RightStickPress); ++i) {
    const auto b = static_cast<GamepadButton>(i);
    m_Button[i] = &AddControl(kButtonNames[i], InputControlType::Button, buttonReader(b));
    Named(*m_Button[i], names.buttons[i]);
  }
  // Aliases follow position in every family, so "a" on a Switch pad is the south button, the one
  // displayed as B.
  m_Button[0]->SetAliases({"a", "cross"});
  m_Button[1]->SetAliases({"b", "circle"});
  m_Button[2]->SetAliases({"x", "square"});
  m_Button[3]->SetAliases({"y", "triangle"});

  auto trigger = [this](GamepadAxis axis) {
    const int a = static_cast<int>(axis);
    return [this, a] { return InputValues::AnalogButton(m_PreviousAxes[a], m_Axes[a]); };
  };
  m_LeftTrigger = &AddControl("leftTrigger", InputControlType::Button, trigger(GamepadAxis::LeftTrigger));
  Named(*m_LeftTrigger, names.leftTrigger);
  m_RightTrigger = &AddControl("rightTrigger", InputControlType::Button, trigger(GamepadAxis::RightTrigger));
  Named(*m_RightTrigger, names.rightTrigger);

  // Builds a stick with its axes and four directions as children. xAxis is the index of the
  // stick's X value; StickValue takes Y from the next index.
  auto stick = [this](const char* name, int xAxis, const ControlNames& n) {
    InputControl& s = AddControl(name, InputControlType::Vector2,
                                 [this, xAxis] { return InputValues::Vector(StickValue(xAxis, false)); });
    Named(s, n);
    const std::string prefix = n.display;
    s.AddChild("x", InputControlType::Axis, [this, xAxis] { return InputValues::Axis(StickValue(xAxis, false).x); })
        .SetDisplayNames(prefix + " X");
    s.AddChild("y", InputControlType::Axis, [this, xAxis] { return InputValues::Axis(StickValue(xAxis, false).y); })
        .SetDisplayNames(prefix + " Y");
    struct Dir {
      const char* name;
      const char* display;
      glm::vec2 axis;
    };
    for (const Dir& d : {Dir{"up", " Up", {0, 1}}, Dir{"down", " Down", {0, -1}}, Dir{"left", " Left", {-1, 0}},
                         Dir{"right", " Right", {1, 0}}}) {
      const glm::vec2 dir = d.axis;
      s.AddChild(d.name, InputControlType::Button, [this, xAxis, dir] {
         // Projects the stick onto the direction and drops the negative half. A value of (0.6,
         // 0.8) gives right 0.6, up 0.8, and left and down 0. The previous frame gets the same
         // treatment, so both inputs of the button are comparable.
         const glm::vec2 now = StickValue(xAxis, false), before = StickValue(xAxis, true);
         return InputValues::AnalogButton(std::max(0.0f, before.x * dir.x + before.y * dir.y),
                                          std::max(0.0f, now.x * dir.x + now.y * dir.y));
       }).SetDisplayNames(prefix + d.display);
    }
    return &s;
  };
  m_LeftStick = stick("leftStick", static_cast<int>(GamepadAxis::LeftStickX), names.leftStick);
  m_RightStick = stick("rightStick", static_cast<int>(GamepadAxis::RightStickX), names.rightStick);

  m_Dpad = &AddControl("dpad", InputControlType::Vector2, [this] {
    // A direction tapped between two frames (pressed and already released,
    // as a quick press on a slow frame is) pushes for this one frame.
    auto pushed = [this](GamepadButton b) {
      const auto& button = m_Buttons[static_cast<int>(b)];
      return button.held || button.down ? 1.0f : 0.0f;
    };
    // Opposite directions held together cancel to 0.
    glm::vec2 v{pushed(GamepadButton::DpadRight) - pushed(GamepadButton::DpadLeft),
                pushed(GamepadButton::DpadUp) - pushed(GamepadButton::DpadDown)};
    InputControlValue value = InputValues::Vector(v);
    // Up and right together give (1, 1), about 1.414 long; scaling to about (0.707, 0.707) keeps a
    // diagonal no stronger than a straight push.
    if (value.value > 1.0f) {
      value.vector /= value.value;
      value.value = 1.0f;
    }
    // Relies on the four d-pad values being consecutive in GamepadButton. Rolling from up to right
    // within a frame can report both a press and a release here.
    for (int i = static_cast<int>(GamepadButton::DpadUp); i <= static_cast<int>(GamepadButton::DpadRight); ++i) {
      value.pressedThisFrame |= m_Buttons[i].down;
      value.releasedThisFrame |= m_Buttons[i].up;
    }
    return value;
  });
  Named(*m_Dpad, names.dpad);
  // Must keep the order of the enum from DpadUp on, since the index is added to it.
  const char* dirNames[] = {"up", "down", "left", "right"};
  for (int i = 0; i < 4; ++i) {
    const int b = static_cast<int>(GamepadButton::DpadUp) + i;
    m_Button[b] = &m_Dpad->AddChild(dirNames[i], InputControlType::Button, buttonReader(static_cast<GamepadButton>(b)));
    Named(*m_Button[b], names.buttons[b]);
  }
  // Reads through the parent, so a diagonal gives the scaled 0.707 here and not 1.
  m_Dpad->AddChild("x", InputControlType::Axis, [this] { return InputValues::Axis(m_Dpad->ReadValue().vector.x); });
  m_Dpad->AddChild("y", InputControlType::Axis, [this] { return InputValues::Axis(m_Dpad->ReadValue().vector.y); });
}

// Applies the dead zone to the stick's length, not to each axis, so the direction is kept. Length
// is remapped from kStickDeadZoneMin..kStickDeadZoneMax to 0..1: halfway between them gives 0.5,
// and anything past the maximum gives 1. Dividing by length turns v into a unit direction before
// it is scaled.
glm::vec2 Gamepad::StickValue(int xAxis, bool previousFrame) const {
  const auto& axes = previousFrame ? m_PreviousAxes : m_Axes;
  glm::vec2 v{axes[xAxis], axes[xAxis + 1]};
  const float length = std::sqrt(v.x * v.x + v.y * v.y);
  if (length < kStickDeadZoneMin || !std::isfinite(length)) return {0, 0};
  const float scaled = (std::min(length, kStickDeadZoneMax) - kStickDeadZoneMin) / (kStickDeadZoneMax - kStickDeadZoneMin);
  return v * (scaled / length);
}

Gamepad* Gamepad::current() { return CurrentInputDevice<Gamepad>::Get(); }

std::vector<Gamepad*> Gamepad::all() { return InputSystem::DevicesOfType<Gamepad>(); }

void Gamepad::MakeCurrent() { CurrentInputDevice<Gamepad>::Set(*this); }

void Gamepad::SetButton(GamepadButton button, bool down) {
  const int i = static_cast<int>(button);
  if (i < 0 || i >= static_cast<int>(GamepadButton::Count)) return;
  if (!m_Buttons[i].Set(down)) return;
  // A release is recorded but does not make this pad the current one.
  if (down) {
    MakeCurrent();
    NotifyActuated();
  }
}

void Gamepad::SetAxis(GamepadAxis axis, float value) {
  const int a = static_cast<int>(axis);
  if (a < 0 || a >= static_cast<int>(GamepadAxis::Count)) return;
  if (!std::isfinite(value)) value = 0;
  const bool trigger = axis == GamepadAxis::LeftTrigger || axis == GamepadAxis::RightTrigger;
  value = trigger ? std::clamp(value, 0.0f, 1.0f) : std::clamp(value, -1.0f, 1.0f);
  // A repeated value ends here, so it cannot make this pad current again.
  if (m_LiveAxes[a] == value) return;
  m_LiveAxes[a] = value;
  bool actuated;
  if (trigger) {
    actuated = value > kStickDeadZoneMin;
  } else {
    // Rounds down to the X index of the pair: 3 gives 2, so axes 2 and 3 are measured together.
    // This needs each stick's X at an even index with Y right after it. Judging the whole length
    // keeps a stick resting slightly off centre from taking over as the current pad.
    const int x = a - a % 2;
    actuated = std::hypot(m_LiveAxes[x], m_LiveAxes[x + 1]) >= kStickDeadZoneMin;
  }
  if (actuated) {
    MakeCurrent();
    NotifyActuated();
  }
}

void Gamepad::SetMotorSpeeds(float lowFrequency, float highFrequency) {
  m_Low = Clamp01(lowFrequency);
  m_High = Clamp01(highFrequency);
  // A negative m_StopAt means no planned end: Publish keeps renewing the rumble until the speeds
  // are set to 0.
  m_StopAt = -1;
  SendMotors(m_Low > 0 || m_High > 0 ? kSustainedRumbleMs : 0);
}

void Gamepad::Rumble(float lowFrequency, float highFrequency, float seconds) {
  // An endless, NaN or non-positive length stops the motors; holding them on is the job of
  // SetMotorSpeeds.
  if (!std::isfinite(seconds) || seconds <= 0) {
    SetMotorSpeeds(0, 0);
    return;
  }
  m_Low = Clamp01(lowFrequency);
  m_High = Clamp01(highFrequency);
  const double ms = std::min<double>(seconds * 1000.0, kSustainedRumbleMs);
  SendMotors(static_cast<std::uint32_t>(std::lround(ms)));
  // For 0.25 seconds the motors are asked for 250 ms, and the first Publish at or after this time
  // clears the speeds.
  m_StopAt = Time::realtimeSinceStartup() + seconds;
}

void Gamepad::SendMotors(std::uint32_t durationMs) {
  // Set even when nothing can be sent, so that without haptics Publish retries at the renewal pace
  // and not every frame.
  m_SustainUntil = Time::realtimeSinceStartup() + durationMs / 1000.0;
  if (m_Haptics && added()) m_Haptics->Rumble(m_Low, m_High, durationMs);
}

void Gamepad::SetHaptics(std::unique_ptr<Haptics> haptics) { m_Haptics = std::move(haptics); }

void Gamepad::Publish() {
  for (InputButtonChannel& c : m_Buttons) c.Publish();
  // Must come before the next line; the other way round both arrays would be equal and no trigger
  // or stick press would be seen.
  m_PreviousAxes = m_Axes;
  m_Axes = m_LiveAxes;

  const double now = Time::realtimeSinceStartup();
  // A timed rumble ends here. An open-ended one is sent again a second before it runs out, so the
  // motors do not pause between two requests.
  if (m_StopAt >= 0 && now >= m_StopAt) {
    SetMotorSpeeds(0, 0);
  } else if (m_StopAt < 0 && (m_Low > 0 || m_High > 0) && now >= m_SustainUntil - 1.0) {
    SendMotors(kSustainedRumbleMs);
  }
}

void Gamepad::ResetState() {
  for (InputButtonChannel& c : m_Buttons) c = InputButtonChannel{};
  // With the live values at 0 too, a stick still held off centre counts as a change at its next
  // event.
  m_LiveAxes.fill(0);
  m_Axes.fill(0);
  m_PreviousAxes.fill(0);
  // Zero speeds and no stop time leave Publish nothing to end or renew.
  m_Low = m_High = 0;
  m_StopAt = -1;
}

}  // namespace Engine
