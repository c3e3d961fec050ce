/*
 * Holds a map's actions and keeps one shared list of the enabled maps, which UpdateEnabledMaps
 * walks. Enable appends a map to that list; Disable and the destructor take it out. Since the list
 * can change during the walk, removal then only blanks the slot, and the outermost walk sweeps the
 * blanks at its end.
 */
#include "engine/input/InputActionMap.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/input/CaseInsensitive.h"
#include "engine/input/InputSystem.h"

namespace Engine {

namespace {

// Enabled maps in the order they were enabled. While they are being updated
// a map that is disabled leaves a null behind, swept afterwards.
struct Registry {
  std::vector<InputActionMap*> enabled;
  int updating = 0;
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

void Unlist(InputActionMap* map) {
  Registry& r = TheRegistry();
  auto it = std::find(r.enabled.begin(), r.enabled.end(), map);
  if (it == r.enabled.end()) return;
  // Erasing during the walk would shift later maps down one index, and the loop would skip one of
  // them.
  if (r.updating > 0)
    *it = nullptr;
  else
    r.enabled.erase(it);
}

}  // namespace

InputActionMap::InputActionMap(std::string name) : m_Name(std::move(name)) {}

InputActionMap::~InputActionMap() {
  if (m_Enabled) {
    m_Enabled = false;
    Unlist(this);
  }
}

InputAction& InputActionMap::AddAction(std::string name, InputActionType type, std::string binding) {
  // The lookup ignores case, so "submit" collides with an existing "Submit".
  if (InputAction* existing = FindAction(name)) {
    Log::Error("Input action map \"" + m_Name + "\" already has an action \"" + name + "\"");
    return *existing;
  }
  m_Actions.push_back(std::make_unique<InputAction>(std::move(name), type, this));
  if (!binding.empty()) m_Actions.back()->AddBinding(std::move(binding));
  return *m_Actions.back();
}

InputAction* InputActionMap::FindAction(std::string_view name) const {
  for (const auto& a : m_Actions)
    if (Detail::EqualsIgnoringCase(a->name(), name)) return a.get();
  return nullptr;
}

void InputActionMap::Enable() {
  if (m_Enabled) return;
  m_Enabled = true;
  TheRegistry().enabled.push_back(this);
}

void InputActionMap::Disable() {
  if (!m_Enabled) return;
  m_Enabled = false;
  Unlist(this);
  // m_Enabled is already false here, so a Disable call from within Cancel returns at once.
  for (std::size_t i = 0; i < m_Actions.size(); ++i) m_Actions[i]->Cancel();
}

bool InputActionMap::Trigger(std::string_view action) {
  InputAction* a = FindAction(action);
  if (!a) {
    Log::Error("Input action map \"" + m_Name + "\" has no action \"" + std::string(action) + "\"");
    return false;
  }
  return a->Trigger();
}

void InputActionMap::SetBindingMask(std::optional<std::string> group) {
  if (group && group->empty()) group.reset();
  if (group == m_BindingMask) return;
  m_BindingMask = std::move(group);
  InputSystem::BumpBindingGeneration();
}

void InputActionMap::SetDevices(std::optional<std::vector<InputDevice*>> devices) {
  if (devices == m_Devices) return;
  m_Devices = std::move(devices);
  // deviceFilter() gives the address of the stored list, which stays the same when one list
  // replaces another, so bindings notice the change by the generation.
  InputSystem::BumpBindingGeneration();
}

void InputActionMap::Update() {
  for (std::size_t i = 0; i < m_Actions.size() && m_Enabled; ++i) m_Actions[i]->Update();
}

void InputActionMap::UpdateEnabledMaps() {
  Registry& r = TheRegistry();
  ++r.updating;
  // Maps enabled meanwhile start with the next frame.
  const std::size_t count = r.enabled.size();
  for (std::size_t i = 0; i < count; ++i)
    if (InputActionMap* map = r.enabled[i]) map->Update();
  // Only the outermost call sweeps; an inner one would move slots that the outer loop still
  // indexes.
  if (--r.updating == 0) r.enabled.erase(std::remove(r.enabled.begin(), r.enabled.end(), nullptr), r.enabled.end());
}

}  // namespace Engine
