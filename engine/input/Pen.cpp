/*
 * Holds pen state in two layers: the Set methods write live values as reports arrive, and Publish
 * copies them to the values that the controls read. Buttons go through channels with the same two
 * steps. Real input also makes the pen current and announces it as actuated, which lets listeners
 * react to its use. Publish must run between frames for new input to show and for delta to be
 * right.
 */
#include "engine/input/Pen.h"

#include <algorithm>
#include <cmath>

#include "engine/input/InputSystem.h"

namespace Engine {

namespace {

struct ButtonNames {
  const char* name;
  const char* displayName;
  const char* shortName;
};
// Indexed by PenButton, so rows must keep the enum's order. The constructor reads PenButton::Count
// rows, and a new button needs its row here.
constexpr ButtonNames kButtons[] = {
    {"tip", "Tip", "Tip"},
    {"eraser", "Eraser", "Eraser"},
    {"barrelFirst", "Barrel Button #1", "B1"},
    {"barrelSecond", "Barrel Button #2", "B2"},
};

}  // namespace

Pen::Pen(std::string displayName) : InputDevice({"Pen", "Pointer"}, std::move(displayName)) {
  for (int i = 0; i < static_cast<int>(PenButton::Count); ++i) {
    // Readers capture this, so they depend on the pen staying at its address. m_Buttons holds the
    // state, m_Button the controls that expose it.
    m_Button[i] = &AddControl(kButtons[i].name, InputControlType::Button, [this, i] { return m_Buttons[i].Read(); });
    m_Button[i]->SetDisplayNames(kButtons[i].displayName, kButtons[i].shortName);
  }
  m_Button[static_cast<int>(PenButton::Tip)]->SetAliases({"press"});
  m_Position = &AddControl("position", InputControlType::Vector2, [this] { return InputValues::Vector(m_PositionValue); });
  m_Position->SetDisplayNames("Position");
  m_Position->AddChild("x", InputControlType::Axis, [this] { return InputValues::Axis(m_PositionValue.x); });
  m_Position->AddChild("y", InputControlType::Axis, [this] { return InputValues::Axis(m_PositionValue.y); });
  m_Delta = &AddControl("delta", InputControlType::Vector2,
                        [this] { return InputValues::Vector(m_PositionValue - m_PreviousPosition); });
  m_Delta->SetDisplayNames("Delta");
  m_Pressure = &AddControl("pressure", InputControlType::Axis, [this] { return InputValues::Axis(m_PressureValue); });
  m_Pressure->SetDisplayNames("Pressure");
  m_InRange = &AddControl("inRange", InputControlType::Button, [this] {
    // Only the level is reported; entering or leaving range never reads as a press or release.
    return InputValues::Button(m_InRangeValue ? 1.0f : 0.0f, false, false);
  });
  m_InRange->SetDisplayNames("In Range");
}

Pen* Pen::current() { return CurrentInputDevice<Pen>::Get(); }

void Pen::MakeCurrent() { CurrentInputDevice<Pen>::Set(*this); }

void Pen::SetPosition(glm::vec2 position) {
  if (!std::isfinite(position.x) || !std::isfinite(position.y)) return;
  // Without the m_HasPosition test, a first report at (0, 0) would equal the initial value and be
  // dropped.
  if (m_HasPosition && position == m_LivePosition) return;
  m_LivePosition = position;
  if (!m_HasPosition) {
    // The first report is where the pen is, not a movement.
    m_HasPosition = true;
    // With a first report of (100, 50), both values start there and delta stays 0; a later (110,
    // 50) gives (10, 0) after Publish.
    m_PositionValue = m_PreviousPosition = position;
  }
  m_LiveInRange = true;
  MakeCurrent();
  NotifyActuated();
}

void Pen::SetButton(PenButton button, bool down) {
  const int i = static_cast<int>(button);
  if (i < 0 || i >= static_cast<int>(PenButton::Count)) return;
  if (!m_Buttons[i].Set(down)) return;
  // Covers a release that does not come through SetTip, such as the one from SetInRange.
  if (button == PenButton::Tip && !down) m_LivePressure = 0;
  if (down) {
    m_LiveInRange = true;
    MakeCurrent();
    NotifyActuated();
  }
}

void Pen::SetTip(bool down, float pressure) {
  // Must precede the clamp, since std::clamp passes NaN through. A non-finite pressure counts as
  // full with the tip down.
  if (!std::isfinite(pressure)) pressure = down ? 1.0f : 0.0f;
  SetButton(PenButton::Tip, down);
  m_LivePressure = down ? std::clamp(pressure, 0.0f, 1.0f) : 0.0f;
}

void Pen::SetInRange(bool inRange) {
  m_LiveInRange = inRange;
  if (inRange) return;
  for (int i = 0; i < static_cast<int>(PenButton::Count); ++i) SetButton(static_cast<PenButton>(i), false);
}

// The previous position has to be saved before the new one overwrites it, or delta would always be
// 0. Several moves between two calls merge: from 100, reports of 110 and 130 give a delta of 30.
void Pen::Publish() {
  for (InputButtonChannel& c : m_Buttons) c.Publish();
  m_PreviousPosition = m_PositionValue;
  m_PositionValue = m_LivePosition;
  m_PressureValue = m_LivePressure;
  m_InRangeValue = m_LiveInRange;
}

// Clears both layers, so the reset is visible without waiting for Publish. The last position is
// kept and only the movement is dropped.
void Pen::ResetState() {
  for (InputButtonChannel& c : m_Buttons) c = InputButtonChannel{};
  m_PreviousPosition = m_PositionValue = m_LivePosition;
  m_LivePressure = m_PressureValue = 0;
  m_LiveInRange = m_InRangeValue = false;
}

}  // namespace Engine
