/*
 * Turns binding paths into lists of controls and reads one value from them. Every read goes
 * through Refresh, which resolves the paths again only when the binding generation or the device
 * filter has changed. A plain binding takes the strongest control of its one list; a composite
 * does so for each of its four parts and joins them into a vector of length 1 at most.
 */
#include "engine/input/InputBinding.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/input/CaseInsensitive.h"
#include "engine/input/InputDevice.h"
#include "engine/input/InputDevices.h"
#include "engine/input/InputSystem.h"

namespace Engine {

namespace {

// The strongest of a path's controls; edges from any of them.
InputControlValue Strongest(const std::vector<InputControl*>& controls, InputControl** active) {
  InputControlValue best;
  bool pressed = false, released = false;
  InputControl* source = nullptr;
  for (InputControl* c : controls) {
    const InputControlValue v = c->ReadValue();
    // A control tapped and released within the frame has value 0 but still becomes the source if
    // there is none yet; any later control with a value above 0 replaces it.
    if (v.value > best.value || (!source && v.pressedThisFrame)) {
      best = v;
      source = c;
    }
    pressed |= v.pressedThisFrame;
    released |= v.releasedThisFrame;
  }
  best.pressedThisFrame = pressed;
  best.releasedThisFrame = released;
  if (active) *active = source;
  return best;
}

}  // namespace

InputBinding::InputBinding(std::string path, std::string groups) : m_Path(std::move(path)), m_Groups(std::move(groups)) {
  Validate();
}

InputBinding InputBinding::Composite2D(std::string up, std::string down, std::string left, std::string right,
                                       std::string groups) {
  InputBinding b;
  b.m_Path = "2DVector";
  b.m_Groups = std::move(groups);
  b.m_Parts = {std::move(up), std::move(down), std::move(left), std::move(right)};
  // Must come after the parts are set, since having four of them is what makes the binding a
  // composite; before that only "2DVector" would be checked, as a control path.
  b.Validate();
  return b;
}

bool InputBinding::InGroup(std::string_view group) const {
  std::string_view rest = m_Groups;
  bool any = false;
  while (!rest.empty()) {
    const std::size_t semi = rest.find(';');
    std::string_view g = rest.substr(0, semi);
    while (!g.empty() && g.front() == ' ') g.remove_prefix(1);
    while (!g.empty() && g.back() == ' ') g.remove_suffix(1);
    if (!g.empty()) {
      any = true;
      if (Detail::EqualsIgnoringCase(g, group)) return true;
    }
    if (semi == std::string_view::npos) break;
    rest.remove_prefix(semi + 1);
  }
  // Reached without a match. A list with only blanks and semicolons, such as " ; ", counts as no
  // group and so matches every group.
  return !any;
}

void InputBinding::Validate() const {
  // A device that is not there yet is fine (it may come later); a path that
  // can never work is reported once, here.
  const std::vector<std::string> single{m_Path};
  for (const std::string& p : isComposite() ? m_Parts : single) {
    std::vector<InputControl*> controls;
    switch (InputDevices::ResolveControls(p, controls)) {
      case InputDevices::Resolution::Malformed:
        Log::Error("Malformed input binding path \"" + p + "\"");
        break;
      case InputDevices::Resolution::UnknownControl:
        Log::Error("Unknown input control \"" + p + "\"");
        break;
      default:
        break;
    }
  }
}

void InputBinding::Refresh(const std::vector<InputDevice*>* devices) const {
  const std::uint64_t generation = InputSystem::bindingGeneration();
  // The filter is compared by address, not by content. The check for empty lists forces the first
  // resolve, when the generation and filter may equal their initial values.
  if (generation == m_Generation && devices == m_Filter && !m_Controls.empty()) return;
  m_Generation = generation;
  m_Filter = devices;
  const std::vector<std::string> single{m_Path};
  const std::vector<std::string>& paths = isComposite() ? m_Parts : single;
  m_Controls.assign(paths.size(), {});
  m_Keep.clear();
  for (std::size_t i = 0; i < paths.size(); ++i) {
    InputDevices::ResolveControls(paths[i], m_Controls[i], devices);
    for (InputControl* c : m_Controls[i]) {
      // The control pointers are raw, so the binding shares ownership of each device until the
      // next resolve; one that disconnects earlier then reads as zero instead of dangling.
      std::shared_ptr<InputDevice> owner = c->device().shared_from_this();
      if (std::find(m_Keep.begin(), m_Keep.end(), owner) == m_Keep.end()) m_Keep.push_back(std::move(owner));
    }
  }
}

bool InputBinding::IsResolved() const {
  // This replaces lists resolved for a device filter, so the next filtered read resolves again. A
  // composite counts as resolved only when all four parts have a control.
  Refresh(nullptr);
  for (const auto& list : m_Controls)
    if (list.empty()) return false;
  return !m_Controls.empty();
}

InputControlValue InputBinding::Read() const { return Read(nullptr, nullptr); }

std::vector<InputControl*> InputBinding::Controls(const std::vector<InputDevice*>* devices) const {
  Refresh(devices);
  std::vector<InputControl*> all;
  for (const auto& list : m_Controls) all.insert(all.end(), list.begin(), list.end());
  return all;
}

InputControlValue InputBinding::Read(const std::vector<InputDevice*>* devices, InputControl** active) const {
  Refresh(devices);
  if (active) *active = nullptr;
  // Refresh makes one list per path even if no control matches, so index 0 exists and an empty
  // list reads as zero.
  if (!isComposite()) return Strongest(m_Controls[0], active);
  InputControlValue part[4];
  InputControl* partSource[4] = {};
  for (int i = 0; i < 4; ++i) part[i] = Strongest(m_Controls[i], &partSource[i]);
  // A part tapped between two frames (pressed and already released, as a
  // quick key press on a slow frame is) pushes for this one frame, so a
  // cursor or a list steps for it as it would for a held key.
  float pushed[4];
  for (int i = 0; i < 4; ++i) pushed[i] = part[i].value > 0 || !part[i].pressedThisFrame ? part[i].value : 1.0f;
  InputControlValue v;
  // Right minus left and up minus down, so opposite parts cancel out. Up and right fully held give
  // (1, 1) of length 1.41, scaled below to (0.71, 0.71) with value 1.
  v.vector = {pushed[3] - pushed[2], pushed[0] - pushed[1]};
  float length = std::sqrt(v.vector.x * v.vector.x + v.vector.y * v.vector.y);
  if (length > 1.0f) {
    v.vector /= length;
    length = 1.0f;
  }
  v.value = length;
  float strongest = 0;
  for (int i = 0; i < 4; ++i) {
    v.pressedThisFrame |= part[i].pressedThisFrame;
    v.releasedThisFrame |= part[i].releasedThisFrame;
    // The first part with a source is taken even at value 0, as after a tap; a later part replaces
    // it only with a greater value.
    if (active && partSource[i] && (part[i].value > strongest || !*active)) {
      if (part[i].value > strongest) strongest = part[i].value;
      *active = partSource[i];
    }
  }
  return v;
}

}  // namespace Engine
