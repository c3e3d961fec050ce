#include "engine/input/InputAction.h"

#include <cmath>

#include "engine/input/InputActionMap.h"

namespace Engine {

namespace {

constexpr float kPressPoint = 0.5f;

float Length(glm::vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

}  // namespace

InputAction::InputAction(std::string name, InputActionType type, InputActionMap* map)
    : m_Name(std::move(name)), m_Type(type), m_Map(map) {}

bool InputAction::enabled() const { return m_Map && m_Map->enabled(); }

InputAction& InputAction::AddBinding(std::string path) {
  m_Bindings.emplace_back(std::move(path));
  return *this;
}

InputAction& InputAction::AddCompositeBinding2D(std::string up, std::string down, std::string left,
                                                std::string right) {
  m_Bindings.push_back(InputBinding::Composite2D(std::move(up), std::move(down), std::move(left), std::move(right)));
  return *this;
}

bool InputAction::Trigger(glm::vec2 value) {
  if (!enabled()) return false;
  m_TriggerPending = true;
  m_TriggerValue = value;
  return true;
}

void InputAction::Fire(const InputActionEvent& event, InputActionPhase phase) {
  m_Phase = phase;
  event.Invoke(InputActionContext{*this, phase});
}

void InputAction::ClearFrameFlags() {
  m_PressedThisFrame = false;
  m_ReleasedThisFrame = false;
  m_PerformedThisFrame = false;
}

void InputAction::Update() {
  ClearFrameFlags();
  // The strongest binding wins; edges from any binding count.
  InputControlValue input;
  bool pressEdge = false;
  for (const InputBinding& b : m_Bindings) {
    InputControlValue v = b.Read();
    if (v.value > input.value) input = v;
    pressEdge |= v.pressedThisFrame;
  }
  const bool tapped = m_TriggerPending;
  m_TriggerPending = false;
  InputControlValue tap;
  tap.vector = m_TriggerValue;
  tap.value = Length(m_TriggerValue);

  if (m_Type == InputActionType::Button) {
    // A press and release between two frames (or a Trigger) still reads as a
    // press in this frame, followed by its release.
    const bool held = input.value >= kPressPoint;
    if (!m_Pressed && (held || pressEdge || tapped)) {
      const InputControlValue& source = held ? input : tap;
      m_Pressed = true;
      m_PressedThisFrame = true;
      m_Value = held || tapped ? source.value : 1.0f;
      m_Vector = held || tapped ? source.vector : glm::vec2{1, 0};
      Fire(started, InputActionPhase::Started);
      if (!enabled()) return;
      m_PerformedThisFrame = true;
      Fire(performed, InputActionPhase::Performed);
      if (!enabled()) return;
    } else if (m_Pressed && held) {
      m_Value = input.value;
      m_Vector = input.vector;
    }
    if (m_Pressed && !held) {
      m_Pressed = false;
      m_ReleasedThisFrame = true;
      Fire(canceled, InputActionPhase::Canceled);
      if (!enabled()) return;
      m_Value = 0;
      m_Vector = {0, 0};
      m_Phase = InputActionPhase::Waiting;
    }
    return;
  }

  if (tapped) {
    input = tap;
    pressEdge = true;
  }
  const bool wasPressed = m_Pressed;
  m_Pressed = input.value >= kPressPoint;
  m_PressedThisFrame = !wasPressed && m_Pressed;
  m_ReleasedThisFrame = wasPressed && !m_Pressed;
  const bool changed = input.value != m_Value || input.vector != m_Vector;
  const bool nonZero = input.value > 0;

  if (m_Type == InputActionType::PassThrough) {
    if (changed || pressEdge) {
      m_Value = input.value;
      m_Vector = input.vector;
      m_PerformedThisFrame = true;
      Fire(performed, InputActionPhase::Performed);
    }
    return;
  }

  if (!m_Actuated && nonZero) {
    m_Actuated = true;
    m_Value = input.value;
    m_Vector = input.vector;
    Fire(started, InputActionPhase::Started);
    if (!enabled()) return;
    m_PerformedThisFrame = true;
    Fire(performed, InputActionPhase::Performed);
  } else if (m_Actuated && nonZero) {
    if (changed) {
      m_Value = input.value;
      m_Vector = input.vector;
      m_PerformedThisFrame = true;
      Fire(performed, InputActionPhase::Performed);
    }
  } else if (m_Actuated) {
    m_Actuated = false;
    m_Value = 0;
    m_Vector = {0, 0};
    Fire(canceled, InputActionPhase::Canceled);
    if (!enabled()) return;
    m_Phase = InputActionPhase::Waiting;
  }
}

void InputAction::Cancel() {
  const bool inProgress = m_Pressed || m_Actuated;
  m_Pressed = false;
  m_Actuated = false;
  m_TriggerPending = false;
  ClearFrameFlags();
  if (inProgress) Fire(canceled, InputActionPhase::Canceled);
  m_Value = 0;
  m_Vector = {0, 0};
  m_Phase = InputActionPhase::Waiting;
}

}  // namespace Engine
