/*
 * Turns what an action's bindings read into a value, a phase and the started, performed and
 * canceled callbacks. Update clears the last frame's flags, picks the strongest active binding,
 * takes in a pending Trigger and then follows the rules of the action's type, sending each
 * callback through Fire. A callback may disable the map, so Update checks enabled() again before
 * it writes more state; otherwise it would overwrite what Cancel has reset.
 */
#include "engine/input/InputAction.h"

#include <algorithm>
#include <cmath>

#include "engine/input/InputActionMap.h"
#include "engine/input/InputSystem.h"
#include "engine/runtime/Time.h"

namespace Engine {

namespace {

// Exactly 0.5 counts as pressed. Button actions fire by this limit; for the other types it decides
// just the pressed state and its edges.
constexpr float kPressPoint = 0.5f;

float Length(glm::vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

}  // namespace

InputAction::InputAction(std::string name, InputActionType type, InputActionMap* map)
    : m_Name(std::move(name)), m_Type(type), m_Map(map) {}

bool InputAction::enabled() const { return m_Map && m_Map->enabled(); }

InputAction& InputAction::AddBinding(std::string path, std::string groups) {
  m_Bindings.emplace_back(std::move(path), std::move(groups));
  return *this;
}

InputAction& InputAction::AddCompositeBinding2D(std::string up, std::string down, std::string left,
                                                std::string right, std::string groups) {
  m_Bindings.push_back(InputBinding::Composite2D(std::move(up), std::move(down), std::move(left), std::move(right),
                                                 std::move(groups)));
  return *this;
}

InputAction& InputAction::AddBinding(InputBinding binding) {
  m_Bindings.push_back(std::move(binding));
  return *this;
}

// Without a map or a mask, each binding is active.
bool InputAction::BindingActive(const InputBinding& binding) const {
  if (!m_Map || !m_Map->bindingMask()) return true;
  return binding.InGroup(*m_Map->bindingMask());
}

std::vector<InputControl*> InputAction::controls() const {
  std::vector<InputControl*> result;
  const std::vector<InputDevice*>* devices = m_Map ? m_Map->deviceFilter() : nullptr;
  for (const InputBinding& b : m_Bindings) {
    if (!BindingActive(b)) continue;
    for (InputControl* c : b.Controls(devices))
      if (std::find(result.begin(), result.end(), c) == result.end()) result.push_back(c);
  }
  return result;
}

std::string InputAction::GetBindingDisplayString(std::string_view group) const {
  const std::vector<InputDevice*>* devices = m_Map ? m_Map->deviceFilter() : nullptr;
  for (const InputBinding& b : m_Bindings) {
    // A group passed in replaces the map's mask for this lookup; the mask decides when the group
    // is empty.
    if (!group.empty() ? !b.InGroup(group) : !BindingActive(b)) continue;
    std::vector<InputControl*> found = b.Controls(devices);
    // A binding that resolves to no control is passed over, so the text comes from the first one
    // that does.
    if (found.empty()) continue;
    std::string text;
    // One name per part: a composite's parts may resolve on several devices.
    std::vector<std::string> seen;
    for (InputControl* c : found) {
      const std::string& name = c->shortDisplayName().empty() ? c->displayName() : c->shortDisplayName();
      if (std::find(seen.begin(), seen.end(), name) != seen.end()) continue;
      seen.push_back(name);
      if (!text.empty()) text += '/';
      text += name;
    }
    return text;
  }
  return {};
}

// The request waits for the next Update; a second call before then replaces the value of the
// first.
bool InputAction::Trigger(glm::vec2 value) {
  if (!enabled()) return false;
  m_TriggerPending = true;
  m_TriggerValue = value;
  return true;
}

void InputAction::Fire(const InputActionEvent& event, InputActionPhase phase) {
  // Set before the callbacks run, so a listener that asks the action for its phase gets the new
  // one. The action's own listeners hear of the change before those of InputSystem.
  m_Phase = phase;
  event.Invoke(InputActionContext{*this, phase, m_ActiveControl, Time::realtimeSinceStartup()});
  const InputActionChange change = phase == InputActionPhase::Started     ? InputActionChange::ActionStarted
                                   : phase == InputActionPhase::Performed ? InputActionChange::ActionPerformed
                                                                          : InputActionChange::ActionCanceled;
  InputSystem::NotifyActionChange(*this, change);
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
  const std::vector<InputDevice*>* devices = m_Map ? m_Map->deviceFilter() : nullptr;
  m_FrameControl = nullptr;
  for (const InputBinding& b : m_Bindings) {
    if (!BindingActive(b)) continue;
    InputControl* source = nullptr;
    InputControlValue v = b.Read(devices, &source);
    // The strict comparison lets the earlier binding win a tie: of 0.3, 0.8 and 0.8 the second
    // drives the action. The other condition catches a press that is already over and reads zero,
    // so that its control can still be named.
    if (v.value > input.value || (!m_FrameControl && v.pressedThisFrame)) {
      if (v.value > input.value) input = v;
      if (source) m_FrameControl = source;
    }
    pressEdge |= v.pressedThisFrame;
  }
  // Consumed here, so that one Trigger acts in a single Update.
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
      // A Trigger has no control behind it, so none is named unless a real one is held at the same
      // time.
      m_ActiveControl = tapped && !held ? nullptr : m_FrameControl;
      // A held control gives its own value and a Trigger its vector's length, 5 for (3, 4). A
      // press that ended between frames has no value left and counts as a full 1.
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
      if (m_FrameControl) m_ActiveControl = m_FrameControl;
    }
    // Not an else branch: a tap runs the press above and this release in the same Update. The
    // value is zeroed after Fire, so canceled listeners still read the last one.
    if (m_Pressed && !held) {
      m_Pressed = false;
      m_ReleasedThisFrame = true;
      Fire(canceled, InputActionPhase::Canceled);
      if (!enabled()) return;
      m_Value = 0;
      m_Vector = {0, 0};
      m_ActiveControl = nullptr;
      m_Phase = InputActionPhase::Waiting;
    }
    return;
  }

  // The tap replaces what the bindings read in this frame. The next Update reads them again, and a
  // Value action is canceled there if they are at zero.
  if (tapped) {
    input = tap;
    pressEdge = true;
    m_FrameControl = nullptr;
  }
  // At zero the old control is kept, so the canceled callback can still name it.
  if ((input.value > 0 || pressEdge) && m_FrameControl) m_ActiveControl = m_FrameControl;
  const bool wasPressed = m_Pressed;
  m_Pressed = input.value >= kPressPoint;
  m_PressedThisFrame = !wasPressed && m_Pressed;
  m_ReleasedThisFrame = wasPressed && !m_Pressed;
  // The vector is compared too: a stick turned at full tilt keeps the length 1 but changes
  // direction.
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

  // Anything above zero starts a Value action, so at 0.2 it is started and performed while
  // IsPressed is still false.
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
    // Unlike a Button, a Value action is zeroed before Fire, so its canceled listeners read 0.
    m_Value = 0;
    m_Vector = {0, 0};
    Fire(canceled, InputActionPhase::Canceled);
    m_ActiveControl = nullptr;
    if (!enabled()) return;
    m_Phase = InputActionPhase::Waiting;
  }
}

void InputAction::Cancel() {
  const bool inProgress = m_Pressed || m_Actuated;
  // Both flags drop before Fire, so a nested Cancel from a listener finds nothing in progress and
  // does not fire again. Control and value are cleared after it, which lets listeners read them,
  // and the phase comes last because Fire leaves it at Canceled.
  m_Pressed = false;
  m_Actuated = false;
  m_TriggerPending = false;
  ClearFrameFlags();
  if (inProgress) Fire(canceled, InputActionPhase::Canceled);
  m_ActiveControl = nullptr;
  m_FrameControl = nullptr;
  m_Value = 0;
  m_Vector = {0, 0};
  m_Phase = InputActionPhase::Waiting;
}

}  // namespace Engine
